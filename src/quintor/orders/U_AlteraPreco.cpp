/*
 * Chooses the price table for the order's header. A code box and a searchable list are kept in
 * step. Picking in the list copies the code into the box when ChaveCopiavelDaLista accepts it.
 * Leaving the box, or pressing F1 in it, looks the code up with its own query and shows the result
 * in the list through MostraNaLista. The event filter also puts the focused control's hint on the
 * status bar, and keyPressEvent drives Enter and Esc. OK checks the code in VEN_TBPRCAB before
 * writing it to the header.
 */
#include "quintor/orders/U_AlteraPreco.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusPanelBar.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/orders/UDialogosPedido.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintor {

namespace {
// Index of the list column that holds the table's code (the second column).
constexpr int kCodigo = 1;  // list columns: DESCRICAO_DA_TABELA, CODIGO_DA_TABELA
}

TFAlteraPreco::TFAlteraPreco(db::DataSet& cabecalho, QWidget* parent)
    : QDialog(parent)
    , m_cabecalho(cabecalho)
    , m_codigo(new QLineEdit(this))
    , m_lista(new QComboBox(this))
    , m_ok(new QPushButton(QStringLiteral("&OK"), this))
    , m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FAlteraPreco"));
    setWindowTitle(QString::fromUtf8("Alterar Preço"));
    m_codigo->setObjectName(QStringLiteral("cxEdt_TbPreco"));
    m_codigo->setMaxLength(5);
    m_codigo->setFixedWidth(66);
    m_lista->setObjectName(QStringLiteral("cxLkCBTbPreco"));
    m_lista->setMinimumWidth(500);
    // The column titles must follow the field order given to CarregaListaDeBusca, which kCodigo
    // relies on.
    PreparaListaDeBusca(m_lista, {QString::fromUtf8("Descrição"), QString::fromUtf8("Código")}, 500);
    m_ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    m_cancelar->setObjectName(QStringLiteral("BitBtn_Cancel"));
    // No button is default, so Enter reaches keyPressEvent instead of pressing a button.
    for (QPushButton* b : {m_ok, m_cancelar}) {
        b->setAutoDefault(false);
        b->setFixedSize(75, 30);
    }
    // All four controls are filtered for the status hints; the code box and list also for F1 and
    // the lookups on focus-out.
    for (QWidget* w : std::initializer_list<QWidget*>{m_codigo, m_lista, m_ok, m_cancelar})
        w->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &TFAlteraPreco::BitBtn_OkClick);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A change of row and a change of edited text both copy the code into the box.
    connect(m_lista, &QComboBox::currentIndexChanged, this, &TFAlteraPreco::cxLkCBTbPrecoPropertiesChange);
    connect(m_lista, &QComboBox::editTextChanged, this, &TFAlteraPreco::cxLkCBTbPrecoPropertiesChange);
    StatusBar = new ui::StatusPanelBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // Panel widths are 350, 100 and the rest; only panel 0 is written here.
    StatusBar->addPanel(350);
    StatusBar->addPanel(100);
    StatusBar->addPanel();

    auto* rotulo = new QLabel(QString::fromUtf8("Có&digo"), this);
    rotulo->setBuddy(m_codigo);
    auto* rotuloLista = new QLabel(QString::fromUtf8("&Descrição"), this);
    rotuloLista->setBuddy(m_lista);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(m_codigo);
    linha->addWidget(rotuloLista);
    linha->addWidget(m_lista, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addLayout(botoes);
    layout->addWidget(StatusBar);
    setTabOrder(m_codigo, m_lista);
    setTabOrder(m_lista, m_ok);
    setTabOrder(m_ok, m_cancelar);

    // The list is read afresh at each showing (the dialog is made for one use).
    if (TDM_Cupom* dm = DM_Cupom(); dm != nullptr && dm->conectado()) {
        db::Table& tabelas = dm->ibctbTbPrCab();
        // The table is closed and reopened so the list reads it afresh.
        tabelas.close();
        tabelas.open();
        CarregaListaDeBusca(m_lista, tabelas, {QStringLiteral("DESCRICAO_DA_TABELA"), QStringLiteral("CODIGO_DA_TABELA")});
    }
    // The box starts with the header's table, and the list shows that table when the code is
    // non-empty.
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString());
    if (!m_codigo->text().isEmpty())
        LocalizaTabela(m_codigo->text());
    m_codigo->setFocus();
}

