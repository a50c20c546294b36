#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/U_CPP010.h"

#include "kit/UMensagensTolm.h"
#include "kit/UVencimentos.h"
#include "kit/U_CPP004.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/DataLink.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SelecaoAoEntrar.h"
#include "platform/ui/WaitCursor.h"
#include "platform/text/Format.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/UDmReport.h"
#include "platform/db/Query.h"
#include "quintor/core/uPesquisaCidades.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/FechamentoPedido.h"
#include "quintor/orders/RegrasPedido.h"
#include "quintor/orders/UConsultaVenda.h"
#include "quintor/orders/UDialogosPedido.h"
#include "quintor/orders/U_AlteraPreco.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QCloseEvent>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace quintor {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

void mostraErro(const std::exception& e)
{
    const QString texto = QString::fromUtf8(e.what());
    if (!texto.isEmpty())
        kit::TMensagens::MSG_Erro(texto);
}

// A step that ends the action without a message (its message, if any, was shown already).
struct FalhaSilenciosa
{
};

struct Campo
{
    const char* campo;
    const char* rotulo;
};

} // namespace

TfrmPedidoG::TfrmPedidoG(QWidget* parent)
    : QWidget(parent)
    , m_acoes(new ui::ActionList(this))
    , m_grade(new ui::DBGrid(this))
    , m_codBarras(new QLineEdit(this))
    , m_resumo(new QLabel(this))
{
    setObjectName(QStringLiteral("frmPedidoG"));
    setWindowTitle(QStringLiteral("Pedidos"));
    ui::MainWindowShell::openMaximized(this);
    TDM_Cupom& dm = *DM_Cupom();

    // Actions in list order: the first enabled one takes a shared key (Ctrl+Del).
    struct Acao
    {
        const char* nome;
        const char* legenda;
        QKeySequence tecla;
        void (TfrmPedidoG::*handler)();
    };
    const Acao acoes[] = {
        {"actNovaVenda", "Nova Venda (F1)", QKeySequence(Qt::Key_F1), &TfrmPedidoG::actNovaVendaExecute},
        {"actLocalizarVenda", "Localizar Venda (F6)", QKeySequence(Qt::Key_F6), &TfrmPedidoG::actLocalizarVendaExecute},
        {"actAbortaVenda", "Aborta Venda (F3)", QKeySequence(Qt::Key_F3), &TfrmPedidoG::actAbortaVendaExecute},
        {"actIncluiItem", "Novo Item (Ins)", QKeySequence(Qt::Key_Insert), &TfrmPedidoG::actIncluiItemExecute},
        {"actExcluiItem", "Cancelar Item (Ctrl+Del)", QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfrmPedidoG::actExcluiItemExecute},
        {"actAlterarItem", "Alterar Item", QKeySequence(Qt::CTRL | Qt::Key_Insert), &TfrmPedidoG::actAlterarItemExecute},
        {"actConsultarTabela", "Consultar Tabela (F5)", QKeySequence(Qt::Key_F5), &TfrmPedidoG::actConsultarTabelaExecute},
        {"actTotalizar", "Totalizar (F7)", QKeySequence(Qt::Key_F7), &TfrmPedidoG::actTotalizarExecute},
        {"actEditarCliente", "Dados Cliente (F11)", QKeySequence(Qt::Key_F11), &TfrmPedidoG::actEditarClienteExecute},
        {"actAlterar", "Alterar (F8)", QKeySequence(Qt::Key_F8), &TfrmPedidoG::actAlterarExecute},
        {"actVoltar", "Voltar (F9)", QKeySequence(Qt::Key_F9), &TfrmPedidoG::actVoltarExecute},
        {"actAlteraPreco", "Alterar Preço (F4)", QKeySequence(Qt::Key_F4), &TfrmPedidoG::actAlteraPrecoExecute},
        {"actObsPedido", "Obs. Pedido (F10)", QKeySequence(Qt::Key_F10), &TfrmPedidoG::actObsPedidoExecute},
        {"actImprimir", "Imprimir (Ctrl+P)", QKeySequence(Qt::CTRL | Qt::Key_P), &TfrmPedidoG::actImprimirExecute},
        {"actVencimentos", "Vencimentos (Ctrl+V)", QKeySequence(Qt::CTRL | Qt::Key_V), &TfrmPedidoG::actVencimentosExecute},
        {"actExcluir", "Excluir venda (Ctrl+Del)", QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfrmPedidoG::actExcluirExecute},
        {"actExportaNFE", "Exporta NFE", QKeySequence(Qt::CTRL | Qt::Key_E), &TfrmPedidoG::actExportaNFEExecute},
        {"actSair", "Sair (Alt+F4)", QKeySequence(Qt::ALT | Qt::Key_F4), nullptr},
    };
    auto* barra = new QVBoxLayout;
    for (const Acao& a : acoes) {
        const QString legenda = s(a.legenda);
        std::function<void()> f;
        if (a.handler) {
            f = [this, h = a.handler] { (this->*h)(); };
        } else if (QLatin1String(a.nome) == QLatin1String("actSair")) {
            f = [this] { close(); };
        } else {
            f = [this, legenda] { naoDisponivel(legenda); };
        }
        QAction* acao = m_acoes->add(QString::fromLatin1(a.nome), legenda, legenda, a.tecla, f);
        auto* botao = new QPushButton(legenda, this);
        botao->setObjectName(QStringLiteral("btn_") + QString::fromLatin1(a.nome));
        botao->setFocusPolicy(Qt::NoFocus);
        connect(botao, &QPushButton::clicked, acao, &QAction::trigger);
        connect(acao, &QAction::changed, botao, [botao, acao] {
            botao->setVisible(acao->isVisible());
            botao->setEnabled(acao->isEnabled());
        });
        barra->addWidget(botao);
    }
    barra->addStretch();

    // Header in two tab pages.
    db::Table& c = dm.ibctbVEN_PedidoC();
    auto* paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("PageControl"));
    m_paginas = paginas;
    auto pagina = [&](const QString& titulo, std::initializer_list<Campo> campos) {
        auto* p = new QWidget(paginas);
        auto* f = new QFormLayout(p);
        for (const Campo& cp : campos) {
            const QString nome = QString::fromLatin1(cp.campo);
            QWidget* editor = nullptr;
            if (nome == QLatin1String("CODIGO_DA_DESTINACAO")) {
                // The destination is chosen from the register (VEN_DESTIN, the rows offered at the
                // counter): a code that is not there cannot be typed in, so it is never written.
                auto* combo = new ui::DBLookupComboBox(p);
                combo->setDataField(&c, nome);
                combo->setListSource(&dm.ibctbDestin(), nome, nome + QStringLiteral(";DESCRICAO_DA_DESTINACAO;CFO"));
                combo->setObjectName(QStringLiteral("cxDB") + nome);
                auto* rotulo = new QLabel(s(cp.rotulo), p);
                rotulo->setBuddy(combo);
                f->addRow(rotulo, combo);
                continue;
            }
            if (nome == QLatin1String("CODIGO_DA_TABELA") || nome == QLatin1String("CODIGO_DA_REGRA")) {
                auto* combo = new ui::DBLookupComboBox(p);
                combo->setDataField(&c, nome);
                const bool tabela = nome == QLatin1String("CODIGO_DA_TABELA");
                combo->setListSource(tabela ? &dm.ibctbTbPrCab() : &dm.ibctbVEN_VEN_REGC(), nome,
                                     tabela ? nome + QStringLiteral(";DESCRICAO_DA_TABELA") : nome);
                combo->setObjectName(tabela ? QStringLiteral("cxDBcbTbPrCab") : QStringLiteral("cxDBcbVEN_VEN_REGC"));
                auto* rotulo = new QLabel(s(cp.rotulo), p);
                rotulo->setBuddy(combo);
                f->addRow(rotulo, combo);
                continue;
            }
            if (nome == QLatin1String("SITUACAO_DO_PEDIDO")) {
                // The status combo (cxDBComboBox1): one of the five words, written when chosen.
                auto* combo = new ui::DBComboBox(p);
                combo->setEditable(false);
                combo->addItems({QStringLiteral("ABERTO"), QStringLiteral("CANCELADO"), QStringLiteral("FATURADO"),
                                 QStringLiteral("SUSPENSO"), QStringLiteral("IMPORTADO")});
                combo->setDataField(&c, nome);
                editor = combo;
            } else if (nome.startsWith(QLatin1String("DATA_"))) {
                auto* d = new ui::DBDateEdit(p);
                d->setDataField(&c, nome);
                editor = d;
            } else {
                auto* t = new ui::DBTextEdit(p);
                t->setDataField(&c, nome);
                t->setUpperCase(true);
                editor = t;
            }
            editor->setObjectName(QStringLiteral("cxDB") + nome);
            auto* rotulo = new QLabel(s(cp.rotulo), p);
            rotulo->setBuddy(editor);
            if (nome == QLatin1String("DATA_DE_ENTREGA")) {
                // Beside the dates: the change of the order's customer (cxButton1).
                m_trocaCliente = new QPushButton(s("Trocar Cliente (Alt+L)"), p);
                m_trocaCliente->setObjectName(QStringLiteral("cxButton1"));
                m_trocaCliente->setToolTip(s("Trocar o cliente do pedido"));
                m_trocaCliente->setAutoDefault(false);
                connect(m_trocaCliente, &QPushButton::clicked, this, [this] { cxButton1Click(); });
                auto* linha = new QHBoxLayout;
                linha->addWidget(editor);
                linha->addWidget(m_trocaCliente);
                linha->addStretch();
                f->addRow(rotulo, linha);
                continue;
            }
            f->addRow(rotulo, editor);
        }
        paginas->addTab(p, titulo);
    };
    pagina(s("Informações"), {{"NUMERO_DO_PEDIDO", "Nº Pedido"}, {"DATA_DE_EMISSAO", "Emissão"}, {"DATA_DE_ENTREGA", "&Entrega"},
                              {"CODIGO", "Cliente"}, {"RAZAO_SOCIAL", "Razão social"}, {"CODIGO_DA_DESTINACAO", "Destinação"},
                              {"CFO", "CFOP"}, {"CODIGO_DA_TABELA", "Tabela"}, {"CODIGO_DA_REGRA", "Regra"},
                              {"SITUACAO_DO_PEDIDO", "Status"}});
    pagina(s("Endereços"), {{"ENDERECO", "Endereço"}, {"BAIRRO", "Bairro"}, {"CIDADE", "Cidade"}, {"UF", "UF"},
                            {"ENDERECO_DE_ENTREGA", "Entrega"}, {"ENDERECO_DE_COBRANCA", "Cobrança"}});

    m_grade->setObjectName(QStringLiteral("cxGrid1"));
    m_grade->setDataSet(&dm.ibctbVEN_PedidoG());
    m_codBarras->setObjectName(QStringLiteral("cxedtCodBarras"));
    m_codBarras->setToolTip(QStringLiteral("Cod. Barras (Alt+B)"));
    auto* rotuloBarras = new QLabel(QStringLiteral("Para informar a quantidade digite qtd * Codigo Barras "), this);
    rotuloBarras->setBuddy(m_codBarras);
    // Alt+L wherever the focus stands in the window (the button may be on the hidden page).
    auto* altL = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this);
    connect(altL, &QShortcut::activated, this, [this] {
        if (m_trocaCliente && m_trocaCliente->isEnabled())
            cxButton1Click();
    });
    auto* altB = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_B), this);
    connect(altB, &QShortcut::activated, m_codBarras, [this] { m_codBarras->setFocus(); });
    m_resumo->setObjectName(QStringLiteral("lblResumo"));
    m_tabelaPreco = findChild<ui::DBLookupComboBox*>(QStringLiteral("cxDBcbTbPrCab"));
    m_regra = findChild<ui::DBLookupComboBox*>(QStringLiteral("cxDBcbVEN_VEN_REGC"));
    m_destinacao = findChild<ui::DBLookupComboBox*>(QStringLiteral("cxDBCODIGO_DA_DESTINACAO"));
    connect(m_tabelaPreco, &QComboBox::currentIndexChanged, this, [this] { cxDBcbTbPrCabPropertiesChange(); });
    m_ocultarPreco = new QCheckBox(QStringLiteral("Ocultar Qtd e Preço Total"), this);
    m_ocultarPreco->setObjectName(QStringLiteral("cxOcultarPreco"));
    m_ocultarGrade = new QCheckBox(QStringLiteral("Ocultar Grade"), this);
    m_ocultarGrade->setObjectName(QStringLiteral("ckbOcultarGrade"));
    connect(m_ocultarPreco, &QCheckBox::clicked, this, [this] { cxOcultarPrecoClick(); });
    connect(m_ocultarGrade, &QCheckBox::clicked, this, [this] { ckbOcultarGradeClick(); });
    // Card level under the size view: the current line's description, colour, unit and price.
    m_cartao = new QWidget(this);
    m_cartao->setObjectName(QStringLiteral("lvPedidoGI"));
    auto* cartao = new QHBoxLayout(m_cartao);
    cartao->setContentsMargins(0, 0, 0, 0);
    for (const char* campo : {"DESCRICAO_DO_ITEM", "DESCRICAO_DA_COR_TECIDO", "UNIDADE_FISCAL", "PRECO_UNITARIO"}) {
        auto* rotulo = new ui::DBLabel(m_cartao);
        rotulo->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(campo));
        rotulo->setDataField(&dm.ibctbVEN_PedidoG(), QString::fromLatin1(campo));
        cartao->addWidget(rotulo);
    }
    cartao->addStretch();
    m_cartao->setVisible(false);
    auto* opcoesGrade = new QHBoxLayout;
    opcoesGrade->addWidget(m_ocultarPreco);
    opcoesGrade->addWidget(m_ocultarGrade);
    opcoesGrade->addStretch();

    auto* direita = new QVBoxLayout;
    direita->addWidget(paginas);
    direita->addLayout(opcoesGrade);
    direita->addWidget(m_grade, 1);
    direita->addWidget(m_cartao);
    direita->addWidget(m_resumo);
    direita->addWidget(rotuloBarras);
    direita->addWidget(m_codBarras);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(barra);
    layout->addLayout(direita, 1);
    new ui::EnterEscNavigator(this);
    // Installed after the navigator, so the bar-code box sees Enter before it moves the focus.
    qApp->installEventFilter(this);

    dm.tipoDestinacaoPedido = [this]() -> std::optional<TTipoDestinacao> { return m_tipoDestinacao; };
    dm.defineTipoDestinacaoPedido = [this](TTipoDestinacao t) { m_tipoDestinacao = t; };

    // FormShow.
    m_exportaNFE = LeIni(QStringLiteral("PARAMETROS"), QStringLiteral("EXPORTA_NFE")) == QLatin1String("S");
    m_ocultarPreco->setChecked(LeIni(QStringLiteral("CONSULTA_ITENS"), QStringLiteral("OCULTA_PRECO")) == QLatin1String("Ativo"));
    SetStatusBotoes(TStatusBotoes::tInicial);
    habilitaEdicao(false);
    m_codBarras->setReadOnly(true);
    for (db::Table* t : {&dm.ibctbItens(), &dm.ibctbDestinat(), &dm.ibctbEST_TpGrade(), &dm.ibctbVEN_VEN_REGC(), &dm.ibctbTbPrCab()}) {
        try {
            if (!t->isActive())
                t->open();
        } catch (const std::exception& e) {
            mostraErro(e);
        }
    }
    m_tabelaPreco->reloadList();
    m_regra->reloadList();
    try {
        if (!dm.ibctbDestin().isActive())
            dm.ibctbDestin().open();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    m_destinacao->reloadList();
    habilitaRegra();
    // No column titles until an order's lines are open (the view has no columns of its own yet).
    if (!itens().isActive())
        m_grade->view()->horizontalHeader()->setVisible(false);
    m_ocultarGrade->setVisible(Parametros().UTILIZA_GRADE == QLatin1String("S"));

    m_linkItens = std::make_unique<ui::DataLink>();
    m_linkItens->onRefresh = [this] { DataSource1DataChange(); };
    m_linkItens->bind(&itens(), QStringLiteral("ITEM_DO_PEDIDO"));
}

