#include "quintor/orders/UDialogosPedido.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/EnterEscNavigator.h"
#include "quintor/orders/RegrasPedido.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace quintor {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
}

// --- TFChecaCliente ---------------------------------------------------------------------------------

TFChecaCliente::TFChecaCliente(db::DataSet& cabecalho, const QString& codigoTransportadora, QWidget* parent)
    : QDialog(parent)
    , m_cabecalho(cabecalho)
    , m_transportadora(codigoTransportadora)
    , m_codigo(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FChecaCliente"));
    setWindowTitle(QStringLiteral("Cliente"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_codigo->setObjectName(QStringLiteral("cxEdt_Clientes"));
    m_codigo->setMaxLength(4);
    auto* rotulo = new QLabel(s("Có&digo"), this);
    rotulo->setBuddy(m_codigo);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BitBtn_Cancel"));
    ok->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TFChecaCliente::BitBtn_OkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(m_codigo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addLayout(botoes);
    new ui::EnterEscNavigator(this);
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO")).asString());
    m_codigo->setFocus();
}

void TFChecaCliente::BitBtn_OkClick()
{
    const QString codigo = m_codigo->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        kit::TMensagens::MSG_Erro(s("Informe o cliente !"));
    } else if (const std::optional<QString> aceito = ChecaClientePedido(m_cabecalho, codigo, m_transportadora)) {
        accept();
        return;
    }
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO")).asString());
    m_codigo->setFocus();
}

// --- TFCancelarItem ---------------------------------------------------------------------------------

TFCancelarItem::TFCancelarItem(db::DataSet& itens, const QString& numeroPedido, QWidget* parent)
    : QDialog(parent)
    , m_itens(itens)
    , m_numero(numeroPedido)
    , m_item(new QLineEdit(QStringLiteral("0"), this))
    , m_ok(new QPushButton(QStringLiteral("&OK"), this))
    , m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FCancelarItem"));
    setWindowTitle(QStringLiteral("Cancelar Item"));
    m_item->setObjectName(QStringLiteral("edtCodigoItem"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TFCancelarItem::btnOKClick);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* rotulo = new QLabel(s("Nº do Item:"), this);
    rotulo->setBuddy(m_item);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(rotulo);
    layout->addWidget(m_item);
    layout->addWidget(m_ok);
    layout->addWidget(m_cancelar);
    m_item->setFocus();
}

void TFCancelarItem::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        if (m_item->hasFocus())
            m_cancelar->setFocus();
        else
            focusNextPrevChild(false);
        return;
    }
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (m_ok->hasFocus()) {
            btnOKClick();
        } else if (m_cancelar->hasFocus()) {
            reject();
        } else {
            focusNextPrevChild(true);
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFCancelarItem::btnOKClick()
{
    // Only a whole number names a line: "2,5" or letters are no line of the order.
    static const QRegularExpression inteiro(QStringLiteral("^\\s*\\d+\\s*$"));
    const QString texto = m_item->text();
    if (inteiro.match(texto).hasMatch()) {
        const int n = texto.trimmed().toInt();
        if (m_itens.locate(QStringLiteral("NUMERO_DO_PEDIDO;ITEM_DO_PEDIDO"), QVariantList{m_numero, n})) {
            accept();
            return;
        }
    }
    kit::TMensagens::MSG_Erro(s("Item não existe !"));
}

// --- TfrmObsPedido ----------------------------------------------------------------------------------

TfrmObsPedido::TfrmObsPedido(db::DataSet& cabecalho, QWidget* parent)
    : QDialog(parent)
    , m_cabecalho(cabecalho)
    , m_memo(new QPlainTextEdit(this))
    , m_contador(new QLabel(this))
{
    setObjectName(QStringLiteral("frmObsPedido"));
    setWindowTitle(s("Observação Pedido"));
    resize(714, 372);
    m_memo->setObjectName(QStringLiteral("MemoObsPedido"));
    m_memo->setTabChangesFocus(true);
    m_memo->installEventFilter(this);
    m_contador->setObjectName(QStringLiteral("cxContaChar"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cxBtnOK"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cxBtnCancelar"));
    connect(ok, &QPushButton::clicked, this, &TfrmObsPedido::cxBtnOKClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_contador);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(botoes);
    m_memo->setPlainText(m_cabecalho.fieldByName(QStringLiteral("OBSERVACAO_DO_PEDIDO")).asString());
    connect(m_memo, &QPlainTextEdit::textChanged, this, &TfrmObsPedido::atualizaContador);
    atualizaContador();
}

bool TfrmObsPedido::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            return true;  // no line breaks
        const bool insere = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
        if (insere && m_memo->toPlainText().size() >= 255 && !m_memo->textCursor().hasSelection())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmObsPedido::atualizaContador()
{
    m_contador->setText(QStringLiteral("Restam %1 caracteres").arg(255 - m_memo->toPlainText().size()));
}

void TfrmObsPedido::cxBtnOKClick()
{
    m_cabecalho.fieldByName(QStringLiteral("OBSERVACAO_DO_PEDIDO")).setAsString(m_memo->toPlainText());
    accept();
}

} // namespace quintor
