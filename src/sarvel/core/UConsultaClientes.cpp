/*
 * Shows the credit position of one client and lets the clerk pick which. The constructor loads a
 * box of clients and suppliers, builds six in-memory tables, and lays out pages for the client's
 * data, the position summary, open orders, cheques and titles. The box, the F1 search and Enter
 * all put a code into edCodigo before act_IrExecute queries ConsultaPosicaoCredito on N_CADASTRO.
 * The result is kept in m_posicao, and mostra() copies it into the labels and refills the tables.
 * Modal wraps the widget in a dialog that the widget's fechou signal rejects.
 */
#include "sarvel/core/UConsultaClientes.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitCursor.h"
#include "sarvel/core/UPesquisaCliente.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>

#include <tuple>
#include <QKeyEvent>
#include <QShortcut>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace sarvel {
namespace {

// Backs the two title grids. mostra() appends each row positionally as vencimento, ndd, emissao,
// tipoDocumento, numeroDocumento, tipoPagamento, descricao, valorDocumento, saldo, so a field
// added or moved here needs the same change in that appendRecord.
std::unique_ptr<db::MemTable> tabelaTitulos()
{
    auto t = std::make_unique<db::MemTable>();
    t->addField(u"Data de Vencimento"_s, db::FieldType::Date);
    t->addField(u"ndd"_s, db::FieldType::Integer);
    t->addField(u"Data de Emissao"_s, db::FieldType::Date);
    t->addField(u"Tipo do Documento"_s, db::FieldType::String, 4);
    t->addField(u"Numero do Documento"_s, db::FieldType::String, 10);
    t->addField(u"Tipo do Pagamento"_s, db::FieldType::String, 2);
    t->addField(u"Descricao do Lancamento"_s, db::FieldType::String, 30);
    t->addField(u"Valor do Documento"_s, db::FieldType::Currency);
    t->addField(u"Valor"_s, db::FieldType::Currency);
    t->createDataSet();
    return t;
}

// Backs the three cheque grids. mostra() appends rows positionally as vencimento, banco, numero,
// titular, valor, situacao, so this field order must match.
std::unique_ptr<db::MemTable> tabelaCheques()
{
    auto t = std::make_unique<db::MemTable>();
    t->addField(u"Data_Vencimento"_s, db::FieldType::Date);
    t->addField(u"Codigo_Banco"_s, db::FieldType::String, 4);
    t->addField(u"Numero_Cheque"_s, db::FieldType::String, 10);
    t->addField(u"Titular_Cheque"_s, db::FieldType::String, 40);
    t->addField(u"Valor"_s, db::FieldType::Currency);
    t->addField(u"Situacao"_s, db::FieldType::String, 12);
    t->createDataSet();
    return t;
}

// Columns are addressed by field name, so these names must equal the ones tabelaCheques declares.
void legendasCheques(ui::DBGrid* g)
{
    for (const auto& [campo, titulo, largura] :
         {std::tuple{u"Data_Vencimento"_s, u"Dt.Vencto"_s, 90}, std::tuple{u"Codigo_Banco"_s, u"Banco"_s, 60},
          std::tuple{u"Numero_Cheque"_s, u"Nº Cheque"_s, 90}, std::tuple{u"Titular_Cheque"_s, u"Titular"_s, 300},
          std::tuple{u"Valor"_s, u"Valor"_s, 100}, std::tuple{u"Situacao"_s, u"Situação"_s, 110}}) {
        g->setColumnCaption(campo, titulo);
        g->setColumnWidth(campo, largura);
    }
}

// The grid only points at `t`, so `t` must outlive it or be detached first, as the destructor
// does.
ui::DBGrid* grade(QWidget* pai, db::MemTable& t)
{
    auto* g = new ui::DBGrid(pai);
    g->setDataSet(&t);
    g->setEditable(false);
    return g;
}

// Only the description and document value columns get explicit widths. "Valor" is shown as the
// balance (Saldo).
void legendasTitulos(ui::DBGrid* g)
{
    g->setColumnCaption(u"Data de Vencimento"_s, u"Dt.Vencto"_s);
    g->setColumnCaption(u"ndd"_s, u"NDD"_s);
    g->setColumnCaption(u"Data de Emissao"_s, u"Dt.Emissão"_s);
    g->setColumnCaption(u"Tipo do Documento"_s, u"Tp.Docto"_s);
    g->setColumnCaption(u"Numero do Documento"_s, u"Num.Docto"_s);
    g->setColumnCaption(u"Tipo do Pagamento"_s, u"Tp.Pagto"_s);
    g->setColumnCaption(u"Descricao do Lancamento"_s, u"Tp.Carteira"_s);
    g->setColumnCaption(u"Valor do Documento"_s, u"Valor do Documento"_s);
    g->setColumnCaption(u"Valor"_s, u"Saldo"_s);
    g->setColumnWidth(u"Descricao do Lancamento"_s, 170);
    g->setColumnWidth(u"Valor do Documento"_s, 130);
}

} // namespace

