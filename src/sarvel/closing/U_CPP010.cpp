/*
 * Runs the closing dialog (TFTotalizaCupom) of a counter sale over DM_Cupom's header FaturaC and
 * its instalments FaturaV: discount, surcharge, received-amount and payment-form editors are bound
 * to the header, TCalculoNota recomputes the totals after each accepted change, and the clerk
 * computes, adds, edits or deletes instalments from the grid. A FieldExitHandler checks each
 * discount or surcharge on exit against the value it held on entry, and an application-wide event
 * filter gives Enter and Esc their own route between fields. F12 runs actFecharExecute, then
 * fecha, then fechaDepoisDosVencimentos: a numbered chain of checks, then the discount split and
 * header store in one transaction, the document and the print. Each outside step goes through a
 * chamadasFechamento() hook; an empty hook makes its step report that it is not available.
 */
#include "sarvel/closing/U_CPP010.h"

#include "sarvel/closing/CalculaVenctos.h"
#include "sarvel/closing/UEntrada.h"
#include "sarvel/closing/URateioComissao.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPR001.h"
#include "sarvel/sale/RegrasCupom.h"

#include "kit/UDadosCartao.h"
#include "kit/UMensagensTolm.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBSpinEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// Line break used inside every message built here, as in the fixed message texts.
const QString CRLF = u"\r\n"_s;
// The two refusal texts are handed to the editors for their own negative-value check and are
// reused by saiDoCampo and fecha, so the clerk reads the same words whichever of these catches the
// value.
const QString kDescontoNegativo = u"Valor Desconto inválido!\r\nDesconto negativo não é permitido."_s;
const QString kAcrescimoNegativo = u"Valor do Acréscimo inválido!\r\nAcréscimo negativo não é permitido."_s;

// Shorthands for reading a field of any dataset by name as text or as currency; used throughout
// for the header and instalment rows.
QString str(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asString();
}

Currency valor(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asCurrency();
}

// The three payment-form codes handled as card. A card close refuses any change (check 6), and
// both instalment paths first ask for the card's name and number. The code is compared exactly as
// stored.
bool formaCartao(const QString& forma)
{
    return forma == u"CT"_s || forma == u"CL"_s || forma == u"CD"_s;
}

// One visible column of the instalment grid: the FATURAV field name, its header caption and its
// width in pixels.
struct ColunaGrade
{
    const char* campo;
    const char* titulo;
    int largura;   // 0: the rest of the grid's width
};

// The instalment grid: these columns, in this order; every other column of FATURAV hidden.
const ColunaGrade kColunasVencimentos[] = {{"Sequencia", "Seq", 40},
                                           {"Numero de Dias", "Nº Dias", 60},
                                           {"Data", "Data", 90},
                                           {"Valor", "Valor", 100},
                                           {"Forma de Pagamento", "F.Pgto", 55},
                                           {"Observacao", "Observação", 0}};

// A widget may take focus only if it would be visible when its window is shown, is enabled and
// accepts focus. foca and the Enter route use this, so a hidden or disabled field (the instalment
// count on a cash sale, say) is passed over, not focused.
bool podeFocar(QWidget* w)
{
    return w != nullptr && w->isVisibleTo(w->window()) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Text shown when a chamadasFechamento hook has no callback.
QString naoDisponivel(const QString& oque)
{
    return oque + u" ainda não está disponível nesta versão."_s;
}

} // namespace

// Function-local static, built on first use. Callbacks are filled in elsewhere; each caller here
// tests its callback for emptiness before calling it.
ChamadasFechamento& chamadasFechamento()
{
    static ChamadasFechamento chamadas;
    return chamadas;
}

// Construction order matters: criaTela builds the root QVBoxLayout that criaAcoes inserts the
// button row into, and the widgets watched below must exist before the FieldExitHandler is given
// them.
TFTotalizaCupom::TFTotalizaCupom(QWidget* parent)
    : QDialog(parent), m_dm(*DM_Cupom), m_calculo(std::make_unique<TCalculoNota>(*DM_Cupom))
{
    setObjectName(u"FTotalizaCupom"_s);
    setWindowTitle(u"Totaliza"_s);
    criaTela();
    criaAcoes();
    m_entrada = std::make_unique<TFEntrada>(this);
    new ui::EnterEscNavigator(this);
    // Application filters run newest first: the screen's own Enter/Esc path comes before the
    // navigator's next/previous.
    qApp->installEventFilter(this);
    // Only the five discount and surcharge editors and the amount received are watched. saiDoCampo
    // gets the widget left and the one gaining focus, and returns the widget that focus must go
    // back to, or null to let the move stand.
    m_saida = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget* agora) { return saiDoCampo(deixado, agora); });
    for (QWidget* w : std::initializer_list<QWidget*>{cxDBCalcTxDescto, cxDBCalcVrDescto, cxDBCalcTxDesctoServ,
                                                      cxDBCalcVrDesctoServ, cxDBCalcEdit2, cxDBCalcVrRec}) {
        m_saida->watch(w);
    }
    // Every focus move feeds entraNoCampo, so the value a watched editor holds on entry is
    // recorded before the clerk types.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) { entraNoCampo(agora); });
}

// Removes the application-wide filter (if qApp still exists), unregisters from the data module
// only while it still points at this dialog, and detaches the grid from FaturaV, which lives on
// after the dialog.
TFTotalizaCupom::~TFTotalizaCupom()
{
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
    if (m_dm.FTotalizaCupom == this) {
        m_dm.FTotalizaCupom = nullptr;
    }
    gdVencimentos->setDataSet(nullptr);
}

