/*
 * Dialogs that collect an order's customer, the number of an item line to cancel, and the order's
 * observation, plus helpers for the searchable combo lists they use. PreparaListaDeBusca sets a
 * combo up once, CarregaListaDeBusca refills it from a data set, and ChaveDaLista and
 * MostraNaLista turn a combo's text into a row's key and back. TFChecaCliente keeps its code box
 * and its name combo in step: a name picked in the combo copies its key into the code box, and a
 * code looked up in the database shows that customer's name in the combo. Each dialog reads its
 * initial value from the data set it is given, and only an accepted OK writes anything back.
 */
#include "quintor/orders/UDialogosPedido.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/NumericKind.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/UPesquisaCliente.h"
#include "quintor/orders/RegrasPedido.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>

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
// Builds a QString from a UTF-8 literal, so the accented labels below show correctly.
QString s(const char* t) { return QString::fromUtf8(t); }

// Typed text in upper case.
class Maiusculas : public QValidator
{
public:
    using QValidator::QValidator;
    // Every input is accepted, only upper-cased in place, so the combo's edit box never refuses a
    // key.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// CODIGO is the second of the four list columns, so index 1 is the key column the customer dialog
// reads.
constexpr int kCodigo = 1;  // list columns: RAZAO_SOCIAL, CODIGO, CGC, CIDADE
}

void PreparaListaDeBusca(QComboBox* combo, const QStringList& titulos, int larguraLista)
{
    // NoInsert keeps typed text from being added to the list as a new item.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setValidator(new Maiusculas(combo));
    // One column per title. The model is parented to the combo, so it lives as long as the combo
    // does.
    auto* modelo = new QStandardItemModel(0, int(titulos.size()), combo);
    modelo->setHorizontalHeaderLabels(titulos);
    combo->setModel(modelo);
    auto* lista = new QTableView(combo);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->verticalHeader()->hide();
    lista->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lista->setMinimumWidth(larguraLista);
    // A table view replaces the plain popup so that every column of a row is visible.
    combo->setView(lista);
    // The completer follows the combo's model column (the first, the company name), matched
    // without regard to case.
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
}

