/*
 * Edits the extra data of the data module's current instalment (FaturaV) of the current sale
 * (FaturaC): its day count, due date, amount and payment form, plus cheque, card or note fields
 * chosen by that form. Every editor is bound to a FaturaV field. Abilita_Grupos shows the groups
 * for the form, and LimpaCampos blanks the fields the form does not use. Field-change callbacks
 * react to a new form or day count, and m_aplicando mutes them while the dialog writes fields
 * itself. Cheque data can be filled from a CMC7 band or a CPF/CNPJ looked up in Cdpessoa of
 * N_CHEQREC, and Ok stores an unknown bank/agency/account there before accepting.
 */
#include "sarvel/closing/U_CPP002.h"

#include "sarvel/core/TDados.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/LeituraCMC7.h"
#include "kit/UMensagensTolm.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBSpinEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString kMascaraNeutra = u"99cc99cc99cc999c99"_s;
const QString kMascaraCpf = u"999.999.999-99"_s;
const QString kMascaraCnpj = u"99.999.999/9999-99"_s;
const QString kInformeValor = u"Informe o Valor do Vencimento"_s;

// The two cheque forms; each of them selects the cheque group in Abilita_Grupos and the cheque
// branch of LimpaCampos.
bool ehCheque(const QString& f)
{
    return f == u"CH"_s || f == u"CP"_s;
}

// The three card forms; each of them also shows the card group.
bool ehCartao(const QString& f)
{
    return f == u"CT"_s || f == u"CL"_s || f == u"CD"_s;
}

// The current instalment row of the shared data module; every helper here needs DM_Cupom and its
// FaturaV to exist.
db::Table& parcela()
{
    return *DM_Cupom->FaturaV;
}

db::Table& venda()
{
    return *DM_Cupom->FaturaC;
}

QString str(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asString();
}

// Tells an empty mask, made only of literals and blanks such as "   .   .   -  ", from one with a
// typed document; any ASCII digit counts.
bool temDigito(const QString& t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The cheque fields that are blanked whenever the form is not a cheque.
const QStringList kCamposCheque = {u"Codigo_Banco"_s, u"Nome_Banco"_s, u"Agencia"_s, u"Numero_Conta"_s,
                                   u"Numero_Cheque"_s, u"CPF"_s, u"Tipo_Emitente"_s, u"Titular_Cheque"_s,
                                   u"Cidade"_s, u"UF"_s};

} // namespace

