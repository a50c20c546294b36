/*
 * Totals an order header held in the cupom data module and closes the order. The dialog shows the
 * header's values, takes typed discount, extra charges and insurance, picks the payment condition
 * and form, and manages the instalment rows. Editors bound to the header write typed values, and
 * field-change subscriptions then run valorDigitado. That either recomputes discount and totals or
 * puts back the last values kept in m_aceitos. m_calculando marks the dialog's own writes so the
 * subscriptions ignore them, and an application-wide event filter routes Enter and Esc between
 * editors. Closing writes the focused editor, validates, makes or checks instalments, spreads the
 * discount over the items, updates the customer record and prints, in that order.
 */
#include "quintor/orders/U_CPP010.h"

#include "kit/UDadosCartao.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitCursor.h"
#include "platform/db/Query.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/UDmReport.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/orders/FechamentoPedido.h"
#include "quintor/orders/UInfLote.h"
#include "quintor/orders/ULotes.h"
#include "quintor/orders/U_CPP002.h"
#include "quintor/orders/uFrete.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quintor {

namespace {

// s reads a literal as UTF-8 and is used for captions with accented letters; L reads it as Latin-1
// and is used for column, action and object names.
QString s(const char* t) { return QString::fromUtf8(t); }
QString L(const char* t) { return QString::fromLatin1(t); }

// The header columns that the dialog's editors write and that a refusal puts back.
const char* const kColunasDigitadas[] = {"TAXA_DE_DESCONTO", "VALOR_DESCONTO", "VALOR_DO_DESCONTO",
                                         "VALOR_DESPESAS_ACESSORIAS", "VALOR_DO_SEGURO"};

// The columns shown as read-only money labels. Each is registered in m_valores under its column
// name by the constructor, and mostraValores refreshes all of them from the header.
const char* const kColunasValores[] = {"VALOR_MERCADORIA",  "VALOR_MERCADORIA_LIQUIDO", "VALOR_BCICMS",
                                       "VALOR_ICMS",        "VALOR_IPI",                "VALOR_DO_FRETE",
                                       "VALOR_BCSUBSTITUICAO_ICMS", "VALOR_SUBSTITUICAO_ICMS", "VALOR_NOTA_FISCAL"};

} // namespace

// The function object lives in a function-local static and is returned by reference, so every
// dialog shares one instance and it can be replaced. By default it forwards to the card data form,
// which fills name and number through the references; its bool result decides whether instalment
// generation goes on.
TFTotalizaCupom::TrazerDadosCartao& TFTotalizaCupom::trazerDadosCartao()
{
    static TrazerDadosCartao f = [](QString& nome, QString& numero) { return kit::TfrmDadosCartao::TrazerDados(nome, numero); };
    return f;
}

// Also a shared, replaceable static returned by reference, called by ImprimePedido with the order
// number.
TFTotalizaCupom::ImprimePedidoFn& TFTotalizaCupom::imprimePedido()
{
    // The order print module with the order in "P_FATURA" and the size titles of its lines;
    // nothing without the module.
    static ImprimePedidoFn f = [](const QString& numero) {
        TDmReport* relatorio = DmReport();
        if (relatorio == nullptr) {
            return;
        }
        // The report module's size-type query is reopened with the order number, so the printed
        // lines carry the size titles of this order only.
        db::Query& grade = relatorio->ibcQryEST_TpGrade();
        // limpa removes the report variable and closes the query. It runs on both the normal and
        // the exceptional path, so a failed print leaves no stale "P_FATURA" for the next report.
        auto limpa = [&] {
            relatorio->DelFRVariable(QStringLiteral("P_FATURA"));
            grade.close();
        };
        try {
            relatorio->SetFRVariable(QStringLiteral("P_FATURA"), TDmReport::QuotedToFR(numero), QStringLiteral("Parametros"));
            // The query is closed first so the new parameter applies even when it is still open
            // from an earlier print.
            grade.close();
            grade.setParam(QStringLiteral("pNUMERO_DO_PEDIDO"), numero);
            grade.open();
            relatorio->ImprimirRomaneio();
        } catch (...) {
            limpa();
            throw;
        }
        limpa();
    };
    return f;
}

