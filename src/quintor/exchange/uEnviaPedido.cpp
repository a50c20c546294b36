/*
 * Lists orders by inclusion date, status and customer for ticking, then writes the ticked ones as
 * the head office's order file with a PDF summary, zipped together outside the synchronised-folder
 * mode; it also makes one order's PDF to mail. Pesquisar loads m_lista, an in-memory table whose
 * SELECAO column holds each tick, and atualizaGrade mirrors it into the grid. marca keeps the two
 * in step, and m_preenchendo mutes the grid's change signal while code sets ticks. GeraArquivo
 * writes through GravaArquivoPedidos, and OfereceEmail fills EnvioEmailAtual before opening
 * TfrmEnviaEmail.
 */
#include "quintor/exchange/uEnviaPedido.h"
#include "quintor/orders/EdicaoPedido.h"

#include "kit/ListaSomenteLeitura.h"

#include "kit/RotinasComuns.h"
#include "kit/TValida.h"
#include "kit/UBarraBotoes.h"
#include "kit/Janelas.h"
#include "kit/UMensagensTolm.h"
#include "platform/archive/ArquivoInteiro.h"
#include "platform/archive/Zip.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/mail/ClienteEmail.h"
#include "platform/os/Clock.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ReportError.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/core/PastaSincronizada.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/UDmReport.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/URelatorio.h"
#include "quintor/exchange/ArquivoPedidos.h"
#include "quintor/exchange/uEnviaEmail.h"
#include "quintor/orders/GeraPdfPedido.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace quintor {

namespace {

// Lists orders included within the date range, with status and customer matched by LIKE, that have
// an invoice value and a delivery date and no row in VEN_PEDIDO_EDICAO. The inner join with
// VEN_PEDIDOG leaves out orders without lines, and HAVING keeps only those whose stored
// merchandise equals the sum of the line totals, with type 'C' lines counted as zero. QUANTIDADE
// sums every line.
const char* const SqlLista =
    "SELECT VEN_PEDIDOC.ID, VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.NOME_FANTASIA_EMPRESA, "
    "VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, VEN_PEDIDOC.NOME_FANTASIA_REPRESENT, VEN_PEDIDOC.DATA_DE_EMISSAO, "
    "VEN_PEDIDOC.CODIGO, VEN_PEDIDOC.NOME_FANTASIA_EMITDEST, VEN_PEDIDOC.DESCRICAO_DA_DESTINACAO, "
    "VEN_PEDIDOC.DESCRICAO_CONDPAGTO, VEN_PEDIDOC.FORMA_DE_PAGAMENTO, VEN_PEDIDOC.VALOR_MERCADORIA, "
    "VEN_PEDIDOC.VALOR_NOTA_FISCAL, VEN_PEDIDOC.CGC, VEN_PEDIDOC.RAZAO_SOCIAL, VEN_PEDIDOC.SITUACAO_DO_PEDIDO, "
    "VEN_PEDIDOC.SELECAO, CAD_DESTINAT.ENDERECO_ELETRONICO, SUM(VEN_PEDIDOG.QUANTIDADE) AS QUANTIDADE "
    "FROM VEN_PEDIDOC LEFT OUTER JOIN CAD_DESTINAT ON (VEN_PEDIDOC.CODIGO = CAD_DESTINAT.CODIGO) "
    "INNER JOIN VEN_PEDIDOG ON VEN_PEDIDOC.NUMERO_DO_PEDIDO = VEN_PEDIDOG.NUMERO_DO_PEDIDO "
    "WHERE (VEN_PEDIDOC.DATA_INCLUSAO BETWEEN :pDATA_INI AND :pDATA_FIM) "
    "AND (VEN_PEDIDOC.SITUACAO_DO_PEDIDO LIKE :pSITUACAO_DO_PEDIDO) AND (VEN_PEDIDOC.CODIGO LIKE :pCODIGO) "
    "AND (VEN_PEDIDOC.VALOR_NOTA_FISCAL IS NOT NULL) AND (VEN_PEDIDOC.DATA_DE_ENTREGA IS NOT NULL) "
    "AND NOT EXISTS (SELECT 1 FROM VEN_PEDIDO_EDICAO WHERE VEN_PEDIDO_EDICAO.NUMERO_DO_PEDIDO = VEN_PEDIDOC.NUMERO_DO_PEDIDO) "
    "GROUP BY VEN_PEDIDOC.ID, VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.NOME_FANTASIA_EMPRESA, "
    "VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, VEN_PEDIDOC.NOME_FANTASIA_REPRESENT, VEN_PEDIDOC.DATA_DE_EMISSAO, "
    "VEN_PEDIDOC.CODIGO, VEN_PEDIDOC.NOME_FANTASIA_EMITDEST, VEN_PEDIDOC.DESCRICAO_DA_DESTINACAO, "
    "VEN_PEDIDOC.DESCRICAO_CONDPAGTO, VEN_PEDIDOC.FORMA_DE_PAGAMENTO, VEN_PEDIDOC.VALOR_MERCADORIA, "
    "VEN_PEDIDOC.VALOR_NOTA_FISCAL, VEN_PEDIDOC.CGC, VEN_PEDIDOC.RAZAO_SOCIAL, VEN_PEDIDOC.SITUACAO_DO_PEDIDO, "
    "VEN_PEDIDOC.SELECAO, CAD_DESTINAT.ENDERECO_ELETRONICO "
    "HAVING VEN_PEDIDOC.VALOR_MERCADORIA = SUM(CASE WHEN VEN_PEDIDOG.TIPO_DO_ITEM = 'C' THEN 0 ELSE VEN_PEDIDOG.PRECO_TOTAL END) "
    "ORDER BY VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, VEN_PEDIDOC.CODIGO, "
    "VEN_PEDIDOC.NUMERO_DO_PEDIDO";

// The list's columns for the orders that went into a file (the summary reads them in the file's
// transaction): the list's statement restricted to those numbers.
QString SqlResumo(int quantos)
{
    // Built from SqlLista so the summary keeps the same columns and grouping that the report
    // reads.
    QString sql = QString::fromLatin1(SqlLista);
    // The first "WHERE " is the outer one; the subquery's WHERE lies inside the span replaced
    // below, so the editing test goes away together with the date, status and customer filters.
    const qsizetype onde = sql.indexOf(QLatin1String("WHERE "));
    const qsizetype grupo = sql.indexOf(QLatin1String("GROUP BY "));
    QStringList marcas;
    for (int i = 0; i < quantos; ++i) {
        marcas << QStringLiteral(":pPedido%1").arg(i);
    }
    // One marker per order: with quantos 3 the clause becomes "NUMERO_DO_PEDIDO IN
    // (:pPedido0,:pPedido1,:pPedido2)". With 0 it would read "IN ()", which is why leResumo
    // returns before calling this for an empty list.
    sql.replace(onde, grupo - onde, QStringLiteral("WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) ").arg(marcas.join(QLatin1Char(','))));
    const qsizetype having = sql.indexOf(QLatin1String("HAVING "));
    const qsizetype ordem = sql.indexOf(QLatin1String("ORDER BY "));
    // The HAVING test is dropped as well, so every order written is listed even when its totals no
    // longer match; the join with the lines stays.
    sql.remove(having, ordem - having);
    return sql;
}

QString agoraTexto()
{
    // Day, month, four-digit year, then hours and minutes, the stamp used in the mail's subject
    // and bodies.
    return os::Clock::now().toString(QStringLiteral("dd/MM/yyyy - hh:mm"));
}

} // namespace

