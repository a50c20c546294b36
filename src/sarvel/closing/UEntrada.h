#pragma once

#include "platform/text/Currency.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvel {

// The down payment of a sale ("Valor" until shown; then the caption its caller gives, as "Valor
// Referente a Entrada"). "&Ok" accepts a value above 0 and below the limit (the amount the
// instalments split), in whole cents; a value not above 0, with more than two decimals, above the
// limit or equal to it is refused with its message and the dialog stays open on the value (the
// edit itself takes no third decimal). Valor() is the value of an accepted "&Ok"; a
// cancel means no down payment (0).
//
// Keys: Enter moves to the next control (on a button it presses it); Esc in the value moves to
// "&Cancelar", elsewhere back to the value.
class TFEntrada : public QDialog
{
    Q_OBJECT
public:
    explicit TFEntrada(QWidget* parent = nullptr);
    ~TFEntrada() override;

    // Shows the dialog modally; the accepted value, or 0 for a cancel. `limite` is the amount the
    // value must stay below: the value of the sale, or, with `deQue` (e.g. "a receber do cliente"
    // in an exchange), the amount `deQue` names, which the refusals then name with the amount.
    text::Currency Pergunta(const QString& titulo, text::Currency inicial, text::Currency limite,
                            const QString& deQue = QString());
    text::Currency Valor() const { return m_valor; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cxBtnOkClick();
    QString m_deQue;
    void focaValor();

    QLineEdit* cxCalcEdit1;
    // The caption, also shown inside the dialog (a screen without window frames shows no title).
    QLabel* lblTitulo;
    QPushButton* cxBtnOk;
    QPushButton* cxBtnCancela;
    text::Currency m_limite;
    text::Currency m_valor;
};

} // namespace sarvel
