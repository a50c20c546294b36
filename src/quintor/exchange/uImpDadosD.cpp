/*
 * Runs the unattended import of the packages waiting in the synchronised folder inside a progress
 * dialog. The first show queues FormActivate, which resolves the folder, lists the pending
 * packages and imports them one at a time through ImportaPacote. The callbacks it passes update
 * the labels and bars and poll the abort flag. m_executando guards the whole run: it makes reject
 * a no-op, lets Abortar take effect and blocks a second FormActivate. m_abortaImp is cleared
 * before each package and set only by a confirmed Abortar. The details panel switches between two
 * fixed heights.
 */
#include "quintor/exchange/uImpDadosD.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/os/Clock.h"
#include "platform/os/Paths.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/PastaSincronizada.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/exchange/uImportaDados.h"
#include "quintor/exchange/uImportaPacotes.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace quintor {

namespace {
// The two window heights differ by 410, and half of that, 205, is the vertical shift that keeps
// the dialog's centre in place when the log is toggled.
constexpr int AlturaComDetalhes = 540;
constexpr int AlturaSemDetalhes = 130;
}

TfrmImpDadosD::TfrmImpDadosD(QWidget* parent)
    : QDialog(parent)
    , m_lblProgresso(new QLabel)
    , m_lblTabela(new QLabel)
    , m_lblregistro(new QLabel)
    , m_cxpgTabelas(new QProgressBar)
    , m_cxpgRegistros(new QProgressBar)
    , m_detalhes(new QGroupBox(QStringLiteral("Detalhes")))
    , m_reLog(new QTextEdit)
    , m_btnAbortar(new QPushButton(QStringLiteral("&Abortar")))
    , m_btnDetalhes(new QPushButton(QStringLiteral("&Ver Detalhes")))
    , m_btnFechar(new QPushButton(QStringLiteral("&Fechar")))
    , m_proximoCodigo(&ProximoCodigoImportacao)
{
    setObjectName(QStringLiteral("frmImpDadosD"));
    setWindowTitle(QStringLiteral("Importação de Dados"));
    m_lblProgresso->setObjectName(QStringLiteral("lblProgresso"));
    m_lblTabela->setObjectName(QStringLiteral("lblTabela"));
    m_lblregistro->setObjectName(QStringLiteral("lblregistro"));
    m_cxpgTabelas->setObjectName(QStringLiteral("cxpgTabelas"));
    m_cxpgRegistros->setObjectName(QStringLiteral("cxpgRegistros"));
    m_reLog->setObjectName(QStringLiteral("reLog"));
    m_btnAbortar->setObjectName(QStringLiteral("btnAbortar"));
    m_btnDetalhes->setObjectName(QStringLiteral("btnVerDetalhes"));
    m_btnFechar->setObjectName(QStringLiteral("actFechar"));
    // Auto-default is off so that Enter does not press whichever button has focus, e.g. Abortar
    // during a run.
    for (QPushButton* b : {m_btnAbortar, m_btnDetalhes, m_btnFechar}) {
        b->setAutoDefault(false);
    }
    // Abortar is enabled only while a run is going on.
    m_btnAbortar->setEnabled(false);
    m_log.setRichEdit(m_reLog);

    auto* ld = new QVBoxLayout(m_detalhes);
    ld->addWidget(m_reLog);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblProgresso);
    auto* lt = new QHBoxLayout;
    lt->addWidget(m_lblTabela, 1);
    lt->addWidget(m_cxpgTabelas, 3);
    layout->addLayout(lt);
    auto* lr = new QHBoxLayout;
    lr->addWidget(m_lblregistro, 1);
    lr->addWidget(m_cxpgRegistros, 3);
    layout->addLayout(lr);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_btnAbortar);
    botoes->addWidget(m_btnDetalhes);
    botoes->addStretch();
    botoes->addWidget(m_btnFechar);
    layout->addLayout(botoes);
    layout->addWidget(m_detalhes, 1);
    m_detalhes->hide();
    resize(720, AlturaSemDetalhes);

    connect(m_btnAbortar, &QPushButton::clicked, this, &TfrmImpDadosD::actAbortarExecute);
    connect(m_btnDetalhes, &QPushButton::clicked, this, &TfrmImpDadosD::actVerDetalhesExecute);
    connect(m_btnFechar, &QPushButton::clicked, this, &TfrmImpDadosD::reject);
}