TFComplemento::TFComplemento(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FComplemento"_s);
    setWindowTitle(u"Complemento"_s);
    TDM_Cupom& dm = *DM_Cupom;
    db::Table& v = *dm.FaturaV;
    // Sets the object name and binds the editor to a FaturaV field, returning it with its own type
    // so type-specific setters can follow.
    auto liga = [&v](auto* editor, const QString& nome, const QString& campo) {
        editor->setObjectName(nome);
        editor->setDataField(&v, campo);
        return editor;
    };

    grpVencimento = new QGroupBox(u"Vencimento"_s, this);
    cxDBTextEdit1 = liga(new ui::DBTextEdit(grpVencimento), u"cxDBTextEdit1"_s, u"Sequencia"_s);
    // The sequence is shown only: it cannot be edited and never takes focus.
    cxDBTextEdit1->setEditorReadOnly(true);
    cxDBTextEdit1->setFocusPolicy(Qt::NoFocus);
    cxDBSpinEdit1 = liga(new ui::DBSpinEdit(grpVencimento), u"cxDBSpinEdit1"_s, u"Numero de Dias"_s);
    cxDBDateEdit1 = liga(new ui::DBDateEdit(grpVencimento), u"cxDBDateEdit1"_s, u"Data"_s);
    cxDBCalcEdit1 = liga(new ui::DBCalcEdit(grpVencimento), u"cxDBCalcEdit1"_s, u"Valor"_s);
    cxDBcbFPgtoECF = liga(new ui::DBLookupComboBox(grpVencimento), u"cxDBcbFPgtoECF"_s, u"Forma de Pagamento"_s);
    auto* fv = new QFormLayout(grpVencimento);
    fv->addRow(u"Seq"_s, cxDBTextEdit1);
    fv->addRow(u"Nº Dias"_s, cxDBSpinEdit1);
    fv->addRow(u"Data"_s, cxDBDateEdit1);
    cxDBCalcEdit1->setKind(ui::NumericKind::money());
    fv->addRow(u"Valor"_s, cxDBCalcEdit1);
    fv->addRow(u"Forma Pagto"_s, cxDBcbFPgtoECF);

    grpCheque = new QGroupBox(u"Dados do Cheque"_s, this);
    grpCheque->setObjectName(u"grpCheque"_s);
    // Not bound to a field: its text reaches "Codigo CMC7" only through cxdbedtCodigo_CMC7Exit and
    // is loaded back in showEvent.
    cxdbedtCodigo_CMC7 = new QLineEdit(grpCheque);
    cxdbedtCodigo_CMC7->setObjectName(u"cxdbedtCodigo_CMC7"_s);
    cxdbedtCodigo_CMC7->setMaxLength(35);
    cxDBedtCodigoBco = liga(new ui::DBTextEdit(grpCheque), u"cxDBedtCodigoBco"_s, u"Codigo_Banco"_s);
    cxDBedtCodigoBco->setMaxLength(8);
    // Bound to the same Codigo_Banco as the code edit, so a typed code and a chosen bank name show
    // the same bank.
    cxDBLookupComboBoxBanco = liga(new ui::DBLookupComboBox(grpCheque), u"cxDBLookupComboBoxBanco"_s, u"Codigo_Banco"_s);
    cxDBedtAgencia = liga(new ui::DBTextEdit(grpCheque), u"cxDBedtAgencia"_s, u"Agencia"_s);
    cxDBedtConta_Corrente = liga(new ui::DBTextEdit(grpCheque), u"cxDBedtConta_Corrente"_s, u"Numero_Conta"_s);
    cxDBedtNCheque = liga(new ui::DBTextEdit(grpCheque), u"cxDBedtNCheque"_s, u"Numero_Cheque"_s);
    cxDBCbTipoEmitente = liga(new ui::DBComboBox(grpCheque), u"cxDBCbTipoEmitente"_s, u"Tipo_Emitente"_s);
    cxDBCbTipoEmitente->addItems({u"PROPRIO"_s, u"TERCEIRO"_s});
    cxDBMaskEditCPF = liga(new ui::DBMaskEdit(grpCheque), u"cxDBMaskEditCPF"_s, u"CPF"_s);
    // Starts with the neutral mask until a CPF or CNPJ is known.
    cxDBMaskEditCPF->setEditMask(kMascaraNeutra);
    cxDBedtTitular = liga(new ui::DBTextEdit(grpCheque), u"cxDBedtTitular"_s, u"Titular_Cheque"_s);
    jvdbcb_Cidade = liga(new ui::DBLookupComboBox(grpCheque), u"jvdbcb_Cidade"_s, u"Cidade"_s);
    btn_Cidades = new QPushButton(u"..."_s, grpCheque);
    btn_Cidades->setObjectName(u"btn_Cidades"_s);
    // Not auto-default, so Enter inside an editor never presses this button.
    btn_Cidades->setAutoDefault(false);
    cxdblblUF = liga(new ui::DBLabel(grpCheque), u"cxdblblUF"_s, u"UF"_s);
    cxDBedtObs_Cheque = liga(new ui::DBTextEdit(grpCheque), u"cxDBedtObs_Cheque"_s, u"Observacao"_s);
    auto* cidade = new QHBoxLayout;
    cidade->addWidget(jvdbcb_Cidade, 1);
    cidade->addWidget(btn_Cidades);
    cidade->addWidget(cxdblblUF);
    auto* fc = new QFormLayout(grpCheque);
    fc->addRow(u"Código de Barras do Cheque (Cód. CMC7)"_s, cxdbedtCodigo_CMC7);
    fc->addRow(u"Nº Banco"_s, cxDBedtCodigoBco);
    fc->addRow(QString(), cxDBLookupComboBoxBanco);
    fc->addRow(u"Agência"_s, cxDBedtAgencia);
    fc->addRow(u"C/C"_s, cxDBedtConta_Corrente);
    fc->addRow(u"Nº Cheque"_s, cxDBedtNCheque);
    fc->addRow(u"Tipo Emitente"_s, cxDBCbTipoEmitente);
    fc->addRow(u"CPF / CNPJ"_s, cxDBMaskEditCPF);
    fc->addRow(u"Titular"_s, cxDBedtTitular);
    fc->addRow(u"Cidade"_s, cidade);
    fc->addRow(u"Observação"_s, cxDBedtObs_Cheque);

    grpCartao = new QGroupBox(u"Dados do Cartão"_s, this);
    cxDBcbCartoes = liga(new ui::DBLookupComboBox(grpCartao), u"cxDBcbCartoes"_s, u"Nome do Cartao"_s);
    cxDBedtNumeroCartao = liga(new ui::DBTextEdit(grpCartao), u"cxDBedtNumeroCartao"_s, u"Numero do Cartao"_s);
    auto* fk = new QFormLayout(grpCartao);
    fk->addRow(u"Nome Cartão"_s, cxDBcbCartoes);
    fk->addRow(u"Número"_s, cxDBedtNumeroCartao);

    grpOutros = new QGroupBox(u"Outros Dados"_s, this);
    cxDBedtObs = liga(new ui::DBTextEdit(grpOutros), u"cxDBedtObs"_s, u"Observacao"_s);
    auto* fo = new QFormLayout(grpOutros);
    fo->addRow(u"Observação"_s, cxDBedtObs);

    cxbtnOk = new QPushButton(u"Ok"_s, this);
    cxbtnOk->setObjectName(u"cxbtnOk"_s);
    cxbtnOk->setToolTip(u"Confirmar"_s);
    cxbtnCancel = new QPushButton(u"Cancelar"_s, this);
    cxbtnCancel->setObjectName(u"cxbtnCancel"_s);
    cxbtnCancel->setToolTip(u"Cancelar"_s);
    // Neither button is auto-default, so Enter stays with the filters and the navigator instead of
    // confirming or cancelling.
    for (QPushButton* b : {cxbtnOk, cxbtnCancel}) {
        b->setAutoDefault(false);
    }
    connect(cxbtnOk, &QPushButton::clicked, this, &TFComplemento::cxbtnOkClick);
    connect(cxbtnCancel, &QPushButton::clicked, this, &TFComplemento::cxbtnCancelClick);
    connect(btn_Cidades, &QPushButton::clicked, this, &TFComplemento::act_CidadesExecute);
    dxStatusBar = new ui::StatusPanelBar(this);
    dxStatusBar->setObjectName(u"dxStatusBar"_s);
    dxStatusBar->addPanel();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cxbtnOk);
    botoes->addWidget(cxbtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grpVencimento);
    layout->addWidget(grpCheque);
    layout->addWidget(grpCartao);
    layout->addWidget(grpOutros);
    layout->addLayout(botoes);
    layout->addWidget(dxStatusBar);

    new ui::EnterEscNavigator(this);
    // Application filters run newest first: the dialog's own Enter and Esc come before the
    // navigator's next/previous.
    qApp->installEventFilter(this);
    // Runs the exit check of the CMC7 or document edit when focus leaves it. The lambda always
    // returns null; the checks move focus themselves through foca.
    m_saida = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget*) -> QWidget* {
        if (deixado == cxdbedtCodigo_CMC7) {
            cxdbedtCodigo_CMC7Exit();
        } else if (deixado == cxDBMaskEditCPF) {
            cxDBMaskEditCPFExit();
        }
        return nullptr;
    });
    m_saida->watch(cxdbedtCodigo_CMC7);
    m_saida->watch(cxDBMaskEditCPF);
    // Leaving a watched edit for Cancel skips its check, so an invalid band or document cannot
    // block cancelling.
    m_saida->skipWhenGoingTo(cxbtnCancel);
    // Each widget inside the dialog that takes focus gets its hint through MostraDicaCampo, except
    // the CPF edit.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora != nullptr && isAncestorOf(agora) && qobject_cast<QLineEdit*>(agora) != cxDBMaskEditCPF) {
            MostraDicaCampo(agora);
        }
    });
    // activated is emitted only on a user choice, so the Tipo_Emitente written by
    // emitenteEncontrado does not refill the issuer.
    connect(cxDBCbTipoEmitente, qOverload<int>(&QComboBox::activated), this, [this] { cxDBCbTipoEmitenteClick(); });
    // Choosing a bank copies the name shown in the combo into Nome_Banco.
    cxDBLookupComboBoxBanco->setChoiceHandler([this](const QVariant&) {
        escreve(u"Nome_Banco"_s, cxDBLookupComboBoxBanco->currentText());
    });
    // Choosing a city copies its UF from Cidades; a key not found there leaves UF as it was.
    jvdbcb_Cidade->setChoiceHandler([this](const QVariant& chave) {
        db::Table& cidades = *DM_Cupom->Cidades;
        if (cidades.locate(u"Cidade"_s, chave)) {
            escreve(u"UF"_s, str(cidades, u"UF"_s));
        }
    });
    // Regroups on a new payment form, but only while shown and editing and not during the dialog's
    // own writes. The id is kept so the destructor can remove the callback.
    m_idForma = v.onFieldChange(u"Forma de Pagamento"_s, [this](db::Field&) {
        if (!m_aplicando && isVisible() && parcela().isEditing()) {
            formaMudou();
        }
    });
    // The due date follows the day count from the sale's emission date, so an emission day D with
    // 30 days gives D+30. A null count leaves Data alone.
    m_idDias = v.onFieldChange(u"Numero de Dias"_s, [this](db::Field& campo) {
        if (!m_aplicando && isVisible() && parcela().isEditing() && !campo.isNull()) {
            parcela().fieldByName(u"Data"_s).setAsDate(
                venda().fieldByName(u"Data de Emissao"_s).asDate().addDays(campo.asInteger()));
        }
    });
    // Starts with every optional group hidden; only the instalment group is always shown.
    Desabilita_Grupos();
}

