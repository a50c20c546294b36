#include "quintor/exchange/uSincParametro.h"

#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/exchange/uImpDadosD.h"
#include "quintor/exchange/uImportaDados.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quintor {

TfrmSincParametro::TfrmSincParametro(QWidget* parent)
    : QDialog(parent)
    , m_normal(new QRadioButton(QStringLiteral("Normal")))
    , m_dropbox(new QRadioButton(QStringLiteral("Dropbox")))
{
    setObjectName(QStringLiteral("frmSincParametro"));
    setWindowTitle(QStringLiteral("Sincronização de Dados"));
    m_normal->setObjectName(QStringLiteral("rbNormal"));
    m_dropbox->setObjectName(QStringLiteral("rbDropbox"));
    auto* grupo = new QGroupBox(QStringLiteral("Selecione o tipo de Sincronização de Dados"));
    grupo->setObjectName(QStringLiteral("rgSincronia"));
    auto* botoesGrupo = new QButtonGroup(this);
    botoesGrupo->addButton(m_normal, 0);
    botoesGrupo->addButton(m_dropbox, 1);
    auto* lg = new QVBoxLayout(grupo);
    lg->addWidget(m_normal);
    lg->addWidget(m_dropbox);
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addLayout(linha);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_normal->setFocus();
}

void TfrmSincParametro::done(int resultado)
{
    if (m_normal->isChecked()) {
        Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
    } else if (m_dropbox->isChecked()) {
        Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    }
    QDialog::done(resultado);
}

void ImportaDadosDoModo(QWidget* parent)
{
    const QString forma = Parametros().FORMA_DE_SINCRONIA;
    if (forma != QLatin1String("D") && forma != QLatin1String("N")) {
        MostraFormModal([parent]() { return new TfrmSincParametro(parent); });
    }
    if (Parametros().FORMA_DE_SINCRONIA == QLatin1String("D")) {
        MostraFormModal([parent]() { return new TfrmImpDadosD(parent); });
    } else {
        MostraFormModal([parent]() { return new TfrmImportaDados(parent); });
    }
}

} // namespace quintor