TfrmImpDadosD::~TfrmImpDadosD() = default;

void TfrmImpDadosD::reject()
{
    // Esc and Fechar both come here; ignoring them while m_executando is set keeps the dialog open
    // when the import's processEvents calls deliver them.
    if (!m_executando) {
        QDialog::reject();
    }
}

void TfrmImpDadosD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_ativado limits the start to the first show, so hiding and showing the dialog again queues
    // no second run.
    if (!m_ativado) {
        m_ativado = true;
        // The run begins once the window is up.
        QTimer::singleShot(0, this, &TfrmImpDadosD::FormActivate);
    }
}

void TfrmImpDadosD::actVerDetalhesExecute()
{
    if (m_detalhes->isVisible()) {
        m_detalhes->hide();
        m_btnDetalhes->setText(QStringLiteral("&Ver Detalhes"));
        resize(width(), AlturaSemDetalhes);
        // Moving down by 205 while shrinking keeps the centre where it was.
        move(x(), y() + (AlturaComDetalhes - AlturaSemDetalhes) / 2);
    } else {
        m_detalhes->show();
        m_btnDetalhes->setText(QStringLiteral("&Ocultar Detalhes"));
        resize(width(), AlturaComDetalhes);
        // The top is clamped at 0 so that growing near the top of the screen does not push the
        // title bar off screen.
        move(x(), std::max(0, y() - (AlturaComDetalhes - AlturaSemDetalhes) / 2));
    }
}

void TfrmImpDadosD::actAbortarExecute()
{
    // Asked at once, while the import waits where it was: "Não" lets it go on from there, "Sim"
    // makes it stop at its next step and roll the package back.
    if (!m_executando || m_abortaImp || m_perguntando) {
        return;
    }
    // m_perguntando stops a second confirmation from opening while the first is still up.
    m_perguntando = true;
    const bool sim = kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Deseja Abotar a Importação dos Dados ?"));
    m_perguntando = false;
    // m_executando is checked again because the run may have ended while the question was open.
    if (sim && m_executando) {
        m_abortaImp = true;
    }
}

