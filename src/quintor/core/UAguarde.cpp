/*
 * A non-modal waiting dialog that implements the Aguarde interface: the message becomes the group
 * box's title, the maximum and position go to the progress bar, and the error log is kept in a
 * read-only text box. setPosicao and mostra both run pending events, so the bar and the window
 * repaint while the caller's long work continues on the same thread.
 */
#include "quintor/core/UAguarde.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quintor {

TfrmAguarde::TfrmAguarde(QWidget* parent)
    : QDialog(parent)
    , m_grupo(new QGroupBox(this))
    , m_barra(new QProgressBar(m_grupo))
    , m_reLog(new QTextEdit(this))
{
    setObjectName(QStringLiteral("frmAguarde"));
    setWindowTitle(QStringLiteral("Aguarde"));
    auto* grupoLayout = new QVBoxLayout(m_grupo);
    grupoLayout->addWidget(m_barra);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grupo);
    layout->addWidget(new QLabel(QStringLiteral("Log de Erros:"), this));
    m_reLog->setReadOnly(true);
    m_reLog->setObjectName(QStringLiteral("reLog"));
    layout->addWidget(m_reLog);
    resize(480, 260);
}

void TfrmAguarde::setMensagem(const QString& mensagem)
{
    m_grupo->setTitle(mensagem);
}

void TfrmAguarde::setMaximo(int maximo)
{
    m_barra->setMaximum(maximo);
}

void TfrmAguarde::setPosicao(int posicao)
{
    m_barra->setValue(posicao);
    QApplication::processEvents();
}

QStringList TfrmAguarde::LogErro() const
{
    const QString texto = m_reLog->toPlainText();
    // An empty box gives an empty list, not a list with one empty line, which is what splitting an
    // empty text would give; setLogErro joins with the same separator, so a log round-trips.
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TfrmAguarde::setLogErro(const QStringList& linhas)
{
    m_reLog->setPlainText(linhas.join(QLatin1Char('\n')));
}

void TfrmAguarde::mostra()
{
    if (QScreen* tela = QApplication::primaryScreen()) {
        // Centres the dialog on the primary screen's available area; with no primary screen it
        // keeps its default position.
        move(tela->availableGeometry().center() - rect().center());
    }
    show();
    QApplication::processEvents();
}

} // namespace quintor
