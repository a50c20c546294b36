#include "quintor/app/USplash.h"

#include "quintor/core/U_CPR001.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace quintor {

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_barra(new QProgressBar(this))
    , m_versao(new QLabel(this))
{
    setObjectName(QStringLiteral("FSplash"));
    setStyleSheet(QStringLiteral("QWidget#FSplash { background: #1f4e79; } QLabel { color: white; }"));
    auto* titulo = new QLabel(QStringLiteral("Quintor"), this);
    QFont f = titulo->font();
    f.setPointSize(28);
    f.setBold(true);
    titulo->setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo, 0, Qt::AlignCenter);
    layout->addWidget(new QLabel(QStringLiteral("Aguarde Carregando..."), this), 0, Qt::AlignCenter);
    layout->addWidget(m_barra);
    layout->addWidget(m_versao, 0, Qt::AlignRight);
    m_barra->setMaximum(100);
    resize(420, 200);
}

void TFSplash::posicao(int valor)
{
    m_barra->setValue(valor);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFSplash::showEvent(QShowEvent* event)
{
    m_versao->setText(QStringLiteral("Versão: ") + VersaoSistema());
    if (QScreen* tela = QApplication::primaryScreen()) {
        move(tela->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

} // namespace quintor