TfrmEnviaPedido::TfrmEnviaPedido(QWidget* parent)
    : QWidget(parent)
    , m_acoes(new ui::ActionList(this))
    , m_paginas(new QTabWidget(this))
    , m_situacao(new QComboBox(this))
    , m_dataIni(new QDateEdit(this))
    , m_dataFim(new QDateEdit(this))
    , m_cliente(new QLineEdit(this))
    , m_clienteLookup(new QComboBox(this))
    , m_pesquisar(new QPushButton(QStringLiteral("&Pesquisar"), this))
    , m_grade(new QTableWidget(this))
    , m_progresso(new QProgressBar(this))
    , m_anexos(new QListWidget(this))
    , m_para(new QLineEdit(this))
    , m_cc(new QLineEdit(this))
    , m_assunto(new QLineEdit(this))
    , m_corpo(new QPlainTextEdit(this))
    , m_valida(std::make_unique<kit::TValida>())
{
    setObjectName(QStringLiteral("frmEnviaPedido"));
    setWindowTitle(QStringLiteral("Enviar Pedido"));
    // The window is deleted when closed, so each opening starts with fresh lists and state.
    setAttribute(Qt::WA_DeleteOnClose);
    m_situacao->setObjectName(QStringLiteral("cxcbSituacaoPedido"));
    m_situacao->addItems({QStringLiteral("TODOS"), QStringLiteral("ABERTO"), QStringLiteral("CANCELADO"),
                          QStringLiteral("FATURADO"), QStringLiteral("IMPORTADO"), QStringLiteral("SUSPENSO"), QString()});
    m_situacao->setCurrentText(QStringLiteral("ABERTO"));
    m_dataIni->setObjectName(QStringLiteral("cxedtDataIni"));
    m_dataFim->setObjectName(QStringLiteral("cxedtDataFim"));
    for (QDateEdit* d : {m_dataIni, m_dataFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    m_cliente->setObjectName(QStringLiteral("cxSlct_Clientes"));
    // The trimmed text becomes the customer LIKE pattern in Pesquisar; an empty box matches every
    // customer.
    m_cliente->setMaxLength(4);
    kit::CampoDoIni(m_para);
    kit::CampoDoIni(m_cc);
    m_clienteLookup->setObjectName(QStringLiteral("cxLkCBEClientes"));
    m_pesquisar->setObjectName(QStringLiteral("cxButton1"));
    m_grade->setObjectName(QStringLiteral("gdPedidoC"));
    m_grade->setColumnCount(6);
    m_grade->setHorizontalHeaderLabels({QString(), QStringLiteral("Pedido"), QStringLiteral("Emissão"), QStringLiteral("Cliente"),
                                        QStringLiteral("Status"), QStringLiteral("Valor")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    kit::ListaSomenteLeitura(m_grade);
    m_grade->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_grade->verticalHeader()->hide();
    // The grid's key filter lets Space toggle the current row's tick.
    m_grade->installEventFilter(this);
    m_progresso->setObjectName(QStringLiteral("cxPbTotalPerCent"));
    m_progresso->setRange(0, 100);
    m_progresso->setValue(0);
    m_anexos->setObjectName(QStringLiteral("cdsAnexos"));
    kit::ListaSomenteLeitura(m_anexos);
    m_para->setObjectName(QStringLiteral("cxedtDestinatario"));
    m_cc->setObjectName(QStringLiteral("cxedtCC"));
    m_assunto->setObjectName(QStringLiteral("cxedtAssunto"));
    m_corpo->setObjectName(QStringLiteral("cxMmCorpo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_paginas);
    auto* arquivo = new QWidget(m_paginas);
    arquivo->setObjectName(QStringLiteral("tsCriaArquivo"));
    auto* la = new QVBoxLayout(arquivo);
    auto* barraArquivo = new QToolBar(QStringLiteral("Arquivo de envio"), arquivo);
    la->addWidget(barraArquivo);
    auto* selecao = new QGroupBox(QStringLiteral("Seleção de Pedidos"), arquivo);
    auto* ls = new QHBoxLayout(selecao);
    auto rotulo = [&](const char* texto, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(texto), selecao);
        l->setBuddy(w);
        ls->addWidget(l);
        ls->addWidget(w);
    };
    rotulo("Status", m_situacao);
    rotulo("Data Inicial", m_dataIni);
    rotulo("Data final", m_dataFim);
    rotulo("Cliente", m_cliente);
    ls->addWidget(m_clienteLookup, 1);
    ls->addWidget(m_pesquisar);
    la->addWidget(selecao);
    la->addWidget(m_grade, 1);
    la->addWidget(m_progresso);
    m_paginas->addTab(arquivo, QStringLiteral("Arquivo de Envio"));

    auto* envia = new QWidget(m_paginas);
    envia->setObjectName(QStringLiteral("tsEnvia"));
    auto* le = new QVBoxLayout(envia);
    auto* barraEnviar = new QToolBar(QStringLiteral("Enviar"), envia);
    le->addWidget(barraEnviar);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Arquivos Anexos"), m_anexos);
    form->addRow(QStringLiteral("Para"), m_para);
    form->addRow(QStringLiteral("CC"), m_cc);
    form->addRow(QStringLiteral("Assunto"), m_assunto);
    form->addRow(QStringLiteral("Mensagem"), m_corpo);
    le->addLayout(form);
    m_paginas->addTab(envia, QStringLiteral("Enviar"));

    QAction* gera = m_acoes->add(QStringLiteral("actGeraArquivo"), QStringLiteral("&Gerar Arquivo"), QStringLiteral("Gerar Arquivo"),
                                 QKeySequence(Qt::ALT | Qt::Key_G), [this]() { GeraArquivo(); });
    // The bar's buttons take no focus: the key is the way to "Enviar Email" without the mouse.
    QAction* enviar = m_acoes->add(QStringLiteral("actEnviar"), QStringLiteral("&Enviar Email"), QStringLiteral("Enviar Email (Alt+E)"),
                                   QKeySequence(Qt::ALT | Qt::Key_E), [this]() { EnviarEmail(); });
    QAction* cliente = m_acoes->add(QStringLiteral("actEnviaPedidoCli"), QStringLiteral("Enviar Pedido p/ Cliente"),
                                    QStringLiteral("Enviar Pedido p/ Cliente"), {}, [this]() { EnviaPedidoCli(); });
    QAction* anexar = m_acoes->add(QStringLiteral("actAnexar"), QStringLiteral("Anexar"), QStringLiteral("Anexar arquivo"), {},
                                   [this]() { Anexar(); });
    // Removes the entry from the list only; the file on disk stays. With no current item nothing
    // is deleted.
    QAction* remover = m_acoes->add(QStringLiteral("actRemoverAnexo"), QStringLiteral("Remover"), QStringLiteral("Remover arquivo anexo"),
                                    {}, [this]() { delete m_anexos->currentItem(); });
    // Alt+F4 closes this window as it closes the program's other windows.
    QAction* fechar = m_acoes->add(QStringLiteral("actFechar"), QStringLiteral("Fechar"), QStringLiteral("Fechar (Alt+F4)"),
                                   QKeySequence(Qt::ALT | Qt::Key_F4), [this]() { close(); });
    barraArquivo->addAction(gera);
    barraArquivo->addAction(enviar);
    barraArquivo->addAction(fechar);
    barraEnviar->addAction(cliente);
    barraEnviar->addAction(anexar);
    barraEnviar->addAction(remover);
    barraEnviar->addAction(fechar);
    // The grid's right-click menu offers only the send to the customer, acting on the current row.
    m_grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grade->addAction(cliente);

    connect(m_pesquisar, &QPushButton::clicked, this, [this]() { Pesquisar(); });
    connect(m_cliente, &QLineEdit::editingFinished, this, [this]() { clienteSaiu(); });
    connect(m_clienteLookup, &QComboBox::activated, this, [this](int i) {
        const QString codigo = m_clienteLookup->itemData(i).toString();
        if (codigo.size() > 1 && std::all_of(codigo.begin() + 1, codigo.end(), [](QChar c) { return c.isDigit(); })) {
            m_cliente->setText(codigo);
        } else {
            m_cliente->setText(codigo);
        }
    });
    connect(m_grade, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Reacts only to a user's click on a tick: code that sets ticks raises m_preenchendo
        // first, so marca is not re-entered from its own setCheckState.
        if (!m_preenchendo && item->column() == 0) {
            marca(item->row(), item->checkState() == Qt::Checked);
        }
    });
    new ui::EnterEscNavigator(this);
    // Starts with the file and mail actions disabled, the grid being empty until the first search.
    atualizaAcoes();
}

TfrmEnviaPedido::~TfrmEnviaPedido() = default;

void TfrmEnviaPedido::showEvent(QShowEvent* event)
{
    // Defaults and the customer lookup load once; showing the window again keeps what the user
    // changed.
    if (!m_mostrado) {
        m_mostrado = true;
        const QDate hoje = os::Clock::today();
        // For the customer code "7323" the range starts today; for every other code it starts 90
        // days back.
        m_dataIni->setDate(Sys().Sys_Cod_Cliente == QLatin1String("7323") ? hoje : hoje.addDays(-90));
        m_dataFim->setDate(hoje);
        m_para->setText(LeIni(QStringLiteral("EMAIL"), QStringLiteral("Destinatario")));
        m_cc->setText(LeIni(QStringLiteral("EMAIL"), QStringLiteral("CC")));
        if (TDM_Cupom* dm = DM_Cupom()) {
            try {
                db::Query q(dm->IBCConnection(), QStringLiteral("SELECT CODIGO, RAZAO_SOCIAL FROM CAD_DESTINAT ORDER BY RAZAO_SOCIAL"));
                q.open();
                // The blank first item stands for "no customer"; clienteSaiu selects it for an
                // empty or unknown code.
                m_clienteLookup->addItem(QString(), QString());
                while (!q.eof()) {
                    m_clienteLookup->addItem(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                                             q.fieldByName(QStringLiteral("CODIGO")).asString());
                    q.next();
                }
            } catch (const std::exception&) {
            }
        }
        m_paginas->setCurrentIndex(0);
        // The first search runs at once with these defaults, so the grid opens filled.
        Pesquisar();
    }
    QWidget::showEvent(event);
}

void TfrmEnviaPedido::closeEvent(QCloseEvent* event)
{
    // The To and CC typed here are saved so the next window starts with them.
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Destinatario"), m_para->text());
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("CC"), m_cc->text());
    // Removes this window's button from the program's button bar, when one was registered there.
    if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
        if (barra->formularios().contains(this)) {
            barra->DelButton(this);
        }
    }
    event->accept();
}

bool TfrmEnviaPedido::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grade && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Space && m_grade->currentRow() >= 0) {
            QTableWidgetItem* item = m_grade->item(m_grade->currentRow(), 0);
            // Toggles the tick: a ticked row becomes unticked and any other row ticked; with no
            // item in the column the row is unticked. The key is consumed so the grid does not
            // also act on it.
            marca(m_grade->currentRow(), item && item->checkState() != Qt::Checked);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmEnviaPedido::clienteSaiu()
{
    const QString codigo = m_cliente->text().trimmed();
    if (codigo.isEmpty()) {
        m_clienteLookup->setCurrentIndex(0);
        return;
    }
    // The lookup's item data holds the customer codes; a code not found shows the blank item
    // instead of a name from before.
    const int i = m_clienteLookup->findData(codigo);
    m_clienteLookup->setCurrentIndex(i < 0 ? 0 : i);
}

void TfrmEnviaPedido::Pesquisar()
{
    TDM_Cupom* dm = DM_Cupom();
    if (!dm) {
        return;
    }
    // Orders another program left half entered or half altered are put back first; an order
    // still being entered or altered, never totalled, or whose stored merchandise is not the sum
    // of its lines, is not listed.
    RecuperaPedidosInterrompidosEAvisa();
    ui::WaitCursor espera;
    try {
        db::Query q(dm->IBCConnection(), QString::fromLatin1(SqlLista));
        q.setParam(QStringLiteral("pDATA_INI"), m_dataIni->date());
        q.setParam(QStringLiteral("pDATA_FIM"), m_dataFim->date());
        q.setParam(QStringLiteral("pSITUACAO_DO_PEDIDO"),
                   m_situacao->currentIndex() == 0 ? QStringLiteral("%") : m_situacao->currentText());
        q.setParam(QStringLiteral("pCODIGO"), m_cliente->text().trimmed().isEmpty() ? QStringLiteral("%") : m_cliente->text().trimmed());
        q.open();
        // The ticks are kept in SELECAO of this table, which atualizaGrade reads and marca writes.
        m_lista = QueryParaClientDataSet(q, true, true);
        m_lista->first();
        // Every listed order starts ticked, whatever SELECAO it had before.
        while (!m_lista->eof()) {
            m_lista->edit();
            m_lista->fieldByName(QStringLiteral("SELECAO")).setAsString(QStringLiteral("T"));
            m_lista->post();
            m_lista->next();
        }
        m_lista->first();
    } catch (const std::exception& e) {
        // On failure the list is dropped, so the grid empties and the file and mail actions are
        // disabled.
        m_lista.reset();
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    atualizaGrade();
}

void TfrmEnviaPedido::atualizaGrade()
{
    // Raised while items are created so that setting their ticks does not call marca for each row.
    m_preenchendo = true;
    m_grade->setRowCount(0);
    if (m_lista) {
        // Filtering is lifted so every row of m_lista reaches the grid.
        m_lista->setFiltered(false);
        m_lista->first();
        int linha = 0;
        while (!m_lista->eof()) {
            m_grade->insertRow(linha);
            auto* marcado = new QTableWidgetItem;
            marcado->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            marcado->setCheckState(m_lista->fieldByName(QStringLiteral("SELECAO")).asString() == QLatin1String("T") ? Qt::Checked
                                                                                                                     : Qt::Unchecked);
            m_grade->setItem(linha, 0, marcado);
            m_grade->setItem(linha, 1, new QTableWidgetItem(m_lista->fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString()));
            m_grade->setItem(linha, 2, new QTableWidgetItem(
                                           m_lista->fieldByName(QStringLiteral("DATA_DE_EMISSAO")).asDate().toString(QStringLiteral("dd/MM/yyyy"))));
            m_grade->setItem(linha, 3, new QTableWidgetItem(m_lista->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString()));
            m_grade->setItem(linha, 4, new QTableWidgetItem(m_lista->fieldByName(QStringLiteral("SITUACAO_DO_PEDIDO")).asString()));
            auto* valor = new QTableWidgetItem(
                QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_lista->fieldByName(QStringLiteral("VALOR_NOTA_FISCAL")).asFloat(), 'f', 2));
            valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grade->setItem(linha, 5, valor);
            ++linha;
            m_lista->next();
        }
        m_lista->first();
        if (linha > 0) {
            // Column 1, so the current cell is the order number and not the tick.
            m_grade->setCurrentCell(0, 1);
        }
    }
    m_preenchendo = false;
    atualizaAcoes();
}

void TfrmEnviaPedido::atualizaAcoes()
{
    const bool temLinhas = m_grade->rowCount() > 0;
    // Both actions need at least one listed order; actEnviar also needs a ticked one, through
    // GeraPdfPedidoAtual.
    m_acoes->action(QStringLiteral("actGeraArquivo"))->setEnabled(temLinhas);
    m_acoes->action(QStringLiteral("actEnviar"))->setEnabled(temLinhas);
}

void TfrmEnviaPedido::marca(int linha, bool marcado)
{
    if (!m_lista || linha < 0 || linha >= m_grade->rowCount()) {
        return;
    }
    // The order number in column 1 is the key tying a grid row to its record in m_lista.
    const QString numero = m_grade->item(linha, 1)->text();
    m_lista->setFiltered(false);
    // An order missing from m_lista still gets its grid tick; only the stored SELECAO is skipped.
    if (m_lista->locate(QStringLiteral("NUMERO_DO_PEDIDO"), numero)) {
        m_lista->edit();
        m_lista->fieldByName(QStringLiteral("SELECAO")).setAsString(marcado ? QStringLiteral("T") : QStringLiteral("F"));
        m_lista->post();
    }
    // Guarded so the change below does not return through itemChanged; when called from that
    // signal the box already holds this state.
    m_preenchendo = true;
    m_grade->item(linha, 0)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    m_preenchendo = false;
}

// Read from the grid in row order, which follows the query's order by company, representative,
// customer and number.
QStringList TfrmEnviaPedido::pedidosMarcados() const
{
    QStringList pedidos;
    for (int i = 0; i < m_grade->rowCount(); ++i) {
        if (m_grade->item(i, 0)->checkState() == Qt::Checked) {
            pedidos << m_grade->item(i, 1)->text();
        }
    }
    return pedidos;
}

bool TfrmEnviaPedido::pastaDestino(QString& pasta)
{
    // Every mode other than "D" uses the send folder without asking.
    if (Parametros().FORMA_DE_SINCRONIA != QLatin1String("D")) {
        pasta = PastaEnviar();
        return true;
    }
    pasta = PastaSincronizada();
    // In the synchronised mode an unset folder is asked for and kept under [DADOS] DropBox for
    // later calls; cancelling answers false and nothing is written.
    if (pasta.isEmpty()) {
        QFileDialog dialogo(this, QStringLiteral("Selecione a pasta para exportar os Pedidos"));
        dialogo.setObjectName(QStringLiteral("dlgPastaPedidos"));
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
            return false;
        }
        pasta = dialogo.selectedFiles().constFirst();
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    }
    return true;
}

QString TfrmEnviaPedido::GeraArquivo(bool ofereceEmail)
{
    TDM_Cupom* dm = DM_Cupom();
    // Without a search result there is nothing ticked to write.
    if (!dm || !m_lista) {
        return QString();
    }
    const QStringList pedidos = pedidosMarcados();
    QString pasta;
    if (!pastaDestino(pasta)) {
        return QString();
    }
    // "D" is the synchronised-folder mode: the text file and PDF stay in that folder and no zip is
    // made.
    const bool sincronizado = Parametros().FORMA_DE_SINCRONIA == QLatin1String("D");
    const QDateTime agora = os::Clock::now();
    const QString representante = Sys().Cod_Representante;
    QString txt;
    QString pdf;
    // Removes what this call has already written, the text file and the PDF, when a later step
    // fails or once both are inside the zip.
    auto desfaz = [&]() {
        if (!txt.isEmpty()) {
            QFile::remove(txt);
        }
        if (!pdf.isEmpty()) {
            QFile::remove(pdf);
        }
    };
    // Orders a program that died left half entered or altered are put back first.
    RecuperaPedidosInterrompidosEAvisa();
    // 1. The order file: each ticked order read again as it is stored now; one under entry or
    // alteration, gone, or with a value the file cannot carry stays out, named below, and the
    // summary lists the orders written, as read beside them.
    QStringList deixados;
    std::unique_ptr<db::MemTable> resumo;
    // Runs inside the file's transaction with the numbers actually written, so the summary shows
    // the same orders in the same state as the file; nothing is read when no order was written.
    auto leResumo = [&](const QStringList& gravados) {
        if (gravados.isEmpty()) {
            return;
        }
        db::Query q(dm->IBCConnection(), SqlResumo(int(gravados.size())));
        for (int i = 0; i < gravados.size(); ++i) {
            q.setParam(QStringLiteral("pPedido%1").arg(i), gravados.at(i));
        }
        q.open();
        resumo = QueryParaClientDataSet(q, true, true);
    };
    try {
        ui::WaitCursor espera;
        // An empty tick list, or one where every order is left out, ends in RecusaArquivoPedidos
        // and its message below.
        txt = GravaArquivoPedidos(dm->IBCConnection(), pedidos, pasta, representante, agora, &deixados, leResumo);
    } catch (const RecusaArquivoPedidos& e) {
        kit::TMensagens::MSG_Erro(e.message());
        return QString();
    } catch (const db::DbError& e) {
        kit::TMensagens::MSG_Erro(QStringLiteral("O arquivo não pode ser gerado\r\n") + e.message());
        return QString();
    } catch (const archive::ArchiveError& e) {
        kit::TMensagens::MSG_Erro(QStringLiteral("O arquivo não pode ser gerado\r\n") + e.message());
        return QString();
    }
    // Set once the text file exists, and cleared again if a later step fails.
    m_arquivoTXT = txt;
    // 2. The summary of the orders written.
    try {
        ui::WaitCursor espera;
        // If the callback left no summary, the text file is undone like on any report failure.
        if (!resumo) {
            throw std::runtime_error("resumo não lido");
        }
        // Every summarised order appears ticked in the report.
        for (resumo->first(); !resumo->eof(); resumo->next()) {
            resumo->edit();
            resumo->fieldByName(QStringLiteral("SELECAO")).setAsString(QStringLiteral("T"));
            resumo->post();
        }
        resumo->first();
        TRelatorio relatorio(this);
        relatorio.DataSets().append(resumo.get());
        relatorio.SetFRVariable(QStringLiteral("pDATA_INICIO"),
                                TRelatorio::QuotedToFR(m_dataIni->date().toString(QStringLiteral("dd.MM.yyyy"))), QStringLiteral("Parametros"));
        relatorio.SetFRVariable(QStringLiteral("pDATA_FIM"),
                                TRelatorio::QuotedToFR(m_dataFim->date().toString(QStringLiteral("dd.MM.yyyy"))), QStringLiteral("Parametros"));
        // The PDF shares the text file's prefix, representative and moment, so the two names
        // differ only in extension.
        const QString nomePdf = NomeArquivoPedidos(QStringLiteral("PCTNS"), representante, agora, QStringLiteral(".pdf"));
        relatorio.GetInPDF(QStringLiteral("RM_0032"), nomePdf, pasta);
        // pdf is set only after GetInPDF returns, so desfaz removes only a PDF this call wrote.
        pdf = QDir(pasta).filePath(nomePdf);
    } catch (const std::exception& e) {
        desfaz();
        m_arquivoTXT.clear();
        // A report error carries its own message; any other exception gives its what() text.
        const auto* re = dynamic_cast<const report::ReportError*>(&e);
        kit::TMensagens::MSG_Erro(QStringLiteral("O arquivo não pode ser gerado\r\n")
                                  + (re ? re->message() : QString::fromUtf8(e.what())));
        return QString();
    }
    m_arquivoPDF = pdf;
    // 3. Normal mode: both into a zip of the same name.
    if (!sincronizado) {
        // The zip takes the text file's name with its last four characters replaced: "X.txt"
        // becomes "X.zip".
        QString zip = txt;
        zip.chop(4);
        zip += QStringLiteral(".zip");
        try {
            // Zip progress goes to the bar, which is set back to 0 whether the zip succeeds or
            // fails.
            archive::criaZip(zip, {txt, pdf}, [this](int p) { m_progresso->setValue(p); });
        } catch (const archive::ArchiveError& e) {
            m_progresso->setValue(0);
            desfaz();
            m_arquivoTXT.clear();
            kit::TMensagens::MSG_Erro(e.message());
            return QString();
        }
        m_progresso->setValue(0);
        // Once zipped, the loose text file and PDF are removed, leaving only the zip, whose path
        // now stands in m_arquivoTXT.
        desfaz();
        m_arquivoTXT = zip;
    }
    // In normal mode this is the zip; in the synchronised mode, the text file.
    const QString feito = m_arquivoTXT;
    // The orders left out are kept and shown, so the user sees which ticks did not reach the file.
    m_deixados = deixados;
    if (!deixados.isEmpty()) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("Pedidos que ficaram fora do arquivo:\r\n\r\n") + deixados.join(QStringLiteral("\r\n")));
    }
    if (ofereceEmail
        && kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Arquivo de Pedidos gerado com sucesso em: \r\n") + feito
                                           + QStringLiteral("\r\n\r\nEnviar E-Mail com o arquivo do Pedido?"))) {
        // The attachment is deleted after sending only in normal mode, where it is the zip; the
        // synchronised copy stays in its folder.
        OfereceEmail(feito, !sincronizado);
    }
    return feito;
}

