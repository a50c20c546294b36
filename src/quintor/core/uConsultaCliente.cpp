#include "quintor/core/uConsultaCliente.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/UGeraCodigo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace quintor {

std::function<void(const QString& codigo)> TfrmConsultaClientes::AbreVenda;

namespace {

QString valor(double v)
{
    return text::formatFloat(u",0.00"_s, v);
}

QLabel* caixa(QWidget* pai)
{
    auto* lb = new QLabel(pai);
    lb->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lb->setMinimumWidth(90);
    lb->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return lb;
}

ui::DBGrid* grade(QWidget* pai, const QString& nome)
{
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(nome);
    g->setEditable(false);
    return g;
}

void colunasTitulos(ui::DBGrid* g)
{
    g->setColumnCaption(u"DATA_DE_VENCIMENTO"_s, u"Dt.Vencto"_s);
    g->setColumnCaption(u"NDD"_s, u"NDD"_s);
    g->setColumnCaption(u"DATA_DE_EMISSAO"_s, u"Dt.Emissão"_s);
    g->setColumnCaption(u"TIPO_DO_DOCUMENTO"_s, u"Tp.Docto"_s);
    g->setColumnCaption(u"NUMERO_DO_DOCUMENTO"_s, u"Num.Docto"_s);
    g->setColumnCaption(u"TIPO_DO_PAGAMENTO"_s, u"Tp.Pagto"_s);
    g->setColumnCaption(u"DESCRICAO_DO_LANCAMENTO"_s, u"Tp.Carteira"_s);
    g->setColumnCaption(u"SALDO_DO_DOCUMENTO"_s, u"Valor"_s);
    g->setFooterSummary(u"DATA_DE_VENCIMENTO"_s, ui::DBGrid::Summary::Count);
    g->setFooterSummary(u"SALDO_DO_DOCUMENTO"_s, ui::DBGrid::Summary::Sum, u",0.00"_s);
}

void colunasCheques(ui::DBGrid* g)
{
    g->setColumnCaption(u"DATA_VENCIMENTO"_s, u"Dt.Vencto"_s);
    g->setColumnCaption(u"CODIGO_BANCO"_s, u"Banco"_s);
    g->setColumnCaption(u"NUMERO_CHEQUE"_s, u"Cheque"_s);
    g->setColumnCaption(u"TITULAR_CHEQUE"_s, u"Titular"_s);
    g->setColumnCaption(u"VALOR"_s, u"Valor"_s);
    g->setColumnCaption(u"SITUACAO"_s, u"Situação"_s);
    g->setFooterSummary(u"NUMERO_CHEQUE"_s, ui::DBGrid::Summary::Count);
    g->setFooterSummary(u"VALOR"_s, ui::DBGrid::Summary::Sum, u",0.00"_s);
}

} // namespace

