#include "sarvel/core/UConsultaClientes.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/MemTable.h"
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

ui::DBGrid* grade(QWidget* pai, db::MemTable& t)
{
    auto* g = new ui::DBGrid(pai);
    g->setDataSet(&t);
    g->setEditable(false);
    return g;
}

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
}

} // namespace

TfrmConsultaClientes::TfrmConsultaClientes(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"frmConsultaClientes"_s);
    setWindowTitle(u"Consulta Crédito"_s);
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(u"Código (F1)"_s, this));
    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(u"edCodigo"_s);
    edCodigo->setMaxLength(4);
    edCodigo->setFixedWidth(70);
    barra->addWidget(edCodigo);
    barra->addWidget(new QLabel(u"Nome"_s, this));
    lbNome = new QLabel(this);
    lbNome->setObjectName(u"lbNome"_s);
    lbNome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barra->addWidget(lbNome, 1);
    acoes = new ui::ActionList(this);
    QAction* ir = acoes->add(u"act_Ir"_s, u"Ir (F2)"_s, QString(), QKeySequence(Qt::Key_F2), [this] { act_IrExecute(); });
    acoes->add(u"act_Pesquisar"_s, u"Pesquisar (F1)"_s, QString(), QKeySequence(Qt::Key_F1),
               [this] { act_PesquisarExecute(); });
    QAction* fechar = acoes->add(u"act_Fechar"_s, u"Fechar (Alt+F4)"_s, QString(), QKeySequence(Qt::ALT | Qt::Key_F4),
                                 [this] { close(); });
    auto* btIr = new QPushButton(ir->text(), this);
    btIr->setFocusPolicy(Qt::NoFocus);
    connect(btIr, &QPushButton::clicked, ir, &QAction::trigger);
    auto* btFechar = new QPushButton(fechar->text(), this);
    btFechar->setFocusPolicy(Qt::NoFocus);
    connect(btFechar, &QPushButton::clicked, fechar, &QAction::trigger);
    barra->addWidget(btIr);
    barra->addWidget(btFechar);
    layout->addLayout(barra);
    connect(edCodigo, &QLineEdit::returnPressed, this, [this] { act_IrExecute(); });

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
    auto* posicao = new QWidget;
    auto* formPosicao = new QFormLayout(posicao);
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
    gPedidos->setFooterSummary(u"Preco Total"_s, ui::DBGrid::Summary::Sum);
    paginas->addTab(gPedidos, u"Pedidos em Aberto"_s);
    auto* cheques = new QTabWidget;
    cheques->addTab(grade(cheques, *m_aCompensar), u"A Compensar"_s);
    cheques->addTab(grade(cheques, *m_semFundo), u"Sem Fundo"_s);
    cheques->addTab(grade(cheques, *m_compensados), u"Compensados"_s);
    paginas->addTab(cheques, u"Cheques a Descontar/Compensar"_s);
    auto* gVencidos = grade(paginas, *m_vencidos);
    legendasTitulos(gVencidos);
    paginas->addTab(gVencidos, u"Títulos Vencidos"_s);
    auto* gAVencer = grade(paginas, *m_aVencer);
    legendasTitulos(gAVencer);
    paginas->addTab(gAVencer, u"Títulos a Vencer"_s);
    layout->addWidget(paginas, 1);
    resize(820, 520);
    mostra();
}

TfrmConsultaClientes::~TfrmConsultaClientes()
{
    for (ui::DBGrid* g : findChildren<ui::DBGrid*>()) {
        g->setDataSet(nullptr);
    }
}

QString TfrmConsultaClientes::resumo(const QString& nome) const
{
    for (const auto& [n, lb] : m_resumo) {
        if (n == nome) {
            return lb->text();
        }
    }
    return {};
}

void TfrmConsultaClientes::act_IrExecute()
{
    ui::WaitCursor ampulheta;
    const QString codigo = edCodigo->text().trimmed();
    try {
        m_posicao = ConsultaPosicaoCredito(DM_Cupom->conexao(u"N_CADASTRO"_s), codigo, os::Clock::now());
    } catch (const std::exception& e) {
        m_posicao = PosicaoCredito();
        mostra();
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        return;
    }
    mostra();
    if (!m_posicao.encontrado) {
        kit::TMensagens::MSG_Atencao(u"Cliente não localizado"_s);
    }
}

void TfrmConsultaClientes::act_PesquisarExecute()
{
    QVariant valor;
    if (PesquisaModal([this] { return static_cast<QDialog*>(new TfrmPesquisaCliente(this)); }, valor)
        == QDialog::Accepted) {
        edCodigo->setText(valor.toString());
        act_IrExecute();
    }
}

void TfrmConsultaClientes::mostra()
{
    const PosicaoCredito& p = m_posicao;
    lbNome->setText(p.razaoSocial);
    const QList<QPair<QString, double>> valores = {
        {u"pedidos"_s, p.pedidosEmAberto},     {u"aVencer"_s, p.titulosAVencer},
        {u"vencidos"_s, p.titulosVencidos},    {u"descontar"_s, p.chequesADescontar},
        {u"compensar"_s, p.chequesACompensar}, {u"total"_s, p.totalizar},
        {u"limite"_s, p.limiteCredito},        {u"disponibilidade"_s, p.disponibilidade},
    };
    for (const auto& [nome, valor] : valores) {
        for (auto& [n, lb] : m_resumo) {
            if (n == nome) {
                lb->setText(text::formatFloat(u"#,##0.00"_s, valor));
            }
        }
    }
    m_pedidos->emptyDataSet();
    for (const PedidoCredito& pe : p.pedidos) {
        m_pedidos->appendRecord({pe.entrega, pe.emissao, pe.numero, pe.condPagto, pe.valor});
    }
    for (auto [tabela, lista] : {qMakePair(m_vencidos.get(), &p.vencidos), qMakePair(m_aVencer.get(), &p.aVencer)}) {
        tabela->emptyDataSet();
        for (const TituloCredito& t : *lista) {
            tabela->appendRecord({t.vencimento, t.ndd, t.emissao, t.tipoDocumento, t.numeroDocumento, t.tipoPagamento,
                                  t.descricao, t.valorDocumento, t.saldo});
        }
    }
    for (auto [tabela, lista] : {qMakePair(m_aCompensar.get(), &p.aCompensar), qMakePair(m_semFundo.get(), &p.semFundo),
                                 qMakePair(m_compensados.get(), &p.compensados)}) {
        tabela->emptyDataSet();
        for (const ChequeCredito& c : *lista) {
            tabela->appendRecord({c.vencimento, c.banco, c.numero, c.titular, c.valor, c.situacao});
        }
    }
}

void TfrmConsultaClientes::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit fechou();
}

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
    form->act_IrExecute();
    dialogo.resize(form->size());
    ui::ModalRunner::exec(dialogo);
}

} // namespace sarvel
