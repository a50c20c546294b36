/*
 * A modal dialog asking for a sale's down payment as money. Pergunta sets the caption, the limit
 * and an optional name for what the limit is, resets the result and runs the dialog. cxBtnOkClick
 * checks the typed value and either accepts it into m_valor or warns and keeps focus on the value.
 * An application-wide event filter turns Esc into a focus move between the value and "&Cancelar",
 * so Esc never closes the dialog.
 */
#include "sarvel/closing/UEntrada.h"

#include "kit/UMensagensTolm.h"

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NumericKind.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

TFEntrada::TFEntrada(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FEntrada"_s);
    setWindowTitle(u"Valor"_s);
    lblTitulo = new QLabel(windowTitle(), this);
    lblTitulo->setObjectName(u"lblTitulo"_s);
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    cxCalcEdit1 = new QLineEdit(this);
    cxCalcEdit1->setObjectName(u"cxCalcEdit1"_s);
    cxCalcEdit1->setAlignment(Qt::AlignRight);
    ui::declareNumeric(cxCalcEdit1, ui::NumericKind::money());
    cxBtnOk = new QPushButton(u"&Ok"_s, this);
    cxBtnOk->setObjectName(u"cxBtnOk"_s);
    cxBtnOk->setAutoDefault(false);
    cxBtnCancela = new QPushButton(u"&Cancelar"_s, this);
    cxBtnCancela->setObjectName(u"cxBtnCancela"_s);
    cxBtnCancela->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cxBtnOk);
    botoes->addWidget(cxBtnCancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblTitulo);
    raiz->addWidget(cxCalcEdit1);
    raiz->addLayout(botoes);
    connect(cxBtnOk, &QPushButton::clicked, this, &TFEntrada::cxBtnOkClick);
    connect(cxBtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    // The navigator is owned by the dialog and handles Enter.
    new ui::EnterEscNavigator(this);
    // Application filters run newest first: this one sees Esc before the navigator.
    qApp->installEventFilter(this);
}

TFEntrada::~TFEntrada()
{
    // The dialog can outlive the application object when destroyed at shutdown. In that case there
    // is no filter left to remove.
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

Currency TFEntrada::Pergunta(const QString& titulo, Currency inicial, Currency limite, const QString& deQue)
{
    m_deQue = deQue;
    setWindowTitle(titulo);
    lblTitulo->setText(titulo);
    // Wide enough for the whole caption in the window's frame too.
    setMinimumWidth(std::max(240, fontMetrics().horizontalAdvance(titulo) + 140));
    m_limite = limite;
    // Reset so a cancel returns 0 and never a previous call's value.
    m_valor = Currency();
    cxCalcEdit1->setText(text::formatCurrency(inicial, u"0.00"_s));
    // Any result other than Accepted, whether a cancel or a close, returns 0. m_valor is only set
    // in cxBtnOkClick.
    if (ui::ModalRunner::exec(*this) != QDialog::Accepted) {
        m_valor = Currency();
    }
    return m_valor;
}

void TFEntrada::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    focaValor();
}

void TFEntrada::focaValor()
{
    cxCalcEdit1->setFocus();
    cxCalcEdit1->selectAll();
}

void TFEntrada::cxBtnOkClick()
{
    // A point that can only be the decimal separator reads as the comma ("40.5" is 40,50).
    const std::optional<Currency> lido = Currency::fromPtBr(ui::typedAsPtBr(cxCalcEdit1->text()));
    const Currency valor = lido.value_or(Currency());
    QString recusa;
    // The checks run in order: unreadable or not above 0, then more than two decimals, then the
    // limit. For example, 12,345 rounds to 12,34, differs from itself and is refused before the
    // limit is looked at.
    if (!lido || valor <= Currency()) {
        recusa = u"O Valor digitado para entrada deve ser maior que 0 !"_s;
    } else if (text::roundHalfEven(valor, 2) != valor) {
        recusa = u"O Valor digitado para entrada deve ter no máximo duas casas decimais !"_s;
    } else if (valor >= m_limite) {
        // A sale compares with the value of the sale, which the screen shows; anything else (an
        // exchange: what the client owes) says what it compared and the amount.
        const QString comparado = m_deQue.isEmpty()
            ? u"da Venda"_s
            : m_deQue + u" ("_s + text::formatCurrency(m_limite, u",0.00"_s) + u")"_s;
        // With limit 100,00, typing 100 gives "é o mesmo valor" and 100,01 gives "é maior que o
        // valor". Each is followed by "da Venda", or by deQue and the limit in parentheses.
        recusa = (valor > m_limite ? u"O Valor digitado para entrada é maior que o valor "_s
                                   : u"O Valor digitado para entrada é o mesmo valor "_s)
                 + comparado + u" !"_s;
    }
    if (!recusa.isEmpty()) {
        kit::TMensagens::MSG_Atencao(recusa);
        focaValor();
        return;
    }
    m_valor = valor;
    accept();
}

bool TFEntrada::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every key press in the program. Only those aimed at this dialog or a widget
    // inside it are considered.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* alvo = static_cast<QWidget*>(watched);
    if (alvo != this && !isAncestorOf(alvo)) {
        return false;
    }
    const auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
        if (focusWidget() == cxCalcEdit1) {
            cxBtnCancela->setFocus();
        } else {
            focaValor();
        }
        // Consuming the plain Esc keeps QDialog from rejecting on it. Esc with modifiers passes on
        // untouched.
        return true;
    }
    return false;
}

} // namespace sarvel