// Removes the application filter and both callbacks so none of them can reach a deleted dialog.
// The checks cover a data module or table that is already gone.
TFComplemento::~TFComplemento()
{
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
    if (DM_Cupom != nullptr && DM_Cupom->FaturaV != nullptr) {
        DM_Cupom->FaturaV->removeFieldChange(m_idForma);
        DM_Cupom->FaturaV->removeFieldChange(m_idDias);
    }
}

QString TFComplemento::forma() const
{
    return str(parcela(), u"Forma de Pagamento"_s);
}

// Writes are dropped unless FaturaV is editing. An empty value clears the field to null instead of
// storing empty text.
void TFComplemento::escreve(const QString& campo, const QString& valor)
{
    db::Table& v = parcela();
    if (!v.isEditing()) {
        return;
    }
    db::Field& f = v.fieldByName(campo);
    if (valor.isEmpty()) {
        f.clear();
    } else {
        f.setAsString(valor);
    }
}

// Does nothing for a hidden or disabled widget, so focusing a field of a hidden group has no
// effect.
void TFComplemento::foca(QWidget* w)
{
    if (w != nullptr && w->isVisibleTo(this) && w->isEnabled()) {
        w->setFocus();
    }
}

void TFComplemento::mascaraDocumento(const QString& documento)
{
    // 18 is the length of the CNPJ mask text; any other length, such as the 14 characters of a
    // CPF, gets the CPF mask.
    cxDBMaskEditCPF->setEditMask(documento.size() == 18 ? kMascaraCnpj : kMascaraCpf);
}

