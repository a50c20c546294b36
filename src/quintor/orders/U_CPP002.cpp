/*
 * Builds and drives the dialog that edits one instalment row of the caller's table, reading the
 * order header for the emission date, company, customer CGC and address. The constructor lays out
 * four groups bound to instalment fields and registers field-change callbacks on the table, which
 * the destructor removes. `showEvent` chooses the visible groups through `Abilita_Grupos`, clears
 * a new row through `LimpaCampos`, opens the city list and picks the first focus. The bank code,
 * CMC-7 line and CPF are checked as the focus leaves them, and their handlers fill bank, account
 * and issuer data from CHE_BANCO and CHE_CDPESSOA. `btnOkClick` requires an amount and records an
 * unknown issuer before accepting.
 */
#include "quintor/orders/U_CPP002.h"

#include "kit/LeituraCMC7.h"
#include "kit/UMensagensTolm.h"
#include "kit/ValidaDocumentos.h"
#include "platform/db/DataSet.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/FieldExitHandler.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/uPesquisaCidades.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintor {

namespace {

// `s` reads UTF-8 text for accented labels and messages; `L` reads Latin-1 text for field names
// and SQL.
QString s(const char* t) { return QString::fromUtf8(t); }
QString L(const char* t) { return QString::fromLatin1(t); }

// The generic mask is used while the document kind is open. `mascaraCpf` switches to the CNPJ mask
// for an 18-character document and to the CPF mask otherwise.
const QString kMascaraGenerica = QStringLiteral("99cc99cc99cc999c99;1;_");
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;1;_");
const QString kMascaraCpf = QStringLiteral("999.999.999-99;1;_");

// Payment-form codes "CH" and "CP" are treated as cheques; "CT" and "CD" as cards.
bool ehCheque(const QString& forma) { return forma == QLatin1String("CH") || forma == QLatin1String("CP"); }
bool ehCartao(const QString& forma) { return forma == QLatin1String("CT") || forma == QLatin1String("CD"); }

// Creates an editor bound to one field of `d`, named so it can be found later. For example,
// `findChild` looks up "cxDBedtVALOR" in `showEvent` and `btnOkClick`.
template <class W>
W* editor(QWidget* pai, db::DataSet& d, const char* campo, const char* nome)
{
    auto* w = new W(pai);
    w->setObjectName(L(nome));
    w->setDataField(&d, L(campo));
    return w;
}

// Binds every named parameter and opens the query on the shared connection before handing it to
// the caller, who owns it.
std::unique_ptr<db::Query> consulta(const QString& sql, const db::Params& params)
{
    auto q = std::make_unique<db::Query>(TDados::conexao(), sql);
    for (auto it = params.begin(); it != params.end(); ++it) {
        q->setParam(it.key(), it.value());
    }
    q->open();
    return q;
}

} // namespace