// While an order is being entered or altered and a line is in edit or insert, every change of
// the lines offers "Alterar Item" exactly when the order has a line.
void TfrmPedidoG::DataSource1DataChange()
{
    if (m_status != TStatusBotoes::tNovaVenda && m_status != TStatusBotoes::tAlterar)
        return;
    if (!itens().isActive() || !itens().isEditing())
        return;
    QAction* alterar = m_acoes->action(QStringLiteral("actAlterarItem"));
    const bool tem = temItens();
    alterar->setVisible(tem);
    alterar->setEnabled(tem);
}

TfrmPedidoG::~TfrmPedidoG()
{
    if (TDM_Cupom* dm = DM_Cupom()) {
        dm->tipoDestinacaoPedido = nullptr;
        dm->defineTipoDestinacaoPedido = nullptr;
    }
}

db::Table& TfrmPedidoG::cab() const { return DM_Cupom()->ibctbVEN_PedidoC(); }
db::Table& TfrmPedidoG::itens() const { return DM_Cupom()->ibctbVEN_PedidoG(); }

bool TfrmPedidoG::temItens() const
{
    return itens().isActive() && !itens().isEmpty();
}

void TfrmPedidoG::SetStatusBotoes(TStatusBotoes estado)
{
    m_status = estado;
    CondicoesAcoes c;
    c.exportaNFE = m_exportaNFE;
    c.temItens = temItens();
    c.clienteDiversos = cab().isActive() && cab().fieldByName(QStringLiteral("NOME_FANTASIA_EMITDEST")).asString() == QLatin1String("DIVERSOS");
    for (QAction* a : m_acoes->actions()) {
        if (const std::optional<bool> liga = AcaoNoEstado(a->objectName(), estado, c)) {
            a->setVisible(*liga);
            a->setEnabled(*liga);
        }
    }
    if (m_trocaCliente)
        m_trocaCliente->setEnabled(estado == TStatusBotoes::tNovaVenda || estado == TStatusBotoes::tAlterar);
    atualizaRotulos();
}