void TFComplemento::mascaraNeutra()
{
    cxDBMaskEditCPF->setEditMask(kMascaraNeutra);
}

void TFComplemento::Desabilita_Grupos()
{
    for (QGroupBox* g : {grpCheque, grpCartao, grpOutros}) {
        g->setVisible(false);
        g->setEnabled(false);
    }
}

// Hides all optional groups, then shows only those of the current form. Cheque enables the day
// count, fills an empty city/UF from the INSTALACAO keys of the INI, and blanks the card fields
// and Observacao. Any other form shows Outros and blanks the cheque fields. Card, NP and NO also
// enable day count and amount, and card forms add the card group. The rest disable the day count
// and blank the card fields.
void TFComplemento::Abilita_Grupos()
{
    Desabilita_Grupos();
    const QString f = forma();
    // The previous flag is restored at the end rather than cleared, so a nested call such as
    // formaMudou keeps the caller's state.
    const bool antes = m_aplicando;
    // Set so the writes below do not re-enter formaMudou through the form callback.
    m_aplicando = true;
    if (ehCheque(f)) {
        grpCheque->setVisible(true);
        grpCheque->setEnabled(true);
        cxDBSpinEdit1->setEnabled(true);
        if (str(parcela(), u"Cidade"_s).isEmpty()) {
            escreve(u"Cidade"_s, LeIni(u"INSTALACAO"_s, u"CIDADE_CHEQUE"_s, QString()));
        }
        if (str(parcela(), u"UF"_s).isEmpty()) {
            escreve(u"UF"_s, LeIni(u"INSTALACAO"_s, u"UF_CHEQUE"_s, QString()));
        }
        for (const QString& c : {u"Observacao"_s, u"Numero do Cartao"_s, u"Nome do Cartao"_s}) {
            escreve(c, QString());
        }
    } else {
        grpOutros->setVisible(true);
        grpOutros->setEnabled(true);
        for (const QString& c : kCamposCheque) {
            escreve(c, QString());
        }
        if (ehCartao(f) || f == u"NP"_s || f == u"NO"_s) {
            cxDBSpinEdit1->setEnabled(true);
            cxDBCalcEdit1->setEnabled(true);
            escreve(u"Observacao"_s, QString());
            if (ehCartao(f)) {
                grpCartao->setVisible(true);
                grpCartao->setEnabled(true);
            }
        } else {
            cxDBSpinEdit1->setEnabled(false);
            escreve(u"Numero do Cartao"_s, QString());
            escreve(u"Nome do Cartao"_s, QString());
        }
    }
    m_aplicando = antes;
    // Resizes to the groups now visible.
    adjustSize();
}

// Blanks the fields that do not belong to the current form, like Abilita_Grupos, but without
// touching groups. For a cheque, an empty city/UF takes the sale company's city/UF from Empresas,
// which is opened if needed.
void TFComplemento::LimpaCampos()
{
    const QString f = forma();
    const bool antes = m_aplicando;
    m_aplicando = true;
    if (ehCheque(f)) {
        db::Table& e = *DM_Cupom->Empresas;
        if (!e.isActive()) {
            e.open();
        }
        if (e.locate(u"Codigo da Empresa"_s, str(venda(), u"Codigo da Empresa"_s))) {
            if (str(parcela(), u"Cidade"_s).isEmpty()) {
                escreve(u"Cidade"_s, str(e, u"Cidade Empresa"_s));
            }
            if (str(parcela(), u"UF"_s).isEmpty()) {
                escreve(u"UF"_s, str(e, u"UF Empresa"_s));
            }
        }
        for (const QString& c : {u"Observacao"_s, u"Numero do Cartao"_s, u"Nome do Cartao"_s}) {
            escreve(c, QString());
        }
    } else {
        for (const QString& c : kCamposCheque) {
            escreve(c, QString());
        }
        if (ehCartao(f)) {
            escreve(u"Observacao"_s, QString());
        } else {
            escreve(u"Numero do Cartao"_s, QString());
            escreve(u"Nome do Cartao"_s, QString());
        }
    }
    m_aplicando = antes;
}

// LimpaCampos runs first, so on a form change an empty cheque city takes the company's city, and
// the INI city in Abilita_Grupos only fills what is still empty. On show the order is reversed and
// the INI city wins.
void TFComplemento::formaMudou()
{
    LimpaCampos();
    Abilita_Grupos();
}