QString TFAlteraPreco::valorLista() const
{
    return ChaveDaLista(m_lista, kCodigo);
}

void TFAlteraPreco::LocalizaTabela(const QString& codigo)
{
    // The lookup queries VEN_TBPRCAB directly with a bound parameter, so it finds a table the list
    // does not hold.
    TDados q(QStringLiteral("SELECT VEN_TBPRCAB.CODIGO_DA_TABELA, VEN_TBPRCAB.DESCRICAO_DA_TABELA FROM VEN_TBPRCAB "
                            "WHERE (VEN_TBPRCAB.CODIGO_DA_TABELA = :pCodigo)"),
             {{QStringLiteral("pCodigo"), codigo}});
    db::Query& r = q.GetDados();
    // When no row is found, the list is left as it is.
    if (r.isActive() && !r.eof())
        MostraNaLista(m_lista, kCodigo, r.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString(),
                      r.fieldByName(QStringLiteral("DESCRICAO_DA_TABELA")).asString());
}

void TFAlteraPreco::cxLkCBTbPrecoPropertiesChange()
{
    const QString valor = valorLista();
    if (ChaveCopiavelDaLista(valor))
        m_codigo->setText(valor);
}

bool TFAlteraPreco::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_codigo)
            StatusBar->setPanelText(0, QStringLiteral("Informe o código da Tabela. [Enter]=Pesquisar"));
        else if (watched == m_lista)
            StatusBar->setPanelText(0, QStringLiteral("Selecione a Tabela"));
        else if (watched == m_ok)
            StatusBar->setPanelText(0, QStringLiteral("[Enter]= Confirmar"));
        else if (watched == m_cancelar)
            StatusBar->setPanelText(0, QStringLiteral("[Enter]= Cancelar"));
    }
    if (watched == m_codigo) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            LocalizaTabela(m_codigo->text());
            return true;
        }
        // The lookup on leaving the box is skipped when the box is empty or focus is going to
        // Cancel.
        if (event->type() == QEvent::FocusOut && !m_codigo->text().isEmpty() && QApplication::focusWidget() != m_cancelar)
            LocalizaTabela(m_codigo->text());
    } else if (watched == m_lista && event->type() == QEvent::FocusOut) {
        // Leaving the list copies its code into the box again.
        cxLkCBTbPrecoPropertiesChange();
    }
    // Events still go on to QDialog, so the controls get them as usual.
    return QDialog::eventFilter(watched, event);
}

void TFAlteraPreco::keyPressEvent(QKeyEvent* event)
{
    // An open list keeps Enter and Esc for itself.
    if (m_lista->view()->isVisible()) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Esc and Enter are handled only without modifiers.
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
    // The box takes precedence; the list's code is used only when the box is blank.
    QString codigo = m_codigo->text().trimmed();
    if (codigo.isEmpty())
        codigo = valorLista();
    if (codigo.isEmpty()) {
        kit::TMensagens::MSG_Erro(QStringLiteral("Informe a tabela !"));
    } else {
        // The code is checked even when it came from the list.
        TDados q(QStringLiteral("SELECT VEN_TBPRCAB.CODIGO_DA_TABELA FROM VEN_TBPRCAB WHERE (VEN_TBPRCAB.CODIGO_DA_TABELA = :pCodigo)"),
                 {{QStringLiteral("pCodigo"), codigo}});
        db::Query& r = q.GetDados();
        if (r.isActive() && !r.eof()) {
            // The only place the header's CODIGO_DA_TABELA is written.
            m_cabecalho.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).setAsString(codigo);
            accept();
            return;
        }
        // An inactive query shows no message from here.
        if (r.isActive())
            kit::TMensagens::MSG_Erro(QString::fromUtf8("Erro Leitura no Cadastro p/ Tabela de Preço Padrão !"));
    }
    // After any failure, the box shows the header's stored table again and takes the focus.
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString());
    m_codigo->setFocus();
}

} // namespace quintor
