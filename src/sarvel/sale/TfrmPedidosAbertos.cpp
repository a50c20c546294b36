/*
 * Lists a client's open orders in one grid and, through a master-detail link, the pending lines of
 * the focused order in a second grid. Both grids read in-memory tables owned by the dialog. The
 * constructor defines their fields; Seleciona fills them from two queries and only then attaches
 * the grids and sets captions, widths and footer totals. setCodigo must come before Seleciona
 * because its code filters the orders query. OK or Enter sets Pedido_Selecionado (Enter also
 * Item_Selecionado) for the caller to read after the dialog closes.
 */
#include "sarvel/sale/TfrmPedidosAbertos.h"

#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"

#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

// The two tables are owned through unique_ptr; the grids only point at them.
TfrmPedidosAbertos::TfrmPedidosAbertos(QWidget* parent)
    : QDialog(parent), m_pedidos(std::make_unique<db::MemTable>(u"cdsPedidosAbertos"_s)),
      m_itens(std::make_unique<db::MemTable>(u"cdsItensPedido"_s))
{
    setObjectName(u"frmPedidosAbertos"_s);
    setWindowTitle(u"Pedidos Abertos"_s);
    // Field order matters: Seleciona copies query column i into field i + 1, so fields 1 to 6 must
    // follow the orders SELECT, with Sequencia at 0.
    m_pedidos->addField(u"Sequencia"_s, db::FieldType::String, 4);
    m_pedidos->addField(u"CodigoDaEmpresa"_s, db::FieldType::String, 4);
    m_pedidos->addField(u"NumeroDoPedido"_s, db::FieldType::String, 6);
    m_pedidos->addField(u"DataDeEmissao"_s, db::FieldType::Date);
    m_pedidos->addField(u"DataDeEntrega"_s, db::FieldType::Date);
    m_pedidos->addField(u"SituacaoDoPedido"_s, db::FieldType::String, 10);
    m_pedidos->addField(u"DescricaoDaDestinacao"_s, db::FieldType::String, 20);
    // The detail keeps the database's spaced names; Numero do Pedido is the key matched to the
    // master's NumeroDoPedido by setMasterSource.
    m_itens->addField(u"Numero do Pedido"_s, db::FieldType::String, 20);
    m_itens->addField(u"Item do Pedido"_s, db::FieldType::Integer);
    m_itens->addField(u"Codigo do Item"_s, db::FieldType::String, 10);
    m_itens->addField(u"Descricao do Item"_s, db::FieldType::String, 100);
    m_itens->addField(u"Quantidade"_s, db::FieldType::Float);
    // Holds Quantidade minus Quantidade Faturada, computed in Seleciona rather than read from a
    // column.
    m_itens->addField(u"Quantidade Pendente"_s, db::FieldType::Float);

    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(u"edtCliente"_s);
    // Only setCodigo and setNome fill these two fields; the user cannot edit the client here.
    edtCliente->setReadOnly(true);
    edtNome = new QLineEdit(this);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setReadOnly(true);
    m_gradePedidos = new ui::DBGrid(this);
    m_gradePedidos->setObjectName(u"cxGrid1"_s);
    m_gradeItens = new ui::DBGrid(this);
    m_gradeItens->setObjectName(u"cxGrid1Itens"_s);
    auto* ok = new QPushButton(u"&OK"_s, this);
    ok->setObjectName(u"cxButton1"_s);
    auto* cancela = new QPushButton(u"&Cancelar"_s, this);
    cancela->setObjectName(u"cxBtnCancela"_s);
    connect(ok, &QPushButton::clicked, this, [this] { cxOKClick(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    auto* campos = new QFormLayout;
    campos->addRow(u"Cliente"_s, edtCliente);
    campos->addRow(u"Nome"_s, edtNome);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addWidget(m_gradePedidos, 1);
    raiz->addWidget(m_gradeItens, 1);
    raiz->addLayout(botoes);
    resize(820, 480);
}

TfrmPedidosAbertos::~TfrmPedidosAbertos()
{
    // The grids are Qt children and are deleted by QDialog's destructor, after the unique_ptr
    // members have freed the tables, so they are detached first and never point at a freed table.
    m_gradeItens->setDataSet(nullptr);
    m_gradePedidos->setDataSet(nullptr);
    m_itens->close();
    m_pedidos->close();
}

void TfrmPedidosAbertos::setCodigo(const QString& codigo)
{
    // Stores the value Seleciona binds to :pCodigo, so it must be set before loading.
    FCodigo = codigo;
    edtCliente->setText(codigo);
}

void TfrmPedidosAbertos::setNome(const QString& nome)
{
    FNome = nome;
    edtNome->setText(nome);
}

bool TfrmPedidosAbertos::Seleciona()
{
    // Detaching first keeps the grids off both tables while createDataSet rebuilds them.
    m_gradeItens->setDataSet(nullptr);
    m_gradePedidos->setDataSet(nullptr);
    m_pedidos->createDataSet();
    {
        // The TDados object and its query live only in this block and are destroyed at its end,
        // before the lines query is built.
        TDados dados(TPathDirBDE::N_VENDAS,
                     u"Select PedidoC.\"Codigo da Empresa\", PedidoC.\"Numero do Pedido\", PedidoC.\"Data de Emissao\", "
                     u"PedidoC.\"Data de Entrega\", PedidoC.\"Situacao do Pedido\", PedidoC.\"Descricao da Destinacao\" "
                     u"from \":N_VENDAS:PedidoC\" PedidoC where (PedidoC.\"Situacao do Pedido\" = :pSituacao) and "
                     u"(PedidoC.\"Descricao da Destinacao\" = :pDestinacao) and (PedidoC.\"Codigo\" = :pCodigo) "
                     u"Order by PedidoC.\"Codigo da Empresa\", PedidoC.\"Numero do Pedido\""_s,
                     {{u"pSituacao"_s, u"ABERTO"_s}, {u"pDestinacao"_s, u"SIMPLES REMESSA ENTR"_s}, {u"pCodigo"_s, FCodigo}});
        db::Query& q = dados.Qry();
        q.open();
        // No open order for this client: returns false, with the orders table created but empty,
        // the lines table untouched and both grids detached.
        if (q.isEmpty()) {
            return false;
        }
        int n = 0;
        for (q.first(); !q.eof(); q.next()) {
            m_pedidos->append();
            // Numbers the rows in query order, zero-padded to four digits, so the seventh order
            // gets 0007.
            m_pedidos->fieldByName(u"Sequencia"_s).setAsString(QString::number(++n).rightJustified(4, u'0'));
            // Copies query columns 0 to 5 into fields 1 to 6 by position.
            for (int i = 0; i < 6; ++i) {
                m_pedidos->field(i + 1).setValue(q.field(i).value());
            }
            m_pedidos->post();
        }
    }
    m_itens->createDataSet();
    bool temLinhas = false;
    {
        // The lines query has no WHERE clause, so every order line is read and then filtered row
        // by row below.
        TDados dados(TPathDirBDE::N_VENDAS,
                     u"Select PedidoI.\"Numero do Pedido\", PedidoI.\"Item do Pedido\", PedidoI.\"Codigo do Item\", "
                     u"PedidoI.\"Descricao do Item\", PedidoI.\"Quantidade\", PedidoI.\"Quantidade Faturada\" "
                     u"from \":N_VENDAS:PedidoI\" PedidoI Order by PedidoI.\"Numero do Pedido\""_s);
        db::Query& q = dados.Qry();
        q.open();
        // Set before any filtering, so true here does not mean m_itens receives a row.
        temLinhas = !q.isEmpty();
        for (q.first(); !q.eof(); q.next()) {
            const QString pedido = q.field(0).asString();
            const double quantidade = q.field(4).asFloat();
            const double faturada = q.field(5).asFloat();
            // Keeps a line only when its order was loaded above and something is still
            // undelivered: quantity 10 with 4 billed is kept with 6 pending, while 10 with 10 is
            // skipped.
            if (!m_pedidos->locate(u"NumeroDoPedido"_s, pedido) || !(faturada < quantidade)) {
                continue;
            }
            m_itens->append();
            m_itens->fieldByName(u"Numero do Pedido"_s).setAsString(pedido);
            m_itens->fieldByName(u"Item do Pedido"_s).setAsInteger(q.field(1).asInteger());
            m_itens->fieldByName(u"Codigo do Item"_s).setAsString(q.field(2).asString());
            m_itens->fieldByName(u"Descricao do Item"_s).setAsString(q.field(3).asString());
            m_itens->fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
            m_itens->fieldByName(u"Quantidade Pendente"_s).setAsFloat(quantidade - faturada);
            m_itens->post();
        }
    }
    // Moves the orders table to its first record before linking, so the detail grid starts on the
    // first order's lines.
    m_pedidos->first();
    // After this link, m_itens shows only the lines whose Numero do Pedido equals the current
    // order's NumeroDoPedido.
    m_itens->setMasterSource(m_pedidos.get(), u"NumeroDoPedido"_s, u"Numero do Pedido"_s);
    m_gradePedidos->setDataSet(m_pedidos.get());
    m_gradeItens->setDataSet(m_itens.get());
    const std::pair<const char*, const char*> titulos[] = {
        {"CodigoDaEmpresa", "Empresa"}, {"NumeroDoPedido", "Pedido"},   {"DataDeEmissao", "Emissão"},
        {"DataDeEntrega", "Entrega"},   {"SituacaoDoPedido", "Situação"}, {"DescricaoDaDestinacao", "Destinação"}};
    for (const auto& [campo, titulo] : titulos) {
        // Field names are plain ASCII and titles carry accents, hence fromLatin1 for the names and
        // fromUtf8 for the titles.
        m_gradePedidos->setColumnCaption(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    }
    m_gradeItens->setColumnCaption(u"Item do Pedido"_s, u"Sequencia"_s);
    m_gradeItens->setColumnCaption(u"Codigo do Item"_s, u"Codigo"_s);
    m_gradeItens->setColumnCaption(u"Descricao do Item"_s, u"Item"_s);
    m_gradeItens->setColumnCaption(u"Quantidade"_s, u"Qtd. Pedida"_s);
    m_gradeItens->setColumnCaption(u"Quantidade Pendente"_s, u"Qtd. Pendente"_s);
    // The order number stays in the model for the master link but is hidden, since the upper grid
    // already shows it.
    m_gradeItens->setColumnHidden(u"Numero do Pedido"_s, true);
    // The footer counts rows: orders above, pending lines of the current order below.
    m_gradePedidos->setFooterSummary(u"Sequencia"_s, ui::DBGrid::Summary::Count);
    m_gradeItens->setFooterSummary(u"Item do Pedido"_s, ui::DBGrid::Summary::Count);
    // Totals use three decimals, so lines of 1.5 and 2.25 sum to 3.750.
    m_gradeItens->setFooterSummary(u"Quantidade"_s, ui::DBGrid::Summary::Sum, u"###,##0.000"_s);
    m_gradeItens->setFooterSummary(u"Quantidade Pendente"_s, ui::DBGrid::Summary::Sum, u"###,##0.000"_s);
    // Widths that show the destination and the item whole.
    for (const auto& [campo, largura] : {std::pair{u"Sequencia"_s, 70}, std::pair{u"CodigoDaEmpresa"_s, 60},
                                         std::pair{u"NumeroDoPedido"_s, 70}, std::pair{u"DataDeEmissao"_s, 90},
                                         std::pair{u"DataDeEntrega"_s, 90}, std::pair{u"SituacaoDoPedido"_s, 90},
                                         std::pair{u"DescricaoDaDestinacao"_s, 200}}) {
        m_gradePedidos->setColumnWidth(campo, largura);
    }
    for (const auto& [campo, largura] : {std::pair{u"Item do Pedido"_s, 70}, std::pair{u"Codigo do Item"_s, 95},
                                         std::pair{u"Descricao do Item"_s, 330}, std::pair{u"Quantidade"_s, 90},
                                         std::pair{u"Quantidade Pendente"_s, 90}}) {
        m_gradeItens->setColumnWidth(campo, largura);
    }
    // The keyboard starts on the orders: the arrows choose one, Enter bills it.
    m_gradePedidos->view()->setFocus();
    return temLinhas;
}

void TfrmPedidosAbertos::cxOKClick()
{
    // Sets only the order; Item_Selecionado is set only by Enter in keyPressEvent. An inactive or
    // empty table leaves Pedido_Selecionado as it was.
    if (Sys.Codigo_Cliente != u"7336"_s && m_pedidos->isActive() && !m_pedidos->isEmpty()) {
        Pedido_Selecionado = m_pedidos->fieldByName(u"NumeroDoPedido"_s).asString();
    }
    accept();
}

void TfrmPedidosAbertos::keyPressEvent(QKeyEvent* event)
{
    // Enter that reaches the dialog takes the current order and, when the detail has rows, the
    // current line's item code, with no installation check, then accepts. Enter with no orders
    // still accepts and leaves both fields unchanged.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_pedidos->isActive() && !m_pedidos->isEmpty()) {
            Pedido_Selecionado = m_pedidos->fieldByName(u"NumeroDoPedido"_s).asString();
            if (m_itens->isActive() && !m_itens->isEmpty()) {
                Item_Selecionado = m_itens->fieldByName(u"Codigo do Item"_s).asString();
            }
        }
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sarvel