// Builds every widget against the header, instalment and lookup tables, subscribes to header
// columns and hands two callbacks to the data module. The destructor undoes the filter, the
// callbacks and the subscriptions.
TFTotalizaCupom::TFTotalizaCupom(TTipoDestinacao tipo, QWidget* parent)
    : QDialog(parent)
    , m_tipo(tipo)
    , m_acoes(new ui::ActionList(this))
    , m_grade(new ui::DBGrid(this))
    , m_txDescto(new QLabel(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("FTotalizaCupom"));
    setWindowTitle(QStringLiteral("Totaliza"));
    // DM_Cupom is dereferenced without a check, so the data module must exist when the dialog is
    // built; the destructor checks it.
    TDM_Cupom& dm = *DM_Cupom();
    db::Table& c = cab();
    // The instalments in their sequence.
    vencimentos().setIndexFieldNames(L("SEQUENCIA"));
    // The two lookup tables feed the combos and the instalment table feeds the grid; each is
    // opened only when closed, so an already open cursor is left alone.
    for (db::Table* t : {&dm.ibctbCondPgto(), &dm.ibctbTpPagto(), &vencimentos()}) {
        if (!t->isActive()) {
            t->open();
        }
    }

    // Actions: the keys bar and the instalments bar.
    struct Acao
    {
        const char* nome;
        const char* legenda;
        QKeySequence tecla;
        void (TFTotalizaCupom::*handler)();
        bool vencimentos;
    } acoes[] = {
        {"actVoltar", "Voltar (F2)", QKeySequence(Qt::Key_F2), &TFTotalizaCupom::actVoltarExecute, false},
        {"actValores", "Valores (F5)", QKeySequence(Qt::Key_F5), &TFTotalizaCupom::actValoresExecute, false},
        {"actCondicoes", "Condições (F6)", QKeySequence(Qt::Key_F6), &TFTotalizaCupom::actCondicoesExecute, false},
        {"actVencimentos", "Venctos (F7)", QKeySequence(Qt::Key_F7), &TFTotalizaCupom::actVencimentosExecute, false},
        {"actFrete", "Frete (F9)", QKeySequence(Qt::Key_F9), &TFTotalizaCupom::actFreteExecute, false},
        {"actInfLote", "Lote (F10)", QKeySequence(Qt::Key_F10), &TFTotalizaCupom::actInfLoteExecute, false},
        {"actFechar", "Finalizar Pedido (F12)", QKeySequence(Qt::Key_F12), &TFTotalizaCupom::actFecharExecute, false},
        {"actCalculaVencimentos", "Calcular (F4)", QKeySequence(Qt::Key_F4), &TFTotalizaCupom::actCalculaVencimentosExecute, true},
        {"actNovoVencimento", "Novo (Ins)", QKeySequence(Qt::Key_Insert), &TFTotalizaCupom::actNovoVencimentoExecute, true},
        {"actExcluirVencimento", "Excluir (Ctrl+Del)", QKeySequence(Qt::CTRL | Qt::Key_Delete),
         &TFTotalizaCupom::actExcluirVencimentoExecute, true},
    };
    auto* teclas = new QHBoxLayout;
    auto* barraV = new QWidget(this);
    barraV->setObjectName(QStringLiteral("Vencimentos"));
    auto* layoutV = new QHBoxLayout(barraV);
    layoutV->setContentsMargins(0, 0, 0, 0);
    m_barraVencimentos = barraV;
    for (const Acao& a : acoes) {
        // The member pointer is captured by value, so each action calls its own slot on this
        // dialog.
        QAction* acao = m_acoes->add(L(a.nome), s(a.legenda), s(a.legenda), a.tecla, [this, h = a.handler] { (this->*h)(); });
        auto* botao = new QPushButton(s(a.legenda), this);
        botao->setObjectName(QStringLiteral("btn_") + L(a.nome));
        // Buttons never take focus, so clicking one leaves focus on the editor whose pending value
        // postaEditor must still write.
        botao->setFocusPolicy(Qt::NoFocus);
        connect(botao, &QPushButton::clicked, acao, &QAction::trigger);
        // The button copies its action's visible and enabled state. So code that hides or disables
        // an action by name, such as focoGrade, HabilitaVencimentos or showEvent, also hides or
        // disables the button.
        connect(acao, &QAction::changed, botao, [botao, acao] {
            botao->setVisible(acao->isVisible());
            botao->setEnabled(acao->isEnabled());
        });
        (a.vencimentos ? static_cast<QBoxLayout*>(layoutV) : static_cast<QBoxLayout*>(teclas))->addWidget(botao);
    }
    teclas->addStretch();
    layoutV->addStretch();

    // Values.
    auto* valores = new QGroupBox(QStringLiteral("Valores"), this);
    auto* fv = new QGridLayout(valores);
    // rotuloValor makes a right-aligned value label and registers it in m_valores for
    // mostraValores and valorMostrado. It puts its caption at (linha, col) and the value at
    // (linha, col + 1); for example, row 0, column 3 puts "Base ICMS" in column 3 and its value in
    // column 4.
    auto rotuloValor = [&](const char* coluna, const char* legenda, int linha, int col) {
        auto* v = new QLabel(valores);
        v->setObjectName(QStringLiteral("lbl_") + L(coluna));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(90);
        m_valores.insert(L(coluna), v);
        fv->addWidget(new QLabel(s(legenda), valores), linha, col);
        fv->addWidget(v, linha, col + 1);
        return v;
    };
    // calc binds a numeric editor to a header column; each caller then sets the kind and the
    // refusal rule built by RecusaNegativoTotais for that column.
    auto calc = [&](const char* coluna, const char* nome) {
        auto* e = new ui::DBCalcEdit(valores);
        e->setObjectName(L(nome));
        e->setDataField(&c, L(coluna));
        return e;
    };
    rotuloValor("VALOR_MERCADORIA", "Mercadorias", 0, 0);
    auto* taxa = calc("TAXA_DE_DESCONTO", "cxDBedtTAXA_DE_DESCONTO");
    // The rate is kept as typed, to four places.
    taxa->setKind(ui::NumericKind::rate(), RecusaNegativoTotais(L("TAXA_DE_DESCONTO")));
    m_taxa = taxa;
    fv->addWidget(new QLabel(QStringLiteral("% Desconto"), valores), 1, 0);
    fv->addWidget(m_taxa, 1, 1);
    m_txDescto->setObjectName(QStringLiteral("TxDescto"));
    fv->addWidget(m_txDescto, 1, 2);
    fv->addWidget(new QLabel(QStringLiteral("Valor Desconto"), valores), 2, 0);
    {
        auto* e = calc("VALOR_DESCONTO", "cxDBedtVALOR_DESCONTO");
        e->setKind(ui::NumericKind::money(), RecusaNegativoTotais(L("VALOR_DESCONTO")));
        m_valorDesconto = e;
    }
    fv->addWidget(m_valorDesconto, 2, 1);
    auto* zerar = new QPushButton(QStringLiteral("Zerar Desconto"), valores);
    zerar->setObjectName(QStringLiteral("cxBtn_ZerarDesconto"));
    zerar->setAutoDefault(false);
    fv->addWidget(zerar, 2, 2);
    // The three discount columns are zeroed with m_calculando set, so the subscriptions do not run
    // valorDigitado on each half-written state. The discount is then recomputed once, and the
    // zeros become the values a later refusal restores.
    connect(zerar, &QPushButton::clicked, this, [this] {
        m_calculando = true;
        for (const char* col : {"TAXA_DE_DESCONTO", "VALOR_DESCONTO", "VALOR_DO_DESCONTO"}) {
            cab().fieldByName(L(col)).setAsFloat(0);
        }
        m_calculando = false;
        CalculaDesconto();
        guardaAceitos();
    });
    rotuloValor("VALOR_MERCADORIA_LIQUIDO", "Merc. Líq.", 3, 0);
    fv->addWidget(new QLabel(s("Acréscimo"), valores), 4, 0);
    // Money takes the cents it is stored with, the rate four places.
    auto* acrescimo = calc("VALOR_DESPESAS_ACESSORIAS", "cxDBedtVALOR_DESPESAS_ACESSORIAS");
    acrescimo->setKind(ui::NumericKind::money(), RecusaNegativoTotais(L("VALOR_DESPESAS_ACESSORIAS")));
    fv->addWidget(acrescimo, 4, 1);
    fv->addWidget(new QLabel(QStringLiteral("Seguro"), valores), 5, 0);
    {
        auto* e = calc("VALOR_DO_SEGURO", "cxDBedtVALOR_DO_SEGURO");
        e->setKind(ui::NumericKind::money(), RecusaNegativoTotais(L("VALOR_DO_SEGURO")));
        m_seguro = e;
    }
    fv->addWidget(m_seguro, 5, 1);
    rotuloValor("VALOR_BCICMS", "Base ICMS", 0, 3);
    rotuloValor("VALOR_ICMS", "ICMS", 1, 3);
    rotuloValor("VALOR_IPI", "IPI", 2, 3);
    rotuloValor("VALOR_DO_FRETE", "Frete", 3, 3);
    // The header columns VALOR_BCSUBSTITUICAO_ICMS and VALOR_SUBSTITUICAO_ICMS appear under the
    // captions "Recebido" and "Troco".
    rotuloValor("VALOR_BCSUBSTITUICAO_ICMS", "Recebido", 4, 3);
    rotuloValor("VALOR_SUBSTITUICAO_ICMS", "Troco", 5, 3);
    QLabel* total = rotuloValor("VALOR_NOTA_FISCAL", "Total", 6, 3);
    total->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));

    // Payment.
    auto* condicoes = new QGroupBox(s("Condições"), this);
    auto* fc = new QFormLayout(condicoes);
    m_condicao = new ui::DBLookupComboBox(condicoes);
    m_condicao->setObjectName(QStringLiteral("cxDBcbCondPagto"));
    m_condicao->setDataField(&c, L("CONDICAO_DE_PAGAMENTO"));
    // The combo writes the lookup key into CONDICAO_DE_PAGAMENTO and shows the description and the
    // code columns of the condition table.
    m_condicao->setListSource(&dm.ibctbCondPgto(), L("CONDICAO_DE_PAGAMENTO"), L("DESCRICAO_CONDPAGTO;CONDICAO_DE_PAGAMENTO"));
    m_forma = new ui::DBLookupComboBox(condicoes);
    m_forma->setObjectName(QStringLiteral("cxDBcbFormaPagto"));
    m_forma->setDataField(&c, L("FORMA_DE_PAGAMENTO"));
    m_forma->setListSource(&dm.ibctbTpPagto(), L("TIPO_DO_PAGAMENTO"), L("DESCRICAO_TIPO_PAGAMENTO;TIPO_DO_PAGAMENTO"));
    auto* parcelas = new ui::DBTextEdit(condicoes);
    parcelas->setObjectName(QStringLiteral("cxDBedtNUMERO_DE_PARCELAS"));
    parcelas->setDataField(&c, L("NUMERO_DE_PARCELAS"));
    parcelas->setKind(ui::NumericKind::whole());
    // The instalments are numbered "01" to "99": a larger count is refused here, before any
    // generator sees it.
    parcelas->setRefusal([](const QString& texto) {
        bool ok = false;
        // The count is parsed with the Brazilian locale after trimming, so " 120 " reads as 120
        // and is refused when above kMaximoParcelas. Text that does not parse leaves ok false and
        // gets no message from this rule.
        const qlonglong n = QLocale(QLocale::Portuguese, QLocale::Brazil).toLongLong(texto.trimmed(), &ok);
        return ok && n > kMaximoParcelas ? MensagemMaximoParcelas() : QString();
    });
    m_parcelas = parcelas;
    auto* composicao = new ui::DBTextEdit(condicoes);
    composicao->setObjectName(QStringLiteral("cxDBedtCOMPOSICAO_DE_DIAS"));
    composicao->setDataField(&c, L("COMPOSICAO_DE_DIAS"));
    composicao->setWriteOnChange(true);
    m_composicao = composicao;
    fc->addRow(s("Condição Pagto"), m_condicao);
    fc->addRow(QStringLiteral("Forma Pagto"), m_forma);
    fc->addRow(s("Nº Parcelas"), m_parcelas);
    fc->addRow(s("Composição de Dias"), m_composicao);

    // Instalments.
    m_opcoes = new QGroupBox(s("Opções"), this);
    m_opcoes->setObjectName(QStringLiteral("gbOpcoes"));
    m_grade->setObjectName(QStringLiteral("gdTotaliza"));
    m_grade->setDataSet(&vencimentos());
    m_grade->setEditable(false);
    m_grade->setNavigatorVisible(false);
    // Every instalment column outside the five listed is hidden. The list is a function-local
    // static built once for all dialogs.
    for (int i = 0; i < vencimentos().fieldCount(); ++i) {
        const QString nome = vencimentos().field(i).fieldName();
        static const QStringList mostradas = {L("SEQUENCIA"), L("NUMERO_DE_DIAS"), L("DATA"), L("VALOR"), L("OBSERVACAO")};
        m_grade->setColumnHidden(nome, !mostradas.contains(nome));
    }
    m_grade->setColumnCaption(L("SEQUENCIA"), QStringLiteral("Seq."));
    m_grade->setColumnCaption(L("NUMERO_DE_DIAS"), s("Nº Dias"));
    m_grade->setColumnCaption(L("DATA"), QStringLiteral("Data"));
    m_grade->setColumnCaption(L("VALOR"), QStringLiteral("Valor"));
    m_grade->setColumnCaption(L("OBSERVACAO"), s("Observação"));
    // Double-click opens the current instalment exactly as Enter in the grid does through
    // eventFilter.
    connect(m_grade->view(), &QTableView::doubleClicked, this, [this] { EditaVencimento(); });
    auto* lo = new QVBoxLayout(m_opcoes);
    lo->addWidget(m_barraVencimentos);
    lo->addWidget(m_grade);

    auto* obs = new ui::DBMemo(this);
    obs->setObjectName(QStringLiteral("cxDBmemObsPedido"));
    obs->setDataField(&c, L("OBSERVACAO_DO_PEDIDO"));
    obs->setMaximumHeight(60);

    m_status->setObjectName(QStringLiteral("StatusBar"));
    auto* meio = new QHBoxLayout;
    meio->addWidget(valores);
    meio->addWidget(condicoes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(teclas);
    layout->addLayout(meio);
    layout->addWidget(m_opcoes);
    layout->addWidget(new QLabel(s("Observação do Pedido"), this));
    layout->addWidget(obs);
    layout->addWidget(m_status);
    resize(900, 620);
    new ui::EnterEscNavigator(this);
    // Installed after the navigator, so that the routes below are seen first.
    qApp->installEventFilter(this);

    // Editors that move the totals, and the condition that enables count and composition.
    for (const char* col : {"TAXA_DE_DESCONTO", "VALOR_DESCONTO", "VALOR_DESPESAS_ACESSORIAS", "VALOR_DO_SEGURO"}) {
        m_assinaturas << c.onFieldChange(L(col), [this](db::Field&) {
            if (!m_calculando) {
                valorDigitado();
            }
        });
    }
    // Whenever the condition column changes, habilitaParcelas decides again whether the count and
    // composition editors are enabled.
    m_assinaturas << c.onFieldChange(L("CONDICAO_DE_PAGAMENTO"), [this](db::Field&) { habilitaParcelas(); });
    // Novo and Excluir are visible only while focus is on the grid or inside it; the call below
    // hides them until the grid first takes focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        focoGrade(agora && (agora == m_grade || m_grade->isAncestorOf(agora)));
    });
    focoGrade(false);

    // The data module can ask whether the payment-form combo has focus and can trigger
    // HabilitaVencimentos. Both are reset to nullptr in the destructor so they never reach a
    // destroyed dialog.
    dm.formaPagtoComFoco = [this] { return m_forma->hasFocus(); };
    dm.habilitaVencimentos = [this] { HabilitaVencimentos(); };
}