TFComplemento::TFComplemento(db::Table& vencimentos, db::DataSet& cabecalho, bool novo, QWidget* parent)
    : QDialog(parent)
    , m_venc(vencimentos)
    , m_cab(cabecalho)
    , m_novo(novo)
{
    setObjectName(QStringLiteral("FComplemento"));
    setWindowTitle(QStringLiteral("Complemento"));
    TDM_Cupom& dm = *DM_Cupom();
    db::Table& tipos = dm.ibctbTpPagto();
    // The lookup tables are opened only when closed, so an already open list is left as it is.
    if (!tipos.isActive()) {
        tipos.open();
    }
    db::Table& bancos = dm.tabela(L("ibctbBancos"));
    if (!bancos.isActive()) {
        bancos.open();
    }

    m_gbVencimento = new QGroupBox(QStringLiteral("Vencimento"), this);
    auto* seq = editor<ui::DBTextEdit>(m_gbVencimento, m_venc, "SEQUENCIA", "cxDBedtSEQUENCIA");
    // Read-only and without focus, so Enter navigation passes over the sequence.
    seq->setReadOnly(true);
    seq->setFocusPolicy(Qt::NoFocus);
    m_forma = editor<ui::DBLookupComboBox>(m_gbVencimento, m_venc, "FORMA_DE_PAGAMENTO", "cxDBlcbFORMA_DE_PAGAMENTO");
    m_forma->setListSource(&tipos, L("TIPO_DO_PAGAMENTO"), L("DESCRICAO_TIPO_PAGAMENTO;TIPO_DO_PAGAMENTO"));
    m_dias = editor<ui::DBTextEdit>(m_gbVencimento, m_venc, "NUMERO_DE_DIAS", "cxDBedtNUMERO_DE_DIAS");
    m_dias->setKind(ui::NumericKind::whole());
    m_data = editor<ui::DBDateEdit>(m_gbVencimento, m_venc, "DATA", "cxDBedtDATA");
    auto* valor = editor<ui::DBCalcEdit>(m_gbVencimento, m_venc, "VALOR", "cxDBedtVALOR");
    valor->setKind(ui::NumericKind::money());
    auto* fv = new QFormLayout(m_gbVencimento);
    fv->addRow(QStringLiteral("Seq"), seq);
    fv->addRow(QStringLiteral("Forma Pagto"), m_forma);
    fv->addRow(s("Nº Dias"), m_dias);
    fv->addRow(QStringLiteral("Data"), m_data);
    fv->addRow(QStringLiteral("Valor"), valor);

    m_gbCheque = new QGroupBox(QStringLiteral("Dados do Cheque"), this);
    m_gbCheque->setObjectName(QStringLiteral("gbCheque"));
    // The CMC-7 line is a plain edit not bound to the row; its text only matters when
    // `cxdbedtCodigo_CMC7Exit` parses it.
    m_cmc7 = new QLineEdit(m_gbCheque);
    m_cmc7->setObjectName(QStringLiteral("cxdbedtCodigo_CMC7"));
    m_banco = editor<ui::DBTextEdit>(m_gbCheque, m_venc, "CODIGO_BANCO", "cxDBedtCodigoBco");
    // The code edit and this combo both write CODIGO_BANCO. Picking a name sets the code, and the
    // activated handler below also stores NOME_BANCO.
    m_nomeBanco = editor<ui::DBLookupComboBox>(m_gbCheque, m_venc, "CODIGO_BANCO", "cxDBlcbBanco");
    m_nomeBanco->setListSource(&bancos, L("CODIGO_BANCO"), L("NOME_BANCO"));
    auto* agencia = editor<ui::DBTextEdit>(m_gbCheque, m_venc, "AGENCIA", "cxDBedtAGENCIA");
    auto* conta = editor<ui::DBTextEdit>(m_gbCheque, m_venc, "NUMERO_CONTA", "cxDBedtNUMERO_CONTA");
    auto* cheque = editor<ui::DBTextEdit>(m_gbCheque, m_venc, "NUMERO_CHEQUE", "cxDBedtNUMERO_CHEQUE");
    m_tipoEmitente = editor<ui::DBComboBox>(m_gbCheque, m_venc, "TIPO_EMITENTE", "cxDBcbTIPO_EMITENTE");
    // The two fixed values are the ones `cxDBcbTIPO_EMITENTEClick` and `emitente` compare and
    // write.
    m_tipoEmitente->addItems({QStringLiteral("PROPRIO"), QStringLiteral("TERCEIRO")});
    m_cpf = editor<ui::DBMaskEdit>(m_gbCheque, m_venc, "CPF", "cxDBmeCPF");
    m_cpf->setEditMask(kMascaraGenerica);
    auto* titular = editor<ui::DBTextEdit>(m_gbCheque, m_venc, "TITULAR_CHEQUE", "cxDBedtTITULAR_CHEQUE");
    // The city from the city register (its own list, opened when the dialog shows), or from the
    // city search (the button, or F1 in the city).
    m_cidades = std::make_unique<db::Query>(TDados::conexao(), L("SELECT CAD_CIDADES.CIDADE, CAD_CIDADES.UF FROM CAD_CIDADES"));
    m_cidade = editor<ui::DBLookupComboBox>(m_gbCheque, m_venc, "CIDADE", "cxDBlcbCIDADE");
    m_pesquisaCidade = new QPushButton(QStringLiteral("..."), m_gbCheque);
    m_pesquisaCidade->setObjectName(QStringLiteral("btnPesquisaCidade"));
    m_pesquisaCidade->setToolTip(QStringLiteral("Pesquisa Cidades (F1)"));
    m_pesquisaCidade->setAutoDefault(false);
    // Reached by F1 in the city: Enter through the dialog passes it by.
    m_pesquisaCidade->setFocusPolicy(Qt::NoFocus);
    connect(m_pesquisaCidade, &QPushButton::clicked, this, &TFComplemento::btnPesquisaCidadeClick);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->setContentsMargins(0, 0, 0, 0);
    linhaCidade->addWidget(m_cidade, 1);
    linhaCidade->addWidget(m_pesquisaCidade);
    auto* uf = editor<ui::DBTextEdit>(m_gbCheque, m_venc, "UF", "cxDBedtUF");
    // UF is never typed: it comes from the city list, the city search, the issuer lookup, the
    // company or the header.
    uf->setReadOnly(true);
    uf->setFocusPolicy(Qt::NoFocus);
    auto* fc = new QFormLayout(m_gbCheque);
    fc->addRow(s("Código de Barras do Cheque (Cód. CMC7)"), m_cmc7);
    fc->addRow(s("Nº Banco"), m_banco);
    fc->addRow(QString(), m_nomeBanco);
    fc->addRow(s("Agência"), agencia);
    fc->addRow(QStringLiteral("C/C"), conta);
    fc->addRow(s("Nº Cheque"), cheque);
    fc->addRow(QStringLiteral("Tipo Emitente"), m_tipoEmitente);
    fc->addRow(QStringLiteral("CPF / CNPJ"), m_cpf);
    fc->addRow(QStringLiteral("Titular"), titular);
    fc->addRow(QStringLiteral("Cidade"), linhaCidade);
    fc->addRow(QStringLiteral("UF"), uf);

    m_gbCartao = new QGroupBox(s("Dados do Cartão"), this);
    auto* fk = new QFormLayout(m_gbCartao);
    fk->addRow(s("Nome Cartão"), editor<ui::DBTextEdit>(m_gbCartao, m_venc, "NOME_DO_CARTAO", "cxDBedtNOME_DO_CARTAO"));
    fk->addRow(s("Número"), editor<ui::DBTextEdit>(m_gbCartao, m_venc, "NUMERO_DO_CARTAO", "cxDBedtNUMERO_DO_CARTAO"));

    m_gbOutros = new QGroupBox(QStringLiteral("Outros Dados"), this);
    m_gbOutros->setObjectName(QStringLiteral("gbOutros"));
    auto* fo = new QFormLayout(m_gbOutros);
    m_obsOutros = editor<ui::DBTextEdit>(m_gbOutros, m_venc, "OBSERVACAO", "cxDBedtOBSERVACAO");
    fo->addRow(s("Observação"), m_obsOutros);

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setToolTip(QStringLiteral("Confirmar"));
    m_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_cancelar->setToolTip(QStringLiteral("Cancelar"));
    m_ok->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &TFComplemento::btnOkClick);
    connect(m_cancelar, &QPushButton::clicked, this, &TFComplemento::btnCancelarClick);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gbVencimento);
    layout->addWidget(m_gbCheque);
    layout->addWidget(m_gbCartao);
    layout->addWidget(m_gbOutros);
    layout->addLayout(botoes);
    new ui::EnterEscNavigator(this);
    // Installed after the navigator, so that the Esc of the bank code and of the observation is
    // seen first.
    qApp->installEventFilter(this);

    // Returning nullptr lets the focus move on; returning a widget sends it there. A refused bank
    // code or CPF keeps the focus. A refused CMC-7 line keeps it while text remains, but when the
    // line was cleared (bank not found) the focus goes to the bank code.
    m_saidas = new ui::FieldExitHandler(this, [this](QWidget* saiu, QWidget*) -> QWidget* {
        if (saiu == m_banco) {
            return cxDBedtCodigoBcoExit() ? nullptr : m_banco;
        }
        if (saiu == m_cmc7) {
            return cxdbedtCodigo_CMC7Exit() ? nullptr : (m_cmc7->text().isEmpty() ? static_cast<QWidget*>(m_banco) : m_cmc7);
        }
        if (saiu == m_cpf) {
            return cxDBmeCPFExit() ? nullptr : m_cpf;
        }
        return nullptr;
    });
    m_saidas->watch(m_banco);
    m_saidas->watch(m_cmc7);
    m_saidas->watch(m_cpf);
    // Leaving a field toward Cancelar skips these checks, so a dialog with a bad value can still
    // be cancelled.
    m_saidas->skipWhenGoingTo(m_cancelar);
    connect(m_tipoEmitente, qOverload<int>(&QComboBox::activated), this, [this] { cxDBcbTIPO_EMITENTEClick(); });
    connect(m_nomeBanco, qOverload<int>(&QComboBox::activated), this, [this] {
        escreve("NOME_BANCO", m_nomeBanco->currentText());
    });
    // A city picked from the list brings its state.
    connect(m_cidade, qOverload<int>(&QComboBox::activated), this, [this] {
        // Nothing is written when the city list failed to open or the typed city is not in it.
        if (m_cidades->isActive() && m_cidades->locate(L("CIDADE"), m_venc.fieldByName(L("CIDADE")).asString())) {
            escreve("UF", m_cidades->fieldByName(L("UF")).asString());
        }
    });

    // Ignored while `m_aplicando` is set. `Abilita_Grupos` and `LimpaCampos` change fields
    // themselves, and reacting would re-enter `formaMudou`.
    m_idForma = m_venc.onFieldChange(L("FORMA_DE_PAGAMENTO"), [this](db::Field&) {
        if (!m_aplicando && m_venc.isEditing()) {
            formaMudou();
        }
    });
    // Leaving the days dates the instalment from the order's emission.
    m_idDias = m_venc.onFieldChange(L("NUMERO_DE_DIAS"), [this](db::Field& campo) {
        // A null day count leaves DATA as it is. For example, 30 days sets DATA to the header's
        // emission date plus 30 days.
        if (!campo.isNull() && m_venc.isEditing()) {
            const QDate emissao = m_cab.fieldByName(L("DATA_DE_EMISSAO")).asDate();
            m_venc.fieldByName(L("DATA")).setAsDate(emissao.addDays(campo.asInteger()));
        }
    });
}