// Data editors editable or read-only; the action bar's buttons keep following their actions.
void TfrmPedidoG::habilitaEdicao(bool habilita)
{
    HabilitaEdicao(this, habilita);
    // The order's number is given by the program and never typed: abort, delete and close act
    // on the number the order was created or opened under.
    if (auto* numero = findChild<ui::DBTextEdit*>(QStringLiteral("cxDBNUMERO_DO_PEDIDO"))) {
        numero->setEditorReadOnly(true);
        numero->setFocusPolicy(Qt::NoFocus);
    }
    // The customer changes only through the customer check (F1, and the change-customer button),
    // which writes every customer column: a code, name, address, city or state typed here would
    // leave the rest behind (a state typed here would also pass the CFOP check for a customer of
    // another state). The CFOP comes with the destination chosen in its combo. Only the code
    // leaves the Enter chain; the others stay reachable by keys, to be read.
    for (const char* coluna : {"CODIGO", "RAZAO_SOCIAL", "CFO", "ENDERECO", "BAIRRO", "CIDADE", "UF", "ENDERECO_DE_ENTREGA",
                               "ENDERECO_DE_COBRANCA"}) {
        if (auto* editor = findChild<ui::DBTextEdit*>(QStringLiteral("cxDB") + QLatin1String(coluna))) {
            editor->setEditorReadOnly(true);
            if (QLatin1String(coluna) == QLatin1String("CODIGO"))
                editor->setFocusPolicy(Qt::NoFocus);
        }
    }
    if (m_trocaCliente)
        m_trocaCliente->setEnabled(habilita && (m_status == TStatusBotoes::tNovaVenda || m_status == TStatusBotoes::tAlterar));
    for (QAction* a : m_acoes->actions()) {
        if (auto* botao = findChild<QPushButton*>(QStringLiteral("btn_") + a->objectName())) {
            botao->setVisible(a->isVisible());
            botao->setEnabled(a->isEnabled());
        }
    }
}

void TfrmPedidoG::atualizaRotulos()
{
    if (!cab().isActive() || cab().isEmpty()) {
        m_resumo->clear();
        return;
    }
    // The grid's footer: one aggregate statement, not a read of every line after each change.
    TotaisItens t;
    try {
        t = SomaItens(cab().fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString());
    } catch (const std::exception&) {
    }
    QString texto = s("Itens: %1").arg(t.itens);
    if (!m_ocultarPreco->isChecked())
        texto += s("   Qtd.: %1   Pr. Total: %2")
                     .arg(text::formatFloat(QStringLiteral(",0.00"), t.quantidade), text::formatCurrency(t.total, QStringLiteral(",0.00")));
    texto += s("   Valor mercadoria: %1").arg(text::formatCurrency(cab().fieldByName(QStringLiteral("VALOR_MERCADORIA")).asCurrency(),
                                                                    QStringLiteral(",0.00")));
    m_resumo->setText(texto);
}

void TfrmPedidoG::naoDisponivel(const QString& oque)
{
    kit::TMensagens::MSG_Informacao(s("A janela \"") + oque + s("\" ainda não está disponível nesta versão."));
}

void TfrmPedidoG::abreTabelas(bool comLotes)
{
    TDM_Cupom& dm = *DM_Cupom();
    QList<db::Table*> tabelas = {&dm.ibctbVEN_PedidoC(), &dm.ibctbVEN_PedidoG(), &dm.ibctbVEN_PedidoV()};
    if (comLotes)
        tabelas << &dm.tabela(QStringLiteral("ibctbVEN_PedidoD"));
    for (db::Table* t : tabelas) {
        if (!t->isActive())
            t->open();
    }
    configuraGrade();
}