TFTotalizaCupom::~TFTotalizaCupom()
{
    qApp->removeEventFilter(this);
    if (TDM_Cupom* dm = DM_Cupom()) {
        dm->formaPagtoComFoco = nullptr;
        dm->habilitaVencimentos = nullptr;
        // The subscriptions were made on cab(), and ibctbVEN_PedidoC is the same table cab()
        // returns.
        for (int id : m_assinaturas) {
            dm->ibctbVEN_PedidoC().removeFieldChange(id);
        }
    }
}

// These accessors resolve their table through DM_Cupom on each call; none keeps a pointer.
db::Table& TFTotalizaCupom::cab() const { return DM_Cupom()->ibctbVEN_PedidoC(); }
db::Table& TFTotalizaCupom::itens() const { return DM_Cupom()->ibctbVEN_PedidoG(); }
db::Table& TFTotalizaCupom::vencimentos() const { return DM_Cupom()->ibctbVEN_PedidoV(); }

// True when the system's client code equals the literal. It switches behaviour for the codes
// "7322" and "7323".
bool TFTotalizaCupom::instalacao(const char* codigo) const
{
    return Sys().Sys_Cod_Cliente == QLatin1String(codigo);
}

// Looks the control up by object name and focuses it only when it exists, is enabled and is
// visible; otherwise nothing happens and focus stays put.
void TFTotalizaCupom::focaControle(const QString& nome)
{
    if (QWidget* w = findChild<QWidget*>(nome)) {
        if (w->isEnabled() && w->isVisible()) {
            w->setFocus();
        }
    }
}