TFComplemento::~TFComplemento()
{
    // The table outlives the dialog and both callbacks capture `this`, so they, and the
    // application-wide filter, must go before the dialog does.
    qApp->removeEventFilter(this);
    m_venc.removeFieldChange(m_idForma);
    m_venc.removeFieldChange(m_idDias);
}

QString TFComplemento::forma() const
{
    return m_venc.fieldByName(L("FORMA_DE_PAGAMENTO")).asString();
}

void TFComplemento::escreve(const char* campo, const QString& valor)
{
    // Writes are dropped unless the row is in insert or edit state. An empty value becomes a null
    // field, not an empty string.
    if (!m_venc.isEditing()) {
        return;
    }
    db::Field& f = m_venc.fieldByName(L(campo));
    if (valor.isEmpty()) {
        f.clear();
    } else {
        f.setAsString(valor);
    }
}

// Hides the optional groups; the instalment group always stays visible.
void TFComplemento::Desabilita_Grupos()
{
    m_gbCheque->setVisible(false);
    m_gbCartao->setVisible(false);
    m_gbOutros->setVisible(false);
}

// Starts from all optional groups hidden and shows one of them by form. Field writes here run with
// `m_aplicando` set so the form callback stays quiet.
void TFComplemento::Abilita_Grupos()
{
    Desabilita_Grupos();
    const QString f = forma();
    m_aplicando = true;
    // A cheque enables days and date and lets `LimpaCampos` fill the city and clear the other
    // groups' fields.
    if (ehCheque(f)) {
        m_gbCheque->setVisible(true);
        m_dias->setEnabled(true);
        m_data->setEnabled(true);
        LimpaCampos();
    } else {
        m_gbOutros->setVisible(true);
        // Any other form drops every cheque field first.
        for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "NUMERO_CONTA", "NUMERO_CHEQUE", "CPF", "TIPO_EMITENTE",
                              "TITULAR_CHEQUE", "CIDADE", "UF"}) {
            escreve(c, QString());
        }
        // Card, "NP" and "NO" forms take days and a date and lose the observation. Other forms
        // have days and date disabled and lose the card fields.
        const bool comPrazo = ehCartao(f) || f == QLatin1String("NP") || f == QLatin1String("NO");
        m_dias->setEnabled(comPrazo);
        m_data->setEnabled(comPrazo);
        if (comPrazo) {
            escreve("OBSERVACAO", QString());
        } else {
            escreve("NOME_DO_CARTAO", QString());
            escreve("NUMERO_DO_CARTAO", QString());
        }
    }
    m_aplicando = false;
    adjustSize();
}