TfrmConsultaClientes::TfrmConsultaClientes(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"frmConsultaClientes"_s);
    setWindowTitle(u"Consulta Crédito"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(u"Código"_s, this));
    edtCodPesquisa = new QLineEdit(this);
    edtCodPesquisa->setObjectName(u"edtCodPesquisa"_s);
    edtCodPesquisa->setMaxLength(4);
    edtCodPesquisa->setFixedWidth(70);
    edtCodPesquisa->installEventFilter(this);
    topo->addWidget(edtCodPesquisa);
    acoes = new ui::ActionList(this);
    QAction* ir = acoes->add(u"actIr"_s, u"Ir (F2)"_s, u"Consultar o cliente"_s, QKeySequence(Qt::Key_F2),
                             [this] { actIrExecute(); });
    auto* btIr = new QPushButton(ir->text(), this);
    btIr->setFocusPolicy(Qt::NoFocus);
    connect(btIr, &QPushButton::clicked, ir, &QAction::trigger);
    topo->addWidget(btIr);
    topo->addWidget(new QLabel(u"Cliente"_s, this));
    cbDestinatPesquisa = new QComboBox(this);
    cbDestinatPesquisa->setObjectName(u"cbDestinatPesquisa"_s);
    cbDestinatPesquisa->setMinimumWidth(280);
    cbDestinatPesquisa->setMaxVisibleItems(20);
    topo->addWidget(cbDestinatPesquisa, 1);
    connect(cbDestinatPesquisa, &QComboBox::activated, this,
            [this](int i) { edtCodPesquisa->setText(cbDestinatPesquisa->itemData(i).toString()); });
    QAction* venda = acoes->add(u"actVenda"_s, u"Venda"_s, u"Abrir venda com o cliente"_s, {}, [this] { actVendaExecute(); });
    QAction* fechar = acoes->add(u"actFechar"_s, u"Fechar"_s, u"Fechar"_s, QKeySequence(Qt::ALT | Qt::Key_F4),
                                 [this] { close(); });
    for (QAction* a : {venda, fechar}) {
        auto* b = new QPushButton(a->text(), this);
        b->setObjectName(u"bt"_s + a->objectName());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        topo->addWidget(b);
    }
    layout->addLayout(topo);

    pcPosicao = new QTabWidget(this);
    pcPosicao->setObjectName(u"pcPosicao"_s);
    layout->addWidget(pcPosicao, 1);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any field of the window (the code edit
    // above the pages included).
    for (const auto& [tecla, passo] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}}) {
        auto* atalho = new QShortcut(tecla, this);
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atalho, &QShortcut::activated, this, [this, passo = passo] {
            const int n = pcPosicao->count();
            pcPosicao->setCurrentIndex((pcPosicao->currentIndex() + passo + n) % n);
        });
    }

    // Cliente
    auto* pgCliente = new QWidget;
    auto* fCliente = new QFormLayout(pgCliente);
    const QList<QPair<QString, QString>> dados = {
        {u"CODIGO"_s, u"Código"_s},         {u"RAZAO_SOCIAL"_s, u"Razão Social"_s}, {u"CGC"_s, u"CNPJ / CPF"_s},
        {u"IE"_s, u"Inscrição Estadual"_s}, {u"ENDERECO"_s, u"Endereço"_s},         {u"BAIRRO"_s, u"Bairro"_s},
        {u"CEP"_s, u"CEP"_s},               {u"CIDADE"_s, u"Cidade"_s},             {u"UF"_s, u"UF"_s},
        {u"TELEFONE"_s, u"Telefone"_s},     {u"CONTATO"_s, u"Contato"_s},
        {u"NOME_FANTASIA_REPRESENT"_s, u"Representante"_s}};
    for (const auto& [coluna, rotulo] : dados) {
        QLabel* lb = caixa(pgCliente);
        lb->setObjectName(u"lb_"_s + coluna);
        fCliente->addRow(rotulo, lb);
        m_dados << qMakePair(coluna, lb);
    }
    lbObservacao = caixa(pgCliente);
    lbObservacao->setObjectName(u"lbObservacao"_s);
    lbObservacao->setWordWrap(true);
    lbObservacao->setMinimumHeight(50);
    lbObservacao->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    fCliente->addRow(u"Observação"_s, lbObservacao);
    pcPosicao->addTab(pgCliente, u"Cliente"_s);

    // Posição
    auto* pgPosicao = new QWidget;
    auto* gPos = new QGridLayout(pgPosicao);
    auto* gbCompras = new QGroupBox(u"Compras"_s, pgPosicao);
    auto* fCompras = new QFormLayout(gbCompras);
    const QList<QPair<QString, QString>> compras = {
        {u"DATA_DA_PRIMEIRA_COMPRA"_s, u"Primeira Compra"_s}, {u"VALOR_DA_PRIMEIRA_COMPRA"_s, u"Valor"_s},
        {u"DATA_DA_ULTIMA_COMPRA"_s, u"Última Compra"_s},     {u"VALOR_DA_ULTIMA_COMPRA"_s, u"Valor"_s},
        {u"DATA_DA_MAIOR_FATURA"_s, u"Maior Fatura"_s},       {u"MAIOR_FATURA"_s, u"Valor"_s},
        {u"#DATA_CADASTRO"_s, u"Cadastro"_s},                 {u"#SITUACAO_DO_CLIENTE"_s, u"Situação"_s}};
    for (const auto& [coluna, rotulo] : compras) {
        QLabel* lb = caixa(gbCompras);
        fCompras->addRow(rotulo, lb);
        m_ficha << qMakePair(coluna, lb);
    }
    auto* gbAtrasos = new QGroupBox(u"Atrasos"_s, pgPosicao);
    auto* fAtrasos = new QFormLayout(gbAtrasos);
    const QList<QPair<QString, QString>> atrasos = {{u"MAIOR_ATRASO"_s, u"Maior Atraso (dias)"_s},
                                                    {u"DATA_DO_MAIOR_ATRASO"_s, u"Data"_s},
                                                    {u"VALOR_DO_MAIOR_ATRASO"_s, u"Valor"_s},
                                                    {u"NUMERO_DE_ATRASOS"_s, u"Número de Atrasos"_s}};
    for (const auto& [coluna, rotulo] : atrasos) {
        QLabel* lb = caixa(gbAtrasos);
        fAtrasos->addRow(rotulo, lb);
        m_ficha << qMakePair(coluna, lb);
    }
    auto* gbResumo = new QGroupBox(u"Resumo dos Movimentos"_s, pgPosicao);
    gbResumo->setObjectName(u"gbResumo"_s);
    auto* fResumo = new QFormLayout(gbResumo);
    for (const QString& rotulo : {u"+ Pedidos em Aberto"_s, u"+ Títulos a vencer"_s, u"+ Títulos Vencidos"_s,
                                  u"+ Cheques a Descontar"_s, u"+ em Compensação"_s, u"= Total"_s,
                                  u"- Limite de Crédito"_s, u"= Disponibilidade"_s}) {
        QLabel* lb = caixa(gbResumo);
        lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lb->setMinimumWidth(130);
        if (rotulo.startsWith(u'=')) {
            QFont f = lb->font();
            f.setBold(true);
            lb->setFont(f);
        }
        fResumo->addRow(rotulo, lb);
        m_resumo << qMakePair(rotulo, lb);
    }
    gPos->addWidget(gbCompras, 0, 0);
    gPos->addWidget(gbAtrasos, 1, 0);
    gPos->addWidget(gbResumo, 0, 1, 2, 1);
    // The open orders under entry or alteration and how they were counted.
    lbAvisosPedidos = new QLabel;
    lbAvisosPedidos->setObjectName(u"lbAvisosPedidos"_s);
    lbAvisosPedidos->setWordWrap(true);
    gPos->addWidget(lbAvisosPedidos, 2, 0, 1, 2);
    gPos->setRowStretch(3, 1);
    pcPosicao->addTab(pgPosicao, u"Posição"_s);

    // Pedidos em Aberto
    grPedidos = grade(nullptr, u"grPedidos"_s);
    pcPosicao->addTab(grPedidos, u"Pedidos em Aberto"_s);
    // Cheques
    auto* pgCheques = new QTabWidget;
    pgCheques->setObjectName(u"pcCheques"_s);
    grACompensar = grade(nullptr, u"grACompensar"_s);
    grSemFundo = grade(nullptr, u"grSemFundo"_s);
    grCompensados = grade(nullptr, u"grCompensados"_s);
    pgCheques->addTab(grACompensar, u"A Compensar"_s);
    pgCheques->addTab(grSemFundo, u"Sem Fundo"_s);
    pgCheques->addTab(grCompensados, u"Compensados"_s);
    pcPosicao->addTab(pgCheques, u"Cheques a Descontar/Compensar"_s);
    grVencidos = grade(nullptr, u"grVencidos"_s);
    pcPosicao->addTab(grVencidos, u"Títulos Vencidos"_s);
    grAVencer = grade(nullptr, u"grAVencer"_s);
    pcPosicao->addTab(grAVencer, u"Títulos a Vencer"_s);

    carregaLista();
    mostra();
}

