/*
 * Holds the manual import dialog and three helpers that the automatic importer uses as well. The
 * dialog lets the user pick a folder and matches its files against the tables through
 * CasaArquivos. It then lists the files found and imports the list in a single TImportador run
 * with progress callbacks. m_arquivos carries the match result from CarregaPasta to
 * actImportarExecute. CgcEmpresaAtual supplies the company CGC passed to the matching and the
 * package import, and ReabreTabelas refreshes the data module after a finished import.
 * ProximoCodigoImportacao is the default source of new customer codes.
 */
#include "quintor/exchange/uImportaDados.h"

#include "kit/ListaSomenteLeitura.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Table.h"
#include "platform/os/Clock.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/PastaSincronizada.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TSys.h"
#include "quintor/core/UGeraCodigo.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quintor {

QString CgcEmpresaAtual(db::Connection& conexao)
{
    // With no logged company no query runs and the result is empty.
    if (Sys().Cod_Empresa.isEmpty()) {
        return QString();
    }
    auto rs = conexao.select(QStringLiteral("SELECT CGC_EMPRESA FROM CAD_EMPRESAS WHERE (CODIGO_DA_EMPRESA = :pEmpresa)"),
                             {{QStringLiteral("pEmpresa"), Sys().Cod_Empresa}});
    // Only the first row is read; with no row the result is empty.
    return rs->next() ? rs->value(0).toString() : QString();
}

void ReabreTabelas()
{
    TDM_Cupom* dm = DM_Cupom();
    // There is nothing to refresh when the module does not exist or is not connected.
    if (!dm || !dm->conectado()) {
        return;
    }
    for (const QString& nome : dm->componentes()) {
        db::Table& t = dm->tabela(nome);
        // Only tables that are already open are touched, so closed ones stay closed.
        if (t.isActive()) {
            try {
                t.refresh();
            } catch (const std::exception&) {
                // If refresh throws, closing and opening reloads the table; an exception from open
                // goes to the caller.
                t.close();
                t.open();
            }
        }
    }
}

QString ProximoCodigoImportacao()
{
    // Read through the import's own connection (its transaction sees the file's customers already
    // inserted); the customer generator's rule without its message box, since the transaction is
    // open: an exhausted range fails the import instead.
    QSet<QString> usados;
    auto rs = TDados::conexao().select(QStringLiteral("SELECT CAD_DESTINAT.CODIGO FROM CAD_DESTINAT"));
    while (rs->next()) {
        usados.insert(rs->value(0).toString());
    }
    // The used codes are read fresh on each call, so every code already stored is excluded.
    return TCodCliente::ProximoLivre(usados);
}

TfrmImportaDados::TfrmImportaDados(QWidget* parent)
    : QDialog(parent)
    , m_grade(new QTableWidget(0, 4))
    , m_reLog(new QTextEdit)
    , m_cxpgTabelas(new QProgressBar)
    , m_cxpgRegistros(new QProgressBar)
    , m_btnCarregar(new QPushButton(QStringLiteral("&Carregar Arquivos")))
    , m_btnImportar(new QPushButton(QStringLiteral("&Importar")))
    , m_btnFechar(new QPushButton(QStringLiteral("&Fechar")))
    , m_proximoCodigo(&ProximoCodigoImportacao)
{
    setObjectName(QStringLiteral("frmImportaDados"));
    setWindowTitle(QStringLiteral("Importação de Dados"));
    m_grade->setObjectName(QStringLiteral("grdArquivos"));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Seq."), QStringLiteral("Tabela"), QStringLiteral("Arquivo"),
                                        QStringLiteral("Nº de Registros")});
    kit::ListaSomenteLeitura(m_grade);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 2, the file name, takes the leftover width, while the others fit their contents.
    m_grade->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_reLog->setObjectName(QStringLiteral("reLog"));
    m_log.setRichEdit(m_reLog);
    m_cxpgTabelas->setObjectName(QStringLiteral("cxpgTabelas"));
    m_cxpgRegistros->setObjectName(QStringLiteral("cxpgRegistros"));
    m_btnCarregar->setObjectName(QStringLiteral("actCarregarArquivos"));
    m_btnImportar->setObjectName(QStringLiteral("actImportar"));
    m_btnFechar->setObjectName(QStringLiteral("actFechar"));
    for (QPushButton* b : {m_btnCarregar, m_btnImportar, m_btnFechar}) {
        b->setAutoDefault(false);
    }
    // Importar stays off until a match lists at least one row.
    m_btnImportar->setEnabled(false);

    auto* mensagens = new QGroupBox(QStringLiteral("Mensagens"));
    auto* lm = new QVBoxLayout(mensagens);
    lm->addWidget(m_reLog);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_btnCarregar);
    botoes->addWidget(m_btnImportar);
    botoes->addStretch();
    botoes->addWidget(m_btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grade, 2);
    layout->addWidget(new QLabel(QStringLiteral("Tabelas")));
    layout->addWidget(m_cxpgTabelas);
    layout->addWidget(new QLabel(QStringLiteral("Registros")));
    layout->addWidget(m_cxpgRegistros);
    layout->addWidget(mensagens, 3);
    layout->addLayout(botoes);
    resize(760, 600);

    connect(m_btnCarregar, &QPushButton::clicked, this, &TfrmImportaDados::actCarregarArquivosExecute);
    connect(m_btnImportar, &QPushButton::clicked, this, &TfrmImportaDados::actImportarExecute);
    connect(m_btnFechar, &QPushButton::clicked, this, &TfrmImportaDados::reject);
    // Starts from the same list a failed match restores.
    m_arquivos = ListaArquivosVazia();
    m_btnCarregar->setFocus();
}