// Builds everything, then calls mostra() so every label and grid starts from m_posicao as it
// stands before any query.
TfrmConsultaClientes::TfrmConsultaClientes(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"frmConsultaClientes"_s);
    setWindowTitle(u"Consulta Crédito"_s);
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(u"Cliente"_s, this));
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(u"cbCliente"_s);
    cbCliente->setMinimumWidth(220);
    // The box keeps its width whatever the longest name; the list opens as wide as it needs.
    cbCliente->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbCliente->setMinimumContentsLength(22);
    cbCliente->view()->setMinimumWidth(420);
    cbCliente->setMaxVisibleItems(20);
    barra->addWidget(cbCliente, 1);
    // If the list query fails, the box stays empty but the window still works: a typed code is
    // queried all the same.
    try {
        // Clients and suppliers with a name, by name.
        db::Query lista(DM_Cupom->conexao(u"N_CADASTRO"_s),
                        u"select Destinat.\"Codigo\", Destinat.\"Razao Social\" from \":N_CADASTRO:Destinat\" Destinat "
                        "where (Destinat.\"Tipo\" = 'C' or Destinat.\"Tipo\" = 'F') and Destinat.\"Razao Social\" <> '' "
                        "order by Destinat.\"Razao Social\""_s);
        lista.open();
        for (; !lista.eof(); lista.next()) {
            const QString codigo = lista.field(0).asString();
            // The item text is "name  (code)" and the item data is the bare code; the activated
            // handler, eventFilter and SelecionaNaLista (findData) all rely on that data.
            cbCliente->addItem(lista.field(1).asString() + u"  ("_s + codigo + u')', codigo);
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(u"Não foi possível carregar a lista de clientes: confira a conexão com o banco de "
                                  u"dados e abra a consulta de novo.\n"_s
                                  + QString::fromUtf8(e.what()));
    }
    // Nothing is preselected. Choosing an item only copies its code; the query needs Enter on the
    // box (eventFilter) or F2.
    cbCliente->setCurrentIndex(-1);
    connect(cbCliente, &QComboBox::activated, this, [this](int i) { edCodigo->setText(cbCliente->itemData(i).toString()); });
    cbCliente->installEventFilter(this);
    barra->addWidget(new QLabel(u"Código (F1)"_s, this));
    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(u"edCodigo"_s);
    // Codes have at most four characters.
    edCodigo->setMaxLength(4);
    edCodigo->setFixedWidth(70);
    barra->addWidget(edCodigo);
    barra->addWidget(new QLabel(u"Nome"_s, this));
    lbNome = new QLabel(this);
    lbNome->setObjectName(u"lbNome"_s);
    lbNome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barra->addWidget(lbNome, 1);
    acoes = new ui::ActionList(this);
    // Keys and buttons trigger the same QAction, so a click and a key run the same handler.
    QAction* ir = acoes->add(u"act_Ir"_s, u"Ir (F2)"_s, QString(), QKeySequence(Qt::Key_F2), [this] { act_IrExecute(); });
    acoes->add(u"act_Pesquisar"_s, u"Pesquisar (F1)"_s, QString(), QKeySequence(Qt::Key_F1),
               [this] { act_PesquisarExecute(); });
    QAction* fechar = acoes->add(u"act_Fechar"_s, u"Fechar (Alt+F4)"_s, QString(), QKeySequence(Qt::ALT | Qt::Key_F4),
                                 [this] { close(); });
    auto* btIr = new QPushButton(ir->text(), this);
    // The buttons take no focus, so clicking them leaves focus where it was; act_PesquisarExecute
    // decides its behaviour from cbCliente->hasFocus().
    btIr->setFocusPolicy(Qt::NoFocus);
    connect(btIr, &QPushButton::clicked, ir, &QAction::trigger);
    auto* btFechar = new QPushButton(fechar->text(), this);
    btFechar->setFocusPolicy(Qt::NoFocus);
    connect(btFechar, &QPushButton::clicked, fechar, &QAction::trigger);
    barra->addWidget(btIr);
    barra->addWidget(btFechar);
    layout->addLayout(barra);
    connect(edCodigo, &QLineEdit::returnPressed, this, [this] { act_IrExecute(); });

    // Field order matches mostra()'s appendRecord of {entrega, emissao, numero, condPagto, valor}.
    m_pedidos = std::make_unique<db::MemTable>();
    m_pedidos->addField(u"Data de Entrega"_s, db::FieldType::Date);
    m_pedidos->addField(u"Data de Emissao"_s, db::FieldType::Date);
    m_pedidos->addField(u"Numero do Pedido"_s, db::FieldType::String, 6);
    m_pedidos->addField(u"Descricao CondPagto"_s, db::FieldType::String, 20);
    m_pedidos->addField(u"Preco Total"_s, db::FieldType::Currency);
    m_pedidos->createDataSet();
    m_vencidos = tabelaTitulos();
    m_aVencer = tabelaTitulos();
    m_aCompensar = tabelaCheques();
    m_semFundo = tabelaCheques();
    m_compensados = tabelaCheques();

    paginas = new QTabWidget(this);
    paginas->setObjectName(u"paginas"_s);
    // One read-only, selectable label per column of the client row. m_dados pairs each column name
    // with its label; mostra() fills the label from p.cliente by that name, and dado() reads it
    // back.
    auto dadoEm = [this](QWidget* pagina, QFormLayout* f, const QString& coluna, const QString& rotulo) {
        auto* lb = new QLabel(pagina);
        lb->setObjectName(u"lbDado_"_s + coluna);
        lb->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lb->setTextInteractionFlags(Qt::TextSelectableByMouse);
        f->addRow(rotulo, lb);
        m_dados << qMakePair(coluna, lb);
    };
    auto* cliente = new QWidget;
    auto* hCliente = new QHBoxLayout(cliente);
    auto* fc1 = new QFormLayout;
    auto* fc2 = new QFormLayout;
    hCliente->addLayout(fc1, 1);
    hCliente->addLayout(fc2, 1);
    for (const auto& [coluna, rotulo] : QList<QPair<QString, QString>>{
             {u"Codigo"_s, u"Código"_s}, {u"Razao Social"_s, u"Razão Social"_s},
             {u"Nome Fantasia EmitDest"_s, u"Nome Fantasia"_s}, {u"Tipo Pessoa"_s, u"Tipo Pessoa"_s},
             {u"CGC"_s, u"CPF/CNPJ"_s}, {u"IE"_s, u"Inscrição Estadual"_s}, {u"Endereco"_s, u"Endereço"_s},
             {u"Bairro"_s, u"Bairro"_s}, {u"CEP"_s, u"CEP"_s}}) {
        dadoEm(cliente, fc1, coluna, rotulo);
    }
    for (const auto& [coluna, rotulo] : QList<QPair<QString, QString>>{
             {u"Cidade"_s, u"Cidade"_s}, {u"UF"_s, u"UF"_s}, {u"Telefone"_s, u"Telefone"_s},
             {u"Celular"_s, u"Celular"_s}, {u"Fax"_s, u"Fax"_s}, {u"Contato"_s, u"Contato"_s},
             {u"Endereco_Eletronico"_s, u"E-mail"_s}, {u"Nome Fantasia Represent"_s, u"Representante"_s},
             {u"Inativo"_s, u"Inativo"_s}}) {
        dadoEm(cliente, fc2, coluna, rotulo);
    }
    paginas->addTab(cliente, u"Cliente"_s);

    auto* posicao = new QWidget;
    auto* hPosicao = new QHBoxLayout(posicao);
    auto* formHistorico = new QFormLayout;
    hPosicao->addLayout(formHistorico, 1);
    // In mostra(), columns starting with "Valor" and "Maior Fatura" are shown as money; date-typed
    // values are shown as dd/MM/yyyy.
    for (const auto& [coluna, rotulo] : QList<QPair<QString, QString>>{
             {u"Data da Primeira Compra"_s, u"Primeira Compra"_s}, {u"Valor da Primeira Compra"_s, u"Valor"_s},
             {u"Data da Ultima Compra"_s, u"Última Compra"_s}, {u"Valor da Ultima Compra"_s, u"Valor"_s},
             {u"Data da Maior Fatura"_s, u"Maior Compra"_s}, {u"Maior Fatura"_s, u"Valor"_s},
             {u"Data_Cadastro"_s, u"Data do Cadastro"_s}, {u"Situacao do Cliente"_s, u"Situação"_s},
             {u"Maior Atraso"_s, u"Maior Atraso (dias)"_s}, {u"Data do Maior Atraso"_s, u"Data do Maior Atraso"_s},
             {u"Valor do Maior Atraso"_s, u"Valor do Maior Atraso"_s}, {u"Numero de Atrasos"_s, u"Número de Atrasos"_s}}) {
        dadoEm(posicao, formHistorico, coluna, rotulo);
    }
    auto* formPosicao = new QFormLayout;
    hPosicao->addLayout(formPosicao, 1);
    // The keys name the summary labels. mostra() maps the same keys to PosicaoCredito's totals,
    // and resumo() reads them back, so a key changed here must change in both places.
    const QList<QPair<QString, QString>> linhas = {
        {u"pedidos"_s, u"+ Pedidos em Aberto ......"_s},        {u"aVencer"_s, u"+ Títulos a vencer .........."_s},
        {u"vencidos"_s, u"+ Títulos Vencidos .........."_s},     {u"descontar"_s, u"+ Cheques a Descontar ..."_s},
        {u"compensar"_s, u"+ Cheques a Compensar ..."_s},        {u"total"_s, u"= Total ........................"_s},
        {u"limite"_s, u"- Limite de Crédito ..........."_s},     {u"disponibilidade"_s, u"= Disponibilidade ............"_s},
    };
    for (const auto& [nome, texto] : linhas) {
        auto* valor = new QLabel(posicao);
        valor->setObjectName(u"lb_"_s + nome);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        formPosicao->addRow(texto, valor);
        m_resumo << qMakePair(nome, valor);
    }
    lbObservacao = new QLabel(posicao);
    lbObservacao->setWordWrap(true);
    formPosicao->addRow(u"Observação"_s, lbObservacao);
    paginas->addTab(posicao, u"Posição do Cliente"_s);

    auto* gPedidos = grade(paginas, *m_pedidos);
    // The footer sums the open value of all orders shown.
    gPedidos->setFooterSummary(u"Preco Total"_s, ui::DBGrid::Summary::Sum);
    for (const auto& [campo, titulo, largura] :
         {std::tuple{u"Data de Entrega"_s, u"Dt.Entrega"_s, 90}, std::tuple{u"Data de Emissao"_s, u"Dt.Emissão"_s, 90},
          std::tuple{u"Numero do Pedido"_s, u"Pedido"_s, 70}, std::tuple{u"Descricao CondPagto"_s, u"Cond. Pagamento"_s, 220},
          std::tuple{u"Preco Total"_s, u"Valor em Aberto"_s, 120}}) {
        gPedidos->setColumnCaption(campo, titulo);
        gPedidos->setColumnWidth(campo, largura);
    }
    paginas->addTab(gPedidos, u"Pedidos em Aberto"_s);
    auto* cheques = new QTabWidget;
    // The three cheque tables share one inner tab widget, which is a single page of `paginas`.
    for (const auto& [tabela, nome] : {std::pair{m_aCompensar.get(), u"A Compensar"_s},
                                       std::pair{m_semFundo.get(), u"Sem Fundo"_s},
                                       std::pair{m_compensados.get(), u"Compensados"_s}}) {
        ui::DBGrid* g = grade(cheques, *tabela);
        legendasCheques(g);
        cheques->addTab(g, nome);
    }
    paginas->addTab(cheques, u"Cheques a Descontar/Compensar"_s);
    auto* gVencidos = grade(paginas, *m_vencidos);
    legendasTitulos(gVencidos);
    paginas->addTab(gVencidos, u"Títulos Vencidos"_s);
    auto* gAVencer = grade(paginas, *m_aVencer);
    legendasTitulos(gAVencer);
    paginas->addTab(gAVencer, u"Títulos a Vencer"_s);
    layout->addWidget(paginas, 1);
    // The pages by keyboard from anywhere in the window.
    for (const auto& [tecla, passo] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* atalho = new QShortcut(tecla, this);
        // Active while focus is anywhere inside this widget, including when it sits inside Modal's
        // dialog.
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atalho, &QShortcut::activated, this, [this, passo] {
            // Adding count before the modulo keeps the index non-negative. With six pages, going
            // back from page 0 gives (0 - 1 + 6) % 6 = 5, the last page.
            paginas->setCurrentIndex((paginas->currentIndex() + passo + paginas->count()) % paginas->count());
        });
    }
    // Modal sizes its dialog from this size.
    resize(940, 520);
    // The code is what the clerk types first.
    edCodigo->setFocus();
    mostra();
}