void TfrmEnviaPedido::OfereceEmail(const QString& anexo, bool apagaAnexo)
{
    // Escaped because it goes into HTML; the subject below uses the raw name.
    const QString usuario = Sys().Nome_Usuario.toHtmlEscaped();
    m_corpo->clear();
    // These lines open the html and body tags that TfrmEnviaEmail closes after adding images and
    // the typed text.
    QStringList linhas{
        QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></head>"),
        QStringLiteral("<body text=\"#000000\" bgcolor=\"#FFFFFF\">"),
        QStringLiteral("<h1>Envio de pedidos</h1><br>"),
        QStringLiteral("<p>Período referente - de ") + m_dataIni->date().toString(QStringLiteral("dd/MM/yyyy")).toHtmlEscaped()
            + QStringLiteral(" até ") + m_dataFim->date().toString(QStringLiteral("dd/MM/yyyy")).toHtmlEscaped() + QStringLiteral("</p>"),
        QStringLiteral("<p>Att.: ") + usuario + QStringLiteral(" - ") + agoraTexto() + QStringLiteral("<p>"),
    };
    // The memo only shows the lines; the mail window takes them from EnvioEmailAtual.
    m_corpo->setPlainText(linhas.join(QLatin1Char('\n')));
    // Every field of the shared hand-over is set here, so nothing from a previous send carries
    // over.
    EnvioEmail& envio = EnvioEmailAtual();
    envio.anexo = anexo;
    envio.apagaAnexo = apagaAnexo;
    envio.assunto = QStringLiteral("Pedidos - ") + Sys().Nome_Usuario + QStringLiteral(" - ") + agoraTexto();
    envio.destinatario = m_para->text();
    envio.cc = m_cc->text();
    envio.corpo = linhas;
    MostraFormModal([this]() { return new TfrmEnviaEmail(this); });
}