TfrmImportaDados::~TfrmImportaDados() = default;

void TfrmImportaDados::reject()
{
    if (!m_executando) {
        QDialog::reject();
    }
}

void TfrmImportaDados::actCarregarArquivosExecute()
{
    const QString pasta = SelecionaPasta(QStringLiteral("Selecione a pasta com os arquivos para importação"),
                                         PastaSincronizada());
    if (pasta.isEmpty()) {
        return;
    }
    // The folder is saved before matching, so it is kept even when the match then fails.
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    CarregaPasta(pasta);
}

void TfrmImportaDados::CarregaPasta(const QString& pasta)
{
    try {
        // The match result replaces m_arquivos whole, and its warning appears only after the grid
        // is filled.
        const ResultadoCasamento r = CasaArquivos(TDados::conexao(), pasta, CgcEmpresaAtual(TDados::conexao()));
        m_arquivos = r.arquivos;
        mostraArquivos();
        if (!r.aviso.isEmpty()) {
            kit::TMensagens::MSG_Atencao(r.aviso);
        }
    } catch (const std::exception& e) {
        // On an exception the list and grid are emptied, which also disables Importar, so a stale
        // list cannot be imported.
        m_arquivos = ListaArquivosVazia();
        mostraArquivos();
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
}

void TfrmImportaDados::mostraArquivos()
{
    m_grade->setRowCount(0);
    for (const ArquivoImportacao& a : m_arquivos) {
        // Entries not found in the folder stay in m_arquivos but get no row.
        if (!a.ENCONTRADO) {
            continue;
        }
        const int l = m_grade->rowCount();
        m_grade->insertRow(l);
        m_grade->setItem(l, 0, new QTableWidgetItem(QString::number(a.ID)));
        m_grade->setItem(l, 1, new QTableWidgetItem(a.TABELA));
        m_grade->setItem(l, 2, new QTableWidgetItem(a.ARQUIVO));
        m_grade->setItem(l, 3, new QTableWidgetItem(QString::number(a.NUMERO_DE_REGISTROS)));
    }
    m_btnImportar->setEnabled(m_grade->rowCount() > 0);
    if (m_grade->rowCount() > 0) {
        m_grade->selectRow(0);
    }
}

void TfrmImportaDados::actImportarExecute()
{
    // Counts the entries marked IMPORTAR; this count, not the grid rows, sets the tables bar, e.g.
    // 3 marked tables give a 0..3 bar.
    int marcados = 0;
    for (const ArquivoImportacao& a : m_arquivos) {
        marcados += a.IMPORTAR ? 1 : 0;
    }
    if (marcados == 0) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("Nenhum arquivo foi selecionado !"));
        return;
    }
    if (!kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Importar registros ?"))) {
        return;
    }
    const QDateTime inicio = os::Clock::now();
    m_executando = true;
    // All buttons are disabled during the run; with reject guarded as well, nothing can reload or
    // close the dialog mid-import.
    for (QPushButton* b : {m_btnCarregar, m_btnImportar, m_btnFechar}) {
        b->setEnabled(false);
    }
    m_log.Cabecalho(QStringLiteral("Importação"), true);
    m_cxpgTabelas->setRange(0, marcados);
    m_cxpgTabelas->setValue(0);
    TImportador::Eventos eventos;
    eventos.inicioTabela = [this](const QString&, int posicao, int) {
        m_cxpgTabelas->setValue(posicao);
        // ExcludeUserInputEvents repaints without handling clicks or keys, so this importer offers
        // no way to abort.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    eventos.progresso = [this](int feitas, int total) {
        m_cxpgRegistros->setRange(0, std::max(total, 1));
        m_cxpgRegistros->setValue(feitas);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    ResultadoImportacao r;
    {
        ui::WaitCursor espera;
        // The importer and the wait cursor end with this block, before the log and any message
        // box.
        TImportador importador(TDados::conexao(), m_proximoCodigo);
        r = importador.importa(m_arquivos, &m_log, eventos);
    }
    if (r.fim == ResultadoImportacao::Fim::Concluida) {
        // Tables are read again only after a finished import.
        ReabreTabelas();
        m_log.Cabecalho(QStringLiteral("Importação concluída"), false);
    }
    // A failed run logs 0 records, in line with the message that no data changed.
    m_log.Rodape(r.fim == ResultadoImportacao::Fim::Concluida ? r.registros : 0, inicio);
    m_executando = false;
    for (QPushButton* b : {m_btnCarregar, m_btnImportar, m_btnFechar}) {
        b->setEnabled(true);
    }
    if (r.fim != ResultadoImportacao::Fim::Concluida) {
        // The error is shown only after the buttons are enabled again and m_executando is cleared.
        kit::TMensagens::MSG_Erro(QStringLiteral("A importação não foi concluída e nenhum dado foi alterado.\r\n") + r.erro);
    }
}

} // namespace quintor
