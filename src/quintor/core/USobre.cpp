#include "quintor/core/USobre.h"

#include "quintor/core/U_CPR001.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintor {

TFSobre::TFSobre(QWidget* parent)
    : QDialog(parent)
    , m_versao(new QLabel(this))
{
    setObjectName(QStringLiteral("FSobre"));
    setWindowTitle(QStringLiteral("Sobre"));
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Tolm - Quintor®"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = titulo->font();
    f.setPointSize(16);
    f.setBold(true);
    titulo->setFont(f);
    layout->addWidget(titulo);
    m_versao->setObjectName(QStringLiteral("lblVersao"));
    layout->addWidget(m_versao);
    layout->addWidget(new QLabel(QStringLiteral("Tolm Sistemas\nSuporte: (47) 3000-0000\nsuporte@tolm.com.br"), this));
    auto* link = new QLabel(QStringLiteral("<a href=\"https://www.tolm.com.br\">www.tolm.com.br</a>"), this);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setOpenExternalLinks(true);
    layout->addWidget(link);
    auto* botoes = new QDialogButtonBox(this);
    connect(botoes->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole), &QPushButton::clicked, this,
            &QDialog::accept);
    layout->addWidget(botoes);
}

void TFSobre::showEvent(QShowEvent* event)
{
    m_versao->setText(QStringLiteral("Versão: ") + VersaoSistema());
    QDialog::showEvent(event);
}

} // namespace quintor