// Clears the fields that do not belong to the current form. A cheque missing a city or state also
// takes them from the order's company.
void TFComplemento::LimpaCampos()
{
    const QString f = forma();
    if (!ehCheque(f)) {
        for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "NUMERO_CONTA", "NUMERO_CHEQUE", "CPF", "TIPO_EMITENTE",
                              "TITULAR_CHEQUE", "CIDADE", "UF"}) {
            escreve(c, QString());
        }
        // Any other non-cheque form clears the card fields.
        if (ehCartao(f)) {
            escreve("OBSERVACAO", QString());
        } else {
            escreve("NOME_DO_CARTAO", QString());
            escreve("NUMERO_DO_CARTAO", QString());
        }
        return;
    }
    // A cheque without a place takes the company's city and state.
    if (m_venc.fieldByName(L("CIDADE")).asString().isEmpty() || m_venc.fieldByName(L("UF")).asString().isEmpty()) {
        auto q = consulta(L("SELECT CAD_EMPRESAS.CIDADE_EMPRESA, CAD_EMPRESAS.UF_EMPRESA FROM CAD_EMPRESAS "
                            "WHERE CAD_EMPRESAS.CODIGO_DA_EMPRESA = :pEmpresa"),
                          {{L("pEmpresa"), m_cab.fieldByName(L("CODIGO_DA_EMPRESA")).asString()}});
        // With no company row, the city and state are left as they are.
        if (!q->eof()) {
            // Each of city and state is filled only when empty, so a value already typed is kept.
            if (m_venc.fieldByName(L("CIDADE")).asString().isEmpty()) {
                escreve("CIDADE", q->fieldByName(L("CIDADE_EMPRESA")).asString());
            }
            if (m_venc.fieldByName(L("UF")).asString().isEmpty()) {
                escreve("UF", q->fieldByName(L("UF_EMPRESA")).asString());
            }
        }
    }
    escreve("OBSERVACAO", QString());
    escreve("NUMERO_DO_CARTAO", QString());
    escreve("NOME_DO_CARTAO", QString());
}

