/*
 * Drives the dialog that edits one line of a sale's item table. The constructor binds the designer
 * widgets, gives the numeric editors their kinds and installs one field-exit handler.
 * setTabelaItens ties each editor to a column of the line's data set and builds the TRegrasItem
 * rules over it. Leaving a watched field goes to Edt_CodigoExit for the code or to cxDBspQtdeExit
 * for every other field. Each hands the field to the rules and answers the control named by the
 * TCampoItem they return, or null for none. OK repeats those exits and the rules' checks before
 * accepting; without a table, FormShow and the handlers return at once.
 */
#include "sarvel/sale/U_CPP005.h"

#include "ui_U_CPP005.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/sale/U_CPP003.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace sarvel {

// Starts null; nothing in this file sets it.
TFItem* FItem = nullptr;

TFItem::TFItem(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TFItem>())
{
    m_ui->setupUi(this);
    cxDBTextEdit1 = m_ui->cxDBTextEdit1;
    Edt_Codigo = m_ui->Edt_Codigo;
    DBEdt_Descricao = m_ui->DBEdt_Descricao;
    cxDBUnidadeFiscal = m_ui->cxDBUnidadeFiscal;
    cxDBspQtde = m_ui->cxDBspQtde;
    DBEdt_VrUnit = m_ui->DBEdt_VrUnit;
    cxCalcEditPrBruto = m_ui->cxCalcEditPrBruto;
    cxDBComboBoxTpDescto = m_ui->cxDBComboBoxTpDescto;
    cxDBCalcTxDescto = m_ui->cxDBCalcTxDescto;
    cxDBCalcVrDescto = m_ui->cxDBCalcVrDescto;
    cxDBCalcVrTotal = m_ui->cxDBCalcVrTotal;
    cxDBCalcAliquota = m_ui->cxDBCalcAliquota;
    DBEDT_TRIBICMS = m_ui->DBEDT_TRIBICMS;
    cxDBCalcAliqICMS = m_ui->cxDBCalcAliqICMS;
    cxDBcbTribISSQN = m_ui->cxDBcbTribISSQN;
    cxDBCalcAliqISSQN = m_ui->cxDBCalcAliqISSQN;
    Btn_Ok = m_ui->Btn_Ok;
    Btn_Cancela = m_ui->Btn_Cancela;
    btn_Referencia = m_ui->btn_Referencia;
    btnAlteraPreco = m_ui->btnAlteraPreco;
    StatusBar = m_ui->StatusBar;
    // Panel 0 carries the focused field's hint, written by eventFilter; panel 1, 300 wide, carries
    // the mode text written by mostraModo.
    StatusBar->addPanel();
    StatusBar->addPanel(300);

    DBEdt_Descricao->setUpperCase(true);
    // Typed entries take the places their columns keep: quantities three, the rate four, the unit
    // discount (whole cents) two; a further digit is not taken.
    cxDBspQtde->setDecimals(3);
    cxDBspQtde->setKind(ui::NumericKind::quantity());
    cxDBCalcTxDescto->setKind(ui::NumericKind::rate(), TextoDescontoNegativo());
    cxDBCalcVrDescto->setKind(ui::NumericKind::money(), TextoDescontoNegativo());
    DBEdt_VrUnit->setKind(ui::NumericKind::price());
    // A text that is no number: the dialog's own word, said by the editor that refuses it.
    for (ui::DBCalcEdit* e : {cxDBspQtde, DBEdt_VrUnit, cxDBCalcTxDescto, cxDBCalcVrDescto}) {
        e->setInvalidText(u"Quantidade ou Preço c/ valor inválido!"_s);
    }
    cxDBCalcVrTotal->setKind(ui::NumericKind::money());
    cxDBCalcAliqICMS->setKind(ui::NumericKind::rate());
    cxDBCalcAliqISSQN->setKind(ui::NumericKind::rate());
    // Tax columns and the total are shown only; the rules fill them.
    for (ui::DataEditor* e : std::initializer_list<ui::DataEditor*>{cxDBCalcAliquota, DBEDT_TRIBICMS, cxDBcbTribISSQN,
                                                                    cxDBCalcAliqICMS, cxDBCalcAliqISSQN, cxDBCalcVrTotal}) {
        e->setEditorReadOnly(true);
    }
    m_lblTotal = m_ui->lblVrTotal;
    // Gross price and the three discount controls with their labels, which FormShow shows or hides
    // together.
    m_descontos = {m_ui->lblPrBruto,  cxCalcEditPrBruto, m_ui->lblTpDescto, cxDBComboBoxTpDescto,
                   m_ui->lblTxDescto, cxDBCalcTxDescto,  m_ui->lblVrDescto, cxDBCalcVrDescto};

    // One exit routine for every watched field: the code field goes to the item lookup, every
    // other to cxDBspQtdeExit. An exception is shown and answers the field left, the same answer
    // the exits give to hold the operator on a field.
    m_saida = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget*) -> QWidget* {
        try {
            if (deixado == Edt_Codigo) {
                return Edt_CodigoExit();
            }
            return cxDBspQtdeExit(deixado);
        } catch (const std::exception& e) {
            kit::MostraExcecao(e);
            return deixado;
        }
    });
    for (QWidget* w : std::initializer_list<QWidget*>{Edt_Codigo, cxDBspQtde, DBEdt_VrUnit, cxCalcEditPrBruto,
                                                      cxDBComboBoxTpDescto, cxDBCalcTxDescto, cxDBCalcVrDescto}) {
        m_saida->watch(w);
    }
    // Leaving towards Cancelar runs no exit, so a half-typed field cannot block cancelling;
    // ConfereCodigo catches a code left unchecked this way.
    m_saida->skipWhenGoingTo(Btn_Cancela);

    connect(Btn_Ok, &QPushButton::clicked, this, &TFItem::Btn_OkClick);
    connect(Btn_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_Referencia, &QPushButton::clicked, this, &TFItem::btn_ReferenciaClick);
    connect(btnAlteraPreco, &QPushButton::clicked, this, &TFItem::act_AlteraPrecoExecute);
    // F5 works only while the price-change button is offered, which FormShow decides from
    // UTiliza_Alteracao_Preco and the user level.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        if (btnAlteraPreco->isVisible() && btnAlteraPreco->isEnabled()) {
            act_AlteraPrecoExecute();
        }
    });
    // F6 switches between code and reference search only where references are in use.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(f6, &QShortcut::activated, this, [this] {
        if (Param.Utiliza_Referencia == u"S"_s) {
            btn_ReferenciaClick();
        }
    });
    // The filter serves focus hints, F1 on the code field and Alt+O from any line edit, combo or
    // button.
    Edt_Codigo->installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w)) {
            w->installEventFilter(this);
        }
    }
}