// Only the insert and delete instalment actions follow grid focus; Calcular stays as showEvent and
// HabilitaVencimentos left it.
void TFTotalizaCupom::focoGrade(bool temFoco)
{
    for (const char* nome : {"actNovoVencimento", "actExcluirVencimento"}) {
        m_acoes->action(L(nome))->setVisible(temFoco);
    }
}

// --- showing ----------------------------------------------------------------------------------------

void TFTotalizaCupom::showEvent(QShowEvent* event)
{
    // The body runs inside try, so a std::exception becomes an error message and the dialog stays
    // shown; other exception types still propagate.
    QDialog::showEvent(event);
    try {
        // m_vrVenctos is set from the instalment rows already on the order before anything else
        // runs.
        SomaVencimentos();
        m_calculando = true;
        db::Table& c = cab();
        // The header is put in edit mode so the defaults below and later typed values can be
        // written.
        if (!c.isEditing()) {
            c.edit();
        }
        // A typed rate is shown as typed, up to its four places (7 → "7,00", 7,1234 → "7,1234").
        c.fieldByName(L("TAXA_DE_DESCONTO")).setDisplayFormat(QStringLiteral(",0.00##"));
        // Defaults for an order without a plan: one instalment, with composition "0".
        if (c.fieldByName(L("NUMERO_DE_PARCELAS")).isNull()) {
            c.fieldByName(L("NUMERO_DE_PARCELAS")).setAsInteger(1);
        }
        if (c.fieldByName(L("COMPOSICAO_DE_DIAS")).isNull()) {
            c.fieldByName(L("COMPOSICAO_DE_DIAS")).setAsString(L("0"));
        }
        m_calculando = false;
        // The discount value of a rate follows the merchandise as it stands now (items may have
        // changed since the last showing).
        CalculaDesconto();
        const bool devolucao = m_tipo == TTipoDestinacao::tdDevolucao;
        // For a return destination, instalment calculation, insertion and deletion are disabled,
        // and the initial focus below is not set.
        for (const char* nome : {"actCalculaVencimentos", "actNovoVencimento", "actExcluirVencimento"}) {
            m_acoes->action(L(nome))->setEnabled(!devolucao);
        }
        habilitaParcelas();
        // Item taxes are summed into fresh buckets and the totals recomputed from them.
        SomaImpostosItens();
        // The values after all recomputation become the baseline that a refused value is put back
        // to.
        guardaAceitos();
        setWindowTitle(s("Totalizar: ") + c.fieldByName(L("DESCRICAO_DA_DESTINACAO")).asString());
        // The batch action and its button are shown and enabled only when the UTILIZA_OBS_LOTE
        // parameter is "S".
        const bool lote = Parametros().UTILIZA_OBS_LOTE == QLatin1String("S");
        m_acoes->action(L("actInfLote"))->setVisible(lote);
        m_acoes->action(L("actInfLote"))->setEnabled(lote);
        HabilitaVencimentos();
        if (!devolucao) {
            if (m_condicao->isEnabled() && m_condicao->isVisible()) {
                m_condicao->setFocus();
            } else {
                m_taxa->setFocus();
            }
        }
    } catch (const std::exception& e) {
        m_calculando = false;
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
}

// For installation "7323" this disables the options group, hides the instalment bar and hides the
// Venctos, Calcular, Valores and Condições actions with their buttons. For any other installation
// they are all visible.
void TFTotalizaCupom::HabilitaVencimentos()
{
    const bool i7323 = instalacao("7323");
    m_opcoes->setEnabled(!i7323);
    m_barraVencimentos->setVisible(!i7323);
    for (const char* nome : {"actVencimentos", "actCalculaVencimentos", "actValores", "actCondicoes"}) {
        m_acoes->action(L(nome))->setVisible(!i7323);
    }
}

void TFTotalizaCupom::habilitaParcelas()
{
    // Example: type "P" on an installation other than "7322" enables both editors, and type "V"
    // disables them. Installation "7322" disables them for every type.
    const bool habilita = cab().fieldByName(L("TIPO_DE_PAGAMENTO")).asString() != QLatin1String("V") && !instalacao("7322");
    m_parcelas->setEnabled(habilita);
    m_composicao->setEnabled(habilita);
}

// --- totals -----------------------------------------------------------------------------------------

void TFTotalizaCupom::SomaImpostosItens()
{
    // LinhasImposto reads the item rows and SomaImpostos sums them into m_baldes, which
    // CalculaDesconto and CalculaTotais pass to the header computations.
    m_baldes = SomaImpostos(LinhasImposto(itens()));
    CalculaTotais();
}

void TFTotalizaCupom::CalculaDesconto()
{
    // m_calculando covers the whole computation so header writes do not re-enter valorDigitado. It
    // is cleared before a rethrow, and the labels are refreshed only on success.
    m_calculando = true;
    try {
        // The totals end the discount: the rate label follows them as well.
        const Totais t = CalculaDescontoPedido(cab(), m_baldes);
        // The label takes the rate the computation returns, with two places followed by " %".
        m_txDescto->setText(text::formatFloat(QStringLiteral("0.00"), t.taxaExibida) + QStringLiteral(" %"));
    } catch (...) {
        m_calculando = false;
        throw;
    }
    m_calculando = false;
    mostraValores();
}

// Snapshots the current value of each typed column into m_aceitos, replacing the previous
// snapshot.
void TFTotalizaCupom::guardaAceitos()
{
    const db::Table& c = cab();
    for (const char* col : kColunasDigitadas) {
        m_aceitos.insert(L(col), c.fieldByName(L(col)).value());
    }
}

void TFTotalizaCupom::valorDigitado()
{
    db::Table& c = cab();
    // ValoresDigitados gathers the typed header values and RecusaValoresTotais returns an empty
    // result when all are acceptable; only then are the new values adopted.
    const auto recusa = RecusaValoresTotais(ValoresDigitados(c));
    if (!recusa) {
        CalculaDesconto();
        guardaAceitos();
        return;
    }
    // The typed value goes back to what the dialog last accepted; nothing moves.
    m_recusado = true;
    m_calculando = true;
    // Restoring runs with m_calculando set, so the restored columns do not trigger valorDigitado
    // again. A column missing from the snapshot keeps its current value.
    for (const char* col : kColunasDigitadas) {
        if (m_aceitos.contains(L(col))) {
            c.fieldByName(L(col)).setValue(m_aceitos.value(L(col)));
        }
    }
    m_calculando = false;
    // The labels show the restored state before the message appears.
    CalculaDesconto();
    kit::TMensagens::MSG_Erro(recusa->mensagem);
    // EditorDoCampo gives the object name of the editor for the refused column, and focaControle
    // moves there if that editor can take focus.
    focaControle(EditorDoCampo(recusa->campo));
}

// Same pattern as CalculaDesconto but through CalculaTotaisPedido; it runs after item taxes or
// freight change.
void TFTotalizaCupom::CalculaTotais()
{
    m_calculando = true;
    try {
        const Totais t = CalculaTotaisPedido(cab(), m_baldes);
        m_txDescto->setText(text::formatFloat(QStringLiteral("0.00"), t.taxaExibida) + QStringLiteral(" %"));
    } catch (...) {
        m_calculando = false;
        throw;
    }
    m_calculando = false;
    mostraValores();
}

void TFTotalizaCupom::mostraValores()
{
    for (const char* col : kColunasValores) {
        const db::Field& f = cab().fieldByName(L(col));
        // A null column is shown as a default Currency in the ",0.00" format. Every column in
        // kColunasValores was registered by the constructor, so each lookup finds its label.
        m_valores.value(L(col))->setText(text::formatCurrency(f.isNull() ? Currency() : f.asCurrency(), QStringLiteral(",0.00")));
    }
}

QString TFTotalizaCupom::valorMostrado(const QString& coluna) const
{
    // A column without a label gives an empty string.
    QLabel* l = m_valores.value(coluna);
    return l ? l->text() : QString();
}

QString TFTotalizaCupom::TxDescto() const
{
    // The text last set by CalculaDesconto or CalculaTotais.
    return m_txDescto->text();
}

// --- simple actions ---------------------------------------------------------------------------------

void TFTotalizaCupom::actVoltarExecute()
{
    // When the header is not in edit mode, the data module locks it for editing again before the
    // dialog is rejected.
    if (!cab().isEditing()) {
        DM_Cupom()->LockRecordII(cab(), TTipoNaveg::tnEditar);
    }
    reject();
}

void TFTotalizaCupom::actValoresExecute() { m_taxa->setFocus(); }
void TFTotalizaCupom::actCondicoesExecute() { m_condicao->setFocus(); }
void TFTotalizaCupom::actVencimentosExecute() { m_grade->view()->setFocus(); }

void TFTotalizaCupom::actFreteExecute()
{
    // A value still in the focused editor is written first, and a refused one stops the freight
    // dialog.
    if (!postaEditor()) {
        return;
    }
    TfrmFrete dialogo(cab(), this);
    ui::ModalRunner::exec(dialogo);
    try {
        // The totals are recomputed after the freight dialog closes, whatever its result; a
        // failure is shown as a message.
        CalculaTotais();
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
}

void TFTotalizaCupom::actInfLoteExecute()
{
    // Does nothing while the action is hidden, so the UTILIZA_OBS_LOTE parameter gates every way
    // of running it.
    if (!m_acoes->action(L("actInfLote"))->isVisible()) {
        return;
    }
    // The batch dialog gets the header and the table the data module returns for the name
    // "ibctbVEN_PedidoD".
    TFrmInfLote dialogo(cab(), DM_Cupom()->tabela(L("ibctbVEN_PedidoD")), this);
    ui::ModalRunner::exec(dialogo);
}

// --- instalments ------------------------------------------------------------------------------------

void TFTotalizaCupom::SomaVencimentos()
{
    // The instalment total is kept in m_vrVenctos, which actFecharExecute compares with the order
    // total.
    m_vrVenctos = quintor::SomaVencimentos(vencimentos());
}

bool TFTotalizaCupom::PegaDadosCartao()
{
    // Both are cleared before asking, so a cancelled prompt leaves no card data from an earlier
    // run. GravaVencimentos later writes them into each generated instalment.
    m_nomeCartao.clear();
    m_numeroCartao.clear();
    return trazerDadosCartao()(m_nomeCartao, m_numeroCartao);
}

bool TFTotalizaCupom::GeraVencimentos()
{
    // Every composition error is shown as its own message before generation is refused; nothing is
    // generated from an invalid composition.
    const QStringList erros = ErrosComposicaoDias(cab().fieldByName(L("COMPOSICAO_DE_DIAS")).asString());
    for (const QString& erro : erros) {
        kit::TMensagens::MSG_Erro(erro);
    }
    if (!erros.isEmpty()) {
        return false;
    }
    EntradaVencimentos e = EntradaDoCabecalho(cab(), true);
    // The DATAS_VENCIMENTOS parameter "F" asks for monthly dates, and CALCULA_COMISSAO_VENCTO "S"
    // asks for commission per instalment.
    e.datasMensais = Parametros().DATAS_VENCIMENTOS == QLatin1String("F");
    e.calculaComissao = Parametros().CALCULA_COMISSAO_VENCTO == QLatin1String("S");
    QString erro;
    const auto lista = quintor::GeraVencimentos(e, &erro);
    if (!lista) {
        kit::TMensagens::MSG_Erro(erro);
        return false;
    }
    // Only a list generated without error is written to the instalment table.
    GravaVencimentos(vencimentos(), cab(), *lista, m_nomeCartao, m_numeroCartao);
    return true;
}

void TFTotalizaCupom::actCalculaVencimentosExecute()
{
    // The value still being typed counts: the instalments are made from the total it gives.
    if (!postaEditor()) {
        return;
    }
    try {
        // For a card form the card data is asked first, and a declined prompt generates nothing.
        if (EhCartao(cab().fieldByName(L("FORMA_DE_PAGAMENTO")).asString()) && !PegaDadosCartao()) {
            return;
        }
        if (!GeraVencimentos()) {
            return;
        }
        // After generation the grid starts at the first instalment and the stored total is
        // refreshed.
        vencimentos().first();
        SomaVencimentos();
        m_grade->view()->setFocus();
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
}

// Used by actFecharExecute. The order's old instalments are deleted before the list is requested,
// so a failed request returns false with the order left without instalments.
bool TFTotalizaCupom::Calcula_Venctos()
{
    db::Table& c = cab();
    DeletaVencimentos(vencimentos(), c.fieldByName(L("NUMERO_DO_PEDIDO")).asString());
    QString erro;
    const auto lista = VencimentosDoFechamento(c, &erro);
    if (!lista) {
        kit::TMensagens::MSG_Erro(erro);
        return false;
    }
    // An empty list writes nothing and still counts as success.
    if (!lista->empty()) {
        GravaVencimentos(vencimentos(), c, *lista, m_nomeCartao, m_numeroCartao);
    }
    return true;
}

// The next sequence is the last row's SEQUENCIA plus one, padded to two digits: last "07" gives
// "08", and an empty table gives "01". It relies on the SEQUENCIA index set in the constructor.
void TFTotalizaCupom::actNovoVencimentoExecute()
{
    db::Table& v = vencimentos();
    try {
        int k = 1;
        if (!v.isEmpty()) {
            v.last();
            k = v.fieldByName(L("SEQUENCIA")).asString().toInt() + 1;
        }
        v.append();
        v.fieldByName(L("NUMERO_DO_PEDIDO")).setAsString(cab().fieldByName(L("NUMERO_DO_PEDIDO")).asString());
        v.fieldByName(L("SEQUENCIA")).setAsString(QString::number(k).rightJustified(2, QLatin1Char('0')));
        v.fieldByName(L("FORMA_DE_PAGAMENTO")).setAsString(cab().fieldByName(L("FORMA_DE_PAGAMENTO")).asString());
        // true opens the complement dialog for a new row. Accepting saves it through the data
        // module; any other result cancels the appended row.
        TFComplemento dialogo(v, cab(), true, this);
        if (ui::ModalRunner::exec(dialogo) == QDialog::Accepted) {
            DM_Cupom()->LockRecordII(v, TTipoNaveg::tnSalvar);
        } else if (v.isEditing()) {
            v.cancel();
        }
    } catch (const std::exception& e) {
        if (v.isEditing()) {
            v.cancel();
        }
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    // The total is recomputed after every outcome, including a cancel or an error.
    SomaVencimentos();
    m_grade->view()->setFocus();
}

void TFTotalizaCupom::EditaVencimento()
{
    db::Table& v = vencimentos();
    // Nothing is edited without a current row with a sequence.
    if (v.isEmpty() || v.fieldByName(L("SEQUENCIA")).asString().isEmpty()) {
        return;
    }
    // The row must be locked for editing by the data module first; if the lock fails, no dialog
    // opens.
    if (!DM_Cupom()->LockRecordII(v, TTipoNaveg::tnEditar)) {
        return;
    }
    try {
        TFComplemento dialogo(v, cab(), false, this);
        // The dialog receives the row's current payment form as its starting state.
        dialogo.setEstado_Inicial(v.fieldByName(L("FORMA_DE_PAGAMENTO")).asString());
        if (ui::ModalRunner::exec(dialogo) == QDialog::Accepted) {
            DM_Cupom()->LockRecordII(v, TTipoNaveg::tnSalvar);
        } else if (v.isEditing()) {
            v.cancel();
        }
    } catch (const std::exception& e) {
        if (v.isEditing()) {
            v.cancel();
        }
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    SomaVencimentos();
}

void TFTotalizaCupom::actExcluirVencimentoExecute()
{
    db::Table& v = vencimentos();
    if (v.isEmpty() || v.fieldByName(L("SEQUENCIA")).asString().isEmpty()) {
        return;
    }
    // Only after confirmation is the row deleted through the data module's lock with tnDeletar,
    // and the total recomputed.
    if (kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Deseja Excluir o Vencimento"))) {
        DM_Cupom()->LockRecordII(v, TTipoNaveg::tnDeletar);
        SomaVencimentos();
    }
}

bool TFTotalizaCupom::rotaDeTecla(const QKeyEvent& k)
{
    // Only plain Enter or Esc (keypad allowed) is routed, and only while focus is inside this
    // dialog and no drop-down list is open. A false result leaves the key to the navigator.
    if (k.modifiers() != Qt::NoModifier && k.modifiers() != Qt::KeypadModifier) {
        return false;
    }
    const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
    const bool esc = k.key() == Qt::Key_Escape;
    QWidget* foco = QApplication::focusWidget();
    if ((!enter && !esc) || !foco || !isAncestorOf(foco) || ui::listaAberta(foco)) {
        return false;
    }
    auto em = [foco](QWidget* w) { return w && (foco == w || w->isAncestorOf(foco)); };
    auto vai = [](QWidget* w) {
        if (w && w->isEnabled() && w->isVisible()) {
            w->setFocus();
            return true;
        }
        return false;
    };
    if (em(m_taxa)) {
        if (enter) {
            // The typed rate is written before the route is chosen.
            m_recusado = false;
            if (auto* e = dynamic_cast<ui::DataEditor*>(m_taxa); e != nullptr && !e->updateRecord()) {
                m_recusado = true;
            }
            if (m_recusado) {
                return true;
            }
            // Example: a rate of 5 moves on to Seguro, while a rate of 0 moves to Valor Desconto
            // so an amount can be typed.
            return vai(cab().fieldByName(L("TAXA_DE_DESCONTO")).asFloat() > 0 ? m_seguro : m_valorDesconto);
        }
        // Esc on the rate goes back to the condition.
        return vai(m_condicao);
    }
    if (em(m_condicao)) {
        // Esc on the condition is not routed.
        return enter && vai(m_forma);
    }
    if (em(m_forma)) {
        if (esc) {
            return vai(m_condicao);
        }
        if (cab().fieldByName(L("TIPO_DE_PAGAMENTO")).asString() == QLatin1String("P")) {
            // For type "P", Enter goes to the count, or to the rate when the count is disabled.
            // Any other type returns false so the navigator handles the key.
            return vai(m_parcelas) || vai(m_taxa);
        }
        return false;
    }
    if (em(m_parcelas)) {
        return vai(enter ? m_composicao : m_forma);
    }
    if (em(m_composicao)) {
        return vai(enter ? m_valorDesconto : m_parcelas);
    }
    return false;
}

bool TFTotalizaCupom::formaRecusada()
{
    const db::Table& c = cab();
    // Applies only when the customer's fantasy name contains "DIVERSOS" in any case and the
    // payment type is "P"; otherwise the form list may open.
    if (!c.fieldByName(L("NOME_FANTASIA_EMITDEST")).asString().toUpper().contains(QLatin1String("DIVERSOS"))
        || c.fieldByName(L("TIPO_DE_PAGAMENTO")).asString().toUpper() != QLatin1String("P")) {
        return false;
    }
    kit::TMensagens::MSG_Erro(s("Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"));
    db::Field& condicao = cab().fieldByName(L("CONDICAO_DE_PAGAMENTO"));
    // The condition goes back to its old value, and true lets eventFilter swallow the click or key
    // that would open the list.
    condicao.setValue(condicao.oldValue());
    return true;
}

bool TFTotalizaCupom::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse press on the form combo is swallowed only when formaRecusada refuses the current
    // customer and type.
    if (watched == m_forma && event->type() == QEvent::MouseButtonPress) {
        return formaRecusada();
    }
    // isActiveWindow keeps routing off while another window, such as the freight or complement
    // dialog, is active.
    if (event->type() == QEvent::KeyPress && isActiveWindow()) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // F4, Alt+Down and Space open the form list, so they pass the same check as a click.
        if (watched == m_forma && (k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier))
                                   || k->key() == Qt::Key_Space)) {
            return formaRecusada();
        }
        // The filter sees a key again each time it is passed on to a parent. Requiring the focus
        // widget as receiver routes each press once, and the grid is left to its own handling
        // below.
        if (watched == QApplication::focusWidget() && !m_grade->isAncestorOf(QApplication::focusWidget()) && rotaDeTecla(*k)) {
            return true;
        }
    }
    if (watched == m_grade->view() && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Enter in the grid edits the current instalment instead of reaching the navigator.
        if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            EditaVencimento();
            return true;
        }
        // Esc in the grid is swallowed, so it neither closes the dialog nor moves focus.
        if (k->modifiers() == Qt::NoModifier && k->key() == Qt::Key_Escape) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- finishing --------------------------------------------------------------------------------------

void TFTotalizaCupom::ImprimePedido()
{
    // The number is read before printing, and the header is located by it afterwards so its cursor
    // is back on this order.
    const QString numero = cab().fieldByName(L("NUMERO_DO_PEDIDO")).asString();
    imprimePedido()(numero);
    cab().locate(L("NUMERO_DO_PEDIDO"), numero);
}

bool TFTotalizaCupom::postaEditor()
{
    m_recusado = false;
    // A value the editor's kind refuses was said there and not written.
    if (auto* e = dynamic_cast<ui::DataEditor*>(focusWidget()); e != nullptr && !e->updateRecord()) {
        m_recusado = true;
    }
    return !m_recusado;
}

void TFTotalizaCupom::actFecharExecute()
{
    if (!postaEditor()) {
        return;
    }
    // The wait cursor lasts for the whole closing, including early returns.
    ui::WaitCursor cursor;
    db::Table& c = cab();
    try {
        // The first refusal is shown, and focus moves to the control it names when a name is
        // given.
        if (const auto recusa = ValidaPedido(c, itens(), m_tipo, Sys().Sys_Cod_Cliente)) {
            kit::TMensagens::MSG_Erro(recusa->mensagem);
            if (!recusa->foco.isEmpty()) {
                focaControle(recusa->foco);
            }
            return;
        }
        // The invoice note comes from the destination code.
        c.fieldByName(L("OBSERVACAO_NA_NOTA_FISCAL"))
            .setAsString(ObservacaoDestinacao(c.fieldByName(L("CODIGO_DA_DESTINACAO")).asString()));
        // Returns and installation "7323" skip the instalment check entirely.
        if (m_tipo != TTipoDestinacao::tdDevolucao && !instalacao("7323")) {
            SomaVencimentos();
            bool gerados = false;
            // An exchange or a consignment closed at zero has nothing to pay: no instalment of 0,00.
            const bool nadaAPagar = c.fieldByName(L("VALOR_NOTA_FISCAL")).asCurrency().isZero();
            // With no instalment total on a non-zero order, instalments are made from the closing
            // data. gerados records this, so a declined confirmation removes only rows this call
            // made.
            if (m_vrVenctos.isZero() && !nadaAPagar) {
                if (!Calcula_Venctos()) {
                    return;
                }
                gerados = true;
            }
            // When ConfereVencimentos rejects the plan, it is rebuilt without asking.
            if (!ConfereVencimentos(c, m_tipo, Sys().Sys_Cod_Cliente)) {
                if (!Calcula_Venctos()) {
                    return;
                }
            } else {
                SomaVencimentos();
                // When the instalment total differs from the invoice total, the user must confirm;
                // declining stops the closing.
                if (VencimentosDiferem(m_vrVenctos, c.fieldByName(L("VALOR_NOTA_FISCAL")).asCurrency())
                    && !kit::TMensagens::MSG_Conf_Geral(PerguntaVencimentos())) {
                    if (gerados) {
                        DeletaVencimentos(vencimentos(), c.fieldByName(L("NUMERO_DO_PEDIDO")).asString());
                        SomaVencimentos();
                    }
                    return;
                }
            }
        }
        // Every instalment must be positive before the order closes, for returns too.
        if (!ParcelasPositivas(vencimentos())) {
            kit::TMensagens::MSG_Erro(s(kRecusaParcelaNaoPositiva));
            return;
        }
        // Installation "7323" must confirm the batch dialog, and closing it without confirming
        // stops here.
        if (instalacao("7323")) {
            TFrmLotes lotes(c, DM_Cupom()->tabela(L("ibctbVEN_PedLote")), this);
            ui::ModalRunner::exec(lotes);
            if (!lotes.confirmado()) {
                return;
            }
        }
        // The final steps run in order: spread the discount over the items, update the customer
        // record, print, then accept, with the status text shown meanwhile.
        RateiaDescontoPedido(c, itens());
        m_status->setText(QStringLiteral("Finalizando Venda..."));
        AtualizaFichaCliente(c);
        ImprimePedido();
        m_status->clear();
        accept();
    } catch (const std::exception& e) {
        m_status->clear();
        // After a failure the header is put back in edit mode so the user can correct it and close
        // again.
        if (!c.isEditing()) {
            c.edit();
        }
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
}

} // namespace quintor