QString TfrmEnviaPedido::PegaScriptImpressao(const QString& empresa)
{
    QString nome;
    // Empty when the company has no print script; callers then stop without a message of their
    // own.
    if (!TDmReport::ScriptImpressao(empresa, nome)) {
        return QString();
    }
    return nome;
}

QString TfrmEnviaPedido::GeraPdfPedidoAtual()
{
    TDM_Cupom* dm = DM_Cupom();
    TDmReport* modulo = DmReport();
    // The current row of the list when it is ticked, else the first ticked one.
    QString numero;
    const QStringList marcados = pedidosMarcados();
    const int linha = m_grade->currentRow();
    // An unticked current row is passed over even when it is selected.
    if (linha >= 0 && linha < m_grade->rowCount() && m_grade->item(linha, 1)
        && marcados.contains(m_grade->item(linha, 1)->text())) {
        numero = m_grade->item(linha, 1)->text();
    } else if (!marcados.isEmpty()) {
        numero = marcados.constFirst();
    }
    if (!dm || !modulo || numero.isEmpty()) {
        kit::TMensagens::MSG_Informacao(QStringLiteral("Sem registros !"));
        return QString();
    }
    // The order as the file would take it: not one being entered or altered, nor one gone.
    try {
        // Checked before any table is touched; any state but Legivel stops with its reason shown.
        if (const LeituraPedido estado = PodeLerPedidoAgora(dm->IBCConnection(), numero); estado != LeituraPedido::Legivel) {
            kit::TMensagens::MSG_Atencao(QStringLiteral("O pedido %1 %2 !").arg(numero, MotivoLeitura(estado)));
            return QString();
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QStringLiteral("O PDF do pedido não pode ser gerado\r\n") + mensagemDe(e));
        return QString();
    }
    const QString modelo = PegaScriptImpressao(Parametros().CODIGO_EMPRESA);
    if (modelo.isEmpty()) {
        return QString();
    }
    QString pasta;
    if (!pastaDestino(pasta)) {
        return QString();
    }
    db::Table& pedidoC = dm->ibctbVEN_PedidoC();
    db::Table& pedidoG = dm->ibctbVEN_PedidoG();
    db::Table& pedidoV = dm->ibctbVEN_PedidoV();
    // The order tables may already be open and positioned for another window; their state is noted
    // so restaura can give it back, or close them when this call opened them.
    const bool abriu = !pedidoC.isActive();
    const QString filtroAnterior = pedidoC.filter();
    const bool filtradoAntes = pedidoC.isFiltered();
    const QString ordemAnterior = pedidoG.isActive() ? pedidoG.indexFieldNames() : QString();
    const QString numeroAnterior = abriu ? QString() : pedidoC.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
    // Whatever happens, the order tables, the grade query and the variables are put back.
    auto restaura = [&]() {
        try {
            modulo->DelFRVariable(QStringLiteral("pDATA_INICIO"));
            modulo->DelFRVariable(QStringLiteral("pDATA_FIM"));
            modulo->DelFRVariable(QStringLiteral("P_FATURA"));
            modulo->ibcQryEST_TpGrade().close();
            // Tables opened by this call are closed instead of having filter and position
            // restored.
            if (abriu) {
                pedidoV.close();
                pedidoG.close();
                pedidoC.close();
                return;
            }
            pedidoC.setFilter(filtroAnterior);
            pedidoC.setFiltered(filtradoAntes);
            if (!numeroAnterior.isEmpty()) {
                pedidoC.locate(QStringLiteral("NUMERO_DO_PEDIDO"), numeroAnterior);
            }
            if (pedidoG.isActive() && pedidoG.indexFieldNames() != ordemAnterior) {
                pedidoG.setIndexFieldNames(ordemAnterior);
            }
        } catch (...) {
        }
    };
    const QString nome = NomeArquivoPedidos(QStringLiteral("PEDIDO"), Sys().Cod_Representante, os::Clock::now(), QStringLiteral(".pdf"));
    const QString destino = QDir(pasta).filePath(nome);
    try {
        ui::WaitCursor espera;
        if (abriu) {
            pedidoC.open();
            pedidoG.open();
            pedidoV.open();
        }
        // The filter is lifted before the locate so an order hidden by an earlier filter is still
        // found.
        pedidoC.setFiltered(false);
        if (!pedidoC.locate(QStringLiteral("NUMERO_DO_PEDIDO"), numero)) {
            restaura();
            kit::TMensagens::MSG_Informacao(QStringLiteral("Sem registros !"));
            return QString();
        }
        QString n = numero;
        // Single quotes are doubled for the filter text: "12'3" becomes "12''3".
        n.replace(QLatin1Char('\''), QLatin1String("''"));
        pedidoC.setFilter(QStringLiteral("NUMERO_DO_PEDIDO='%1'").arg(n));
        pedidoC.setFiltered(true);
        db::Query& grade = modulo->ibcQryEST_TpGrade();
        grade.close();
        // The grade query is reopened for this order alone.
        grade.setParam(QStringLiteral("pNUMERO_DO_PEDIDO"), numero);
        grade.open();
        modulo->SetFRVariable(QStringLiteral("pDATA_INICIO"),
                              TDmReport::QuotedToFR(m_dataIni->date().toString(QStringLiteral("dd.MM.yyyy"))), QStringLiteral("Parametros"));
        modulo->SetFRVariable(QStringLiteral("pDATA_FIM"),
                              TDmReport::QuotedToFR(m_dataFim->date().toString(QStringLiteral("dd.MM.yyyy"))), QStringLiteral("Parametros"));
        modulo->SetFRVariable(QStringLiteral("P_FATURA"), TDmReport::QuotedToFR(numero), QStringLiteral("Parametros"));
        // Prepared with the filtered order, its grade query and the three variables set above.
        const report::PreparedReport preparado = modulo->Prepara(modelo);
        const QString temporario = archive::nomeTemporario(destino);
        // Exported under the name nomeTemporario gives next to the target, then handed to publica
        // for the final path.
        report::PdfExport::exportToFile(preparado, temporario, modelo);
        archive::publica(temporario, destino);
    } catch (const report::ReportError& e) {
        restaura();
        kit::TMensagens::MSG_Erro(QStringLiteral("O PDF do pedido não pode ser gerado\r\n") + e.message());
        return QString();
    } catch (const archive::ArchiveError& e) {
        restaura();
        kit::TMensagens::MSG_Erro(QStringLiteral("O PDF do pedido não pode ser gerado\r\n") + e.message());
        return QString();
    } catch (const std::exception& e) {
        restaura();
        kit::TMensagens::MSG_Erro(QStringLiteral("O PDF do pedido não pode ser gerado\r\n") + mensagemDe(e));
        return QString();
    }
    // restaura runs after a success too, once the PDF exists.
    restaura();
    m_arquivoPDF = destino;
    return destino;
}