void TFComplemento::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    TDM_Cupom& dm = *DM_Cupom;
    // The lookup tables are opened on show only when closed.
    for (db::Table* t : {dm.TpPagto, dm.Bancos, dm.Cartoes}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    // 1
    cxDBcbFPgtoECF->setListSource(dm.TpPagto, u"Tipo do Pagamento"_s, u"Descricao Tipo Pagamento;Tipo do Pagamento"_s);
    cxDBLookupComboBoxBanco->setListSource(dm.Bancos, u"Codigo_Banco"_s, u"Nome_Banco"_s);
    cxDBcbCartoes->setListSource(dm.Cartoes, u"Nome do Cartao"_s, u"Nome do Cartao"_s);
    // 2: the groups of the row's form; a new cheque takes the installation's default cheque city.
    Abilita_Grupos();
    // 3: a new row (not one being edited) is cleared for its form; a city already set stays.
    if (parcela().state() != db::DataSetState::Edit) {
        LimpaCampos();
    }
    // 4
    if (!dm.Cidades->isActive()) {
        dm.Cidades->open();
    }
    jvdbcb_Cidade->setListSource(dm.Cidades, u"Cidade"_s, u"Cidade;UF"_s);
    // A stored document picks its mask by length; one without digits gets the neutral mask.
    const QString cpf = str(parcela(), u"CPF"_s);
    if (temDigito(cpf)) {
        mascaraDocumento(cpf);
    } else {
        mascaraNeutra();
    }
    const QString banda = str(parcela(), u"Codigo CMC7"_s);
    // A band equal to the empty-band placeholder, compared after trimming, is shown as an empty
    // edit.
    cxdbedtCodigo_CMC7->setText(banda.trimmed() == kit::BandaCMC7Vazia().trimmed() ? QString() : banda);
    dxStatusBar->setPanelText(0, QString());
    // Centred on the screen with the groups of its form.
    if (QScreen* tela = screen()) {
        // Centred on the screen's available area using the size the groups gave the dialog.
        const QRect area = tela->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // 5
    QWidget* data = cxDBDateEdit1->lineEdit();
    // The date's inner line edit takes focus when there is one, otherwise the date editor itself.
    foca(data != nullptr ? data : cxDBDateEdit1);
}

// Opens Bancos if needed and moves its current row to the code. Callers then read Nome_Banco from
// that row.
bool TFComplemento::localizaBanco(const QString& codigo)
{
    db::Table& b = *DM_Cupom->Bancos;
    if (!b.isActive()) {
        b.open();
    }
    return b.locate(u"Codigo_Banco"_s, codigo);
}

// Empty text answers true with no change. More than 4 characters is an error, and so is a code
// that FormataTexto(texto, 3, "N") turns into one missing from Bancos. Both errors clear the code
// and refocus its edit. A found bank writes its name and moves on to the bank combo.
bool TFComplemento::cxDBedtCodigoBcoKeyDown()
{
    const QString texto = cxDBedtCodigoBco->text().trimmed();
    if (texto.isEmpty()) {
        return true;
    }
    if (texto.size() > 4) {
        kit::TMensagens::MSG_Erro(u"Valor digitado inválido!"_s);
        escreve(u"Codigo_Banco"_s, QString());
        foca(cxDBedtCodigoBco);
        return false;
    }
    const QString codigo = FormataTexto(texto, 3, u"N"_s);
    escreve(u"Codigo_Banco"_s, codigo);
    if (!localizaBanco(codigo)) {
        kit::TMensagens::MSG_Erro(u"Banco não encontrado!"_s);
        escreve(u"Codigo_Banco"_s, QString());
        foca(cxDBedtCodigoBco);
        return false;
    }
    escreve(u"Nome_Banco"_s, str(*DM_Cupom->Bancos, u"Nome_Banco"_s));
    foca(cxDBLookupComboBoxBanco);
    return true;
}

// Blanks the issuer and account fields, including city/UF, and resets the mask. The CMC7 failure
// path passes false so Nome_Banco stays.
void TFComplemento::limpaCheque(bool comNomeBanco)
{
    for (const QString& c : {u"Codigo_Banco"_s, u"Numero_Cheque"_s, u"Agencia"_s, u"Numero_Conta"_s,
                             u"Tipo_Emitente"_s, u"CPF"_s, u"Titular_Cheque"_s, u"Cidade"_s, u"UF"_s}) {
        escreve(c, QString());
    }
    if (comNomeBanco) {
        escreve(u"Nome_Banco"_s, QString());
    }
    mascaraNeutra();
}

// Fills the issuer from a found Cdpessoa row. City/UF are written only when ExisteCidade accepts
// the pair; otherwise they stay as they were.
void TFComplemento::emitenteEncontrado(const QString& cpf, const QString& titular, const QString& cidade,
                                       const QString& uf)
{
    // The issuer is the sale's own client when its document is the client's.
    escreve(u"Tipo_Emitente"_s, str(venda(), u"CGC"_s) == cpf ? u"PROPRIO"_s : u"TERCEIRO"_s);
    // The mask is set before the document is written so the stored text fits it.
    mascaraDocumento(cpf);
    escreve(u"CPF"_s, cpf);
    escreve(u"Titular_Cheque"_s, titular);
    if (ExisteCidade(cidade, uf)) {
        escreve(u"Cidade"_s, cidade);
        escreve(u"UF"_s, uf);
    }
}

// Normalises the typed band; an empty band or the placeholder clears both the field and the edit.
// Otherwise it stores the band and validates it. A good band fills bank, cheque number, agency and
// account, then the issuer if Cdpessoa knows the account.
bool TFComplemento::cxdbedtCodigo_CMC7Exit()
{
    const QString banda = kit::NormalizaCMC7(cxdbedtCodigo_CMC7->text());
    if (banda.isEmpty() || banda == kit::BandaCMC7Vazia().trimmed()) {
        escreve(u"Codigo CMC7"_s, QString());
        cxdbedtCodigo_CMC7->clear();
        return true;
    }
    cxdbedtCodigo_CMC7->setText(banda);
    escreve(u"Codigo CMC7"_s, banda);
    // 1-2
    const kit::LeituraCMC7 leitura = kit::ValidaCMC7(banda);
    // An invalid band shows the validator's reason, clears the cheque fields but keeps Nome_Banco,
    // and refocuses the band edit.
    if (!leitura.dados) {
        kit::TMensagens::MSG_Erro(u"Código de Barras do Cheque (Cód. CMC7) inválido!\r\n"_s + leitura.motivo);
        limpaCheque(false);
        foca(cxdbedtCodigo_CMC7);
        return false;
    }
    const kit::DadosCMC7& d = *leitura.dados;
    // 3
    escreve(u"Codigo_Banco"_s, d.banco);
    // A bank read from the band but missing in Bancos clears the code and sends focus to the code
    // edit; agency, account and cheque number are not written.
    if (!localizaBanco(d.banco)) {
        kit::TMensagens::MSG_Erro(u"Banco não encontrado!"_s);
        escreve(u"Codigo_Banco"_s, QString());
        foca(cxDBedtCodigoBco);
        return false;
    }
    // 4
    escreve(u"Nome_Banco"_s, str(*DM_Cupom->Bancos, u"Nome_Banco"_s));
    escreve(u"Numero_Cheque"_s, d.numeroCheque);
    escreve(u"Agencia"_s, d.agencia);
    escreve(u"Numero_Conta"_s, d.conta);
    // 5
    TDados emitente(TPathDirBDE::N_CHEQREC,
                    u"select Cdpessoa.\"CPF\", Cdpessoa.\"Titular_Cheque\", Cdpessoa.\"Cidade\", Cdpessoa.\"UF\" "
                    u"from \":N_CHEQREC:Cdpessoa\" Cdpessoa where (Cdpessoa.\"Codigo_Banco\"  = :pBanco) and "
                    u"(Cdpessoa.\"Agencia\"  = :pAgencia) and (Cdpessoa.\"Numero_Conta\"  = :pConta)"_s,
                    {{u"pBanco"_s, d.banco}, {u"pAgencia"_s, d.agencia}, {u"pConta"_s, d.conta}});
    db::Query& q = emitente.GetDados();
    // Only the first matching row is used; no match leaves the issuer fields as they were.
    if (q.isActive() && !q.isEmpty()) {
        emitenteEncontrado(q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString());
    }
    // After a good read focus goes to Ok, since the band has filled the cheque fields.
    foca(cxbtnOk);
    return true;
}

// Only acts while the cheque group is visible and the row is editing. Index 0 is PROPRIO, the
// first item added, and it copies the sale client's CGC, Razao Social and, when known, city/UF.
// TERCEIRO blanks those fields and resets the mask.
void TFComplemento::cxDBCbTipoEmitenteClick()
{
    if (!grpCheque->isVisible() || !parcela().isEditing()) {
        return;
    }
    if (cxDBCbTipoEmitente->currentIndex() == 0) {
        const db::Table& c = venda();
        const QString cgc = str(c, u"CGC"_s);
        mascaraDocumento(cgc);
        escreve(u"CPF"_s, cgc);
        escreve(u"Titular_Cheque"_s, str(c, u"Razao Social"_s));
        if (ExisteCidade(str(c, u"Cidade"_s), str(c, u"UF"_s))) {
            escreve(u"Cidade"_s, str(c, u"Cidade"_s));
            escreve(u"UF"_s, str(c, u"UF"_s));
        }
        return;
    }
    mascaraNeutra();
    for (const QString& c : {u"CPF"_s, u"Titular_Cheque"_s, u"Cidade"_s, u"UF"_s}) {
        escreve(c, QString());
    }
}

// Leaving the document edit without digits clears CPF and returns true. An invalid document clears
// CPF and refocuses the edit. A valid one is stored as ValidaCpfCnpj formatted it, masked by its
// length, and used to look up the issuer in Cdpessoa.
bool TFComplemento::cxDBMaskEditCPFExit()
{
    const QString texto = cxDBMaskEditCPF->text();
    // 1
    if (!temDigito(texto)) {
        escreve(u"CPF"_s, QString());
        mascaraNeutra();
        return true;
    }
    // 2
    QString formatado;
    if (!ValidaCpfCnpj(formatado, texto)) {
        escreve(u"CPF"_s, QString());
        mascaraNeutra();
        foca(cxDBMaskEditCPF);
        return false;
    }
    // 3
    mascaraDocumento(formatado);
    escreve(u"CPF"_s, formatado);
    TDados emitente(TPathDirBDE::N_CHEQREC,
                    u"select CDpessoa.\"CPF\", CDpessoa.\"Titular_cheque\", CDpessoa.\"Cidade\", CDpessoa.\"UF\" "
                    u"from \":N_CHEQREC:CDpessoa\" CDpessoa where (CDpessoa.\"CPF\" = :pCPF)"_s,
                    {{u"pCPF"_s, formatado}});
    db::Query& q = emitente.GetDados();
    if (q.isActive() && !q.isEmpty()) {
        // The formatted document is passed instead of the row's first column, so the stored text
        // keeps this dialog's format.
        emitenteEncontrado(formatado, q.field(1).asString(), q.field(2).asString(), q.field(3).asString());
    }
    return true;
}

// Switches the mask by where the keypad separator landed. A '.' at index 2, after two digits,
// means CNPJ and the cursor moves to index 3. A '.' at index 3, after three digits, means CPF and
// the cursor moves to index 4. The text is read again because the first switch may change it.
void TFComplemento::cxDBMaskEditCPFKeyUp()
{
    const QString t = cxDBMaskEditCPF->text();
    if (t.size() > 2 && t.at(2) == u'.') {
        cxDBMaskEditCPF->setEditMask(kMascaraCnpj);
        cxDBMaskEditCPF->setSelection(3, 1);
    }
    const QString u = cxDBMaskEditCPF->text();
    if (u.size() > 3 && u.at(3) == u'.') {
        cxDBMaskEditCPF->setEditMask(kMascaraCpf);
        cxDBMaskEditCPF->setSelection(4, 1);
    }
}

// EscolheCidade may be empty, and then nothing happens. It edits city and UF in place. On true the
// Cidades table is refreshed and the combo reloaded so a new city is listed before the pair is
// written.
void TFComplemento::act_CidadesExecute()
{
    if (!EscolheCidade) {
        return;
    }
    QString cidade = str(parcela(), u"Cidade"_s);
    QString uf = str(parcela(), u"UF"_s);
    if (EscolheCidade(cidade, uf)) {
        if (!DM_Cupom->Cidades->isActive()) {
            DM_Cupom->Cidades->open();
        }
        DM_Cupom->Cidades->refresh();
        jvdbcb_Cidade->reloadList();
        escreve(u"Cidade"_s, cidade);
        escreve(u"UF"_s, uf);
    }
}

// Installed on the application, so it sees events of every object; it returns at once unless the
// dialog is visible and the target is one of four editors. The keypad modifier is ignored, so
// keypad Enter counts as Enter.
bool TFComplemento::eventFilter(QObject* watched, QEvent* event)
{
    if (!isVisible() || (watched != cxDBedtCodigoBco && watched != cxDBedtObs && watched != cxDBcbCartoes
                         && watched != cxDBMaskEditCPF)) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool semModificador = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (watched == cxDBedtCodigoBco && semModificador && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Pushes the typed code into the field first. When both field and text are empty,
            // Enter passes on to the navigator.
            cxDBedtCodigoBco->updateRecord();
            if (!str(parcela(), u"Codigo_Banco"_s).isEmpty() || !cxDBedtCodigoBco->text().trimmed().isEmpty()) {
                cxDBedtCodigoBcoKeyDown();
                return true;
            }
        }
        // Esc on these editors, or on the card combo with its list closed, returns to the payment
        // form instead of closing the dialog.
        if (k->key() == Qt::Key_Escape && semModificador
            && (watched == cxDBedtCodigoBco || watched == cxDBedtObs
                || (watched == cxDBcbCartoes && !cxDBcbCartoes->isListOpen()))) {
            foca(cxDBcbFPgtoECF);
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease && watched == cxDBMaskEditCPF) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The decimal key of the numeric keypad (the ABNT keyboard's separator key).
        if ((k->modifiers() & Qt::KeypadModifier) && (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma)) {
            cxDBMaskEditCPFKeyUp();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs the exit check of a focused watched edit first, then pushes every editor into the row. The
// amount is required, and the due date may not be before the emission date. Only then may the
// account be stored in Cdpessoa and the dialog accepted.
void TFComplemento::cxbtnOkClick()
{
    QWidget* foco = focusWidget();
    // Stops here when the exit handler answers a widget for the focused edit.
    if (foco != nullptr && m_saida->isWatched(foco) && m_saida->run(foco) != nullptr) {
        return;
    }
    // A value its kind refuses (said at the field) keeps the dialog open.
    if (!ui::updateRecord(this)) {
        return;
    }
    db::Table& v = parcela();
    // An instalment is never kept without its amount.
    if (v.fieldByName(u"Valor"_s).isNull()) {
        kit::TMensagens::MSG_Atencao(kInformeValor);
        foca(cxDBCalcEdit1);
        return;
    }
    // 1
    if (venda().fieldByName(u"Data de Emissao"_s).asDate() > v.fieldByName(u"Data"_s).asDate()) {
        kit::TMensagens::MSG_Atencao(u"Data de vencimento menor que a data da Venda"_s);
        foca(cxDBDateEdit1->lineEdit() != nullptr ? static_cast<QWidget*>(cxDBDateEdit1->lineEdit()) : cxDBDateEdit1);
        return;
    }
    // 2
    if (ehCartao(forma()) && cxDBcbCartoes->currentText().isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Nome do Cartão não informado"_s);
    }
    // 3
    const QString banco = str(v, u"Codigo_Banco"_s);
    const QString agencia = str(v, u"Agencia"_s);
    const QString conta = str(v, u"Numero_Conta"_s);
    if (!banco.isEmpty() && !agencia.isEmpty() && !conta.isEmpty()) {
        TDados existe(TPathDirBDE::N_CHEQREC,
                      u"select Cdpessoa.\"Codigo_Banco\", Cdpessoa.\"Agencia\", Cdpessoa.\"Numero_Conta\" "
                      u"from \":N_CHEQREC:Cdpessoa\" Cdpessoa where (Cdpessoa.\"Codigo_Banco\"  = :pBanco) and "
                      u"(Cdpessoa.\"Agencia\"  = :pAgencia) and (Cdpessoa.\"Numero_Conta\"  = :pConta)"_s,
                      {{u"pBanco"_s, banco}, {u"pAgencia"_s, agencia}, {u"pConta"_s, conta}});
        db::Query& q = existe.GetDados();
        if (q.isActive() && q.isEmpty()) {
            db::Params p{{u"pBanco"_s, banco},
                         {u"pAgencia"_s, agencia},
                         {u"pConta"_s, conta},
                         {u"pCPF"_s, str(v, u"CPF"_s)},
                         {u"pTitular"_s, str(v, u"Titular_Cheque"_s)},
                         {u"pCheque"_s, str(v, u"Numero_Cheque"_s)},
                         {u"pVencimento"_s, v.fieldByName(u"Data"_s).isNull() ? QVariant()
                                                                               : QVariant(v.fieldByName(u"Data"_s).asDate())}};
            QString sql;
            // City and UF go into the new row only when ExisteCidade accepts the pair; otherwise
            // the shorter insert leaves them out.
            if (ExisteCidade(str(v, u"Cidade"_s), str(v, u"UF"_s))) {
                p.insert(u"pCidade"_s, str(v, u"Cidade"_s));
                p.insert(u"pUF"_s, str(v, u"UF"_s));
                sql = u"insert into CDpessoa(CDpessoa.\"Codigo_Banco\", CDpessoa.\"Agencia\", CDpessoa.\"Numero_Conta\", "
                      u"CDpessoa.\"CPF\", CDpessoa.\"Titular_Cheque\", CDpessoa.\"Cidade\", CDpessoa.\"UF\", "
                      u"CDpessoa.\"Numero_Cheque\", CDpessoa.\"Data Vencimento\") Values(:pBanco, :pAgencia, :pConta, "
                      u":pCPF, :pTitular, :pCidade, :pUF, :pCheque, :pVencimento)"_s;
            } else {
                sql = u"insert into CDpessoa(CDpessoa.\"Codigo_Banco\", CDpessoa.\"Agencia\", CDpessoa.\"Numero_Conta\", "
                      u"CDpessoa.\"CPF\", CDpessoa.\"Titular_Cheque\", CDpessoa.\"Numero_Cheque\", "
                      u"CDpessoa.\"Data Vencimento\") Values(:pBanco, :pAgencia, :pConta, :pCPF, :pTitular, :pCheque, "
                      u":pVencimento)"_s;
            }
            TDados::SetComando(TPathDirBDE::N_CHEQREC, sql, p);
        }
    }
    // 4
    accept();
}

// Restores the form the row had when FEstado_Inicial was taken, if it changed and is not empty.
// That write also fires the form callback while the dialog is shown. Cancel itself does not cancel
// the FaturaV edit.
void TFComplemento::cxbtnCancelClick()
{
    db::Table& v = parcela();
    if (v.isEditing() && forma() != FEstado_Inicial && !FEstado_Inicial.isEmpty()) {
        v.fieldByName(u"Forma de Pagamento"_s).setAsString(FEstado_Inicial);
        Abilita_Grupos();
    }
    // A document without digits gets the neutral mask back before closing.
    if (!temDigito(str(v, u"CPF"_s))) {
        mascaraNeutra();
    }
    reject();
}

// Each way of closing (Ok, Cancel, Esc) hides the optional groups, so the next show starts from
// none.
void TFComplemento::done(int resultado)
{
    Desabilita_Grupos();
    QDialog::done(resultado);
}

} // namespace sarvel