void CarregaListaDeBusca(QComboBox* combo, db::DataSet& dados, const QStringList& campos)
{
    // Assumes the combo was prepared by PreparaListaDeBusca, whose model is a QStandardItemModel.
    auto* modelo = static_cast<QStandardItemModel*>(combo->model());
    // Signals stay blocked while rows are cleared and refilled, so listeners such as the customer
    // dialog's copy-to-code slot do not fire on each change.
    const QSignalBlocker bloqueio(combo);
    modelo->removeRows(0, modelo->rowCount());
    QList<const db::Field*> lidos;
    for (const QString& nome : campos) {
        const db::Field* f = dados.findField(nome);
        // When any requested field is absent, the list is left empty rather than filled in part.
        if (f == nullptr)
            return;
        lidos << f;
    }
    auto leitor = dados.openReader();
    while (leitor->next()) {
        const QVariantList& v = leitor->values();
        QList<QStandardItem*> linha;
        for (const db::Field* f : std::as_const(lidos))
            linha << new QStandardItem(v.value(f->index()).toString());
        modelo->appendRow(linha);
    }
    // Sorting by column 0 puts the rows in order of the display column, for example the company
    // name.
    modelo->sort(0, Qt::AscendingOrder);
    // No row is selected and the text is blank once the list is loaded.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

QString ChaveDaLista(const QComboBox* combo, int colunaChave)
{
    const QString texto = combo->currentText();
    if (texto.isEmpty())
        return {};
    int linha = combo->currentIndex();
    // When the current row's text differs from the edit text (the user typed over it), the row is
    // found by the text itself. For example, typing "acme" finds a row "ACME" because
    // MatchFixedString ignores case.
    if (linha < 0 || combo->itemText(linha).compare(texto, Qt::CaseInsensitive) != 0)
        linha = combo->findText(texto, Qt::MatchFixedString);
    if (linha < 0)
        return {};
    // Reads the key from the chosen row's key column, for example the CODIGO in column 1.
    return combo->model()->index(linha, colunaChave).data().toString();
}

void MostraNaLista(QComboBox* combo, int colunaChave, const QString& chave, const QString& texto)
{
    // Blocked so that showing a customer does not trigger the copy of the combo's key back into
    // the code box.
    const QSignalBlocker bloqueio(combo);
    int linha = -1;
    // Linear search over the rows for an exact key match. When none matches, the index stays -1.
    for (int r = 0; r < combo->count(); ++r) {
        if (combo->model()->index(r, colunaChave).data().toString() == chave) {
            linha = r;
            break;
        }
    }
    combo->setCurrentIndex(linha);
    // The text is shown even when no row holds the key, so the name appears without the list
    // having a value.
    combo->setEditText(texto);
}

bool ChaveCopiavelDaLista(const QString& chave)
{
    // Any single first character followed only by digits: "C0123" or "50123" pass, "12A" does not.
    // The expression is compiled once.
    static const QRegularExpression valida(QStringLiteral("^.[0-9]*$"));
    return !chave.isEmpty() && valida.match(chave).hasMatch();
}

// --- TFChecaCliente ---------------------------------------------------------------------------------

TFChecaCliente::TFChecaCliente(db::DataSet& cabecalho, const QString& codigoTransportadora, QWidget* parent)
    : QDialog(parent)
    , m_cabecalho(cabecalho)
    , m_transportadora(codigoTransportadora)
    , m_codigo(new QLineEdit(this))
    , m_nome(new QComboBox(this))
{
    setObjectName(QStringLiteral("FChecaCliente"));
    setWindowTitle(QStringLiteral("Cliente"));
    // Leaves only a title bar, with no close button, so the dialog ends through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_codigo->setObjectName(QStringLiteral("cxEdt_Clientes"));
    m_codigo->setMaxLength(4);
    m_codigo->installEventFilter(this);
    auto* rotulo = new QLabel(s("Có&digo"), this);
    rotulo->setBuddy(m_codigo);

    m_nome->setObjectName(QStringLiteral("cxLkCBClientes"));
    m_nome->setMinimumWidth(360);
    PreparaListaDeBusca(m_nome, {s("Razão social"), s("Código"), QStringLiteral("CGC"), QStringLiteral("Cidade")}, 600);
    m_nome->installEventFilter(this);
    // Both a picked row and typed text run the copy of the combo's key into the code box.
    connect(m_nome, &QComboBox::currentIndexChanged, this, &TFChecaCliente::cxLkCBClientesPropertiesChange);
    connect(m_nome, &QComboBox::editTextChanged, this, &TFChecaCliente::cxLkCBClientesPropertiesChange);
    auto* rotuloNome = new QLabel(s("&Nome"), this);
    rotuloNome->setBuddy(m_nome);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BitBtn_Cancel"));
    m_cancelar = cancelar;
    // Neither button becomes the default, so QDialog does not turn Enter into a button click.
    ok->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TFChecaCliente::BitBtn_OkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(m_codigo);
    linha->addWidget(rotuloNome);
    linha->addWidget(m_nome, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    StatusBar = new ui::StatusPanelBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->addPanel(350);
    StatusBar->addPanel(100);
    StatusBar->addPanel();
    // The buttons are filtered for focus-in, which sets the status bar's hint text.
    ok->installEventFilter(this);
    cancelar->installEventFilter(this);
    m_ok = ok;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addLayout(botoes);
    layout->addWidget(StatusBar);
    new ui::EnterEscNavigator(this);
    // The list is loaded before the header's customer is shown, because MostraCliente selects that
    // customer's row in the list.
    carregaLista();
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO")).asString());
    if (!m_codigo->text().isEmpty())
        MostraCliente(m_codigo->text());
    m_codigo->setFocus();
}

// The customer table is closed and reopened so that its representative filter applies afresh;
// the list holds its rows by company name.
void TFChecaCliente::carregaLista()
{
    TDM_Cupom* dm = DM_Cupom();
    if (dm == nullptr || !dm->conectado()) {
        // Without a connected data module, the list is emptied and left that way.
        static_cast<QStandardItemModel*>(m_nome->model())->removeRows(0, m_nome->count());
        return;
    }
    db::Table& clientes = dm->ibctbDestinat();
    clientes.close();
    clientes.open();
    CarregaListaDeBusca(m_nome, clientes,
                        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO"), QStringLiteral("CGC"), QStringLiteral("CIDADE")});
}

QString TFChecaCliente::valorCombo() const
{
    return ChaveDaLista(m_nome, kCodigo);
}

void TFChecaCliente::MostraCliente(const QString& codigo)
{
    try {
        // Fetches the name for the code. An unknown code returns no row and leaves the combo
        // unchanged.
        db::Query q(TDados::conexao(), QStringLiteral("SELECT CAD_DESTINAT.CODIGO, CAD_DESTINAT.RAZAO_SOCIAL FROM CAD_DESTINAT "
                                                      "WHERE (CAD_DESTINAT.CODIGO=:pCodigo)"));
        q.setParam(QStringLiteral("pCodigo"), codigo);
        q.open();
        if (q.eof())
            return;
        // Shows the company name and selects the row whose CODIGO matches, with signals blocked
        // inside MostraNaLista.
        MostraNaLista(m_nome, kCodigo, q.fieldByName(QStringLiteral("CODIGO")).asString(),
                      q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    } catch (const std::exception&) {
        // the combo is left as it is
    }
}

void TFChecaCliente::cxEdt_ClientesKeyDown(QKeyEvent* event)
{
    // Only a bare F1 opens the search. Any other key, or F1 with a modifier, passes on untouched.
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier)
        return;
    TDM_Cupom* dm = DM_Cupom();
    QString codigo;
    if (dm != nullptr && dm->conectado()) {
        db::Query& geral = dm->ibcGQuery();
        codigo = PesquisaModal([this, &geral] { return static_cast<QDialog*>(new TfrmPesquisaCliente(this, &geral)); });
        // The shared general query is closed after the search dialog has used it.
        geral.close();
    }
    // An empty result, from a cancelled search or a missing connection, changes nothing. The key
    // event is still accepted.
    if (!codigo.isEmpty()) {
        m_codigo->setText(codigo);
        MostraCliente(codigo);
    }
    event->accept();
}

void TFChecaCliente::cxLkCBClientesPropertiesChange()
{
    const QString valor = valorCombo();
    // A key that fails ChaveCopiavelDaLista, empty for example, leaves the code box as it is.
    if (ChaveCopiavelDaLista(valor))
        m_codigo->setText(valor);
}

void TFChecaCliente::cxLkCBClientesExit()
{
    cxLkCBClientesPropertiesChange();
}

bool TFChecaCliente::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_codigo && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F1 && tecla->modifiers() == Qt::NoModifier) {
            cxEdt_ClientesKeyDown(tecla);
            return true;
        }
    } else if (watched == m_codigo && event->type() == QEvent::FocusOut) {
        // Leaving the code box looks the customer up, except when focus went to Cancel, so
        // cancelling does not run a lookup first.
        if (!m_codigo->text().isEmpty() && QApplication::focusWidget() != m_cancelar)
            MostraCliente(m_codigo->text());
    } else if (watched == m_nome && event->type() == QEvent::FocusOut) {
        cxLkCBClientesExit();
    } else if (watched == m_ok && event->type() == QEvent::FocusIn) {
        StatusBar->setPanelText(0, QStringLiteral("[Enter]= Confirmar"));
    } else if (watched == m_cancelar && event->type() == QEvent::FocusIn) {
        StatusBar->setPanelText(0, QStringLiteral("[Enter]= Cancelar"));
    }
    // Every event, handled or not, except a consumed F1, reaches the base filter.
    return QDialog::eventFilter(watched, event);
}