TFItem::~TFItem() = default;

void TFItem::setTabelaItens(db::DataSet* tabela)
{
    m_tabela = tabela;
    // The rules are rebuilt over each table passed; a null table clears them, which turns every
    // handler off.
    m_regras = tabela ? std::make_unique<TRegrasItem>(*tabela) : nullptr;
    // The unit discount and its rate show the places the line holds (a line billed from an order
    // may carry 5,565, of which the total takes 5,56), never a rounded figure.
    if (tabela) {
        for (const QString& campo : {u"Valor Desconto Unitario"_s, u"Taxa Desconto Unitario"_s}) {
            if (db::Field* f = tabela->findField(campo)) {
                // Two fixed places and up to two more, so a stored 5.565 shows all three decimals
                // instead of being rounded for display.
                f->setDisplayFormat(u",0.00##"_s);
            }
        }
    }
    const QList<std::pair<ui::DataEditor*, QString>> ligacoes = {
        {cxDBTextEdit1, u"Item da OF"_s},
        {Edt_Codigo, u"Codigo do Item"_s},
        {DBEdt_Descricao, u"Descricao do Item"_s},
        {cxDBUnidadeFiscal, u"Unidade Fiscal"_s},
        {cxDBspQtde, u"Quantidade"_s},
        {DBEdt_VrUnit, u"Preco Unitario"_s},
        {cxDBComboBoxTpDescto, u"Tipo Desconto Item"_s},
        {cxDBCalcTxDescto, u"Taxa Desconto Unitario"_s},
        {cxDBCalcVrDescto, u"Valor Desconto Unitario"_s},
        {cxDBCalcVrTotal, u"Preco Total"_s},
        {cxDBCalcAliquota, u"Tipo Tributacao"_s},
        {DBEDT_TRIBICMS, u"Tributacao de ICMS"_s},
        {cxDBCalcAliqICMS, u"Aliquota de ICMS"_s},
        {cxDBcbTribISSQN, u"Tributacao de ISSQN"_s},
        {cxDBCalcAliqISSQN, u"Aliquota de ISSQN"_s},
    };
    for (const auto& [editor, campo] : ligacoes) {
        // A null table is passed on too, leaving the editors unbound.
        editor->setDataField(tabela, campo);
    }
}

