#include "quintor/orders/U_AlteraPreco.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "quintor/core/TDados.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintor {

TFAlteraPreco::TFAlteraPreco(db::DataSet& cabecalho, QWidget* parent)
    : QDialog(parent)
    , m_cabecalho(cabecalho)
    , m_codigo(new QLineEdit(this))
    , m_descricao(new QLabel(this))
    , m_ok(new QPushButton(QStringLiteral("&OK"), this))
    , m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FAlteraPreco"));
    setWindowTitle(QString::fromUtf8("Alterar Preço"));
    m_codigo->setObjectName(QStringLiteral("cxEdt_TbPreco"));
    m_codigo->setMaxLength(5);
    m_codigo->installEventFilter(this);
    m_descricao->setObjectName(QStringLiteral("cxLkCBTbPreco"));
    m_ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    m_cancelar->setObjectName(QStringLiteral("BitBtn_Cancel"));
    m_ok->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &TFAlteraPreco::BitBtn_OkClick);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* rotulo = new QLabel(QString::fromUtf8("Có&digo"), this);
    rotulo->setBuddy(m_codigo);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(m_codigo);
    linha->addWidget(new QLabel(QString::fromUtf8("Descrição"), this));
    linha->addWidget(m_descricao, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addLayout(botoes);
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString());
    if (!m_codigo->text().isEmpty())
        LocalizaTabela(m_codigo->text());
    m_codigo->setFocus();
}

void TFAlteraPreco::LocalizaTabela(const QString& codigo)
{
    TDados q(QStringLiteral("SELECT VEN_TBPRCAB.CODIGO_DA_TABELA, VEN_TBPRCAB.DESCRICAO_DA_TABELA FROM VEN_TBPRCAB "
                            "WHERE (VEN_TBPRCAB.CODIGO_DA_TABELA = :pCodigo)"),
             {{QStringLiteral("pCodigo"), codigo}});
    db::Query& r = q.GetDados();
    if (r.isActive() && !r.eof())
        m_descricao->setText(r.fieldByName(QStringLiteral("DESCRICAO_DA_TABELA")).asString());
}

bool TFAlteraPreco::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_codigo) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            LocalizaTabela(m_codigo->text());
            return true;
        }
        if (event->type() == QEvent::FocusOut && !m_codigo->text().isEmpty() && QApplication::focusWidget() != m_cancelar)
            LocalizaTabela(m_codigo->text());
    }
    return QDialog::eventFilter(watched, event);
}

void TFAlteraPreco::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        if (m_codigo->hasFocus())
            reject();
        else
            focusNextPrevChild(false);
        return;
    }
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (m_ok->hasFocus())
            BitBtn_OkClick();
        else if (m_cancelar->hasFocus())
            reject();
        else
            focusNextPrevChild(true);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFAlteraPreco::BitBtn_OkClick()
{
    const QString codigo = m_codigo->text().trimmed();
    if (codigo.isEmpty()) {
        kit::TMensagens::MSG_Erro(QStringLiteral("Informe a tabela !"));
    } else {
        TDados q(QStringLiteral("SELECT VEN_TBPRCAB.CODIGO_DA_TABELA FROM VEN_TBPRCAB WHERE (VEN_TBPRCAB.CODIGO_DA_TABELA = :pCodigo)"),
                 {{QStringLiteral("pCodigo"), codigo}});
        db::Query& r = q.GetDados();
        if (r.isActive() && !r.eof()) {
            m_cabecalho.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).setAsString(codigo);
            accept();
            return;
        }
        if (r.isActive())
            kit::TMensagens::MSG_Erro(QString::fromUtf8("Erro Leitura no Cadastro p/ Tabela de Preço Padrão !"));
    }
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString());
    m_codigo->setFocus();
}

} // namespace quintor