void TFChecaCliente::BitBtn_OkClick()
{
    QString erro;
    bool falhou = false;
    // An empty code box falls back to the customer chosen by name. When neither gives a code, the
    // dialog shows "Informe o cliente !".
    if (m_codigo->text().trimmed().isEmpty()) {
        const QString valor = valorCombo();
        if (valor.isEmpty()) {
            erro = s("Informe o cliente !");
            falhou = true;
        } else {
            m_codigo->setText(valor);
        }
    }
    if (!falhou) {
        const QString codigo = m_codigo->text().trimmed().toUpper();
        // RecusaCliente is optional. When it returns a text, the && below skips
        // ChecaClientePedido.
        if (RecusaCliente)
            erro = RecusaCliente(codigo);
        if (erro.isEmpty() && ChecaClientePedido(m_cabecalho, codigo, m_transportadora)) {
            accept();
            return;
        }
    }
    // An empty text with a failed check shows nothing here.
    if (!erro.isEmpty())
        kit::TMensagens::MSG_Erro(erro);
    // On any refusal, the code box goes back to the header's customer and the combo is cleared
    // without signals, then that customer's name is shown again.
    m_codigo->setText(m_cabecalho.fieldByName(QStringLiteral("CODIGO")).asString());
    {
        const QSignalBlocker bloqueio(m_nome);
        m_nome->setCurrentIndex(-1);
        m_nome->setEditText(QString());
    }
    if (!m_codigo->text().isEmpty())
        MostraCliente(m_codigo->text());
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
    // A line number: a whole number without sign.
    ui::declareNumeric(m_item, ui::NumericKind::whole());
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
    // Esc never closes the dialog. In the number box it moves focus to Cancel, elsewhere it moves
    // focus back one widget.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        if (m_item->hasFocus())
            m_cancelar->setFocus();
        else
            focusNextPrevChild(false);
        return;
    }
    // Enter acts on the focused button, or moves focus forward from the number box.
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
    // Only a whole number names a line: a fraction or a negative is refused at the field.
    const auto lido = ui::readNumeric(m_item);
    // An unreadable entry returns without a message.
    if (!lido) {
        return;
    }
    // An empty field reads as 0, which the range check below refuses.
    const double n = lido->value_or(0.0);
    // The line must be between 1 and 999999 and exist for this order. For example, "3" locates
    // order m_numero, item 3, and moves the item table onto that row.
    if (n >= 1 && n <= 999999
        && m_itens.locate(QStringLiteral("NUMERO_DO_PEDIDO;ITEM_DO_PEDIDO"), QVariantList{m_numero, int(n)})) {
        accept();
        return;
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
    // Tab moves focus instead of inserting a tab character.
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
    // The text is loaded before textChanged is connected, and the counter is then set once by
    // hand.
    m_memo->setPlainText(m_cabecalho.fieldByName(QStringLiteral("OBSERVACAO_DO_PEDIDO")).asString());
    connect(m_memo, &QPlainTextEdit::textChanged, this, &TfrmObsPedido::atualizaContador);
    atualizaContador();
}

bool TfrmObsPedido::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Enter is swallowed, so the observation stays on one line.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            return true;  // no line breaks
        const bool insere = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
        // At 255 characters, printable keys are dropped unless a selection exists that the key
        // would replace. Control keys such as Backspace still pass.
        if (insere && m_memo->toPlainText().size() >= 255 && !m_memo->textCursor().hasSelection())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmObsPedido::atualizaContador()
{
    // For example, 200 characters typed shows "Restam 55 caracteres".
    m_contador->setText(QStringLiteral("Restam %1 caracteres").arg(255 - m_memo->toPlainText().size()));
}

void TfrmObsPedido::cxBtnOKClick()
{
    // Only sets the header field. Posting the header is left to the caller.
    m_cabecalho.fieldByName(QStringLiteral("OBSERVACAO_DO_PEDIDO")).setAsString(m_memo->toPlainText());
    accept();
}

} // namespace quintor