// The tables are members, destroyed before QWidget's destructor deletes the child grids, so each
// grid is detached here and never refers to a destroyed table.
TfrmConsultaClientes::~TfrmConsultaClientes()
{
    for (ui::DBGrid* g : findChildren<ui::DBGrid*>()) {
        g->setDataSet(nullptr);
    }
}

// Looks up a summary label's text by key. An unknown key gives an empty string.
QString TfrmConsultaClientes::resumo(const QString& nome) const
{
    for (const auto& [n, lb] : m_resumo) {
        if (n == nome) {
            return lb->text();
        }
    }
    return {};
}

// Same lookup for a client-data label by column name; an unknown column gives an empty string.
QString TfrmConsultaClientes::dado(const QString& coluna) const
{
    for (const auto& [c, lb] : m_dados) {
        if (c == coluna) {
            return lb->text();
        }
    }
    return {};
}

// findData gives -1 for a code not in the list, which clears the box's selection.
void TfrmConsultaClientes::SelecionaNaLista(const QString& codigo)
{
    cbCliente->setCurrentIndex(cbCliente->findData(codigo));
}

// The event is consumed only when an item is selected, so Enter with nothing chosen, and every
// other key, reaches the box as usual.
bool TfrmConsultaClientes::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a client of the box queries it (F1 and F2 are the window's keys).
    if (watched == cbCliente && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && cbCliente->currentIndex() >= 0) {
            edCodigo->setText(cbCliente->currentData().toString());
            act_IrExecute();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The code is trimmed before the query. On failure the position is reset and shown before the
// message, so the previous client's figures never stay on screen.
void TfrmConsultaClientes::act_IrExecute()
{
    ui::WaitCursor ampulheta;
    const QString codigo = edCodigo->text().trimmed();
    try {
        m_posicao = ConsultaPosicaoCredito(DM_Cupom->conexao(u"N_CADASTRO"_s), codigo, os::Clock::now());
    } catch (const std::exception& e) {
        m_posicao = PosicaoCredito();
        mostra();
        kit::TMensagens::MSG_Erro(u"Não foi possível consultar o crédito do cliente: confira a conexão com o banco "
                                  u"de dados e tente de novo.\n"_s
                                  + QString::fromUtf8(e.what()));
        return;
    }
    mostra();
    // Checked after mostra(), so the not-found notice appears over the already-cleared result.
    if (!m_posicao.encontrado) {
        kit::TMensagens::MSG_Atencao(u"Cliente não localizado"_s);
    }
}

// Focus is read before the search dialog opens, because the modal dialog takes it.
void TfrmConsultaClientes::act_PesquisarExecute()
{
    // From the box the chosen client is only selected in it; elsewhere it is queried at once.
    const bool naLista = cbCliente->hasFocus();
    QVariant valor;
    // The search window is created by the factory and a chosen code comes back in `valor`. Only an
    // accepted dialog changes anything.
    if (PesquisaModal([this] { return static_cast<QDialog*>(new TfrmPesquisaCliente(this)); }, valor)
        == QDialog::Accepted) {
        // From the box, the code is only copied and selected; the clerk still confirms with Enter
        // or F2.
        if (naLista) {
            SelecionaNaLista(valor.toString());
            edCodigo->setText(valor.toString());
            return;
        }
        edCodigo->setText(valor.toString());
        SelecionaNaLista(valor.toString());
        act_IrExecute();
    }
}

// Repaints the whole window from m_posicao. A null or invalid value shows empty, dates show
// dd/MM/yyyy, money columns show #,##0.00, and anything else shows as text.
void TfrmConsultaClientes::mostra()
{
    const PosicaoCredito& p = m_posicao;
    lbNome->setText(p.razaoSocial);
    for (auto& [coluna, lb] : m_dados) {
        const QVariant v = p.cliente.value(coluna);
        QString texto;
        if (v.isNull() || !v.isValid()) {
            texto.clear();
        } else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
            texto = v.toDate().toString(u"dd/MM/yyyy"_s);
        } else if (coluna.startsWith(u"Valor"_s) || coluna == u"Maior Fatura"_s) {
            texto = text::formatFloat(u"#,##0.00"_s, v.toDouble());
        } else {
            texto = v.toString();
        }
        lb->setText(texto);
    }
    // Observacoes is not in m_dados, so it gets its own word-wrapping label on the position page.
    lbObservacao->setText(p.cliente.value(u"Observacoes"_s).toString());
    const QList<QPair<QString, double>> valores = {
        {u"pedidos"_s, p.pedidosEmAberto},     {u"aVencer"_s, p.titulosAVencer},
        {u"vencidos"_s, p.titulosVencidos},    {u"descontar"_s, p.chequesADescontar},
        {u"compensar"_s, p.chequesACompensar}, {u"total"_s, p.totalizar},
        {u"limite"_s, p.limiteCredito},        {u"disponibilidade"_s, p.disponibilidade},
    };
    // Each total is written to the label with the same key. A key missing from m_resumo is
    // silently skipped.
    for (const auto& [nome, valor] : valores) {
        for (auto& [n, lb] : m_resumo) {
            if (n == nome) {
                lb->setText(text::formatFloat(u"#,##0.00"_s, valor));
            }
        }
    }
    // Each table is emptied before it is refilled, so a second query replaces the previous
    // client's rows instead of adding to them.
    m_pedidos->emptyDataSet();
    for (const PedidoCredito& pe : p.pedidos) {
        m_pedidos->appendRecord({pe.entrega, pe.emissao, pe.numero, pe.condPagto, pe.valor});
    }
    // Both title tables share one fill loop; the pointer picks the matching list in the position.
    for (auto [tabela, lista] : {qMakePair(m_vencidos.get(), &p.vencidos), qMakePair(m_aVencer.get(), &p.aVencer)}) {
        tabela->emptyDataSet();
        for (const TituloCredito& t : *lista) {
            tabela->appendRecord({t.vencimento, t.ndd, t.emissao, t.tipoDocumento, t.numeroDocumento, t.tipoPagamento,
                                  t.descricao, t.valorDocumento, t.saldo});
        }
    }
    // The three cheque tables are refilled the same way from their lists.
    for (auto [tabela, lista] : {qMakePair(m_aCompensar.get(), &p.aCompensar), qMakePair(m_semFundo.get(), &p.semFundo),
                                 qMakePair(m_compensados.get(), &p.compensados)}) {
        tabela->emptyDataSet();
        for (const ChequeCredito& c : *lista) {
            tabela->appendRecord({c.vencimento, c.banco, c.numero, c.titular, c.valor, c.situacao});
        }
    }
}

// Modal connects fechou to the dialog's reject, so closing the widget (the Alt+F4 action calls
// close()) also ends the modal dialog.
void TfrmConsultaClientes::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit fechou();
}

// Embeds a fresh widget in a stack dialog without margins and queries `codigo` before exec. The
// dialog therefore opens on that client, and a code that is not found shows its notice before the
// dialog appears. The widget is the dialog's child and goes with it.
void TfrmConsultaClientes::Modal(const QString& codigo, QWidget* parent)
{
    QDialog dialogo(parent);
    dialogo.setObjectName(u"frmConsultaClientesModal"_s);
    dialogo.setWindowTitle(u"Consulta Crédito"_s);
    auto* layout = new QVBoxLayout(&dialogo);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new TfrmConsultaClientes(&dialogo);
    layout->addWidget(form);
    connect(form, &TfrmConsultaClientes::fechou, &dialogo, &QDialog::reject);
    form->edCodigo->setText(codigo);
    form->SelecionaNaLista(codigo);
    form->edCodigo->setFocus();
    form->act_IrExecute();
    // Takes the widget's 940 x 520 from the constructor, since the dialog has no size of its own.
    dialogo.resize(form->size());
    ui::ModalRunner::exec(dialogo);
}

} // namespace sarvel