void TfrmEnviaPedido::EnviarEmail()
{
    const QString pdf = GeraPdfPedidoAtual();
    if (pdf.isEmpty()) {
        return;
    }
    // The PDF made here goes to the mail; in the normal mode it is removed once the mail is sent,
    // in the synchronised folder it stays.
    OfereceEmail(pdf, Parametros().FORMA_DE_SINCRONIA != QLatin1String("D"));
}

void TfrmEnviaPedido::EnviaPedidoCli()
{
    // The customer's mail uses the current row, ticked or not.
    const int linha = m_grade->currentRow();
    if (linha < 0 || !m_lista) {
        kit::TMensagens::MSG_Informacao(QStringLiteral("Sem Pedidos Selecionados!"));
        return;
    }
    const QString numero = m_grade->item(linha, 1)->text();
    QString caminho;
    try {
        // GeraPdfPedido answering false, or an empty path, ends without a message here.
        if (!GeraPdfPedido(numero, caminho) || caminho.isEmpty()) {
            return;
        }
    } catch (const report::ReportError& e) {
        kit::TMensagens::MSG_Erro(e.message());
        return;
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        return;
    }
    // The attachment list is replaced by this one PDF.
    m_anexos->clear();
    m_anexos->addItem(caminho);
    m_lista->setFiltered(false);
    QString email;
    if (m_lista->locate(QStringLiteral("NUMERO_DO_PEDIDO"), numero)) {
        email = m_lista->fieldByName(QStringLiteral("ENDERECO_ELETRONICO")).asString();
    }
    m_para->setText(email);
    m_assunto->setText(QStringLiteral("Pedido: ") + numero);
    m_corpo->setPlainText(QStringLiteral("Att.: ") + Sys().Nome_Usuario + QStringLiteral(" - ") + agoraTexto());
    EnviaEmailMapi();
}