void TfrmImpDadosD::FormActivate()
{
    // A call during a run is ignored.
    if (m_executando) {
        return;
    }
    QString local = PastaSincronizada();
    // An empty result means no folder is set, so the chosen folder is stored in [DADOS] DropBox
    // and read back through PastaSincronizada, which is the form the run then uses.
    if (local.isEmpty()) {
        const QString pasta = SelecionaPasta(QStringLiteral("Selecione a pasta com os arquivos para importação"));
        if (pasta.isEmpty()) {
            // A cancelled dialog leaves the window open and idle.
            return;
        }
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
        local = PastaSincronizada();
    }
    const QStringList pacotes = PacotesPendentes(local);
    if (pacotes.isEmpty()) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("Não existem Pacotes para importar !"));
        // done closes directly instead of going through the overridden reject.
        done(QDialog::Rejected);
        return;
    }
    const QString extrator = LeIni(QStringLiteral("DADOS"), QStringLiteral("Extrator"), QStringLiteral("/usr/bin/arj"));
    const QDateTime inicio = os::Clock::now();
    m_executando = true;
    m_fechaForm = false;
    m_btnFechar->setEnabled(false);
    m_btnAbortar->setEnabled(true);
    m_btnAbortar->setFocus();

    TImportador::Eventos eventos;
    // These callbacks run inside ImportaPacote; processEvents repaints the bars and lets an
    // Abortar click reach actAbortarExecute, whose answer eventos.abortar then returns.
    eventos.inicioTabela = [this](const QString& tabela, int posicao, int total) {
        m_lblTabela->setText(QStringLiteral("Tabela: ") + tabela);
        m_cxpgTabelas->setRange(0, total);
        m_cxpgTabelas->setValue(posicao);
        QCoreApplication::processEvents();
    };
    eventos.progresso = [this](int feitas, int total) {
        m_lblregistro->setText(QStringLiteral("Registro: %1 de %2").arg(feitas).arg(total));
        // The range is at least 1, so a table with 0 records still gives a valid bar.
        m_cxpgRegistros->setRange(0, std::max(total, 1));
        m_cxpgRegistros->setValue(feitas);
        QCoreApplication::processEvents();
    };
    eventos.abortar = [this]() { return m_abortaImp; };

    int registros = 0;
    QString final;
    QString mensagem;
    bool aviso = false;
    for (int i = 0; i < pacotes.size(); ++i) {
        m_nomePacote = QFileInfo(pacotes[i]).fileName();
        m_lblProgresso->setText(QStringLiteral("Importando Pacote %1 de %2").arg(i + 1).arg(pacotes.size()));
        ResultadoPacote r;
        // Cleared before each package, so only an answer given during this package can cancel it.
        m_abortaImp = false;
        m_log.Cabecalho(QStringLiteral("Importação do Pacote ") + m_nomePacote, true);
        {
            ui::WaitCursor espera;
            // The wait cursor lasts only for the import call, so the message boxes after it show
            // the normal cursor.
            r = ImportaPacote(TDados::conexao(), extrator, pacotes[i], CgcEmpresaAtual(TDados::conexao()), &m_log, eventos,
                              m_proximoCodigo);
        }
        if (r.fim == ResultadoPacote::Fim::Importado) {
            // Only imported packages add to the footer's count; e.g. packages of 120 and 30
            // records give 150.
            registros += r.registros;
            ReabreTabelas();
            m_log.Cabecalho(QStringLiteral("Importação Concluída !"), false);
            final = QStringLiteral("Importação Concluída !");
            continue;
        }
        if (r.fim == ResultadoPacote::Fim::Cancelado) {
            final = QStringLiteral("Importação Cancelada !");
            m_log.TextoColorido({final}, {TImportador::CorErro});
        } else {
            final = QStringLiteral("Importação não concluída !");
            m_log.TextoColorido({final}, {TImportador::CorErro});
            // A failure without a warning shows the fixed text plus r.erro as an error; a warning
            // replaces that text and is shown as a caution.
            mensagem = r.aviso.isEmpty() ? QStringLiteral("O pacote %1 não foi importado e nenhum dado foi alterado.\r\n").arg(m_nomePacote) + r.erro
                                         : r.aviso;
            aviso = !r.aviso.isEmpty();
            // Only this exact warning text closes the window after the run.
            m_fechaForm = r.aviso == QLatin1String("Nenhum arquivo foi selecionado !");
        }
        // The packages behind this one wait for the next run, so that none lands before it.
        for (int j = i + 1; j < pacotes.size(); ++j) {
            m_log.TextoSimples(QStringLiteral("Pacote aguardando importação: ") + QFileInfo(pacotes[j]).fileName());
        }
        // The first package that is not imported ends the loop.
        break;
    }
    m_lblProgresso->setText(final);
    m_btnAbortar->setEnabled(false);
    m_log.Rodape(registros, inicio);
    // Cleared before the messages are shown, so Fechar and Esc work again once they are dismissed.
    m_executando = false;
    m_btnFechar->setEnabled(true);
    m_btnFechar->setFocus();
    if (!mensagem.isEmpty()) {
        if (aviso) {
            kit::TMensagens::MSG_Atencao(mensagem);
        } else {
            kit::TMensagens::MSG_Erro(mensagem);
        }
    }
    if (m_fechaForm) {
        // done is used so the close does not depend on the reject override.
        done(QDialog::Rejected);
    }
}

} // namespace quintor
