/*
 * Builds the start-up splash window and moves its progress bar as loading advances.
 */
#include "sarvel/app/TFSplash.h"

#include "sarvel/core/U_CPR001.h"

#include "platform/os/Paths.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"FSplash"_s);
    setStyleSheet(u"#FSplash { background: #F0CAA6; border: 2px solid #1f4e79; }"_s);
    auto* titulo = new QLabel(u"Sarvel"_s, this);
    titulo->setStyleSheet(u"font-size: 28px; font-weight: bold; color: #1f4e79;"_s);
    auto* aguarde = new QLabel(u"Aguarde Carregando..."_s, this);
    auto* windows = new QLabel(u"Windows"_s, this);
    m_versao = new QLabel(u"Versão: "_s + VersaoSistema(), this);
    auto* bandeira = new QLabel(this);
    // The picture is optional: when the file is missing, the label stays empty and keeps its place
    // in the top row.
    const QString figura = os::programPath(u"Imagens\\Windows Flag.png");
    if (QFile::exists(figura)) {
        bandeira->setPixmap(QPixmap(figura).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    m_barra = new QProgressBar(this);
    // Callers pass percentages; the start-up steps go from 5 to 100.
    m_barra->setMaximum(100);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch();
    topo->addWidget(bandeira);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(windows);
    layout->addWidget(aguarde);
    layout->addWidget(m_barra);
    layout->addWidget(m_versao);
    resize(420, 180);
}

void TFSplash::posicao(int valor)
{
    m_barra->setValue(valor);
    // repaint() paints at once instead of queuing, so the bar visibly moves while start-up work
    // keeps the event loop busy between calls.
    repaint();
}

} // namespace sarvel