// Clears under the guard, then reapplies the groups; `Abilita_Grupos` sets and drops the guard
// itself.
void TFComplemento::formaMudou()
{
    m_aplicando = true;
    LimpaCampos();
    m_aplicando = false;
    Abilita_Grupos();
}

// The groups are applied before the clearing, so `LimpaCampos` sees the row's current form.
void TFComplemento::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Abilita_Grupos();
    if (m_novo) {
        m_aplicando = true;
        LimpaCampos();
        m_aplicando = false;
    }
    // The city list opens only on the first show. If opening fails, the error is shown and the
    // combo is left without a list.
    if (!m_cidades->isActive()) {
        try {
            m_cidades->open();
            m_cidade->setListSource(m_cidades.get(), L("CIDADE"), L("CIDADE;UF"));
        } catch (const std::exception& e) {
            kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        }
    }
    // When editing a cheque the bank code gets the focus, but an enabled date always wins. A new
    // row on an order with TIPO_DE_PAGAMENTO "V" starts on the amount, and the payment form is the
    // fallback. For example, a new cheque row focuses the date, because `Abilita_Grupos` enabled
    // it.
    QWidget* foco = nullptr;
    if (!m_novo && ehCheque(forma())) {
        foco = m_banco;
    }
    if (m_data->isEnabled()) {
        foco = m_data;
    } else if (m_novo && m_cab.fieldByName(L("TIPO_DE_PAGAMENTO")).asString() == QLatin1String("V")) {
        foco = findChild<QWidget*>(QStringLiteral("cxDBedtVALOR"));
    }
    if (!foco) {
        foco = m_forma;
    }
    foco->setFocus();
}

// An empty code is accepted and longer than four characters is refused. Shorter codes are
// left-padded with zeros to three: "1" becomes "001", while "1234" stays as typed. An unknown bank
// is refused after the padded code has already been written.
bool TFComplemento::cxDBedtCodigoBcoExit()
{
    const QString texto = m_banco->text().trimmed();
    if (texto.isEmpty()) {
        return true;
    }
    if (texto.size() > 4) {
        kit::TMensagens::MSG_Erro(s("Valor digitado inválido!"));
        return false;
    }
    const QString codigo = texto.rightJustified(3, QLatin1Char('0'));
    escreve("CODIGO_BANCO", codigo);
    m_banco->setText(codigo);
    auto q = consulta(L("SELECT CHE_BANCO.NOME_BANCO FROM CHE_BANCO WHERE CHE_BANCO.CODIGO_BANCO = :pBanco"), {{L("pBanco"), codigo}});
    if (q->eof()) {
        kit::TMensagens::MSG_Erro(s("Banco não encontrado!"));
        return false;
    }
    escreve("NOME_BANCO", q->fieldByName(L("NOME_BANCO")).asString());
    return true;
}