// Item view or size view, by the company's UTILIZA_GRADE; captions, footers, hidden columns.
void TfrmPedidoG::configuraGrade()
{
    db::Table& g = itens();
    if (!g.isActive())
        return;
    const bool utilizaGrade = Parametros().UTILIZA_GRADE == QLatin1String("S");
    const QList<ColunaItens> colunas = ColunasGradeItens(utilizaGrade, &DM_Cupom()->ibctbEST_TpGrade());
    QStringList mostradas;
    QHeaderView* cabecalho = m_grade->view()->horizontalHeader();
    for (const ColunaItens& c : colunas) {
        m_grade->setColumnCaption(c.campo, c.titulo);
        // The view's order is the list's, whatever the table's column order.
        const int coluna = m_grade->columnOf(c.campo);
        if (coluna >= 0)
            cabecalho->moveSection(cabecalho->visualIndex(coluna), mostradas.size());
        mostradas << c.campo;
    }
    for (int i = 0; i < g.fieldCount(); ++i) {
        const QString nome = g.field(i).fieldName();
        m_grade->setColumnHidden(nome, !mostradas.contains(nome));
    }
    // Widths that show a line whole: the description takes what the other columns leave.
    if (!utilizaGrade) {
        const struct { const char* campo; int largura; } larguras[] = {
            {"ITEM_DO_PEDIDO", 50}, {"CODIGO_DO_ITEM", 110}, {"REFERENCIA", 110}, {"CODIGO_DA_COR_TECIDO", 60},
            {"UNIDADE_FISCAL", 45}, {"QUANTIDADE", 90},      {"PRECO_UNITARIO", 100}, {"PRECO_TOTAL", 110}};
        for (const auto& l : larguras)
            m_grade->setColumnWidth(QString::fromLatin1(l.campo), l.largura);
        const int descricao = m_grade->columnOf(QStringLiteral("DESCRICAO_DO_ITEM"));
        if (descricao >= 0)
            cabecalho->setSectionResizeMode(descricao, QHeaderView::Stretch);
    }
    m_ocultarGrade->setVisible(utilizaGrade);
    m_cartao->setVisible(utilizaGrade);
    m_grade->view()->horizontalHeader()->setVisible(true);
    cxOcultarPrecoAplica();
    ckbOcultarGradeClick();
}

void TfrmPedidoG::cxOcultarPrecoAplica()
{
    if (!itens().isActive())
        return;
    const bool oculta = m_ocultarPreco->isChecked();
    m_grade->setColumnHidden(QStringLiteral("PRECO_TOTAL"), oculta);
    if (Parametros().UTILIZA_GRADE == QLatin1String("S"))
        m_grade->setColumnHidden(QStringLiteral("QUANTIDADE"), oculta);
}

void TfrmPedidoG::cxOcultarPrecoClick()
{
    cxOcultarPrecoAplica();
    atualizaRotulos();
    GravaIni(QStringLiteral("CONSULTA_ITENS"), QStringLiteral("OCULTA_PRECO"),
             m_ocultarPreco->isChecked() ? QStringLiteral("Ativo") : QStringLiteral("Inativo"));
}

void TfrmPedidoG::ckbOcultarGradeClick()
{
    if (m_cartao->isVisibleTo(this))
        m_grade->view()->horizontalHeader()->setVisible(!m_ocultarGrade->isChecked());
}