void TFTotalizaCupom::criaTela()
{
    // Every editor and label built here is bound to the header FaturaC. rotulo gives read-only,
    // right-aligned labels; calc gives editable numeric editors.
    db::Table* c = m_dm.FaturaC;
    auto rotulo = [&](const QString& nome, const QString& campo) {
        auto* l = new ui::DBLabel(this);
        l->setObjectName(nome);
        l->setDataField(c, campo);
        l->setMinimumWidth(100);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto calc = [&](const QString& nome, const QString& campo) {
        auto* e = new ui::DBCalcEdit(this);
        e->setObjectName(nome);
        e->setDataField(c, campo);
        return e;
    };
    cxDBLblMercadoria = rotulo(u"cxDBLblMercadoria"_s, u"Valor Mercadoria"_s);
    cxDBCalcTxDescto = calc(u"cxDBCalcTxDescto"_s, u"Taxa de Desconto"_s);
    cxDBCalcVrDescto = calc(u"cxDBCalcVrDescto"_s, u"Valor Desconto"_s);
    cxDBLblServico = rotulo(u"cxDBLblServico"_s, u"Valor Servico"_s);
    cxDBCalcTxDesctoServ = calc(u"cxDBCalcTxDesctoServ"_s, u"Taxa de Desconto Servico"_s);
    cxDBCalcVrDesctoServ = calc(u"cxDBCalcVrDesctoServ"_s, u"Valor Desconto Servico"_s);
    cxDBLblMercadoriaLiq = rotulo(u"cxDBLblMercadoriaLiq"_s, u"Valor Mercadoria Liquido"_s);
    cxDBLblServicoLiq = rotulo(u"cxDBLblServicoLiq"_s, u"Valor Servico Liquido"_s);
    cxDBCalcEdit2 = calc(u"cxDBCalcEdit2"_s, u"Valor Despesas Acessorias"_s);
    cxDbValordoFrete = rotulo(u"cxDbValordoFrete"_s, u"Valor do Frete"_s);
    cxDBCalcVrNota = rotulo(u"cxDBCalcVrNota"_s, u"Valor Nota Fiscal"_s);
    cxDBLblDevolucao = rotulo(u"cxDBLblDevolucao"_s, u"Valor Devolucao"_s);
    cxDBCalcVrRec = calc(u"cxDBCalcVrRec"_s, u"Valor Recebimento"_s);
    // Money is whole cents; the rates keep their four places.
    cxDBCalcVrDescto->setKind(ui::NumericKind::money(), kDescontoNegativo);
    cxDBCalcVrDesctoServ->setKind(ui::NumericKind::money(), kDescontoNegativo);
    cxDBCalcEdit2->setKind(ui::NumericKind::money(), kAcrescimoNegativo);
    cxDBCalcVrRec->setKind(ui::NumericKind::money());
    // The typed rate is stored as typed and read by the commission tiers: four places at most.
    for (ui::DBCalcEdit* e : {cxDBCalcTxDescto, cxDBCalcTxDesctoServ}) {
        e->setKind(ui::NumericKind::rate(), kDescontoNegativo);
    }
    // The change is display only: calculaTroco writes it into the header.
    cxDBCalcVrTroco = rotulo(u"cxDBCalcVrTroco"_s, u"Valor Troco"_s);
    // Bound to no field: RecalculaNota writes the exchange balance into it as text, so it is
    // read-only and never takes focus.
    EditValorDebitoCredito = new QLineEdit(this);
    EditValorDebitoCredito->setObjectName(u"EditValorDebitoCredito"_s);
    EditValorDebitoCredito->setReadOnly(true);
    EditValorDebitoCredito->setFocusPolicy(Qt::NoFocus);
    lblTaxa_de_Desconto = new QLabel(this);
    lblTaxa_de_Desconto->setObjectName(u"lblTaxa_de_Desconto"_s);
    lblTaxa_de_DescontoServ = new QLabel(this);
    lblTaxa_de_DescontoServ->setObjectName(u"lblTaxa_de_DescontoServ"_s);

    cxDBcbCondPagto = new ui::DBLookupComboBox(this);
    cxDBcbCondPagto->setObjectName(u"cxDBcbCondPagto"_s);
    cxDBcbCondPagto->setDataField(c, u"Condicao de Pagamento"_s);
    // Hidden, because the condition comes from the sale screen. While hidden, foca() on it does
    // nothing, since podeFocar requires visibility.
    cxDBcbCondPagto->setVisible(false);
    cxDBcbFormaPagto = new ui::DBLookupComboBox(this);
    cxDBcbFormaPagto->setObjectName(u"cxDBcbFormaPagto"_s);
    cxDBcbFormaPagto->setDataField(c, u"Forma de Pagamento"_s);
    cxDBspNParcelas = new ui::DBSpinEdit(this);
    cxDBspNParcelas->setObjectName(u"cxDBspNParcelas"_s);
    cxDBspNParcelas->setDataField(c, u"Numero de Parcelas"_s);
    // Above MaiorNumeroParcelas the spin editor's updateRecord refuses the count with
    // MsgParcelasDemais(). F4 and F12 call updateRecord on it before using the count.
    cxDBspNParcelas->setMaximo(MaiorNumeroParcelas, MsgParcelasDemais());
    cxDBedtCompDias = new ui::DBTextEdit(this);
    cxDBedtCompDias->setObjectName(u"cxDBedtCompDias"_s);
    cxDBedtCompDias->setDataField(c, u"Composicao de Dias"_s);
    cxDBedtCompDias->setWriteOnChange(true);
    cxDBMemo1 = new ui::DBMemo(this);
    cxDBMemo1->setObjectName(u"cxDBMemo1"_s);
    cxDBMemo1->setDataField(c, u"Observacao na Nota Fiscal"_s);
    cxDBMemo1->setMaximumHeight(60);
    // Tab leaves the memo instead of typing a tab, so the tab order set below still runs through
    // it.
    cxDBMemo1->setTabChangesFocus(true);

    gdVencimentos = new ui::DBGrid(this);
    gdVencimentos->setObjectName(u"gdVencimentos"_s);
    gdVencimentos->setDataSet(m_dm.FaturaV);
    gdVencimentos->setNavigatorVisible(false);
    gdVencimentos->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // FaturaV may still be closed here, in which case configuraGrade returns at once; showEvent
    // calls it again.
    configuraGrade();
    // A double-click edits the instalment under the cursor, the same as Enter inside the grid.
    connect(gdVencimentos->view(), &QTableView::doubleClicked, this, [this] { tvVencimentosDblClick(); });

    // Shown by EmiteDocumento's MostraPainel while the document is issued. actFecharExecute hides
    // it on every way out.
    pnl_Finaliza = new QLabel(u"Aguarde Finalizando ..."_s, this);
    pnl_Finaliza->setObjectName(u"pnl_Finaliza"_s);
    pnl_Finaliza->setAlignment(Qt::AlignCenter);
    pnl_Finaliza->setStyleSheet(u"QLabel { background: #FFFFE1; border: 1px solid navy; font-weight: bold; }"_s);
    pnl_Finaliza->setVisible(false);
    dxStatusBar = new ui::StatusPanelBar(this);
    // The single panel, index 0, written by status() and read by textoStatus().
    dxStatusBar->addPanel();

    auto* zera = new QPushButton(u"Zerar"_s, this);
    zera->setObjectName(u"cxBtn_ZerarDesconto"_s);
    zera->setFocusPolicy(Qt::NoFocus);
    connect(zera, &QPushButton::clicked, this, &TFTotalizaCupom::cxBtn_ZerarDescontoClick);
    auto* zeraServ = new QPushButton(u"Zerar"_s, this);
    zeraServ->setObjectName(u"cxBtn_zeraDescontoServico"_s);
    zeraServ->setFocusPolicy(Qt::NoFocus);
    connect(zeraServ, &QPushButton::clicked, this, &TFTotalizaCupom::cxBtn_zeraDescontoServicoClick);

    cxGroupBox1 = new QGroupBox(u"Desconto Mercadorias"_s, this);
    cxGroupBox1->setObjectName(u"cxGroupBox1"_s);
    auto* gDesc = new QGridLayout(cxGroupBox1);
    gDesc->addWidget(new QLabel(u"%"_s, this), 0, 0);
    gDesc->addWidget(cxDBCalcTxDescto, 0, 1);
    gDesc->addWidget(lblTaxa_de_Desconto, 0, 2);
    gDesc->addWidget(new QLabel(u"Valor"_s, this), 1, 0);
    gDesc->addWidget(cxDBCalcVrDescto, 1, 1);
    gDesc->addWidget(zera, 1, 2);
    grpServicos = new QGroupBox(u"Desconto Serviços"_s, this);
    auto* gServ = new QGridLayout(grpServicos);
    gServ->addWidget(new QLabel(u"%"_s, this), 0, 0);
    gServ->addWidget(cxDBCalcTxDesctoServ, 0, 1);
    gServ->addWidget(lblTaxa_de_DescontoServ, 0, 2);
    gServ->addWidget(new QLabel(u"Valor"_s, this), 1, 0);
    gServ->addWidget(cxDBCalcVrDesctoServ, 1, 1);
    gServ->addWidget(zeraServ, 1, 2);

    auto* valores = new QGridLayout;
    int l = 0;
    // Adds a caption and its widget as the next row and returns the caption, so the captions that
    // are later hidden, shown or renamed can be kept.
    auto linha = [&](QLabel* legenda, QWidget* w) {
        valores->addWidget(legenda, l, 0);
        valores->addWidget(w, l, 1);
        ++l;
        return legenda;
    };
    auto texto = [&](const QString& t) { return new QLabel(t, this); };
    linha(texto(u"Mercadorias"_s), cxDBLblMercadoria);
    lblServico = linha(texto(u"Serviços"_s), cxDBLblServico);
    linha(texto(u"Merc. Líq."_s), cxDBLblMercadoriaLiq);
    lblServicoLiq = linha(texto(u"Serv. Líq."_s), cxDBLblServicoLiq);
    linha(texto(u"Acréscimo"_s), cxDBCalcEdit2);
    linha(texto(u"Frete"_s), cxDbValordoFrete);
    lblTotal = linha(texto(u"Total Venda"_s), cxDBCalcVrNota);
    lblTotal->setObjectName(u"lblTotal"_s);
    lblDevolucao = linha(texto(u"Devoluções"_s), cxDBLblDevolucao);
    lblDebitoCredito = linha(texto(u"Troca"_s), EditValorDebitoCredito);
    lblDebitoCredito->setObjectName(u"lblDebitoCredito"_s);
    lblRecebido = linha(texto(u"Valor Recebido"_s), cxDBCalcVrRec);
    lblTroco = linha(texto(u"Troco"_s), cxDBCalcVrTroco);

    auto* condicoes = new QGridLayout;
    condicoes->addWidget(cxDBcbCondPagto, 0, 0, 1, 2);
    auto* lForma = texto(u"Forma de Pagamento"_s);
    lForma->setBuddy(cxDBcbFormaPagto);
    condicoes->addWidget(lForma, 1, 0);
    condicoes->addWidget(cxDBcbFormaPagto, 1, 1);
    condicoes->addWidget(texto(u"Nº Parcelas"_s), 2, 0);
    condicoes->addWidget(cxDBspNParcelas, 2, 1);
    condicoes->addWidget(texto(u"Composição de Dias"_s), 3, 0);
    condicoes->addWidget(cxDBedtCompDias, 3, 1);
    auto* lObs = texto(u"&Observação"_s);
    lObs->setBuddy(cxDBMemo1);
    condicoes->addWidget(lObs, 4, 0);
    condicoes->addWidget(cxDBMemo1, 4, 1);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(cxGroupBox1);
    esquerda->addWidget(grpServicos);
    esquerda->addLayout(valores);
    esquerda->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addLayout(condicoes);
    direita->addWidget(gdVencimentos, 1);
    auto* meio = new QHBoxLayout;
    meio->addLayout(esquerda);
    meio->addLayout(direita, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(meio, 1);
    raiz->addWidget(pnl_Finaliza);
    raiz->addWidget(dxStatusBar);

    // The tab order follows the Enter route in enterEsc: form, instalment count, day composition,
    // then the discounts, the surcharge, the amount received, the memo and the grid.
    setTabOrder(cxDBcbFormaPagto, cxDBspNParcelas);
    setTabOrder(cxDBspNParcelas, cxDBedtCompDias);
    setTabOrder(cxDBedtCompDias, cxDBCalcTxDescto);
    setTabOrder(cxDBCalcTxDescto, cxDBCalcVrDescto);
    setTabOrder(cxDBCalcVrDescto, cxDBCalcTxDesctoServ);
    setTabOrder(cxDBCalcTxDesctoServ, cxDBCalcVrDesctoServ);
    setTabOrder(cxDBCalcVrDesctoServ, cxDBCalcEdit2);
    setTabOrder(cxDBCalcEdit2, cxDBCalcVrRec);
    setTabOrder(cxDBCalcVrRec, cxDBMemo1);
    setTabOrder(cxDBMemo1, gdVencimentos);

    // activated fires only when the clerk picks an item. Putting the form back from code in
    // cxDBcbFormaPagtoClick therefore does not call the handler again.
    connect(cxDBcbFormaPagto, &QComboBox::activated, this, [this] { cxDBcbFormaPagtoClick(); });
    resize(900, 560);
}

void TFTotalizaCupom::criaAcoes()
{
    // Each action calls its member function through a wrapper that catches std::exception and
    // shows its text. An exception with an empty what() ends the action with no message.
    m_acoes = new ui::ActionList(this);
    struct Acao
    {
        const char* nome;
        const char* titulo;
        QKeySequence tecla;
        void (TFTotalizaCupom::*faz)();
    };
    const Acao acoes[] = {
        {"actNovoVencimento", "Novo (Ins)", QKeySequence(Qt::Key_Insert), &TFTotalizaCupom::actNovoVencimentoExecute},
        {"actExcluirVencimento", "Excluir (Ctrl+Del)", QKeySequence(Qt::CTRL | Qt::Key_Delete),
         &TFTotalizaCupom::actExcluirVencimentoExecute},
        {"actVoltar", "Voltar (F2)", QKeySequence(Qt::Key_F2), &TFTotalizaCupom::actVoltarExecute},
        {"actValores", "Valores (F5)", QKeySequence(Qt::Key_F5), &TFTotalizaCupom::actValoresExecute},
        {"actCondicoes", "Condições (F6)", QKeySequence(Qt::Key_F6), &TFTotalizaCupom::actCondicoesExecute},
        {"actVencimentos", "Venctos (F7)", QKeySequence(Qt::Key_F7), &TFTotalizaCupom::actVencimentosExecute},
        {"actCalculaVencimentos", "Calcular (F4)", QKeySequence(Qt::Key_F4),
         &TFTotalizaCupom::actCalculaVencimentosExecute},
        {"actFechar", "Fechar (F12)", QKeySequence(Qt::Key_F12), &TFTotalizaCupom::actFecharExecute},
        {"act_Frete", "Frete (F9)", QKeySequence(Qt::Key_F9), &TFTotalizaCupom::act_FreteExecute},
        {"act_Transporte", "Transporte/Veículo/Volumes", QKeySequence(), &TFTotalizaCupom::act_FreteExecute},
    };
    auto* botoes = new QHBoxLayout;
    for (const Acao& a : acoes) {
        auto f = a.faz;
        // The action's text becomes the button caption. The button takes the name "btn_" plus the
        // action's objectName, which is set from the first field.
        QAction* acao = m_acoes->add(QString::fromLatin1(a.nome), QString::fromUtf8(a.titulo), QString(), a.tecla,
                                     [this, f] {
                                         try {
                                             (this->*f)();
                                         } catch (const std::exception& e) {
                                             const QString texto = QString::fromUtf8(e.what());
                                             if (!texto.isEmpty()) {
                                                 kit::TMensagens::MSG_Erro(texto);
                                             }
                                         }
                                     });
        auto* botao = new QPushButton(acao->text(), this);
        botao->setObjectName(u"btn_"_s + acao->objectName());
        botao->setFocusPolicy(Qt::NoFocus);
        connect(botao, &QPushButton::clicked, acao, &QAction::trigger);
        // Buttons never take focus and copy the action's visibility and enabled state whenever it
        // changes. HabilitaVencimentos and RecalculaNota hide or disable through the actions only.
        connect(acao, &QAction::changed, botao, [botao, acao] {
            botao->setVisible(acao->isVisible());
            botao->setEnabled(acao->isEnabled());
        });
        botoes->addWidget(botao);
    }
    botoes->addStretch();
    // Puts the button row first in the root layout; criaTela must already have set it as a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, botoes);
}

// Any FATURAV field not listed in kColunasVencimentos is hidden. The listed ones are moved, in
// list order, to visual positions 0 onward. If "Data" is logical column 7, it goes to visual 2
// once "Sequencia" and "Numero de Dias" are placed. A fixed-width column can be resized by the
// clerk; the observation stretches.
void TFTotalizaCupom::configuraGrade()
{
    // The columns exist once the instalments are open: the grid is set up again at each showing.
    db::Table& v = *m_dm.FaturaV;
    if (!v.isActive() || v.fieldCount() == 0) {
        return;
    }
    if (db::Field* f = v.findField(u"Valor"_s)) {
        // Thousands separator and two decimals, with a minus sign for negatives.
        f->setDisplayFormat(u",0.00;-,0.00"_s);
    }
    for (int i = 0; i < v.fieldCount(); ++i) {
        const QString nome = v.field(i).fieldName();
        const auto coluna = std::find_if(std::begin(kColunasVencimentos), std::end(kColunasVencimentos),
                                         [&nome](const ColunaGrade& c) { return nome == QLatin1String(c.campo); });
        gdVencimentos->setColumnHidden(nome, coluna == std::end(kColunasVencimentos));
    }
    QTableView* tabela = gdVencimentos->view();
    QHeaderView* cabecalho = tabela->horizontalHeader();
    int posicao = 0;
    for (const ColunaGrade& c : kColunasVencimentos) {
        const QString campo = QString::fromUtf8(c.campo);
        const int logica = gdVencimentos->columnOf(campo);
        // A listed field FATURAV does not have is skipped, and posicao does not move on, so the
        // columns after it close the gap.
        if (logica < 0) {
            continue;
        }
        gdVencimentos->setColumnCaption(campo, QString::fromUtf8(c.titulo));
        cabecalho->moveSection(cabecalho->visualIndex(logica), posicao++);
        if (c.largura > 0) {
            cabecalho->setSectionResizeMode(logica, QHeaderView::Interactive);
            gdVencimentos->setColumnWidth(campo, c.largura);
        } else {
            // The observation takes what is left, so that the grid fits its area.
            cabecalho->setSectionResizeMode(logica, QHeaderView::Stretch);
        }
    }
    gdVencimentos->setColumnAlignment(u"Valor"_s, Qt::AlignRight | Qt::AlignVCenter);
}

QAction* TFTotalizaCupom::acao(const QString& nome) const
{
    return m_acoes->action(nome);
}

// Creates the down-payment dialog again if it has been released; the constructor already makes
// one.
TFEntrada& TFTotalizaCupom::entrada()
{
    if (!m_entrada) {
        m_entrada = std::make_unique<TFEntrada>(this);
    }
    return *m_entrada;
}

QString TFTotalizaCupom::textoStatus() const
{
    return dxStatusBar->panelText(0);
}

// Takes the type from the sale object when there is one. Otherwise it is derived from the header's
// destination description and stock-movement type.
TTipoDestinacao TFTotalizaCupom::tipoDestinacao() const
{
    if (m_dm.FCupom != nullptr) {
        return m_dm.FCupom->TipoDestinacao();
    }
    return TipoDestinacaoDe(str(*m_dm.FaturaC, u"Descricao da Destinacao"_s),
                            str(*m_dm.FaturaC, u"Tipo Movimento Estoque"_s));
}

// Processes pending events, user input excluded, so the new text is drawn during a long close step
// while the clerk cannot act in the middle of it.
void TFTotalizaCupom::status(const QString& texto)
{
    dxStatusBar->setPanelText(0, texto);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The grid takes focus through its inner table view. A widget that cannot take focus is left
// alone, without a message.
void TFTotalizaCupom::foca(QWidget* w)
{
    if (w == gdVencimentos) {
        w = gdVencimentos->view();
    }
    if (podeFocar(w)) {
        w->setFocus();
    }
}

bool TFTotalizaCupom::formaPagtoComFoco() const
{
    // A change the screen is about to refuse (a credit sale to "DIVERSOS") is put back at once:
    // the other forms' instalments are not to be deleted for it.
    if (recusaDiversos()) {
        return false;
    }
    return cxDBcbFormaPagto->hasFocus() || ui::listaAberta(cxDBcbFormaPagto);
}

// Refused: a client whose trade name contains DIVERSOS in any case, on payment type P
// (case-insensitive). "Cliente Diversos" with "p" is refused; the same client with "V" is not.
// fecha repeats this as check 1.
bool TFTotalizaCupom::recusaDiversos() const
{
    const db::Table& c = *m_dm.FaturaC;
    return str(c, u"Nome Fantasia EmitDest"_s).toUpper().contains(u"DIVERSOS"_s)
           && str(c, u"Tipo de Pagamento"_s).toUpper() == u"P"_s;
}

// Shows the two instalment actions; their buttons follow through QAction::changed.
void TFTotalizaCupom::HabilitaVencimentos()
{
    acao(u"actVencimentos"_s)->setVisible(true);
    acao(u"actCalculaVencimentos"_s)->setVisible(true);
    update();
}

// ---------------------------------------------------------------------------------------------
// Show and close

void TFTotalizaCupom::showEvent(QShowEvent* event)
{
    // Runs at every showing. It opens the lookup tables, sets up the grid and the display formats,
    // clears what is kept per sale, recomputes the totals and sets the initial focus. Then it
    // defaults the instalment count and days, reads the destination's duplicate flag and records
    // the form and the accepted size.
    QDialog::showEvent(event);
    db::Table& c = *m_dm.FaturaC;
    // While shown, the data module points at this dialog; done() and the destructor clear it.
    m_dm.FTotalizaCupom = this;
    // These must be open before configuraGrade and setListSource read their fields, and before the
    // state and destination lookups below.
    for (db::Table* t : {m_dm.FaturaV, m_dm.TpPagto, m_dm.CondPgto, m_dm.Estados, m_dm.Destin}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    configuraGrade();
    // A typed rate is shown as typed, up to its four places (7 → "7,00", 7,1234 → "7,1234").
    for (const QString& campo : {u"Taxa de Desconto"_s, u"Taxa de Desconto Servico"_s}) {
        if (db::Field* f = c.findField(campo)) {
            f->setDisplayFormat(u",0.00##"_s);
        }
    }
    cxDBcbFormaPagto->setListSource(m_dm.TpPagto, u"Tipo do Pagamento"_s, u"Descricao Tipo Pagamento"_s);
    cxDBcbCondPagto->setListSource(m_dm.CondPgto, u"Condicao de Pagamento"_s, u"Descricao CondPagto"_s);
    // Totals are zeroed before the first RecalculaNota, so no figure from the previous sale can be
    // shown.
    m_calculo->ZeraTotais();
    // The form outlives the sale: no down payment or card of an earlier sale is carried over.
    m_vrEntrada = Currency();
    m_nomeCartao.clear();
    m_numeroCartao.clear();
    DocumentoEscolhido.clear();
    // The state's rate before the first calculation, so that the values shown are this sale's.
    AliquotaICMSEstado = 0;
    // If the header's state is not found, the rate stays 0.
    if (m_dm.Estados->locate(u"UF"_s, str(c, u"UF"_s))) {
        AliquotaICMSEstado = m_dm.Estados->fieldByName(u"Aliquota de ICMS"_s).asFloat();
    }
    // Nothing to split, no instalments: a note of 0,00, unless it is an exchange that owes or is
    // owed a balance (one that only takes goods back pays the client its credit).
    if (valor(c, u"Valor Nota Fiscal"_s) <= Currency() && valorAParcelar() <= Currency()) {
        DeletaVencimentos();
    }
    // The cached instalment total must match the rows (some possibly just deleted) before anything
    // compares against it.
    SomaVencimentos();
    RecalculaNota();
    lblTotal->setText(u"Total Venda"_s);
    cxDBCalcVrNota->setStyleSheet(u"color: navy;"_s);
    habilitaParcelamento();
    CalculaImpostosItens();
    setWindowTitle(u"Totalizar: "_s + str(c, u"Descricao da Destinacao"_s));
    // A return has no payment form to choose, so it starts at the goods discount rate.
    if (tipoDestinacao() != TTipoDestinacao::tdDevolucao) {
        foca(cxDBcbFormaPagto);
    } else {
        foca(cxDBCalcTxDescto);
    }
    // Defaults are filled in only while the header is being edited; a header in browse keeps its
    // nulls.
    if (c.isEditing()) {
        if (c.fieldByName(u"Numero de Parcelas"_s).isNull()) {
            c.fieldByName(u"Numero de Parcelas"_s).setAsInteger(1);
        }
        if (c.fieldByName(u"Composicao de Dias"_s).isNull()) {
            c.fieldByName(u"Composicao de Dias"_s).setAsString(u"0"_s);
        }
    }
    // Cleared first: a destination not found, or one without the field, leaves the flag empty for
    // the emission.
    GeraDuplicata.clear();
    if (m_dm.Destin->locate(u"Codigo da Destinacao"_s, str(c, u"Codigo da Destinacao"_s))) {
        if (const db::Field* f = m_dm.Destin->findField(u"Gera Duplicata"_s)) {
            GeraDuplicata = f->asString();
        }
    }
    m_emissao.GeraDuplicataDestino = GeraDuplicata;
    // Opened for this showing and closed again in done(); a null table is skipped.
    for (db::Table* t : {m_dm.P_Duplic, m_dm.P_Titulo, m_dm.Titulos, m_dm.PlContas}) {
        if (t != nullptr && !t->isActive()) {
            t->open();
        }
    }
    // The form that cxDBcbFormaPagtoClick puts back when a change is refused.
    m_formaAnterior = str(c, u"Forma de Pagamento"_s);
    // Activation
    HabilitaVencimentos();
    // On a credit sale (P) with parameter "N" the goods discount group is closed. With "P" it
    // stays open, but saiDoCampo asks for a supervisor.
    cxGroupBox1->setEnabled(!(str(c, u"Tipo de Pagamento"_s) == u"P"_s && Param.Utiliza_Desconto_APrazo == u"N"_s));
    dxStatusBar->setPanelText(0, {});
    // Recorded last, once the dialog has its shown size. Until then m_tamanhoAceito is invalid and
    // resizeEvent accepts everything.
    m_tamanhoAceito = size();
}

// Accepts only a strictly taller size. From 900×560, a move to 1000×560 is refused (width alone),
// while 900×600 is accepted.
bool TFTotalizaCupom::FormCanResize(const QSize& atual, const QSize& novo)
{
    return novo.height() > atual.height();
}

void TFTotalizaCupom::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // m_voltandoTamanho guards the resize() below, which calls back into this handler.
    if (!m_tamanhoAceito.isValid() || m_voltandoTamanho) {
        return;
    }
    if (!FormCanResize(m_tamanhoAceito, event->size())) {
        // A refused resize: the screen keeps its size.
        m_voltandoTamanho = true;
        resize(m_tamanhoAceito);
        m_voltandoTamanho = false;
        return;
    }
    m_tamanhoAceito = event->size();
}

void TFTotalizaCupom::done(int resultado)
{
    // Whatever way the dialog ends (accept, reject, Esc), the tables opened in showEvent are
    // closed again.
    for (db::Table* t : {m_dm.P_Duplic, m_dm.P_Titulo, m_dm.Titulos, m_dm.PlContas}) {
        if (t != nullptr && t->isActive()) {
            t->close();
        }
    }
    if (m_dm.FTotalizaCupom == this) {
        m_dm.FTotalizaCupom = nullptr;
    }
    QDialog::done(resultado);
}

void TFTotalizaCupom::habilitaParcelamento()
{
    // The instalment count and day composition can be edited only on a sale that is neither cash
    // ("V") nor a return.
    const bool aVista = str(*m_dm.FaturaC, u"Tipo de Pagamento"_s) == u"V"_s;
    const bool devolucao = tipoDestinacao() == TTipoDestinacao::tdDevolucao;
    cxDBspNParcelas->setEnabled(!aVista && !devolucao);
    cxDBedtCompDias->setEnabled(!aVista && !devolucao);
}

void TFTotalizaCupom::RecalculaNota()
{
    // Every input of the calculation is set before CalculaNota, so each recalculation starts from
    // the dialog's current state. The minimum freight is asked for only when the header has a
    // freight base rate above 0 and the hook exists; otherwise it is zero.
    db::Table& c = *m_dm.FaturaC;
    const TTipoDestinacao tipo = tipoDestinacao();
    m_calculo->TipoDestinacao = tipo;
    m_calculo->AliquotaICMSEstado = AliquotaICMSEstado;
    m_calculo->FreteMinimo = Currency();
    if (c.fieldByName(u"Aliquota BCFrete Nota"_s).asFloat() > 0 && chamadasFechamento().freteMinimo) {
        m_calculo->FreteMinimo = chamadasFechamento().freteMinimo(str(c, u"Codigo"_s));
    }
    m_calculo->limpaAvisos();
    const TResultadoNota r = m_calculo->CalculaNota();
    // The calculation sets the amount received again (a sale reopened to be issued again shows
    // the total): the change beside it follows, never the one of an earlier close.
    calculaTroco();
    lblTaxa_de_Desconto->setText(r.LabelTaxaDesconto);
    lblTaxa_de_DescontoServ->setText(r.LabelTaxaDescontoServico);

    const bool devolucao = tipo == TTipoDestinacao::tdDevolucao;
    const bool troca = tipo == TTipoDestinacao::tdTroca;
    // A return hides the services and the received/change pair. When the result says there is no
    // receipt, that pair is hidden as well. In any other case the first loop shows all six again.
    for (QWidget* w : std::initializer_list<QWidget*>{cxDBLblServico, lblServico, cxDBCalcVrRec, lblRecebido,
                                                      cxDBCalcVrTroco, lblTroco}) {
        w->setVisible(!devolucao);
    }
    if (!r.MostraRecebimento) {
        for (QWidget* w : std::initializer_list<QWidget*>{cxDBCalcVrRec, lblRecebido, cxDBCalcVrTroco, lblTroco}) {
            w->setVisible(false);
        }
    }
    lblDebitoCredito->setVisible(troca);
    EditValorDebitoCredito->setVisible(troca);
    // A return has no instalments, so computing, adding and deleting them is disabled.
    for (const char* nome : {"actCalculaVencimentos", "actNovoVencimento", "actExcluirVencimento"}) {
        acao(QString::fromLatin1(nome))->setEnabled(!devolucao);
    }
    cxDBcbFormaPagto->setEnabled(true);
    habilitaParcelamento();
    lblDevolucao->setVisible(troca);
    cxDBLblDevolucao->setVisible(troca);
    // Sign of the exchange balance: 0 or more is the client's credit, shown in red. Below 0 the
    // client owes and the amount is shown in navy without its sign. For -35.50 the caption reads
    // "Débito/A Receber" and the box shows 35.50.
    if (troca) {
        const Currency dc = valor(c, u"Valor DebitoCredito"_s);
        if (dc >= Currency()) {
            lblDebitoCredito->setText(u"Crédito"_s);
            EditValorDebitoCredito->setStyleSheet(u"color: red;"_s);
            EditValorDebitoCredito->setText(u"R$ "_s + text::formatCurrency(dc, u"0.00"_s));
        } else {
            lblDebitoCredito->setText(u"Débito/A Receber"_s);
            EditValorDebitoCredito->setStyleSheet(u"color: navy;"_s);
            EditValorDebitoCredito->setText(u"R$ "_s + text::formatCurrency(-dc, u"0.00"_s));
        }
    }
    // The warnings are copied and the list is cleared before any message box opens, so the list
    // starts empty for the next calculation whatever those boxes trigger.
    const QList<TAvisoCalculo> avisos = m_calculo->avisos();
    m_calculo->limpaAvisos();
    for (const TAvisoCalculo& a : avisos) {
        if (a.tipo == TAvisoCalculo::Tipo::Erro) {
            kit::TMensagens::MSG_Erro(a.texto);
        } else {
            kit::TMensagens::MSG_Atencao(a.texto);
        }
    }
}

void TFTotalizaCupom::CalculaImpostosItens()
{
    // The sale number decides whether this is the sale's first showing on this dialog.
    // m_vendaMostrada keeps the last number served.
    db::Table& c = *m_dm.FaturaC;
    const QString numero = str(c, u"Numero da OF"_s);
    // Only the first showing of a sale sets the carrier: a carrier chosen with F9 stays.
    if (numero != m_vendaMostrada && c.isEditing()) {
        c.fieldByName(u"Codigo da Transportadora"_s).setAsString(Param.Codigo_Transportadora);
        c.fieldByName(u"Frete por Conta"_s).setAsString(u"2"_s);
        m_vendaMostrada = numero;
    }
    RecalculaNota();
}

// ---------------------------------------------------------------------------------------------
// Field handlers

void TFTotalizaCupom::entraNoCampo(QWidget* agora)
{
    // A refused exit puts the focus back before this notice of the move arrives: only where the
    // focus really is counts.
    if (agora == nullptr || agora->window() != this || agora != QApplication::focusWidget()) {
        return;
    }
    for (ui::DBCalcEdit* e : {cxDBCalcTxDescto, cxDBCalcVrDescto, cxDBCalcTxDesctoServ, cxDBCalcVrDesctoServ,
                              cxDBCalcEdit2}) {
        // Entering one of the five editors records the field's value once per entry. A repeated
        // notice for the same editor keeps what saiDoCampo re-armed after a refusal.
        if (e == agora && e != m_campoAoEntrar) {
            m_campoAoEntrar = e;
            m_valorAoEntrar = e->boundField() != nullptr ? e->boundField()->value() : QVariant();
            return;
        }
    }
    // Focus anywhere else forgets the recorded editor, so its next entry records afresh.
    if (agora != m_campoAoEntrar) {
        m_campoAoEntrar = nullptr;
    }
}

QWidget* TFTotalizaCupom::saiDoCampo(QWidget* deixado, QWidget* agora)
{
    // The amount received is never refused: it is written and the change follows.
    if (deixado == cxDBCalcVrRec) {
        cxDBCalcVrRecExit();
        return nullptr;
    }
    // Every other watched widget is one of the five DBCalcEdit discount or surcharge editors, so
    // the cast holds.
    auto* editor = static_cast<ui::DBCalcEdit*>(deixado);
    db::Table& c = *m_dm.FaturaC;
    db::Field* campo = editor->boundField();
    // What the field held when the clerk entered it (the last value accepted), put back when the
    // new one is refused.
    const QVariant antes = deixado == m_campoAoEntrar ? m_valorAoEntrar : (campo != nullptr ? campo->value() : QVariant());
    auto desfaz = [&] {
        if (c.isEditing() && campo != nullptr) {
            campo->setValue(antes);
        }
    };
    // A negative is refused by the editor itself (said, the field kept): back to it.
    if (!editor->updateRecord()) {
        m_campoAoEntrar = editor;
        m_valorAoEntrar = antes;
        return editor;
    }
    // No discount and no "Acréscimo" below zero: they would move the total outside the
    // discount's split.
    if (campo != nullptr && c.isEditing() && campo->asFloat() < 0) {
        desfaz();
        m_campoAoEntrar = editor;
        m_valorAoEntrar = antes;
        kit::TMensagens::MSG_Erro(editor == cxDBCalcEdit2
                                      ? kAcrescimoNegativo
                                      : kDescontoNegativo);
        return editor;
    }
    // A discount may take the goods (or the services) down to 0, never below.
    const bool descontoServico = editor == cxDBCalcTxDesctoServ || editor == cxDBCalcVrDesctoServ;
    if (editor != cxDBCalcEdit2) {
        const Currency total = valor(c, descontoServico ? u"Valor Servico"_s : u"Valor Mercadoria"_s);
        const double taxa = c.fieldByName(descontoServico ? u"Taxa de Desconto Servico"_s : u"Taxa de Desconto"_s).asFloat();
        const Currency desconto = valor(c, descontoServico ? u"Valor Desconto Servico"_s : u"Valor Desconto"_s);
        // For services the check uses the service total, rate and value, otherwise the goods ones.
        // With goods at 100.00 and a typed discount of 120.00 the field goes back to its entry
        // value and the message names the total.
        if (DescontoPassaDoTotal(total, taxa, desconto)) {
            desfaz();
            m_campoAoEntrar = editor;
            m_valorAoEntrar = antes;
            kit::TMensagens::MSG_Erro(MsgDescontoAcimaDoTotal(descontoServico, total));
            return editor;
        }
    }
    // The column weighed for the supervisor check is the editor's own field, or "Valor Desconto"
    // for the surcharge editor.
    const QString coluna = editor == cxDBCalcEdit2 ? u"Valor Desconto"_s : editor->dataFieldName();
    if (str(c, u"Tipo de Pagamento"_s) == u"P"_s && Param.Utiliza_Desconto_APrazo == u"P"_s
        && c.fieldByName(coluna).asFloat() > 0) {
        kit::TMensagens::MSG_Atencao(u"Para conceder desconto a prazo é preciso autorização do supervisor!"_s);
        if (!AutorizaSupervisor()) {
            // The refused discount goes back to what it was when the clerk entered the field.
            desfaz();
            m_campoAoEntrar = nullptr;
            // Recalculated after the field is put back, so the totals again match the value
            // restored.
            RecalculaNota();
            foca(cxDBcbFormaPagto);
            // A refusal: F4 or F12 pressed from the field stops here too.
            if (podeFocar(cxDBcbFormaPagto)) {
                return cxDBcbFormaPagto;
            }
            return agora == editor ? editor : nullptr;
        }
    }
    m_campoAoEntrar = nullptr;
    RecalculaNota();
    if (agora == editor && campo != nullptr) {
        // Settled without leaving (F4, F12): the value now accepted is the one to go back to.
        m_campoAoEntrar = editor;
        m_valorAoEntrar = campo->value();
    }
    return nullptr;
}

// Used by F4 and F12 before they act. It runs the exit check in place (left widget and new widget
// the same), so a refused value stops the action. Typing 5 in the rate and pressing F12 without
// leaving leaves an edit pending; saiDoCampo then judges it with agora equal to the editor.
bool TFTotalizaCupom::assentaCampoAtual()
{
    QWidget* campo = m_saida->watchedFor(QApplication::focusWidget());
    // No watched field has focus, or it is in another window: nothing to settle.
    if (campo == nullptr || campo->window() != this) {
        return true;
    }
    auto* editor = qobject_cast<ui::DBCalcEdit*>(campo);
    // Typed and not written yet, or written (the calculator) since the clerk entered the field.
    const bool alterado = editor == nullptr || editor->hasPendingEdit()
                          || (campo == m_campoAoEntrar && editor->boundField() != nullptr
                              && editor->boundField()->value() != m_valorAoEntrar);
    if (!alterado) {
        return true;
    }
    // The handler's run result is the widget to go back to; null means the value stood.
    return m_saida->run(campo, campo) == nullptr;
}

void TFTotalizaCupom::cxDBCalcVrRecExit()
{
    db::Table& c = *m_dm.FaturaC;
    // Outside edit there is nothing to write; otherwise the typed amount is stored and the change
    // recomputed from it.
    if (!c.isEditing()) {
        return;
    }
    cxDBCalcVrRec->updateRecord();
    calculaTroco();
}

void TFTotalizaCupom::calculaTroco()
{
    db::Table& c = *m_dm.FaturaC;
    if (!c.isEditing()) {
        return;
    }
    const Currency recebido = valor(c, u"Valor Recebimento"_s);
    c.fieldByName(u"Valor Recebimento"_s).setAsCurrency(recebido);
    c.fieldByName(u"Valor Troco"_s).setAsCurrency(Currency());
    if (tipoDestinacao() == TTipoDestinacao::tdTroca) {
        const Currency dc = valor(c, u"Valor DebitoCredito"_s);
        if (dc < Currency() && recebido > -dc) {
            c.fieldByName(u"Valor Troco"_s).setAsCurrency(recebido + dc);
        }
    } else {
        const Currency nota = valor(c, u"Valor Nota Fiscal"_s);
        if (recebido > nota) {
            c.fieldByName(u"Valor Troco"_s).setAsCurrency(recebido - nota);
        }
    }
}

void TFTotalizaCupom::cxDBcbFormaPagtoClick()
{
    db::Table& c = *m_dm.FaturaC;
    // A refused change puts the previous form back first, then warns. m_formaAnterior is not
    // updated and the instalments are not recounted.
    if (recusaDiversos()) {
        // The form goes back before the message, with the instalments it had.
        if (c.isEditing() && str(c, u"Forma de Pagamento"_s) != m_formaAnterior) {
            c.fieldByName(u"Forma de Pagamento"_s).setAsString(m_formaAnterior);
        }
        kit::TMensagens::MSG_Erro(u"Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"_s);
        return;
    }
    // An accepted change becomes the form to go back to, and the instalment total is refreshed for
    // the new form.
    m_formaAnterior = str(c, u"Forma de Pagamento"_s);
    SomaVencimentos();
}

void TFTotalizaCupom::cxBtn_ZerarDescontoClick()
{
    // Outside edit the buttons do nothing. In edit the rate and both goods-discount value fields
    // are zeroed, then the totals recomputed.
    db::Table& c = *m_dm.FaturaC;
    if (!c.isEditing()) {
        return;
    }
    for (const QString& campo : {u"Taxa de Desconto"_s, u"Valor Desconto"_s, u"Valor do Desconto"_s}) {
        c.fieldByName(campo).setAsFloat(0);
    }
    RecalculaNota();
}

void TFTotalizaCupom::cxBtn_zeraDescontoServicoClick()
{
    // Same for the service discount, through its own three fields.
    db::Table& c = *m_dm.FaturaC;
    if (!c.isEditing()) {
        return;
    }
    for (const QString& campo :
         {u"Taxa de Desconto Servico"_s, u"Valor Desconto Servico"_s, u"Valor do Desconto Servico"_s}) {
        c.fieldByName(campo).setAsFloat(0);
    }
    RecalculaNota();
}

// ---------------------------------------------------------------------------------------------
// Keys

bool TFTotalizaCupom::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter, Return or Esc key presses with no modifier (keypad allowed) on this dialog or
    // its children while it is visible are judged here. Returning false leaves the key to the
    // navigator and the widget.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !isVisible()) {
        return false;
    }
    auto* alvo = static_cast<QWidget*>(watched);
    if (alvo != this && !isAncestorOf(alvo)) {
        return false;
    }
    const auto* tecla = static_cast<QKeyEvent*>(event);
    // Any key with a modifier other than the keypad's is passed on unchanged.
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (!enter && tecla->key() != Qt::Key_Escape) {
        return false;
    }
    QWidget* foco = focusWidget();
    // With a dropdown list open, the key goes to the list to pick or close.
    if (ui::listaAberta(foco)) {
        return false;
    }
    return enterEsc(foco, enter);
}

bool TFTotalizaCupom::enterEsc(QWidget* foco, bool enter)
{
    // True when the focus is the given widget or inside it, as with the grid's view or a combo's
    // editor.
    auto dentro = [foco](QWidget* w) { return foco != nullptr && (foco == w || w->isAncestorOf(foco)); };
    db::Table& c = *m_dm.FaturaC;
    if (enter) {
        if (dentro(gdVencimentos)) {
            tvVencimentosDblClick();
            return true;
        }
        if (dentro(cxDBcbCondPagto)) {
            foca(cxDBcbFormaPagto);
            return true;
        }
        if (dentro(cxDBcbFormaPagto)) {
            // A credit sale goes on to the instalment count; any other sale skips to the goods
            // discount rate.
            if (str(c, u"Tipo de Pagamento"_s) == u"P"_s && podeFocar(cxDBspNParcelas)) {
                foca(cxDBspNParcelas);
            } else {
                foca(cxDBCalcTxDescto);
            }
            return true;
        }
        if (dentro(cxDBspNParcelas)) {
            foca(cxDBedtCompDias);
            return true;
        }
        if (dentro(cxDBedtCompDias)) {
            foca(cxDBCalcVrDescto);
            return true;
        }
        if (dentro(cxDBCalcTxDescto)) {
            // A rate the editor refuses (said already) keeps the cursor in it.
            if (!cxDBCalcTxDescto->updateRecord()) {
                cxDBCalcTxDescto->setFocus();
                return true;
            }
            // After the rate, focus goes to the amount received when it can take it. If not, and
            // the rate is 0 or less, it goes to the discount value; otherwise to the next widget
            // in tab order. On a return (amount hidden) with rate 0 the cursor lands on the value.
            if (podeFocar(cxDBCalcVrRec)) {
                foca(cxDBCalcVrRec);
            } else if (c.fieldByName(u"Taxa de Desconto"_s).asFloat() <= 0 && podeFocar(cxDBCalcVrDescto)) {
                foca(cxDBCalcVrDescto);
            } else {
                ui::moveFocus(foco, true);
            }
            return true;
        }
        // Enter anywhere else is passed on.
        return false;
    }
    // Esc walks the same route backwards: days to count to form, rate to form. Elsewhere it is not
    // handled here.
    if (dentro(cxDBedtCompDias)) {
        foca(cxDBspNParcelas);
        return true;
    }
    if (dentro(cxDBspNParcelas)) {
        foca(cxDBcbFormaPagto);
        return true;
    }
    if (dentro(cxDBcbFormaPagto)) {
        // The payment condition is chosen on the sale screen: nothing before the form here.
        return true;
    }
    if (dentro(cxDBCalcTxDescto)) {
        foca(cxDBcbFormaPagto);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Actions

void TFTotalizaCupom::actVoltarExecute()
{
    // Before going back, the header is put into edit (LockRecord tnEditar) if it is not already,
    // so the sale returns to its screen editable.
    db::Table& c = *m_dm.FaturaC;
    if (!c.isEditing()) {
        m_dm.LockRecord(c, TTipoNaveg::tnEditar, true);
    }
    reject();
}

void TFTotalizaCupom::actValoresExecute()
{
    foca(cxDBCalcTxDescto);
}

void TFTotalizaCupom::actCondicoesExecute()
{
    foca(cxDBcbCondPagto);
}

void TFTotalizaCupom::actVencimentosExecute()
{
    // While the client's payment rule is on, instalments cannot be edited, except where
    // Sys.Codigo_Cliente equals the value compared here. The double-click path has the same gate.
    if (RegraPagamentoCliente && Sys.Codigo_Cliente != u"7338"_s) {
        kit::TMensagens::MSG_Erro(u"Ediçäo de Vencimentos näo disponível!\r\nVerificar com o Supervisor!"_s);
        return;
    }
    foca(gdVencimentos);
}

void TFTotalizaCupom::act_FreteExecute()
{
    // Without the hook the step is only reported. With it, the totals are recomputed afterwards,
    // since freight and carrier may have changed.
    if (!chamadasFechamento().transporte) {
        kit::TMensagens::MSG_Informacao(naoDisponivel(u"A tela de transporte"_s));
        return;
    }
    chamadasFechamento().transporte(*this);
    RecalculaNota();
}

void TFTotalizaCupom::SomaVencimentos()
{
    // Cached total of the instalment rows, which fecha compares with the amount to split.
    m_vrVenctos = sarvel::SomaVencimentos(m_dm);
}

void TFTotalizaCupom::DeletaVencimentos()
{
    // An empty text means success; otherwise the text is the failure shown.
    const QString falha = sarvel::DeletaVencimentos(m_dm);
    if (!falha.isEmpty()) {
        kit::TMensagens::MSG_Erro(falha);
    }
}

bool TFTotalizaCupom::PegaDadosCartao()
{
    // Cleared first, so a cancelled card dialog leaves no earlier card's data to be used. The
    // result is the dialog's.
    m_nomeCartao.clear();
    m_numeroCartao.clear();
    return kit::TfrmDadosCartao::TrazerDados(m_nomeCartao, m_numeroCartao, this);
}

// Outside an exchange this is the note's value. For an exchange it is the balance's size: note
// 150.00 with 100.00 returned gives 50.00 owed by the client; note 80.00 with 100.00 returned
// gives -20.00, so 20.00 is credited to the client.
Currency TFTotalizaCupom::valorAParcelar() const
{
    db::Table& c = *m_dm.FaturaC;
    const Currency nota = valor(c, u"Valor Nota Fiscal"_s);
    if (tipoDestinacao() != TTipoDestinacao::tdTroca) {
        return nota;
    }
    // An exchange: the balance after the returned goods, whichever side owes it. What the client
    // owes is received; a credit to the client is paid by the firm (its instalments become a cash
    // payment or payable titles when the note is registered).
    const Currency saldo = nota - valor(c, u"Valor Devolucao"_s);
    return saldo < Currency() ? -saldo : saldo;
}

// Nothing changes once a note number is registered or the emission date is already today.
// Otherwise the header is put into edit (false if that fails), and the emission and exit dates
// become today.
bool TFTotalizaCupom::AcertaEmissao()
{
    db::Table& c = *m_dm.FaturaC;
    const QDate hoje = os::Clock::today();
    if (!str(c, u"Numero Nota Gerada"_s).isEmpty() || c.fieldByName(u"Data de Emissao"_s).asDate() == hoje) {
        return true;
    }
    if (!c.isEditing() && !m_dm.LockRecord(c, TTipoNaveg::tnEditar, true)) {
        return false;
    }
    c.fieldByName(u"Data de Emissao"_s).setAsDate(hoje);
    c.fieldByName(u"Data de Saida"_s).setAsDate(hoje);
    return true;
}

// Gathers the header fields, parameters, down payment and card data into TEntradaVenctos. Messages
// from the calculation are shown even on success. A result with nothing to write still counts as
// success; a failed write does not.
bool TFTotalizaCupom::Calcula_Venctos()
{
    db::Table& c = *m_dm.FaturaC;
    // A sale not yet issued is issued today: its instalments count from today.
    if (!AcertaEmissao()) {
        return false;
    }
    TEntradaVenctos e;
    e.Total = valorAParcelar();
    e.TipoPagamento = str(c, u"Tipo de Pagamento"_s);
    e.ComposicaoDias = str(c, u"Composicao de Dias"_s);
    e.NumeroParcelas = c.fieldByName(u"Numero de Parcelas"_s).asInteger();
    e.Comissao = c.fieldByName(u"Comissao do Representante"_s).asFloat();
    e.Emissao = c.fieldByName(u"Data de Emissao"_s).asDate();
    e.FormaPagamento = str(c, u"Forma de Pagamento"_s);
    e.Utiliza_Entrada = Param.Utiliza_Entrada;
    e.Calcula_Comissao_Vencto = Param.Calcula_Comissao_Vencto;
    e.Datas_Vencimentos = Param.Datas_Vencimentos;
    e.Entrada = m_vrEntrada;
    e.NomeCartao = m_nomeCartao;
    e.NumeroCartao = m_numeroCartao;
    const TResultadoVenctos r = CalculaVenctos(e);
    for (const QString& m : r.Mensagens) {
        kit::TMensagens::MSG_Erro(m);
    }
    if (!r.ok) {
        return false;
    }
    if (!r.gera) {
        return true;
    }
    const QString falha = GravaVencimentos(m_dm, r.Parcelas);
    if (!falha.isEmpty()) {
        kit::TMensagens::MSG_Erro(falha);
        return false;
    }
    return true;
}

void TFTotalizaCupom::actCalculaVencimentosExecute()
{
    db::Table& c = *m_dm.FaturaC;
    // A discount still being typed is settled first, so the split sees the value the clerk typed.
    if (!assentaCampoAtual()) {
        return;
    }
    if (str(c, u"Condicao de Pagamento"_s).isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Informe a Condição de Pagamento"_s);
        foca(cxDBcbCondPagto);
        return;
    }
    if (str(c, u"Forma de Pagamento"_s).isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Informe a Forma de Pagamento"_s);
        foca(cxDBcbFormaPagto);
        return;
    }
    cxDBedtCompDias->updateRecord();
    // A count the instalments cannot hold is refused at the field, before anything is computed.
    if (!cxDBspNParcelas->updateRecord()) {
        foca(cxDBspNParcelas);
        return;
    }
    m_vrEntrada = Currency();
    const QString comp = str(c, u"Composicao de Dias"_s);
    // Whether the day composition starts at day 0: "0/30/60", "00/30" and "0" do; "30/60" does
    // not.
    const bool comecaEmZero = comp.startsWith(u"0/"_s) || comp.startsWith(u"00/"_s) || comp == u"0"_s;
    bool pergunta = false;
    // Parameter "1" always asks: for the down payment when starting at 0, otherwise for the first
    // instalment. "2" asks only when starting at 0 with at least 2 instalments. Any other value
    // never asks.
    if (Param.Utiliza_Entrada == u"1"_s) {
        pergunta = true;
        TIT_ENTRADA = comecaEmZero ? u"Valor Referente a Entrada"_s : u"Valor Referente a 1ª Parcela"_s;
    } else if (Param.Utiliza_Entrada == u"2"_s && comecaEmZero
               && c.fieldByName(u"Numero de Parcelas"_s).asInteger() >= 2) {
        pergunta = true;
        TIT_ENTRADA = u"Valor Referente a Entrada"_s;
    }
    if (pergunta) {
        // In an exchange the down payment is taken from the balance, not the note: what the client
        // owes, or the credit the firm pays.
        QString deQue;
        if (tipoDestinacao() == TTipoDestinacao::tdTroca) {
            deQue = valor(c, u"Valor Nota Fiscal"_s) < valor(c, u"Valor Devolucao"_s) ? u"a pagar ao cliente"_s
                                                                                      : u"a receber do cliente"_s;
        }
        // The question gets its title, the current value (zero, just reset), the amount it is
        // taken from and, for an exchange, which side owes it.
        m_vrEntrada = entrada().Pergunta(TIT_ENTRADA, m_vrEntrada, valorAParcelar(), deQue);
    }
    // For a card, a cancelled card-data dialog stops before anything is computed.
    if (formaCartao(str(c, u"Forma de Pagamento"_s)) && !PegaDadosCartao()) {
        return;
    }
    if (Calcula_Venctos()) {
        // After a successful calculation the grid starts at the first instalment.
        m_dm.FaturaV->first();
        SomaVencimentos();
        foca(gdVencimentos);
    }
}

void TFTotalizaCupom::actNovoVencimentoExecute()
{
    db::Table& c = *m_dm.FaturaC;
    db::Table& v = *m_dm.FaturaV;
    // The new instalment's sequence is the last one's plus 1, padded to two digits: after "07"
    // comes "08"; on an empty table it is "01".
    int sequencia = 1;
    if (!v.isEmpty()) {
        v.last();
        sequencia = v.fieldByName(u"Sequencia"_s).asInteger() + 1;
    }
    // The hook is tested before the append, so no empty row is opened when there is no dialog to
    // fill it.
    if (!chamadasFechamento().complemento) {
        kit::TMensagens::MSG_Informacao(naoDisponivel(u"O complemento de pagamento"_s));
        return;
    }
    v.append();
    v.fieldByName(u"Numero da OF"_s).setAsString(str(c, u"Numero da OF"_s));
    v.fieldByName(u"Sequencia"_s).setAsString(u"%1"_s.arg(sequencia, 2, 10, QChar(u'0')));
    v.fieldByName(u"Forma de Pagamento"_s).setAsString(str(c, u"Forma de Pagamento"_s));
    // The dialog fills the new row. Accepted saves it; anything else cancels it, so the grid never
    // keeps a half-filled row.
    if (chamadasFechamento().complemento(*this, str(c, u"Forma de Pagamento"_s)) == QDialog::Accepted) {
        salvaVencimento(v);
    } else if (v.isEditing()) {
        v.cancel();
    }
    SomaVencimentos();
    foca(gdVencimentos);
}

bool TFTotalizaCupom::salvaVencimento(db::Table& v)
{
    const QString sequencia = str(v, u"Sequencia"_s);
    // LockRecord with tnSalvar posts the row; true means it was stored.
    if (m_dm.LockRecord(v, TTipoNaveg::tnSalvar, true)) {
        return true;
    }
    // A refused save leaves the instalments as they were: the new or edited row is dropped, and
    // the clerk is told why (a duplicate key or lookup error has had its own message already).
    const std::optional<db::ErrorKind> motivo = m_dm.FalhaLockRecord;
    if (v.isEditing()) {
        v.cancel();
    }
    // Key violations and lookup errors have already shown their own message. Any other failure
    // names the instalment, adding the record-locked reason when that was the cause.
    if (motivo != db::ErrorKind::KeyViolation && motivo != db::ErrorKind::LookupError) {
        QString texto = u"O vencimento "_s + sequencia + u" não foi gravado."_s;
        if (motivo == db::ErrorKind::RecordLocked) {
            texto += CRLF + u"A venda está em uso por outra estação."_s;
        }
        kit::TMensagens::MSG_Erro(texto);
    }
    return false;
}

void TFTotalizaCupom::tvVencimentosDblClick()
{
    if (RegraPagamentoCliente && Sys.Codigo_Cliente != u"7338"_s) {
        kit::TMensagens::MSG_Erro(u"Ediçäo de Vencimentos näo disponível!\r\nVerificar com o Supervisor!"_s);
        return;
    }
    db::Table& v = *m_dm.FaturaV;
    // An empty table, or a row without a sequence, has nothing to edit.
    if (v.isEmpty() || str(v, u"Sequencia"_s).isEmpty()) {
        return;
    }
    if (!chamadasFechamento().complemento) {
        kit::TMensagens::MSG_Informacao(naoDisponivel(u"O complemento de pagamento"_s));
        return;
    }
    // The row is put into edit before the dialog opens; when that fails, nothing is opened.
    if (!m_dm.LockRecord(v, TTipoNaveg::tnEditar, true)) {
        return;
    }
    if (chamadasFechamento().complemento(*this, str(v, u"Forma de Pagamento"_s)) == QDialog::Accepted) {
        salvaVencimento(v);
    } else if (v.isEditing()) {
        v.cancel();
    }
    SomaVencimentos();
}

void TFTotalizaCupom::actExcluirVencimentoExecute()
{
    db::Table& v = *m_dm.FaturaV;
    if (v.isEmpty() || str(v, u"Sequencia"_s).isEmpty()) {
        return;
    }
    // The deletion goes through LockRecord with tnDeletar. The total is recounted afterwards
    // whether or not the row went.
    if (kit::TMensagens::MSG_Conf_Geral(u"Excluir Vencimento ?"_s)) {
        m_dm.LockRecord(v, TTipoNaveg::tnDeletar, true);
        SomaVencimentos();
    }
}

// ---------------------------------------------------------------------------------------------
// Close

bool TFTotalizaCupom::EmiteDocumento()
{
    // The document choice and the note's registration, in one transaction of their own.
    m_emissao.TipoDestinacao = tipoDestinacao();
    // The emission reports through the status bar and shows the waiting panel, painting it at
    // once.
    m_emissao.Status = [this](const QString& texto) { status(texto); };
    m_emissao.MostraPainel = [this] {
        pnl_Finaliza->setVisible(true);
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const bool ok = m_emissao.EmiteDocumento();
    // The choice is kept even on failure, so the print step and its messages can read it.
    DocumentoEscolhido = m_emissao.DocumentoEscolhido;
    return ok;
}

bool TFTotalizaCupom::checaTetoDesconto()
{
    db::Table& c = *m_dm.FaturaC;
    const QString desc = str(c, u"Descricao da Destinacao"_s);
    const QString modo = Param.Utiliza_Bloqueio_Descto;
    // Applies only when the block mode is "P" or "S" and the destination description contains VEND
    // or ORCAMENTO; otherwise any discount passes.
    if ((modo != u"P"_s && modo != u"S"_s) || !(desc.contains(u"VEND"_s) || desc.contains(u"ORCAMENTO"_s))) {
        return true;
    }
    // Block type "I" takes the configured ceiling; any other type uses 0, so any discount is above
    // it.
    const double teto = Param.Tipo_Bloqueio_Descto == u"I"_s ? Param.Taxa_Bloqueio_Descto : 0.0;
    const double taxa = c.fieldByName(u"Taxa de Desconto"_s).asFloat();
    bool dentro = false;
    if (taxa > 0) {
        // The typed rate is kept and its value taken to the cent: a value no greater than the
        // ceiling's own rounded value is within it as well.
        const Currency doTeto = text::roundHalfEven(Currency(valor(c, u"Valor Mercadoria"_s).toDouble() * teto / 100.0), 2);
        // With goods at 50.00 and a 7 % ceiling, doTeto is 3.50, so a rate typed as 7.0001 that
        // gives 3.50 is still within.
        dentro = Currency(taxa) <= Currency(teto) || valor(c, u"Valor Desconto"_s) <= doTeto;
    } else {
        const Currency mercadoria = valor(c, u"Valor Mercadoria"_s);
        // A sale without goods has no goods discount to weigh. The share is weighed exactly: 3,50
        // of 50,00 is the 7 % ceiling itself.
        dentro = mercadoria <= Currency()
                 || text::comparePercentage(valor(c, u"Valor do Desconto"_s), mercadoria, teto) <= 0;
    }
    if (dentro) {
        return true;
    }
    const QString texto = u"% Desconto concedido acima do permitido !\r\nDesconto máximo = "_s
                          + text::formatFloat(u",0.00"_s, teto) + u"%"_s + CRLF + CRLF + u"Verificar OK !"_s;
    bool aceito = false;
    // A user whose level starts with E or S is shown the message and passes. Mode "P" asks
    // Libera_Bloqueio for release; mode "S" only informs and refuses.
    if (Sys.Nivel_Usuario.startsWith(u"E"_s) || Sys.Nivel_Usuario.startsWith(u"S"_s)) {
        kit::TMensagens::MSG_Informacao(texto);
        aceito = true;
    } else if (modo == u"P"_s) {
        aceito = m_dm.Libera_Bloqueio(texto);
        if (!aceito) {
            kit::TMensagens::MSG_Informacao(texto);
        }
    } else {
        kit::TMensagens::MSG_Informacao(texto);
    }
    if (!aceito) {
        foca(cxDBCalcTxDescto);
        return false;
    }
    // Any over-ceiling discount that is accepted is logged with the sale number and the ceiling.
    GravaAcesso(u"#"_s, u"DesctTot"_s,
                u"Fatura: "_s + str(c, u"Numero da OF"_s) + u", Descto > "_s
                    + text::formatFloat(u"0.00"_s, teto).trimmed() + u"%"_s);
    return true;
}

void TFTotalizaCupom::actFecharExecute()
{
    // The wait cursor covers the whole close and goes on every way out.
    ui::WaitCursor ampulheta;
    try {
        // The current field, the instalment count and the amount received are settled before any
        // check reads the header.
        if (!assentaCampoAtual()) {
            return;
        }
        if (!cxDBspNParcelas->updateRecord()) {
            foca(cxDBspNParcelas);
            return;
        }
        cxDBCalcVrRecExit();
        if (fecha()) {
            status({});
            update();
            pnl_Finaliza->setVisible(false);
            accept();
            return;
        }
    } catch (const std::exception& e) {
        // An exception in the close hides the panel and shows its text, or nothing if the text is
        // empty.
        pnl_Finaliza->setVisible(false);
        const QString texto = QString::fromUtf8(e.what());
        if (!texto.isEmpty()) {
            kit::TMensagens::MSG_Erro(texto);
        }
    }
    pnl_Finaliza->setVisible(false);
}

bool TFTotalizaCupom::fecha()
{
    db::Table& c = *m_dm.FaturaC;
    // Reset at each close. Step 15 sets it, so the instalments a failed document used are kept.
    m_falhouDocumento = false;
    const TTipoDestinacao tipo = tipoDestinacao();
    const bool vendaDevOrc = tipo == TTipoDestinacao::tdVenda || tipo == TTipoDestinacao::tdDevolucao
                             || tipo == TTipoDestinacao::tdOrcamento;
    const QString tipoPagto = str(c, u"Tipo de Pagamento"_s).toUpper();
    // 1
    if (str(c, u"Nome Fantasia EmitDest"_s).toUpper().contains(u"DIVERSOS"_s) && tipoPagto == u"P"_s) {
        kit::TMensagens::MSG_Erro(u"Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"_s);
        foca(cxDBcbCondPagto);
        return false;
    }
    // 2
    if (valor(c, u"Valor Nota Fiscal"_s) <= Currency() && vendaDevOrc) {
        kit::TMensagens::MSG_Erro(u"Esta Venda não poderá ser Finalizada !\r\nTotal das Mercadorias = 0,00 !"_s);
        return false;
    }
    // 3
    if (valor(c, u"Valor do Desconto"_s) < Currency()) {
        kit::TMensagens::MSG_Erro(u"Valor Desconto inválido!"_s);
        foca(cxDBCalcVrDescto);
        return false;
    }
    // A discount beyond the goods or the services it is taken from (a header left so by an
    // earlier version, or a path that never left the field) is refused too.
    for (const bool servicos : {false, true}) {
        const Currency total = valor(c, servicos ? u"Valor Servico"_s : u"Valor Mercadoria"_s);
        if (valor(c, servicos ? u"Valor Desconto Servico"_s : u"Valor Desconto"_s) > total) {
            kit::TMensagens::MSG_Erro(MsgDescontoAcimaDoTotal(servicos, total));
            foca(servicos ? cxDBCalcTxDesctoServ : cxDBCalcTxDescto);
            return false;
        }
    }
    // Nothing below zero, however it reached the header: a negative rate or discount of the
    // services, or a negative "Acréscimo", would move the total outside the discount's split.
    for (const bool servicos : {false, true}) {
        if (c.fieldByName(servicos ? u"Taxa de Desconto Servico"_s : u"Taxa de Desconto"_s).asFloat() < 0
            || valor(c, servicos ? u"Valor Desconto Servico"_s : u"Valor Desconto"_s) < Currency()) {
            kit::TMensagens::MSG_Erro(kDescontoNegativo);
            foca(servicos ? cxDBCalcVrDesctoServ : cxDBCalcVrDescto);
            return false;
        }
    }
    if (valor(c, u"Valor Despesas Acessorias"_s) < Currency()) {
        kit::TMensagens::MSG_Erro(kAcrescimoNegativo);
        foca(cxDBCalcEdit2);
        return false;
    }
    // 4
    if (valor(c, u"Valor Recebimento"_s) <= Currency() && vendaDevOrc) {
        kit::TMensagens::MSG_Erro(u"Valor Recebido inválido!"_s);
        foca(cxDBCalcVrRec);
        return false;
    }
    // 5
    if (valor(c, u"Valor Troco"_s) < Currency()) {
        kit::TMensagens::MSG_Erro(u"Valor do Troco inválido verificar !"_s);
        foca(cxDBCalcVrRec);
        return false;
    }
    // 6
    if (!valor(c, u"Valor Troco"_s).isZero() && formaCartao(str(c, u"Forma de Pagamento"_s))) {
        kit::TMensagens::MSG_Erro(u"Valor do Troco inválido para cartão, verificar !"_s);
        return false;
    }
    // 7
    if (str(c, u"Condicao de Pagamento"_s).isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Informe a Condição de Pagamento"_s);
        foca(cxDBcbCondPagto);
        return false;
    }
    if (str(c, u"Forma de Pagamento"_s).isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Informe a Forma de Pagamento"_s);
        foca(cxDBcbFormaPagto);
        return false;
    }
    // 8
    if (RegraPagamentoCliente && Sys.Codigo_Cliente != u"7338"_s) {
        // The rule check needs the sale object to be a TRegrasCupom; without one it passes.
        auto* regras = dynamic_cast<TRegrasCupom*>(m_dm.FCupom);
        const QString recusa = regras != nullptr ? regras->LiberaCondicaoeFormaPagamento() : QString();
        if (!recusa.isEmpty()) {
            kit::TMensagens::MSG_Erro(recusa);
            return false;
        }
    }
    // 9
    if (!checaTetoDesconto()) {
        return false;
    }
    // 10
    bool gerados = false;
    // A note above 0,00, or an exchange with a balance: one that only takes goods back (a note of
    // 0,00) still has the client's credit to pay in its instalments.
    const bool fazVencimentos = tipo != TTipoDestinacao::tdDevolucao
                                && (valor(c, u"Valor Nota Fiscal"_s) > Currency() || valorAParcelar() > Currency());
    // The emission date is settled before any instalment is made or checked against it.
    if ((fazVencimentos || !m_dm.FaturaV->isEmpty()) && !AcertaEmissao()) {
        return false;
    }
    if (fazVencimentos) {
        // Instalments are generated only when there are none yet; for a card, its data is asked
        // for first.
        if (m_vrVenctos.isZero()) {
            if (formaCartao(str(c, u"Forma de Pagamento"_s)) && !PegaDadosCartao()) {
                return false;
            }
            if (!Calcula_Venctos()) {
                return false;
            }
            gerados = true;
        }
        // On payment type "O" they are calculated again at every close instead of compared.
        if (tipoPagto == u"O"_s) {
            if (!Calcula_Venctos()) {
                return false;
            }
        } else {
            SomaVencimentos();
            // Like with like: what the instalments are to hold (for an exchange, the balance
            // whichever side owes it) against what they hold.
            const Currency devido = text::roundHalfAwayFromZero(valorAParcelar(), 2);
            const Currency somaParcelas = text::roundHalfAwayFromZero(m_vrVenctos, 2);
            if (devido != somaParcelas
                && !kit::TMensagens::MSG_Conf_Geral(
                    u"Total dos Vencimentos difere do Total da Venda !\r\nFechar assim mesmo ?"_s)) {
                if (gerados) {
                    DeletaVencimentos();
                    SomaVencimentos();
                }
                return false;
            }
        }
    }
    if (!fechaDepoisDosVencimentos(tipo)) {
        // A close refused after this point leaves the sale as it found it: instalments generated
        // by this close go again, to be generated afresh (with the emission date in force) next time.
        if (gerados && !m_falhouDocumento) {
            DeletaVencimentos();
            SomaVencimentos();
        }
        return false;
    }
    return true;
}

bool TFTotalizaCupom::fechaDepoisDosVencimentos(TTipoDestinacao tipo)
{
    db::Table& c = *m_dm.FaturaC;
    // 11
    db::Table& v = *m_dm.FaturaV;
    if (!v.isEmpty()) {
        const QDate hoje = os::Clock::today();
        // Settled again: if the date was not today and there is no note number, the header goes
        // into edit and both dates become today.
        if (str(c, u"Numero Nota Gerada"_s).isEmpty() && c.fieldByName(u"Data de Emissao"_s).asDate() != hoje) {
            if (!c.isEditing() && !m_dm.LockRecord(c, TTipoNaveg::tnEditar, true)) {
                return false;
            }
            c.fieldByName(u"Data de Emissao"_s).setAsDate(hoje);
            c.fieldByName(u"Data de Saida"_s).setAsDate(hoje);
        }
        const QDate emissao = c.fieldByName(u"Data de Emissao"_s).asDate();
        // The first instalment dated before the emission, or worth 0.00 or less, stops the close
        // with the cursor left on it. On success the cursor goes back to the first row.
        for (v.first(); !v.eof(); v.next()) {
            if (v.fieldByName(u"Data"_s).asDate() < emissao) {
                kit::TMensagens::MSG_Erro(u"Vencimento "_s + str(v, u"Sequencia"_s) + u" com data menor que a emissão"_s
                                          + CRLF + u"Corrigir antes de proceguir"_s);
                return false;
            }
            // An instalment of 0,00 or less is no payment: the client would be owed by it.
            if (valor(v, u"Valor"_s) <= Currency()) {
                kit::TMensagens::MSG_Erro(MsgVencimentoNaoPositivo(str(v, u"Sequencia"_s)));
                return false;
            }
        }
        v.first();
    }
    // 12
    if ((Param.Utiliza_Limite_Credito == u"S"_s || Param.Utiliza_Limite_Credito == u"P"_s)
        && str(c, u"Tipo"_s) == u"C"_s && str(c, u"Nome Fantasia EmitDest"_s) != u"DIVERSOS"_s
        && str(c, u"Descricao da Destinacao"_s).contains(u"VEND"_s)
        && !str(c, u"Descricao CondPagto"_s).contains(u"VIST"_s) && tipo != TTipoDestinacao::tdDevolucao) {
        if (!chamadasFechamento().verificaLimiteCredito) {
            kit::TMensagens::MSG_Informacao(naoDisponivel(u"A verificação do limite de crédito"_s));
            return false;
        }
        if (!chamadasFechamento().verificaLimiteCredito(*this)) {
            return false;
        }
    }
    // 13
    if (Param.Utiliza_Rateio_Comissao == u"T"_s && tipo != TTipoDestinacao::tdOrcamento) {
        // Over the closing screen, whose totals stay in view while the split is made.
        TFRateioComissao::VerificarComissoes(m_dm, this);
    }
    // 14
    status(u"Finalizando Nota ..."_s);
    status(u"Finalizando Nota/Rateio ..."_s);
    // On failure the step has already shown its messages; the status line is cleared.
    if (!RateiaEGravaCabecalho()) {
        status({});
        return false;
    }
    DocumentoEscolhido.clear();
    // 15
    if (tipo != TTipoDestinacao::tdOrcamento) {
        if (!EmiteDocumento()) {
            // After a failed document the header goes back into edit, so the clerk can correct it
            // and close again.
            m_dm.LockRecord(c, TTipoNaveg::tnEditar, true);
            status({});
            m_falhouDocumento = true;
            return false;
        }
    }
    // 16
    status(u"Imprimindo ..."_s);
    bool imprime = true;
    // After a suspended sale the romaneio is printed only when the parameter is "N", or when it is
    // "P" and a supervisor authorises it; any other value skips printing.
    if (DocumentoEscolhido == u"SUSPENDE"_s) {
        imprime = Param.Bloqueia_Imp_Suspende == u"N"_s
                  || (Param.Bloqueia_Imp_Suspende == u"P"_s && AutorizaSupervisor());
    }
    if (imprime) {
        if (chamadasFechamento().imprimeRomaneio) {
            // The sale is closed by now (its document registered): a failed print does not undo
            // that, it only has to be printed again from the sale screen.
            try {
                chamadasFechamento().imprimeRomaneio(*this);
            } catch (const std::exception& e) {
                kit::TMensagens::MSG_Erro(MsgImpressaoFalhou(QString::fromUtf8(e.what()), DocumentoEscolhido,
                                                             str(c, u"Numero Nota Gerada"_s)));
            }
        } else {
            kit::TMensagens::MSG_Informacao(naoDisponivel(u"A impressão do romaneio"_s));
        }
    }
    return true;
}

// With numero "123", a documento other than SUSPENDE and a reason of " sem papel ", the text reads
// "A venda foi finalizada e registrada com o nº 123, mas a impressão falhou." followed by "sem
// papel" and the reprint hint. An empty number or SUSPENDE leaves out the registration part.
QString MsgImpressaoFalhou(const QString& motivo, const QString& documento, const QString& numero)
{
    QString texto = u"A venda foi finalizada"_s;
    if (!numero.isEmpty() && documento != u"SUSPENDE"_s) {
        texto += u" e registrada com o nº "_s + numero;
    }
    texto += u", mas a impressão falhou."_s;
    if (!motivo.trimmed().isEmpty()) {
        texto += CRLF + motivo.trimmed();
    }
    texto += CRLF + CRLF + u"Para imprimir, localize a venda na tela de vendas e use Imprimir (Ctrl+P)."_s;
    return texto;
}

bool TFTotalizaCupom::RateiaEGravaCabecalho()
{
    db::Table& c = *m_dm.FaturaC;
    // The lines' discounts and the header land together: a header that cannot be stored takes
    // the lines' discounts back with it. Messages wait until the transaction has ended.
    m_calculo->limpaAvisos();
    QString falha;
    bool rateado = false;
    {
        // The transaction on the header's connection holds the split and the header store
        // together. Leaving the block ends the guard, whichever branch was taken.
        db::TransactionGuard guarda(c.connection(), {u"N_VENDAS"_s});
        rateado = m_calculo->RateiaDescontos();
        if (rateado) {
            // With the split done, the header is stored; only a successful store commits both.
            if (m_dm.LockRecord(c, TTipoNaveg::tnSalvar, false)) {
                guarda.commit();
            } else {
                guarda.rollback();
                falha = u"Não foi possível gravar a venda "_s + str(c, u"Numero da OF"_s) + u"."_s;
                if (m_dm.FalhaLockRecord == db::ErrorKind::RecordLocked) {
                    falha += u" Ela está em uso por outra estação."_s;
                }
                falha += CRLF + u"Nenhum desconto foi gravado nos itens; a venda não foi finalizada."_s;
            }
        } else if (guarda.active()) {
            guarda.rollback();
        }
    }
    const QList<TAvisoCalculo> avisos = m_calculo->avisos();
    m_calculo->limpaAvisos();
    // Any warnings from the split are shown as errors, after the transaction has ended.
    for (const TAvisoCalculo& a : avisos) {
        kit::TMensagens::MSG_Erro(a.texto);
    }
    if (!falha.isEmpty()) {
        // The rows as stored, after the rollback; the header stays in edit with the clerk's values.
        if (m_dm.FaturaI->isActive()) {
            // After a rollback the item rows are read again, so they show what is stored.
            m_dm.FaturaI->refresh();
        }
        kit::TMensagens::MSG_Erro(falha);
        return false;
    }
    // False when the split refused, with its reasons shown above.
    return rateado;
}

} // namespace sarvel