// Only the document's length chooses the mask; its digits are not checked here.
void TFComplemento::mascaraCpf(const QString& documento)
{
    m_cpf->setEditMask(documento.size() == 18 ? kMascaraCnpj : kMascaraCpf);
}

// The issuer is "PROPRIO" when the document equals the customer's CGC in the header, and
// "TERCEIRO" otherwise.
void TFComplemento::emitente(const QString& cpf, const QString& titular, const QString& cidade, const QString& uf)
{
    const QString cgc = m_cab.fieldByName(L("CGC")).asString();
    escreve("TIPO_EMITENTE", cpf != cgc ? L("TERCEIRO") : L("PROPRIO"));
    mascaraCpf(cpf);
    escreve("CPF", cpf);
    escreve("TITULAR_CHEQUE", titular);
    escreve("CIDADE", cidade);
    escreve("UF", uf);
}

// An empty line is accepted; an unreadable one is refused with its text kept. An unknown bank
// clears the code and the line before refusing. On success the bank, cheque, agency and account
// are filled, and the issuer too when that account is already known.
bool TFComplemento::cxdbedtCodigo_CMC7Exit()
{
    const QString linha = m_cmc7->text();
    if (linha.isEmpty()) {
        return true;
    }
    const auto dados = kit::LeCMC7(linha);
    if (!dados) {
        kit::TMensagens::MSG_Atencao(s("Código de Barras do Cheque (Cód. CMC7) inválido!"));
        return false;
    }
    auto b = consulta(L("SELECT CHE_BANCO.NOME_BANCO FROM CHE_BANCO WHERE CHE_BANCO.CODIGO_BANCO = :pBanco"),
                      {{L("pBanco"), dados->banco}});
    if (b->eof()) {
        kit::TMensagens::MSG_Erro(s("Banco não encontrado!"));
        escreve("CODIGO_BANCO", QString());
        m_cmc7->clear();
        return false;
    }
    escreve("CODIGO_BANCO", dados->banco);
    escreve("NOME_BANCO", b->fieldByName(L("NOME_BANCO")).asString());
    escreve("NUMERO_CHEQUE", dados->numeroCheque);
    escreve("AGENCIA", dados->agencia);
    escreve("NUMERO_CONTA", dados->conta);
    auto p = consulta(L("SELECT CHE_CDPESSOA.CPF, CHE_CDPESSOA.TITULAR_CHEQUE, CHE_CDPESSOA.CIDADE, CHE_CDPESSOA.UF from CHE_CDPESSOA "
                        "where (CHE_CDPESSOA.CODIGO_BANCO = :pBanco) and (CHE_CDPESSOA.AGENCIA = :pAgencia) and "
                        "(CHE_CDPESSOA.NUMERO_CONTA = :pConta)"),
                      {{L("pBanco"), dados->banco}, {L("pAgencia"), dados->agencia}, {L("pConta"), dados->conta}});
    if (!p->eof()) {
        emitente(p->fieldByName(L("CPF")).asString(), p->fieldByName(L("TITULAR_CHEQUE")).asString(),
                 p->fieldByName(L("CIDADE")).asString(), p->fieldByName(L("UF")).asString());
    }
    return true;
}

// Acts only with the cheque group shown and the row in edit. "TERCEIRO" empties the issuer fields
// for typing; any other value copies the customer's document, name, city and state from the
// header.
void TFComplemento::cxDBcbTIPO_EMITENTEClick()
{
    if (!m_gbCheque->isVisible() || !m_venc.isEditing()) {
        return;
    }
    if (m_venc.fieldByName(L("TIPO_EMITENTE")).asString() == QLatin1String("TERCEIRO")) {
        m_cpf->setEditMask(kMascaraGenerica);
        for (const char* c : {"CPF", "TITULAR_CHEQUE", "CIDADE", "UF"}) {
            escreve(c, QString());
        }
        return;
    }
    const QString cgc = m_cab.fieldByName(L("CGC")).asString();
    mascaraCpf(cgc);
    escreve("CPF", cgc);
    escreve("TITULAR_CHEQUE", m_cab.fieldByName(L("RAZAO_SOCIAL")).asString());
    escreve("CIDADE", m_cab.fieldByName(L("CIDADE")).asString());
    escreve("UF", m_cab.fieldByName(L("UF")).asString());
}