bool TfrmEnviaPedido::EnviaEmailMapi()
{
    // The mail tab is shown first, so a missing subject is pointed at where it can be typed.
    m_paginas->setCurrentIndex(1);
    m_valida->limpa();
    if (m_assunto->text().trimmed().isEmpty()) {
        kit::TValida::ValidaParametos(*m_valida, m_assunto, QStringLiteral("Informe o assunto !"));
        return false;
    }
    QStringList anexos;
    for (int i = 0; i < m_anexos->count(); ++i) {
        anexos << m_anexos->item(i)->text();
    }
    QString erro;
    // The fields go to mail::abreClienteEmail as they stand; its error text is shown on failure.
    if (!mail::abreClienteEmail(m_para->text(), m_cc->text(), m_assunto->text(), m_corpo->toPlainText(), anexos, &erro)) {
        kit::TMensagens::MSG_Erro(QStringLiteral("E-mail não enviado! ") + erro + QStringLiteral(" Verificar configurações do Outlook "));
        return false;
    }
    return true;
}

void TfrmEnviaPedido::Anexar()
{
    // The dialog opens in the send folder with zip files offered first.
    QFileDialog dialogo(this, QStringLiteral("Selecione o Arquivo"), PastaEnviar(),
                        QStringLiteral("Arquivos Zip (*.Zip *.zip);;Todos Arquivos (*)"));
    dialogo.setObjectName(QStringLiteral("dlgAnexar"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("Zip"));
    if (ui::ModalRunner::exec(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
        m_anexos->addItem(dialogo.selectedFiles().constFirst());
    }
}

} // namespace quintor