// The price tables' list keeps the active ones; the price rows are read whole.
void TfrmPedidoG::cxDBcbTbPrCabPropertiesChange()
{
    if (m_filtrandoTabelas)
        return;
    m_filtrandoTabelas = true;
    try {
        TDM_Cupom& dm = *DM_Cupom();
        dm.tabela(QStringLiteral("ibctbTbPrIte")).setFiltered(false);
        dm.ibctbTbPrCab().setFilter(QStringLiteral("ATIVA = \"S\""));
        dm.ibctbTbPrCab().setFiltered(true);
        m_tabelaPreco->reloadList();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    m_filtrandoTabelas = false;
}

void TfrmPedidoG::habilitaRegra()
{
    // Sales rules are used by installation 7323 only.
    m_regra->setEnabled(Sys().Sys_Cod_Cliente == QLatin1String("7323"));
}

bool TfrmPedidoG::RegraAlteravel()
{
    if (!temItens())
        return true;
    kit::TMensagens::MSG_Informacao(s("Alteração da regra não permitida, já existem referências no pedido !"));
    return false;
}

void TfrmPedidoG::fechaTabelas()
{
    TDM_Cupom& dm = *DM_Cupom();
    for (const char* nome : {"ibctbVEN_PedidoG", "ibctbVEN_PedidoV", "ibctbVEN_PedidoD", "ibctbVEN_PedidoC"}) {
        db::Table& t = dm.tabela(QString::fromLatin1(nome));
        if (t.isEditing())
            t.cancel();
        t.close();
    }
}

void TfrmPedidoG::largaEdicao()
{
    if (!m_edicao)
        return;
    try {
        if (m_edicao->gravado())
            m_edicao->encerra();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    m_edicao.reset();
}

void TfrmPedidoG::FechaPedido()
{
    m_numeroPedido.clear();
    largaEdicao();
    fechaTabelas();
    SetStatusBotoes(TStatusBotoes::tInicial);
    habilitaEdicao(false);
    m_codBarras->setReadOnly(true);
    m_codBarras->clear();
}

// --- new order --------------------------------------------------------------------------------------

void TfrmPedidoG::actNovaVendaExecute()
{
    novaVenda({});
}

void TfrmPedidoG::setAgend_Cliente(const QString& codigo)
{
    m_agendCliente = codigo;
    novaVenda(codigo);
}

namespace {

// A destination of the register offered at the counter (the data module's VEN_DESTIN rows).
bool destinacaoCadastrada(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return false;
    db::Table& destin = DM_Cupom()->ibctbDestin();
    if (!destin.isActive())
        destin.open();
    return destin.locate(QStringLiteral("CODIGO_DA_DESTINACAO"), codigo);
}

// A price table of the register (the data module's VEN_TBPRCAB rows, as its handler finds them).
bool tabelaCadastrada(const QString& codigo)
{
    db::Table& tabelas = DM_Cupom()->ibctbTbPrCab();
    if (!tabelas.isActive())
        tabelas.open();
    return tabelas.locate(QStringLiteral("CODIGO_DA_TABELA"), codigo);
}

} // namespace

void TfrmPedidoG::novaVenda(const std::optional<QString>& cliente)
{
    if (!m_acoes->action(QStringLiteral("actNovaVenda"))->isVisible())
        return;
    const bool agendado = cliente.has_value();
    const QString erroGravar = agendado ? s("Erro ao gerar Nota Fiscal. Tente Novamente!") : s("Erro ao se gerar Nota Fiscal. Tente Novamente!");
    ui::WaitCursor cursor;
    db::Table& c = cab();
    try {
        fechaTabelas();
        abreTabelas(true);
        c.append();
        // Destination. Only a code of the register (the destinations offered at the counter) is
        // written: a remembered code that is no longer there (or never was) gives way to the
        // company's, and an unknown company code leaves the destination empty for F7 to ask.
        const bool i7323 = Sys().Sys_Cod_Cliente == QLatin1String("7323");
        QString destinacao = i7323 ? QString() : LeIni(QStringLiteral("PARAMETROS"), QStringLiteral("DESTINACAO"));
        if (!destinacaoCadastrada(destinacao))
            destinacao.clear();
        if (destinacao.isEmpty() && (agendado || !i7323))
            destinacao = Parametros().CODIGO_DESTINACAO;
        if (destinacaoCadastrada(destinacao))
            c.fieldByName(QStringLiteral("CODIGO_DA_DESTINACAO")).setAsString(destinacao);
        // Representative.
        c.fieldByName(QStringLiteral("CODIGO_DO_REPRESENTANTE")).setAsString(Sys().Cod_Representante);
        if (c.fieldByName(QStringLiteral("CODIGO_DO_REPRESENTANTE")).asString().isEmpty())
            throw std::runtime_error((agendado ? s("Representante não informado !")
                                               : s("Código do representante não informado \r\nno cadastro do usuário !")).toStdString());
        // Customer: the dialog, or straight the given customer.
        if (agendado) {
            if (!ChecaClientePedido(c, *cliente, Parametros().CODIGO_TRANSPORTADORA))
                throw FalhaSilenciosa{};
        } else {
            TFChecaCliente dialogo(c, Parametros().CODIGO_TRANSPORTADORA, this);
            if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted)
                throw FalhaSilenciosa{};
        }
        if (c.fieldByName(QStringLiteral("CODIGO")).asString().isEmpty())
            throw FalhaSilenciosa{};
        c.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).setAsString(Parametros().CODIGO_EMPRESA);
        c.fieldByName(QStringLiteral("FORMA_DE_PAGAMENTO")).setAsString(Parametros().CODIGO_FORMA_PAGTO);
        // The remembered price table, when it is still in the register: an unknown code is said
        // and not written (the order starts without a table, as when none is remembered).
        QString tabela = LeIni(QStringLiteral("PARAMETROS"), QStringLiteral("TABELA_DE_PRECO"));
        if (!tabela.trimmed().isEmpty() && !tabelaCadastrada(tabela)) {
            kit::TMensagens::MSG_Erro(s("Erro Leitura no Cadastro p/ Tabela de Preço Padrão !"));
            tabela.clear();
        }
        if (!tabela.isEmpty())
            c.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).setAsString(tabela);
        c.fieldByName(QStringLiteral("SISTEMA_GERADOR")).setAsString(QStringLiteral("BA"));
        // No payment condition yet (a fresh row has none: nothing for its handler to look up).
        if (agendado && !c.fieldByName(QStringLiteral("CONDICAO_DE_PAGAMENTO")).isNull())
            c.fieldByName(QStringLiteral("CONDICAO_DE_PAGAMENTO")).clear();
        const QDate hoje = QDate::currentDate();
        c.fieldByName(QStringLiteral("DATA_DE_EMISSAO")).setAsDate(hoje);
        c.fieldByName(QStringLiteral("DATA_INCLUSAO")).setAsDate(hoje);
        c.fieldByName(QStringLiteral("HORA_INCLUSAO")).setAsString(QTime::currentTime().toString(QStringLiteral("hh:mm")));
        c.fieldByName(QStringLiteral("SITUACAO_DO_PEDIDO")).setAsString(QStringLiteral("ABERTO"));
        // City check: the order takes a city of the register, chosen in the city search (the
        // customer's register is not changed). Cancelling the search abandons the order rather
        // than asking again for ever.
        if (!ChecaCidadeCliente(c))
            throw FalhaSilenciosa{};
        // A number no other station gets, with no rows under it anywhere: nothing to clear.
        const QString numero = ProximoNumeroPedido();
        c.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).setAsString(numero);
        // The mark first: from the header's store on, a program that dies leaves an order that
        // the next start-up (or station) removes.
        m_edicao = EdicaoPedido::inicia(numero, EdicaoPedido::Tipo::Nova);
        TDM_Cupom& dm = *DM_Cupom();
        if (!dm.LockRecordII(c, TTipoNaveg::tnSalvar)) {
            kit::TMensagens::MSG_Erro(erroGravar);
            throw FalhaSilenciosa{};
        }
        m_numeroPedido = numero;
        itens().refresh();
        if (!dm.LockRecordII(c, TTipoNaveg::tnEditar)) {
            kit::TMensagens::MSG_Erro(erroGravar);
            // The header stored under the new number goes with the entry that stopped.
            try {
                ApagaPedido(numero);
            } catch (const std::exception& e) {
                mostraErro(e);
            }
            FechaPedido();
            return;
        }
        SetStatusBotoes(TStatusBotoes::tNovaVenda);
        habilitaEdicao(true);
        m_codBarras->setReadOnly(false);
        m_codBarras->setFocus();
    } catch (const FalhaSilenciosa&) {
        abandonaNovaVenda();
    } catch (const std::exception& e) {
        mostraErro(e);
        abandonaNovaVenda();
    }
}