// The editor's text is pushed into the row first, so the check reads what was typed. A value with
// no digit (empty or mask punctuation only) is accepted with the generic mask.
bool TFComplemento::cxDBmeCPFExit()
{
    if (m_venc.isEditing()) {
        m_cpf->updateRecord();
    }
    const QString cpf = m_venc.fieldByName(L("CPF")).asString();
    const bool temDigito = std::any_of(cpf.begin(), cpf.end(), [](QChar c) { return c.isDigit(); });
    if (!temDigito) {
        m_cpf->setEditMask(kMascaraGenerica);
        return true;
    }
    QString numero;
    if (!kit::ValidaCpfCnpj(numero, cpf)) {
        // The message is shown; the number goes and the field is typed again.
        m_cpf->setEditMask(kMascaraGenerica);
        escreve("CPF", QString());
        m_cpf->clear();
        return false;
    }
    // The formatted number returned by the validator is stored, and the mask follows its length.
    // An issuer known by that document then fills name, city and state.
    mascaraCpf(numero);
    escreve("CPF", numero);
    auto p = consulta(L("SELECT CHE_CDPESSOA.CPF, CHE_CDPESSOA.TITULAR_CHEQUE, CHE_CDPESSOA.CIDADE, CHE_CDPESSOA.UF FROM CHE_CDPESSOA "
                        "WHERE(CHE_CDPESSOA.CPF = :pCPF)"),
                      {{L("pCPF"), numero}});
    if (!p->eof()) {
        emitente(numero, p->fieldByName(L("TITULAR_CHEQUE")).asString(), p->fieldByName(L("CIDADE")).asString(),
                 p->fieldByName(L("UF")).asString());
    }
    return true;
}

// Uses the shared general query, which the search dialog leaves positioned on the chosen city. UF
// is read from it only while it is still open, and the query is closed afterwards in every case.
void TFComplemento::btnPesquisaCidadeClick()
{
    if (!m_venc.isEditing()) {
        return;
    }
    db::Query& geral = DM_Cupom()->ibcGQuery();
    const QString cidade = PesquisaModal([this, &geral] { return static_cast<QDialog*>(new TfrmPesquisaCidades(this, &geral)); });
    const QString uf = !cidade.isEmpty() && geral.isActive() ? geral.fieldValue(L("UF")).toString() : QString();
    geral.close();
    if (!cidade.isEmpty()) {
        escreve("CIDADE", cidade);
        escreve("UF", uf);
    }
    m_cidade->setFocus();
}