TfrmConsultaClientes::~TfrmConsultaClientes()
{
    for (ui::DBGrid* g : {grPedidos, grVencidos, grAVencer, grACompensar, grSemFundo, grCompensados}) {
        g->setDataSet(nullptr);
    }
    m_posicao.Libera();
}

void TfrmConsultaClientes::carregaLista()
{
    cbDestinatPesquisa->clear();
    TDM_Cupom* dm = DM_Cupom();
    if (dm == nullptr || !dm->conectado()) {
        return;
    }
    try {
        db::Query& q = dm->ibcQryDestinat();
        if (!q.isActive()) {
            q.open();
        }
        for (q.first(); !q.eof(); q.next()) {
            const QString codigo = q.fieldValue(u"CODIGO"_s).toString();
            cbDestinatPesquisa->addItem(q.fieldValue(u"RAZAO_SOCIAL"_s).toString() + u"  ("_s + codigo + u')', codigo);
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    cbDestinatPesquisa->setCurrentIndex(-1);
}

void TfrmConsultaClientes::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    pcPosicao->setCurrentIndex(0);
    edtCodPesquisa->setFocus();
}

void TfrmConsultaClientes::closeEvent(QCloseEvent* event)
{
    emit fechou();
    QWidget::closeEvent(event);
}

QString TfrmConsultaClientes::codigoDigitado()
{
    const QString texto = edtCodPesquisa->text().trimmed().toUpper();
    if (texto.isEmpty()) {
        return QString();
    }
    const QString codigo = TCodCliente::CodigoCompleto(texto);
    edtCodPesquisa->setText(codigo);
    return codigo;
}

void TfrmConsultaClientes::edtCodPesquisaEnter()
{
    const QString codigo = codigoDigitado();
    if (codigo.isEmpty()) {
        return;
    }
    TDM_Cupom* dm = DM_Cupom();
    bool existe = false;
    if (dm != nullptr && dm->conectado()) {
        db::Query& q = dm->ibcQryDestinat();
        if (!q.isActive()) {
            q.open();
        }
        existe = q.locate(u"CODIGO"_s, QVariant(codigo));
    }
    if (!existe) {
        kit::TMensagens::MSG_Informacao(u"Cliente não Localizado !"_s);
        return;
    }
    SetCodigo(codigo);
}

void TfrmConsultaClientes::actIrExecute()
{
    // Only a customer of the list (the logged representative's when he is alone), as Enter does.
    edtCodPesquisaEnter();
}

void TfrmConsultaClientes::SetCodigo(const QString& codigo)
{
    FCodigo = codigo;
    edtCodPesquisa->setText(codigo);
    const int indice = cbDestinatPesquisa->findData(codigo);
    cbDestinatPesquisa->setCurrentIndex(indice);
    if (TDM_Cupom* dm = DM_Cupom(); dm != nullptr && dm->conectado() && dm->ibcQryDestinat().isActive()) {
        dm->ibcQryDestinat().locate(u"CODIGO"_s, QVariant(codigo));
    }
    for (ui::DBGrid* g : {grPedidos, grVencidos, grAVencer, grACompensar, grSemFundo, grCompensados}) {
        g->setDataSet(nullptr);
    }
    ui::WaitCursor ampulheta;
    try {
        m_posicao.Carrega(codigo, os::Clock::now().date());
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    mostra();
}

QString TfrmConsultaClientes::resumo(const QString& rotulo) const
{
    for (const auto& [r, lb] : m_resumo) {
        if (r == rotulo) {
            return lb->text();
        }
    }
    return QString();
}

void TfrmConsultaClientes::mostra()
{
    const PosicaoCliente& p = m_posicao;
    auto texto = [](db::MemTable* t, const QString& coluna) -> QString {
        if (t == nullptr || !t->isActive() || t->isEmpty()) {
            return QString();
        }
        db::Field* f = t->findField(coluna);
        if (f == nullptr || f->isNull()) {
            return QString();
        }
        const QVariant v = f->value();
        if (v.typeId() == QMetaType::QDate) {
            return v.toDate().toString(u"dd/MM/yyyy"_s);
        }
        if (f->dataType() == db::FieldType::Float || f->dataType() == db::FieldType::Currency) {
            return valor(v.toDouble());
        }
        return v.toString();
    };
    if (p.FCDS_Destinat) {
        p.FCDS_Destinat->first();
    }
    for (const auto& [coluna, lb] : m_dados) {
        lb->setText(texto(p.FCDS_Destinat.get(), coluna));
    }
    lbObservacao->setText(texto(p.FCDS_DestObs.get(), u"OBSERVACOES"_s));
    for (const auto& [coluna, lb] : m_ficha) {
        lb->setText(coluna.startsWith(u'#') ? texto(p.FCDS_Destinat.get(), coluna.mid(1))
                                            : texto(p.FCDS_FichaCli.get(), coluna));
    }
    const double valores[] = {p.FPedidosEmAberto, p.FTitulosAVencer, p.FTitulosVencidos, p.FChequesADescontar,
                              p.FChequesACompensar, p.FTotalizar, p.FLimiteCredito, p.FDisponibilidade};
    for (int i = 0; i < m_resumo.size(); ++i) {
        m_resumo[i].second->setText(valor(valores[i]));
    }
    lbAvisosPedidos->setText(p.FAvisosPedidos.join(u'\n'));
    lbAvisosPedidos->setVisible(!p.FAvisosPedidos.isEmpty());
    auto liga = [](ui::DBGrid* g, db::MemTable* t) { g->setDataSet(t); };
    liga(grPedidos, p.FCDS_PedidoC.get());
    if (p.FCDS_PedidoC) {
        grPedidos->setColumnHidden(u"DESCRICAO_DA_DESTINACAO"_s, true);
        grPedidos->setColumnCaption(u"DATA_DE_ENTREGA"_s, u"Data de Entrega"_s);
        grPedidos->setColumnCaption(u"DATA_DE_EMISSAO"_s, u"Data de Emissão"_s);
        grPedidos->setColumnCaption(u"NUMERO_DO_PEDIDO"_s, u"Núm. do Pedido"_s);
        grPedidos->setColumnCaption(u"DESCRICAO_CONDPAGTO"_s, u"Condição de Pagamento"_s);
        grPedidos->setColumnCaption(u"PRECO_TOTAL"_s, u"Preço Total"_s);
        grPedidos->setFooterSummary(u"NUMERO_DO_PEDIDO"_s, ui::DBGrid::Summary::Count);
        grPedidos->setFooterSummary(u"PRECO_TOTAL"_s, ui::DBGrid::Summary::Sum, u",0.00"_s);
    }
    liga(grVencidos, p.FCDS_DuplicV.get());
    liga(grAVencer, p.FCDS_DuplicAv.get());
    if (p.FCDS_DuplicV) {
        colunasTitulos(grVencidos);
        colunasTitulos(grAVencer);
    }
    liga(grACompensar, p.FCDS_ChequeACompensar.get());
    liga(grSemFundo, p.FCDS_ChequeSemFundo.get());
    liga(grCompensados, p.FCDS_ChequeCompensado.get());
    if (p.FCDS_ChequeACompensar) {
        for (ui::DBGrid* g : {grACompensar, grSemFundo, grCompensados}) {
            colunasCheques(g);
        }
    }
}

void TfrmConsultaClientes::actVendaExecute()
{
    if (!AbreVenda) {
        kit::TMensagens::MSG_Informacao(u"A janela de Venda não está disponível."_s);
        return;
    }
    QString codigo;
    if (m_posicao.FCDS_Destinat && !m_posicao.FCDS_Destinat->isEmpty()) {
        m_posicao.FCDS_Destinat->first();
        codigo = m_posicao.FCDS_Destinat->fieldValue(u"CODIGO"_s).toString();
    }
    AbreVenda(codigo);
}

bool TfrmConsultaClientes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtCodPesquisa && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            edtCodPesquisaEnter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quintor