// A new order that stops before its entry begins leaves nothing: its mark (and whatever was
// stored under its number) goes.
void TfrmPedidoG::abandonaNovaVenda()
{
    if (cab().isEditing())
        cab().cancel();
    try {
        if (m_edicao)
            m_edicao->desfaz();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    FechaPedido();
}

void TfrmPedidoG::actAbortaVendaExecute()
{
    if (!m_acoes->action(QStringLiteral("actAbortaVenda"))->isVisible())
        return;
    if (!kit::TMensagens::MSG_Conf_Geral(s("Deseja realmente abortar a venda?")))
        return;
    try {
        const QString numero = m_numeroPedido;
        if (cab().isEditing())
            cab().cancel();
        if (!numero.isEmpty())
            ApagaPedido(numero);
        FechaPedido();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
}

// --- opening an order -------------------------------------------------------------------------------

bool TfrmPedidoG::localizaPedido(const QString& numero)
{
    RecuperaPedidosInterrompidosEAvisa();
    fechaTabelas();
    abreTabelas(true);
    if (numero.isEmpty() || !cab().locate(QStringLiteral("NUMERO_DO_PEDIDO"), QVariantList{numero}))
        return false;
    m_numeroPedido = cab().fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
    SetStatusBotoes(TStatusBotoes::tPedidoLocalizado);
    m_tipoDestinacao = TipoDestinacaoDe(cab().fieldByName(QStringLiteral("DESCRICAO_DA_DESTINACAO")).asString());
    atualizaRotulos();
    return true;
}

void TfrmPedidoG::setAgend_Numero_da_Of(const QString& numero)
{
    try {
        if (!localizaPedido(numero)) {
            kit::TMensagens::MSG_Erro(s("Of não localizada"));
            FechaPedido();
        }
    } catch (const std::exception& e) {
        mostraErro(e);
        FechaPedido();
    }
}

void TfrmPedidoG::actLocalizarVendaExecute()
{
    QString numero;
    {
        TFConsultaVenda dialogo(this);
        if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted)
            return;
        numero = dialogo.Num_Pedido();
    }
    try {
        if (!localizaPedido(numero))
            FechaPedido();
    } catch (const std::exception& e) {
        mostraErro(e);
        FechaPedido();
    }
}

// --- items ------------------------------------------------------------------------------------------

// Enter on the last control of a header page goes on to the first control of the next page, Esc
// on the first control of a page back to the last one of the page before: both pages are
// reachable from the keyboard. True when the key was handled here.
bool TfrmPedidoG::navegaPaginas(QWidget* foco, bool avanca)
{
    QWidget* pagina = m_paginas->currentWidget();
    const int alvo = m_paginas->currentIndex() + (avanca ? 1 : -1);
    if (pagina == nullptr || !pagina->isAncestorOf(foco) || alvo < 0 || alvo >= m_paginas->count())
        return false;
    QWidget* proximo = ui::moveFocus(foco, avanca);
    if (proximo == nullptr || pagina->isAncestorOf(proximo))
        return proximo != nullptr;
    m_paginas->setCurrentIndex(alvo);
    QWidget* nova = m_paginas->currentWidget();
    QList<QWidget*> controles;
    for (QWidget* w = nova->nextInFocusChain(); w != nullptr && w != nova && nova->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(nova))
            controles << w;
    }
    if (controles.isEmpty())
        return true;
    (avanca ? controles.first() : controles.last())->setFocus(avanca ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TfrmPedidoG::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) && watched->isWidgetType()
        && (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
        // Alt+F4 and the child window's Ctrl+F4 reach the close path (with its questions) in every
        // state: while an order is entered or altered "Sair" is hidden, yet the window can close.
        auto* tecla = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mod = tecla->modifiers() & ~Qt::KeypadModifier;
        if (tecla->key() == Qt::Key_F4 && (mod == Qt::AltModifier || mod == Qt::ControlModifier)) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
                    moldura->close();
                else
                    close();
            }
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && watched == QApplication::focusWidget()) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        const bool esc = tecla->key() == Qt::Key_Escape;
        auto* foco = static_cast<QWidget*>(watched);
        if ((enter || esc) && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isAncestorOf(foco)
            && !ui::listaAberta(foco) && QApplication::activePopupWidget() == nullptr && navegaPaginas(foco, enter))
            return true;
    }
    if (watched == m_regra && cab().isActive() && cab().isEditing()) {
        // A rule is chosen only while the order has no lines: a choice by mouse, wheel or key
        // is refused before the combo writes it. Moving on (Tab, Enter, Esc) stays free.
        bool escolha = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel;
        if (event->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(event)->key();
            escolha = tecla != Qt::Key_Tab && tecla != Qt::Key_Backtab && tecla != Qt::Key_Return && tecla != Qt::Key_Enter
                      && tecla != Qt::Key_Escape && tecla != Qt::Key_Shift && tecla != Qt::Key_Control && tecla != Qt::Key_Alt;
        }
        if (escolha && !RegraAlteravel())
            return true;
    }
    if (watched == m_codBarras && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier) {
            if (m_acoes->action(QStringLiteral("actIncluiItem"))->isVisible() && !m_codBarras->text().isEmpty()
                && (temItens() || ChecaCfopUF())) {
                LancaCodigoBarras();
                return true;
            }
            if (!m_codBarras->text().isEmpty()) {
                m_codBarras->clear();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPedidoG::LancaCodigoBarras()
{
    ui::WaitCursor cursor;
    const QString texto = m_codBarras->text();
    m_codBarras->clear();
    m_codBarras->setFocus();
    const std::optional<EntradaCodigoBarras> entrada = LeEntradaCodigoBarras(texto);
    if (!entrada) {
        kit::TMensagens::MSG_Erro(s("Quantidade informada com erros."));
        return;
    }
    try {
        QString erro;
        const std::optional<QVariantMap> linha = MontaLinhaCodigoBarras(
            *entrada, cab().fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString(), Sys().Cod_Empresa, &erro);
        if (!linha) {
            kit::TMensagens::MSG_Erro(erro);
            return;
        }
        const QString numero = cab().fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
        // The grid is told once, when the line is stored, not at each step of its entry.
        itens().disableControls();
        try {
            GravaLinha(itens(), numero, ProximoItem(numero), *linha);
        } catch (...) {
            itens().enableControls();
            throw;
        }
        itens().enableControls();
        AtualizaValorMercadoria();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    SetStatusBotoes(m_status);
}

void TfrmPedidoG::AtualizaValorMercadoria()
{
    const text::Currency soma = SomaValorMercadoria(cab().fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString());
    if (DM_Cupom()->LockRecordII(cab(), TTipoNaveg::tnEditar))
        cab().fieldByName(QStringLiteral("VALOR_MERCADORIA")).setAsCurrency(soma);
    atualizaRotulos();
}

bool TfrmPedidoG::ChecaCidadeCliente(db::Table& c)
{
    while (c.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString() != QLatin1String("DIVERSOS")
           && !CidadeCadastrada(c.fieldByName(QStringLiteral("CIDADE")).asString(), c.fieldByName(QStringLiteral("UF")).asString())) {
        kit::TMensagens::MSG_Erro(s("A Cidade do cliente - ") + c.fieldByName(QStringLiteral("CIDADE")).asString() + s("\r\n")
                                  + s("Está diferente no cadastro de Cidades!") + s("\r\n") + s(" Corrigir antes de continuar!"));
        db::Query& geral = DM_Cupom()->ibcGQuery();
        const QString cidade = PesquisaModal([this, &geral] { return static_cast<QDialog*>(new TfrmPesquisaCidades(this, &geral)); });
        const QString uf = !cidade.isEmpty() && geral.isActive() ? geral.fieldValue(QStringLiteral("UF")).toString() : QString();
        geral.close();
        if (cidade.isEmpty())
            return false;
        c.fieldByName(QStringLiteral("CIDADE")).setAsString(cidade);
        c.fieldByName(QStringLiteral("UF")).setAsString(uf);
    }
    return true;
}

void TfrmPedidoG::cxButton1Click()
{
    if (m_status != TStatusBotoes::tNovaVenda && m_status != TStatusBotoes::tAlterar)
        return;
    db::Table& c = cab();
    if (!c.isActive() || !c.isEditing())
        return;
    // The keyboard goes back to the control it was on when the dialog opened, after OK and
    // Cancelar alike; from the button itself (clicked, or Space on it) and when that control is gone
    // or cannot take it, to the bar-code box, where the order goes on.
    QPointer<QWidget> anterior = QApplication::focusWidget();
    if (!anterior || anterior->window() != window() || !isAncestorOf(anterior))
        anterior = focusWidget();
    if (anterior == m_trocaCliente)
        anterior = m_codBarras;
    try {
        TFChecaCliente dialogo(c, Parametros().CODIGO_TRANSPORTADORA, this);
        // Lines were entered under the CFOP check of the customer's state: a customer whose
        // state the order's CFOP refuses is refused in the dialog, before anything is written.
        if (temItens())
            dialogo.RecusaCliente = [&c](const QString& codigo) { return MensagemCfopUFCliente(c, codigo); };
        // The customer columns as they were: a change whose city is not put right goes back.
        static const char* const colunasCliente[] = {
            "CODIGO", "TIPO", "NOME_FANTASIA_EMITDEST", "TIPO_PESSOA", "CONSUMIDOR_FINAL", "RAZAO_SOCIAL", "SITUACAO_DO_CLIENTE",
            "CIDADE", "UF", "CGC", "IE", "ENDERECO", "CEP", "BAIRRO", "TELEFONE", "CODIGO_DA_TRANSPORTADORA",
            "ENDERECO_DE_ENTREGA", "BAIRRO_DE_ENTREGA", "CEP_DE_ENTREGA", "CIDADE_DE_ENTREGA", "UF_DE_ENTREGA",
            "ENDERECO_DE_COBRANCA", "BAIRRO_DE_COBRANCA", "CEP_DE_COBRANCA", "CIDADE_DE_COBRANCA", "UF_DE_COBRANCA"};
        QVariantList antes;
        for (const char* nome : colunasCliente)
            antes << c.fieldByName(QString::fromLatin1(nome)).value();
        if (ui::ModalRunner::exec(dialogo) == QDialog::Accepted) {
            // The new customer's city is checked as for a new order (F1).
            if (!ChecaCidadeCliente(c)) {
                int i = 0;
                for (const char* nome : colunasCliente) {
                    db::Field& campo = c.fieldByName(QString::fromLatin1(nome));
                    const QVariant& valor = antes.at(i++);
                    // A carrier the order had none of is not looked up empty (its handler refuses that).
                    const bool semTransportadora = QLatin1String(nome) == QLatin1String("CODIGO_DA_TRANSPORTADORA")
                                                   && valor.toString().trimmed().isEmpty();
                    if (campo.value() != valor && !semTransportadora)
                        campo.setValue(valor);
                }
            }
            db::Field& codigo = c.fieldByName(QStringLiteral("CODIGO"));
            codigo.setValue(codigo.value());
        }
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    atualizaRotulos();
    repaint();
    devolveFoco(anterior);
}

void TfrmPedidoG::devolveFoco(QWidget* controle)
{
    const auto aceita = [this](QWidget* w) {
        return w != nullptr && isAncestorOf(w) && w->isVisible() && w->isEnabled();
    };
    QWidget* destino = aceita(controle) ? controle : aceita(m_codBarras) ? static_cast<QWidget*>(m_codBarras) : static_cast<QWidget*>(m_grade);
    if (isVisible() && !window()->isActiveWindow())
        window()->activateWindow();
    if (destino != nullptr)
        destino->setFocus(Qt::OtherFocusReason);
}

bool TfrmPedidoG::ChecaCfopUF()
{
    const QString mensagem = MensagemCfopUF(cab());
    if (mensagem.isEmpty())
        return true;
    kit::TMensagens::MSG_Erro(mensagem);
    return false;
}

void TfrmPedidoG::actExcluiItemExecute()
{
    ui::WaitCursor cursor;
    try {
        if (!m_acoes->action(QStringLiteral("actExcluiItem"))->isVisible())
            throw std::runtime_error(s("Não existem Venda em aberto !").toStdString());
        if (!temItens() || itens().fieldByName(QStringLiteral("ITEM_DO_PEDIDO")).asInteger() == 0)
            throw std::runtime_error(s("Não existem itens a ser cancelados !").toStdString());
        TFCancelarItem dialogo(itens(), cab().fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString(), this);
        dialogo.edtCodigoItem()->setText(itens().fieldByName(QStringLiteral("ITEM_DO_PEDIDO")).asString());
        if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted)
            return;
        itens().remove();
        AtualizaValorMercadoria();
        for (const char* coluna : {"TAXA_DE_DESCONTO", "VALOR_DO_DESCONTO", "VALOR_DESCONTO"})
            cab().fieldByName(QString::fromLatin1(coluna)).setAsFloat(0);
        SetStatusBotoes(m_status);
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    m_codBarras->setFocus();
}

// --- altering, ending, deleting -------------------------------------------------------------------

bool TfrmPedidoG::CanChangeAndPrint()
{
    const QString situacao = cab().fieldByName(QStringLiteral("SITUACAO_DO_PEDIDO")).asString();
    if (situacao != QLatin1String("CANCELADO") && situacao != QLatin1String("FATURADO"))
        return true;
    kit::TMensagens::MSG_Atencao(QStringLiteral("Pedido [") + situacao + QStringLiteral("] !"));
    return AutorizaSupervisor();
}

// The grid reads an order's lines as it scrolls; a line added goes to the end and becomes the
// grid's current row, which the grid can show only once every line before it is read. Reading
// them here, once, as the alteration starts, keeps that reading out of the first line typed
// (otherwise the first bar code of a long order waits for all of its lines).
void TfrmPedidoG::leTodasAsLinhas()
{
    db::DataSetModel* modelo = m_grade->model();
    if (modelo == nullptr)
        return;
    ui::WaitCursor cursor;
    while (modelo->canFetchMore(QModelIndex()))
        modelo->fetchMore(QModelIndex());
}

void TfrmPedidoG::actAlterarExecute()
{
    try {
        if (Sys().Sys_Cod_Cliente == QLatin1String("7322")
            && cab().fieldByName(QStringLiteral("SITUACAO_DO_PEDIDO")).asString() == QLatin1String("IMPORTADO") && !AutorizaSupervisor()) {
            kit::TMensagens::MSG_Erro(s("Impossível alterar venda! O pedido já foi importado pela empresa!\r\nSolicite permissão ao supervisor do sistema."));
            return;
        }
        if (!CanChangeAndPrint())
            return;
        // An alteration another program left unfinished goes back first, and the order is shown
        // as stored.
        RecuperaPedidosInterrompidosEAvisa();
        if (DM_Cupom()->LockRecordII(cab(), TTipoNaveg::tnEditar)) {
            // The order as stored, to put back when the alteration is abandoned (or the program
            // dies before F9 or F12).
            try {
                for (const char* nome : {"ibctbVEN_PedidoG", "ibctbVEN_PedidoV", "ibctbVEN_PedidoD"}) {
                    db::Table& t = DM_Cupom()->tabela(QString::fromLatin1(nome));
                    if (t.isActive())
                        t.refresh();
                }
                m_edicao = EdicaoPedido::inicia(m_numeroPedido, EdicaoPedido::Tipo::Alteracao);
            } catch (...) {
                cab().cancel();
                throw;
            }
            SetStatusBotoes(TStatusBotoes::tAlterar);
            habilitaEdicao(true);
            // The destination changes only while the order is open.
            if (m_destinacao)
                m_destinacao->setEditorReadOnly(cab().fieldByName(QStringLiteral("SITUACAO_DO_PEDIDO")).asString() != QLatin1String("ABERTO"));
            m_codBarras->setReadOnly(false);
            leTodasAsLinhas();
            m_codBarras->setFocus();
        } else {
            kit::TMensagens::MSG_Erro(s("Impossível alterar venda! O registro está sendo utilizado por outro usuário."));
        }
    } catch (const std::exception& e) {
        mostraErro(e);
    }
}

void TfrmPedidoG::actVoltarExecute()
{
    if (!kit::TMensagens::MSG_Conf_Geral(s("Finalizar Alterações ?")))
        return;
    try {
        if (!finalizaAlteracao())
            return;
        FechaPedido();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
}

void TfrmPedidoG::actExcluirExecute()
{
    // An invoiced or cancelled order needs the same release as altering it.
    if (Sys().Sys_Cod_Cliente == QLatin1String("7322")
        && cab().fieldByName(QStringLiteral("SITUACAO_DO_PEDIDO")).asString() == QLatin1String("IMPORTADO") && !AutorizaSupervisor())
        return;
    if (!CanChangeAndPrint())
        return;
    if (!kit::TMensagens::MSG_Conf_Geral(s("Excluir permanentemente o pedido ?")))
        return;
    try {
        const QString numero = m_numeroPedido;
        if (cab().isEditing())
            cab().cancel();
        if (!numero.isEmpty())
            ApagaPedido(numero);
        FechaPedido();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
}

void TfrmPedidoG::actAlteraPrecoExecute()
{
    if (cab().fieldByName(QStringLiteral("SITUACAO_DO_PEDIDO")).asString() != QLatin1String("ABERTO")) {
        kit::TMensagens::MSG_Erro(s("Mudança de Preços somente Pedido em ABERTO !"));
        return;
    }
    {
        TFAlteraPreco dialogo(cab(), this);
        if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted)
            return;
    }
    try {
        RecalculaPrecos(cab().fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString(), itens());
    } catch (const std::exception& e) {
        mostraErro(e);
    }
    AtualizaValorMercadoria();
}

void TfrmPedidoG::actEditarClienteExecute()
{
    if (!m_acoes->action(QStringLiteral("actEditarCliente"))->isVisible()) {
        return;
    }
    TDM_Cupom& dm = *DM_Cupom();
    db::Table& clientes = dm.ibctbDestinat();
    if (!clientes.isActive()) {
        clientes.open();
    }
    clientes.locate(QStringLiteral("CODIGO"), dm.ibctbVEN_PedidoC().fieldByName(QStringLiteral("CODIGO")).asString());
    MostraFormModal([] { return static_cast<QDialog*>(new kit::TFDados_Cliente); });
}

void TfrmPedidoG::actExportaNFEExecute()
{
    if (AbreExportaNFE) {
        AbreExportaNFE(this);
    } else {
        naoDisponivel(QStringLiteral("Exporta NFE"));
    }
}

void TfrmPedidoG::actVencimentosExecute()
{
    db::Table& parcelas = DM_Cupom()->ibctbVEN_PedidoV();
    if (!parcelas.isActive()) {
        parcelas.open();
    }
    MostraFormModal([] { return static_cast<QDialog*>(new kit::TfrmVencimentos); });
}

void TfrmPedidoG::actObsPedidoExecute()
{
    TfrmObsPedido dialogo(cab(), this);
    ui::ModalRunner::exec(dialogo);
}

void TfrmPedidoG::actImprimirExecute()
{
    if (!cab().isActive() || cab().isEmpty() || !CanChangeAndPrint())
        return;
    TDmReport* relatorio = DmReport();
    if (relatorio == nullptr) {
        naoDisponivel(s("Imprimir"));
        return;
    }
    const QString numero = cab().fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
    db::Query& grade = relatorio->ibcQryEST_TpGrade();
    auto limpa = [&] {
        relatorio->DelFRVariable(QStringLiteral("P_PEDIDO"));
        grade.close();
        cab().locate(QStringLiteral("NUMERO_DO_PEDIDO"), numero);
    };
    try {
        relatorio->SetFRVariable(QStringLiteral("P_PEDIDO"), TDmReport::QuotedToFR(numero), QStringLiteral("Parametros"));
        grade.close();
        grade.setParam(QStringLiteral("pNUMERO_DO_PEDIDO"), numero);
        grade.open();
        relatorio->ImprimirRomaneio();
    } catch (const std::exception& e) {
        limpa();
        mostraErro(e);
        return;
    }
    limpa();
}

void TfrmPedidoG::actTotalizarExecute()
{
    if (!m_acoes->action(QStringLiteral("actTotalizar"))->isVisible())
        return;
    // F7 pressed in an editor (the delivery date just typed): its text reaches the header first;
    // a text an editor refused (a date that does not exist) stops here, its message shown.
    if (!ui::updateRecord(this))
        return;
    db::Table& c = cab();
    if (!temItens()) {
        kit::TMensagens::MSG_Atencao(s("Não foram inseridos itens de Entrada ou de Saída !"));
        return;
    }
    if (c.fieldByName(QStringLiteral("DATA_DE_ENTREGA")).isNull()) {
        kit::TMensagens::MSG_Atencao(s("Informe a data de Entrega !"));
        // Selected, so that the date typed next fills the empty mask from its first place.
        ui::focaSelecionando(findChild<QWidget*>(QStringLiteral("cxDBDATA_DE_ENTREGA")));
        return;
    }
    if (c.fieldByName(QStringLiteral("CODIGO_DA_DESTINACAO")).asString().isEmpty()) {
        kit::TMensagens::MSG_Atencao(s("Informe a Destinação !"));
        if (QWidget* w = findChild<QWidget*>(QStringLiteral("cxDBCODIGO_DA_DESTINACAO")))
            w->setFocus();
        return;
    }
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    if (c.fieldByName(QStringLiteral("DATA_DE_EMISSAO")).asDate().toString(fmt) == c.fieldByName(QStringLiteral("DATA_DE_ENTREGA")).asDate().toString(fmt)
        && !kit::TMensagens::MSG_Conf_Geral(s("Data de Entrega igual a data de emissão\r\nConfirma totalizar ?")))
        return;
    try {
        ui::WaitCursor cursor;
        AtualizaValorMercadoria();
        if (!ChecaCfopUF())
            return;
    } catch (const std::exception& e) {
        mostraErro(e);
        return;
    }
    TFTotalizaCupom totais(m_tipoDestinacao, this);
    if (ui::ModalRunner::exec(totais) == QDialog::Accepted) {
        FechaPedido();
        return;
    }
    try {
        if (m_edicao)
            m_edicao->reabre();
    } catch (const std::exception& e) {
        mostraErro(e);
    }
}

// --- closing ----------------------------------------------------------------------------------------

bool TfrmPedidoG::finalizaAlteracao()
{
    if (!ui::updateRecord(this))
        return false;
    const auto recusa = GravaTotaisAlteracao(cab(), itens(), m_tipoDestinacao, Sys().Sys_Cod_Cliente,
                                             [](const QString& pergunta) { return kit::TMensagens::MSG_Conf_Geral(pergunta); });
    if (!recusa)
        return true;
    if (!recusa->mensagem.isEmpty())
        kit::TMensagens::MSG_Erro(recusa->mensagem);
    if (QWidget* w = recusa->foco.isEmpty() ? nullptr : findChild<QWidget*>(recusa->foco); w && w->isEnabled() && w->isVisible())
        w->setFocus();
    return false;
}

bool TfrmPedidoG::FormCloseQuery()
{
    try {
        if (m_status == TStatusBotoes::tAlterar) {
            if (kit::TMensagens::MSG_Conf_Geral(s("Finalizar Alterações ?"))) {
                if (!finalizaAlteracao())
                    return false;
                SetStatusBotoes(TStatusBotoes::tPedidoLocalizado);
                return true;
            }
            if (!kit::TMensagens::MSG_Conf_Geral(s("Deseja realmente fechar a venda sem finalizá-la?")))
                return false;
            // The altered order is kept as it was before F8: the header's pending edit goes, and
            // the lines, instalments and lots stored during the alteration are put back.
            if (cab().isEditing())
                cab().cancel();
            if (m_edicao)
                m_edicao->desfaz();
            FechaPedido();
            return true;
        }
        if (m_status == TStatusBotoes::tNovaVenda && !m_numeroPedido.isEmpty()) {
            if (!kit::TMensagens::MSG_Conf_Geral(s("Deseja realmente fechar a venda sem finalizá-la?")))
                return false;
            const QString numero = m_numeroPedido;
            if (cab().isEditing())
                cab().cancel();
            ApagaPedido(numero);
            FechaPedido();
        }
    } catch (const std::exception& e) {
        mostraErro(e);
        return false;
    }
    return true;
}

void TfrmPedidoG::closeEvent(QCloseEvent* event)
{
    if (!m_fechado && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_fechado = true;
    largaEdicao();
    fechaTabelas();
    event->accept();
}

} // namespace quintor