// The filter sits on the application and sees every object's events, so only this dialog and its
// children are handled.
bool TFComplemento::eventFilter(QObject* watched, QEvent* event)
{
    // Alt+O is Ok from any field, as in the order's other dialogs: taken as a key (not as the
    // button's delayed mnemonic click), so that the field's value is written first.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && watched->isWidgetType()
        && (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so Alt+O counts with either key set.
        if (k->key() == Qt::Key_O && (k->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            // ShortcutOverride is accepted so no other shortcut fires, but Ok runs only on the
            // KeyPress, so it runs once per keystroke.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                btnOkClick();
            }
            return true;
        }
    }
    // F1 is handled only in the city; Esc only in the bank code and the observation.
    if (event->type() == QEvent::KeyPress && (watched == m_cidade || watched == m_banco || watched == m_obsOutros)) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (watched == m_cidade && k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
            btnPesquisaCidadeClick();
            return true;
        }
        // Esc in the bank code or in the observation goes back to the payment form.
        if (watched != m_cidade && k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            m_forma->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFComplemento::btnOkClick()
{
    // The focused field's exit check runs first, because a click on Ok would otherwise skip the
    // check done on leaving.
    m_saidas->run(focusWidget());
    // A value its kind refuses keeps the dialog open.
    if (ui::DataEditor* e = dynamic_cast<ui::DataEditor*>(focusWidget()); e != nullptr && !e->updateRecord()) {
        return;
    }
    // An instalment is never kept without its amount.
    if (m_venc.fieldByName(L("VALOR")).isNull()) {
        kit::TMensagens::MSG_Atencao(s("Informe o Valor do Vencimento"));
        if (auto* valor = findChild<QWidget*>(QStringLiteral("cxDBedtVALOR")); valor != nullptr && valor->isEnabled()) {
            valor->setFocus();
        }
        return;
    }
    const QString banco = m_venc.fieldByName(L("CODIGO_BANCO")).asString();
    const QString agencia = m_venc.fieldByName(L("AGENCIA")).asString();
    const QString conta = m_venc.fieldByName(L("NUMERO_CONTA")).asString();
    try {
        // The issuer is stored only when bank, agency and account are all filled and CHE_CDPESSOA
        // has no row for them. The new ID comes from `TDados::GetMax` on that table.
        if (!banco.isEmpty() && !agencia.isEmpty() && !conta.isEmpty()) {
            auto q = consulta(L("SELECT CHE_CDPESSOA.CODIGO_BANCO, CHE_CDPESSOA.AGENCIA, CHE_CDPESSOA.NUMERO_CONTA FROM CHE_CDPESSOA "
                                "WHERE (CHE_CDPESSOA.CODIGO_BANCO  = :pBanco) and (CHE_CDPESSOA.AGENCIA = :pAgencia) and "
                                "(CHE_CDPESSOA.NUMERO_CONTA = :pConta)"),
                              {{L("pBanco"), banco}, {L("pAgencia"), agencia}, {L("pConta"), conta}});
            if (q->eof()) {
                const QString id = TDados::GetMax(L("CHE_CDPESSOA"), L("ID"));
                const db::Field& venc = m_venc.fieldByName(L("DATA"));
                QString erro;
                if (!TDados::SetComando(
                        L("INSERT INTO CHE_CDPESSOA(ID, CODIGO_BANCO, AGENCIA, NUMERO_CONTA, CPF, TITULAR_CHEQUE, CIDADE, UF, "
                          "NUMERO_CHEQUE, DATA_VENCIMENTO) VALUES(:pId, :pBanco, :pAgencia, :pConta, :pCpf, :pTitular, :pCidade, "
                          ":pUf, :pCheque, :pVencimento)"),
                        {{L("pId"), id.toInt()},
                         {L("pBanco"), banco},
                         {L("pAgencia"), agencia},
                         {L("pConta"), conta},
                         {L("pCpf"), m_venc.fieldByName(L("CPF")).asString()},
                         {L("pTitular"), m_venc.fieldByName(L("TITULAR_CHEQUE")).asString()},
                         {L("pCidade"), m_venc.fieldByName(L("CIDADE")).asString()},
                         {L("pUf"), m_venc.fieldByName(L("UF")).asString()},
                         {L("pCheque"), m_venc.fieldByName(L("NUMERO_CHEQUE")).asString()},
                         {L("pVencimento"), venc.isNull() ? QVariant() : QVariant(venc.asDate())}},
                        &erro)) {
                    // A failed insert shows the returned error and keeps the dialog open.
                    kit::TMensagens::MSG_Erro(erro);
                    return;
                }
            }
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        return;
    }
    // The groups are hidden before accepting; the caller then posts the row.
    Desabilita_Grupos();
    accept();
}

void TFComplemento::btnCancelarClick()
{
    // The starting form is written back only when one was set and the form has since changed.
    if (m_venc.isEditing() && !m_estadoInicial.isEmpty() && forma() != m_estadoInicial) {
        m_venc.fieldByName(L("FORMA_DE_PAGAMENTO")).setAsString(m_estadoInicial);
    }
    const QString cpf = m_venc.isActive() ? m_venc.fieldByName(L("CPF")).asString() : QString();
    // A CPF that is empty or holds only mask punctuation puts the generic mask back before
    // closing.
    if (cpf.trimmed() == QLatin1String(".   .   /") || cpf.trimmed() == QLatin1String(".   .   -") || cpf.trimmed().isEmpty()) {
        m_cpf->setEditMask(kMascaraGenerica);
    }
    Desabilita_Grupos();
    reject();
}

} // namespace quintor
