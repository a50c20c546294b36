/*
 * Builds the about dialog in its constructor. It holds a title, the version from VersaoSistema, an
 * optional picture, a link label, a legal line and an Ok button that accepts the dialog.
 */
#include "sarvel/core/TFSobre.h"

#include "sarvel/core/U_CPR001.h"

#include "platform/os/Paths.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TFSobre::TFSobre(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FSobre"_s);
    setWindowTitle(u"Sobre"_s);
    auto* titulo = new QLabel(u"Sarvel — Venda de Balcão"_s, this);
    titulo->setStyleSheet(u"font-size: 18px; font-weight: bold; color: #1f4e79;"_s);
    auto* versao = new QLabel(u"Versão: "_s + VersaoSistema(), this);
    versao->setObjectName(u"lblVersao"_s);
    auto* bandeira = new QLabel(this);
    const QString figura = os::programPath(u"Imagens\\Windows Flag.png");
    // A missing picture file leaves the label empty, but it still takes its place in the top row.
    if (QFile::exists(figura)) {
        bandeira->setPixmap(QPixmap(figura).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    auto* link = new QLabel(u"<a href=\"https://www.tolm.com.br\">www.tolm.com.br</a>"_s, this);
    // A click on the link opens it with the system's handler rather than only emitting
    // linkActivated.
    link->setOpenExternalLinks(true);
    link->setStyleSheet(u"font-weight: bold;"_s);
    auto* legal = new QLabel(u"Tolm Sistemas. Todos os direitos reservados."_s, this);
    auto* ok = new QPushButton(u"&Ok"_s, this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch();
    topo->addWidget(bandeira);
    layout->addLayout(topo);
    layout->addWidget(versao);
    layout->addWidget(link);
    layout->addWidget(legal);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

} // namespace sarvel