void TFItem::aplicaSomenteLeitura(QWidget* editor, bool somenteLeitura)
{
    // Only data editors change their read-only state; any widget gets the cursor that signals it.
    if (auto* e = dynamic_cast<ui::DataEditor*>(editor)) {
        e->setEditorReadOnly(somenteLeitura);
    }
    editor->setCursor(somenteLeitura ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TFItem::mostraModo()
{
    const QString texto = Modo_Referencia ? u" \\ Modo Referência"_s : u" \\ Modo Código"_s;
    // The button names the mode F6 would switch to, the panel the mode in force: in reference mode
    // the button reads "[F6] Código Item".
    btn_Referencia->setText(Modo_Referencia ? u"[F6] Código Item"_s : u"[F6] Referência"_s);
    StatusBar->setPanelText(1, u" Modo Quantidade"_s + texto);
}

void TFItem::mostraBruto()
{
    if (m_regras) {
        // Two places, so 12.5 shows as 12.50.
        cxCalcEditPrBruto->setText(text::formatFloat(u"0.00"_s, m_regras->PrecoBrutoAtual));
    }
}

void TFItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFItem::FormShow()
{
    if (!m_tabela || !m_regras) {
        return;
    }
    db::Table& cabecalho = *DM_Cupom->FaturaC;
    // Discounts show when unit discounts are on, unless the sale is on term and term discounts are
    // off: Desconto_Unitario S, Tipo de Pagamento P and Utiliza_Desconto_APrazo N hide them.
    const bool descontos = Param.Desconto_Unitario == u"S"_s
                           && !(cabecalho.fieldByName(u"Tipo de Pagamento"_s).asString() == u"P"_s
                                && Param.Utiliza_Desconto_APrazo == u"N"_s);
    for (QWidget* w : m_descontos) {
        w->setVisible(descontos);
    }
    aplicaSomenteLeitura(cxDBspQtde, false);
    cxDBCalcVrTotal->setFocusPolicy(Qt::NoFocus);
    if (Param.Utiliza_Referencia != u"S"_s) {
        btn_Referencia->hide();
        Modo_Referencia = false;
    } else {
        btn_Referencia->show();
        Modo_Referencia = true;
    }
    mostraModo();
    // A line in Edit state keeps its item; the code can be typed only in the other states.
    Edt_Codigo->setEnabled(m_tabela->state() != db::DataSetState::Edit);
    // The unit table is created and opened once, then reused on later showings.
    if (!tbUnidadeFiscal) {
        tbUnidadeFiscal = std::make_unique<db::Table>(DM_Cupom->conexao(TPathDirBDE::N_ESTOQUE), u"UNIDADES"_s);
    }
    if (!tbUnidadeFiscal->isActive()) {
        tbUnidadeFiscal->open();
    }
    cxDBUnidadeFiscal->setListSource(tbUnidadeFiscal.get(), u"Sigla da Unidade"_s, u"Sigla da Unidade"_s);
    // The unit price can be typed only when the sale header carries no order number.
    DBEdt_VrUnit->setEnabled(cabecalho.fieldByName(u"Numero do Pedido"_s).asString().trimmed().isEmpty());
    // Only the first letter counts: M or P offer the price-change button to non-supervisors and
    // leave the price open, N locks the price and keeps the focus off it, S leaves it open without
    // the button; any other letter leaves these controls as they were.
    const QString modo = Param.UTiliza_Alteracao_Preco.left(1);
    if (modo == u"M"_s || modo == u"P"_s) {
        const bool sup = nivelSupervisor(Sys.Nivel_Usuario);
        btnAlteraPreco->setVisible(!sup);
        btnAlteraPreco->setEnabled(!sup);
        aplicaSomenteLeitura(DBEdt_VrUnit, false);
        DBEdt_VrUnit->setFocusPolicy(Qt::StrongFocus);
    } else if (modo == u"N"_s) {
        btnAlteraPreco->hide();
        btnAlteraPreco->setEnabled(false);
        aplicaSomenteLeitura(DBEdt_VrUnit, true);
        DBEdt_VrUnit->setFocusPolicy(Qt::NoFocus);
    } else if (modo == u"S"_s) {
        btnAlteraPreco->hide();
        btnAlteraPreco->setEnabled(false);
        aplicaSomenteLeitura(DBEdt_VrUnit, false);
        DBEdt_VrUnit->setFocusPolicy(Qt::StrongFocus);
    }
    // Each showing restarts the rules and forgets the last picked code, so a pick from an earlier
    // line is never taken for this one.
    m_regras->Inicia();
    m_codigoEscolhido.clear();
    mostraBruto();
    aplicaSomenteLeitura(DBEdt_Descricao, true);
    aplicaSomenteLeitura(cxDBUnidadeFiscal, true);
    if (Edt_Codigo->isEnabled()) {
        Edt_Codigo->setFocus();
        // A line that arrives with ItemSelecionado set has its code looked up at once as an item
        // code, even in reference mode, and the focus goes where the lookup sends it.
        if (ItemSelecionado) {
            m_codigoEscolhido = m_tabela->fieldByName(u"Codigo do Item"_s).asString().trimmed();
            if (QWidget* alvo = m_saida->run(Edt_Codigo)) {
                alvo->setFocus();
            }
        }
    } else {
        cxDBspQtde->setFocus();
    }
}

QWidget* TFItem::controleDe(TCampoItem campo) const
{
    switch (campo) {
    // Nenhum, and any value outside the switch, gives null: no field to return to.
    case TCampoItem::Nenhum: return nullptr;
    case TCampoItem::Codigo: return Edt_Codigo;
    case TCampoItem::Descricao: return DBEdt_Descricao;
    case TCampoItem::Quantidade: return cxDBspQtde;
    case TCampoItem::VrUnit: return DBEdt_VrUnit;
    case TCampoItem::PrBruto: return cxCalcEditPrBruto;
    case TCampoItem::TpDescto: return cxDBComboBoxTpDescto;
    case TCampoItem::TxDescto: return cxDBCalcTxDescto;
    case TCampoItem::VrDescto: return cxDBCalcVrDescto;
    }
    return nullptr;
}

QWidget* TFItem::Edt_CodigoExit()
{
    if (!m_regras || !Edt_Codigo->isEnabled()) {
        return nullptr;
    }
    // The field is written to the line first, so the rules see the code as typed.
    Edt_Codigo->updateRecord();
    const QString texto = Edt_Codigo->text();
    // A code the product query (or the caller) wrote is an item code, in reference mode too.
    const bool codigoDoItem = !m_codigoEscolhido.isEmpty() && texto.trimmed() == m_codigoEscolhido;
    // Reference search runs only in reference mode and only for a code that was not picked; a
    // picked 00123 is searched as an item code even with Modo_Referencia on.
    const TCampoItem foco = m_regras->LocalizaItem(texto, Modo_Referencia && !codigoDoItem);
    // The rules sent the focus back to the code, so nothing below runs and the line keeps its
    // earlier gross price.
    if (foco == TCampoItem::Codigo) {
        return Edt_Codigo;
    }
    // Description and unit open to typing only when the rules allow it for the item found.
    aplicaSomenteLeitura(DBEdt_Descricao, !m_regras->DescricaoEditavel);
    aplicaSomenteLeitura(cxDBUnidadeFiscal, !m_regras->DescricaoEditavel);
    if (!m_regras->DescricaoEditavel) {
        mostraModo();
    }
    // Gross price is recomputed from the quantity and unit price the lookup left in the line.
    m_regras->PrecoBrutoAtual = PrecoBruto(m_tabela->fieldByName(u"Quantidade"_s).asFloat(),
                                           m_tabela->fieldByName(u"Preco Unitario"_s).asFloat());
    mostraBruto();
    return controleDe(foco);
}

QWidget* TFItem::cxDBspQtdeExit(QWidget* deixado)
{
    if (!m_regras) {
        return nullptr;
    }
    if (auto* e = dynamic_cast<ui::DataEditor*>(deixado)) {
        // Text that is not a number leaves the line as it was, and so does a number the editor's
        // kind refuses (a negative); the editor has said why.
        if (!e->updateRecord()) {
            return deixado;
        }
    }
    // The field left picks the rule; any watched widget not listed counts as the quantity.
    TCampoItem campo = TCampoItem::Quantidade;
    if (deixado == DBEdt_VrUnit) {
        campo = TCampoItem::VrUnit;
    } else if (deixado == cxCalcEditPrBruto) {
        campo = TCampoItem::PrBruto;
    } else if (deixado == cxDBComboBoxTpDescto) {
        campo = TCampoItem::TpDescto;
    } else if (deixado == cxDBCalcTxDescto) {
        campo = TCampoItem::TxDescto;
    } else if (deixado == cxDBCalcVrDescto) {
        campo = TCampoItem::VrDescto;
    }
    db::Field& quantidade = m_tabela->fieldByName(u"Quantidade"_s);
    // A negative quantity is refused before the rules run: the field is emptied and keeps the
    // focus. An empty quantity passes on to the rules.
    if (campo == TCampoItem::Quantidade && !quantidade.isNull() && quantidade.asFloat() < 0) {
        kit::TMensagens::MSG_Atencao(u"Quantidade ou Preço c/ valor inválido!"_s);
        quantidade.setValue(QVariant());
        return cxDBspQtde;
    }
    const TCampoItem foco = m_regras->SaidaCampo(campo);
    // Any exit may change whether the discount value can be typed, so its lock is refreshed each
    // time.
    aplicaSomenteLeitura(cxDBCalcVrDescto, m_regras->ValorDescontoSomenteLeitura);
    mostraBruto();
    return controleDe(foco);
}

void TFItem::act_AlteraPrecoExecute()
{
    if (!m_regras) {
        return;
    }
    const QString modo = Param.UTiliza_Alteracao_Preco.left(1);
    // Price changes exist only in modes P and M; elsewhere F5 or the button does nothing.
    if (modo != u"P"_s && modo != u"M"_s) {
        return;
    }
    // When the rules grant the change the price opens and takes the focus; otherwise the focus
    // returns to the quantity.
    if (m_regras->AlteraPreco()) {
        aplicaSomenteLeitura(DBEdt_VrUnit, false);
        DBEdt_VrUnit->setFocusPolicy(Qt::StrongFocus);
        DBEdt_VrUnit->setFocus();
    } else {
        cxDBspQtde->setFocus();
    }
}

void TFItem::btn_ReferenciaClick()
{
    // Only the mode flips; a code already looked up is not searched again.
    Modo_Referencia = !Modo_Referencia;
    mostraModo();
}

bool TFItem::ConfereCodigo()
{
    // True at once when the code is locked or is the one the rules last found. Otherwise the exit
    // runs as if leaving towards OK, and the result is true only if it found the line's code and
    // that code is not empty.
    if (!Edt_Codigo->isEnabled()) {
        return true;
    }
    Edt_Codigo->updateRecord();
    const QString codigo = m_tabela->fieldByName(u"Codigo do Item"_s).asString().trimmed();
    if (codigo == m_regras->CodigoLocalizado) {
        return true;
    }
    // A code typed and never looked up (OK from the code field, or the field left towards
    // Cancelar): the lookup runs now, with its refusals.
    m_saida->run(Edt_Codigo, Btn_Ok);
    return m_tabela->fieldByName(u"Codigo do Item"_s).asString().trimmed() == m_regras->CodigoLocalizado
           && !m_regras->CodigoLocalizado.isEmpty();
}

void TFItem::Btn_OkClick()
{
    if (!m_regras) {
        return;
    }
    try {
        // Every path to OK settles the fields as leaving them would: the code first, then the
        // field holding the focus, then the gates on what the line holds.
        QWidget* focado = focusWidget();
        if (!ConfereCodigo()) {
            return;
        }
        // The code was settled above; any other watched field runs its exit, and a field the exit
        // sends back to stops the OK there.
        if (focado && focado != Edt_Codigo && m_saida->isWatched(focado)) {
            if (QWidget* voltar = m_saida->run(focado, Btn_Ok)) {
                voltar->setFocus();
                return;
            }
        }
        ui::updateRecord(this);
        // A check that names a field refreshes the discount lock and the gross price and puts the
        // focus there; only when none is named does Aceita run.
        if (QWidget* voltar = controleDe(m_regras->ChecaAntesDeAceitar())) {
            aplicaSomenteLeitura(cxDBCalcVrDescto, m_regras->ValorDescontoSomenteLeitura);
            mostraBruto();
            voltar->setFocus();
            return;
        }
        mostraBruto();
        // Aceita can still send the focus back to a field; the dialog accepts only when it names
        // none.
        if (QWidget* voltar = controleDe(m_regras->Aceita())) {
            voltar->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
        return;
    }
    accept();
}

void TFItem::Edt_CodigoKeyF1()
{
    if (!m_tabela || !Edt_Codigo->isEnabled()) {
        return;
    }
    // The query opens on the sale header's price table.
    const QString tabela = DM_Cupom->FaturaC->fieldByName(u"Codigo da Tabela"_s).asString();
    const QString item = ConsultaProdutos(tabela);
    // An empty answer means no choice, and the line is left untouched.
    if (!item.isEmpty()) {
        m_tabela->fieldByName(u"Codigo do Item"_s).setAsString(item);
        // Remembered so the exit treats this code as an item code, not a reference.
        m_codigoEscolhido = item.trimmed();
        // The lookup runs here: while the query closes this dialog is not yet active again and
        // the focus moving on would not reach the code field's exit.
        if (QWidget* alvo = m_saida->run(Edt_Codigo)) {
            alvo->setFocus();
        } else {
            // A lookup that names no field lets the focus move on to the next one.
            focusNextChild();
        }
    }
}

bool TFItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        QWidget* w = qobject_cast<QWidget*>(watched);
        QString dica;
        if (w == Edt_Codigo) {
            dica = u"Código do Item   Consulta[F1]"_s;
        } else if (w == DBEDT_TRIBICMS) {
            dica = u"  Informe [D]ebitado, [I]sento, [N]ão tributado, [O]utros, [S]ubstituto"_s;
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            // A button's caption loses its mnemonic ampersand: "&Ok" gives "  Confirma Ok".
            dica = u"  Confirma "_s + QString(b->text()).remove(u'&');
        } else if (w == cxCalcEditPrBruto) {
            dica = u"Preço bruto do produto"_s;
        } else if (w == cxDBComboBoxTpDescto) {
            dica = u"Tipo Desconto Sobre Preço: U=Unitário T=Total"_s;
        } else if (auto* e = dynamic_cast<ui::DataEditor*>(w)) {
            dica = e->dataFieldName();
        }
        StatusBar->setPanelText(0, dica);
        // Description and unit are relocked on each focus, in case the rules' permission changed
        // since the lookup.
        if ((w == DBEdt_Descricao || w == cxDBUnidadeFiscal) && m_regras) {
            aplicaSomenteLeitura(w, !m_regras->DescricaoEditavel);
        }
    } else if (event->type() == QEvent::FocusOut && watched == DBEdt_Descricao) {
        // Leaving the description redraws the mode panel.
        mostraModo();
    } else if (event->type() == QEvent::ShortcutOverride
               && static_cast<QKeyEvent*>(event)->modifiers() == Qt::AltModifier
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_O) {
        // Alt+O comes as a key press (below), not as the button's delayed mnemonic click: OK runs
        // at once, from the field that holds the focus.
        event->accept();
        return true;
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->modifiers() == Qt::AltModifier
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_O) {
        // Alt+O from inside an editor: the editors would keep the key for themselves.
        Btn_OkClick();
        return true;
    } else if (event->type() == QEvent::KeyPress && watched == Edt_Codigo
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // F1 on the code field opens the product query, and the key goes no further.
        Edt_CodigoKeyF1();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFItem::keyPressEvent(QKeyEvent* event)
{
    QWidget* p = focusWidget();
    const bool editorDeDados = dynamic_cast<ui::DataEditor*>(p) != nullptr || p == cxCalcEditPrBruto;
    // Enter is never passed to QDialog, so it never fires a default button: from the total it
    // moves to OK, from a data editor or the gross price to the next field, and on a button it
    // clicks it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (p == cxDBCalcVrTotal) {
            Btn_Ok->setFocus();
        } else if (editorDeDados) {
            focusNextChild();
        } else if (auto* b = qobject_cast<QPushButton*>(p)) {
            b->click();
        }
        return;
    }
    if (event->modifiers() == Qt::AltModifier && event->key() == Qt::Key_O) {
        Btn_OkClick();
        return;
    }
    // Escape walks back instead of closing: the code field cancels, the total or price returns to
    // the quantity, and the quantity returns to the code, or cancels when the code is locked.
    if (event->key() == Qt::Key_Escape) {
        if (p == Edt_Codigo) {
            reject();
        } else if (p == cxDBCalcVrTotal || p == DBEdt_VrUnit) {
            cxDBspQtde->setFocus();
        } else if (p == cxDBspQtde) {
            if (Edt_Codigo->isEnabled()) {
                Edt_Codigo->setFocus();
            } else {
                reject();
            }
        } else {
            focusPreviousChild();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sarvel
