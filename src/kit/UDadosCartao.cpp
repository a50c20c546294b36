/*
 * Builds and runs the card dialog of a card payment. The constructor fills the combo with the
 * names of the cards data set that dialogosVenda() supplies and preselects the current
 * instalment's card. "&Ok" writes the choice back into the instalment while it is being edited.
 * TrazerDados is the entry point: it clears its out strings, runs the dialog modally and reads the
 * name and the number back. Esc and Enter go through an application-wide event filter, installed
 * in the constructor and removed in the destructor.
 */
#include "kit/UDadosCartao.h"

#include "kit/DialogosVenda.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kit {

TfrmDadosCartao::TfrmDadosCartao(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDadosCartao"_s);
    setWindowTitle(u"Dados Cartão"_s);
    const DialogosVenda& d = dialogosVenda();
    cxDBcbCartoes = new QComboBox(this);
    cxDBcbCartoes->setObjectName(u"cxDBcbCartoes"_s);
    cxDBcbCartoes->setMinimumWidth(180);
    // Either the data set getter or the name field may be missing; the list then stays empty. A
    // closed data set is opened, and each row's value at the name field's index becomes one item.
    if (db::DataSet* cartoes = d.cartoes ? d.cartoes() : nullptr) {
        if (!cartoes->isActive()) {
            cartoes->open();
        }
        if (const db::Field* nome = cartoes->findField(d.cartoesNome)) {
            auto leitor = cartoes->openReader();
            while (leitor->next()) {
                cxDBcbCartoes->addItem(leitor->values().value(nome->index()).toString());
            }
        }
    }
    // No item starts chosen. findText answers -1 when the instalment's card is not an item, so the
    // list stays empty and cxBtnOkClick writes nothing.
    cxDBcbCartoes->setCurrentIndex(-1);
    // The current instalment's card, when it has one.
    if (db::DataSet* parcelas = d.parcelas ? d.parcelas() : nullptr) {
        if (parcelas->isActive() && !parcelas->isEmpty()) {
            if (const db::Field* cartao = parcelas->findField(d.colCartaoParcela)) {
                const QString atual = cartao->asString().trimmed();
                if (!atual.isEmpty()) {
                    cxDBcbCartoes->setCurrentIndex(cxDBcbCartoes->findText(atual));
                }
            }
        }
    }
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(u"cxTextEdit1"_s);
    cxTextEdit1->setMaxLength(30);
    cxBtnOk = new QPushButton(u"&Ok"_s, this);
    cxBtnOk->setObjectName(u"cxBtnOk"_s);
    // With auto-default off, a focused button does not become the dialog's default button, so
    // Enter is left to the navigator and to eventFilter.
    cxBtnOk->setAutoDefault(false);
    cxBtnCancela = new QPushButton(u"&Cancelar"_s, this);
    cxBtnCancela->setObjectName(u"cxBtnCancela"_s);
    cxBtnCancela->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(d.legendaCartao.isEmpty() ? u"Cartão"_s : d.legendaCartao, cxDBcbCartoes);
    auto* rotuloNumero = new QLabel(u"N°"_s, this);
    campos->addRow(rotuloNumero, cxTextEdit1);
    // The label and the edit are hidden together; a hidden edit cannot be typed in, so
    // NumeroCartao answers its empty text.
    rotuloNumero->setVisible(d.numeroCartaoVisivel);
    cxTextEdit1->setVisible(d.numeroCartaoVisivel);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cxBtnOk);
    botoes->addWidget(cxBtnCancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);

    connect(cxBtnOk, &QPushButton::clicked, this, &TfrmDadosCartao::cxBtnOkClick);
    connect(cxBtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    new ui::EnterEscNavigator(this);
    // Application filters run newest first: this one sees the keys before the navigator.
    qApp->installEventFilter(this);
}

TfrmDadosCartao::~TfrmDadosCartao()
{
    // At program exit the application object may already be gone, and there is then no filter left
    // to remove.
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

void TfrmDadosCartao::cxBtnOkClick()
{
    const DialogosVenda& d = dialogosVenda();
    if (db::DataSet* parcelas = d.parcelas ? d.parcelas() : nullptr) {
        // Nothing chosen (the instalment's card is not in the list): its card stays as it is.
        if (parcelas->isActive() && parcelas->isEditing() && cxDBcbCartoes->currentIndex() >= 0) {
            if (db::Field* cartao = parcelas->findField(d.colCartaoParcela)) {
                cartao->setAsString(cxDBcbCartoes->currentText());
            }
        }
    }
    accept();
}

QString TfrmDadosCartao::NomeCartao() const
{
    return cxDBcbCartoes->currentText();
}

QString TfrmDadosCartao::NumeroCartao() const
{
    return cxTextEdit1->text();
}

void TfrmDadosCartao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* tela = screen()) {
        // This runs after the base show, when the dialog's size is known, so it centres on the
        // screen's available area.
        move(tela->availableGeometry().center() - rect().center());
    }
    cxDBcbCartoes->setFocus();
}

bool TfrmDadosCartao::eventFilter(QObject* watched, QEvent* event)
{
    auto* alvo = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    // The filter sees every object of the application, so only key presses aimed at this dialog or
    // one of its children are handled.
    if (event->type() == QEvent::KeyPress && alvo != nullptr && (alvo == this || isAncestorOf(alvo))) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Any modifier other than none or keypad passes the key on unchanged, so Alt shortcuts
        // such as &Ok and &Cancelar still work.
        if (tecla->modifiers() != Qt::NoModifier && tecla->modifiers() != Qt::KeypadModifier) {
            return false;
        }
        // While ui::listaAberta reports the focused widget's list as open, Esc is left to that
        // list.
        if (tecla->key() == Qt::Key_Escape && !ui::listaAberta(focusWidget())) {
            if (focusWidget() == cxTextEdit1) {
                cxDBcbCartoes->setFocus();
            } else {
                cxBtnCancela->click();
            }
            return true;
        }
        // Enter in the number edit only moves to "&Ok", so accepting takes a further key.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && focusWidget() == cxTextEdit1) {
            cxBtnOk->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmDadosCartao::TrazerDados(QString& Cartao, QString& Numero, QWidget* parent)
{
    // The out strings are cleared first, so a cancelled dialog answers false with both empty.
    Cartao.clear();
    Numero.clear();
    TfrmDadosCartao dialogo(parent);
    // Anything other than Accepted, whether Cancelar, Esc or closing the window, answers false.
    if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted) {
        return false;
    }
    // Both values are read before the dialog on the stack is destroyed at return.
    Cartao = dialogo.NomeCartao();
    Numero = dialogo.NumeroCartao();
    return true;
}

} // namespace kit
