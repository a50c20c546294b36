#pragma once

#include "platform/ui/DataEditor.h"
#include "platform/ui/NumericKind.h"

#include <QLineEdit>

class QAction;

namespace ui {

class CalcPopup;

// A data-aware number editor in pt-BR notation ("1.234,56"): shows the value with the field's
// display format (two decimals for money), accepts digits, "." grouping, "," and a sign, and
// writes the number on leaving. A point that can be nothing but the decimal separator ("159.45")
// is read as the comma; text that is no number either way is refused with a message (the editor
// shows the field's value again, updateRecord() answers false); an empty editor writes zero.
//
// The button at the right (or F4, or Alt+Down) drops down a calculator (CalcPopup) that starts
// from the editor's value; its result, taken with Enter or "OK", is written to the field at once
// (as typing and leaving would). The drop-down does not open while the editor takes no input
// (outside edit state, or read-only).
//
// Every editor declares what it holds (setKind): the places taken, and whether a negative is
// meaningful. A negative the kind refuses, typed or from the calculator, is not written: the
// message is said (ui::mostraErro), the editor shows the field's value again and updateRecord()
// answers false, so that the window's OK, which writes its editors first, stops there; refused on
// leaving, the editor takes the focus back.
class DBCalcEdit : public QLineEdit, public DataEditor
{
    Q_OBJECT
public:
    explicit DBCalcEdit(QWidget* parent = nullptr);

    // Decimals shown when the field has no display format (2 by default).
    void setDecimals(int decimals) { m_decimals = decimals; showValue(); }
    // Declares what the editor holds: at most its places are taken (typing a further decimal is
    // refused, and a longer number, set as text or a calculator result, is written rounded to that
    // many, a half to the even digit), and its sign. A window that names what the field is may
    // give the text a refused negative shows (the kit's otherwise). Undeclared, any is taken.
    void setKind(NumericKind kind, const QString& negativeText = {});
    std::optional<NumericKind> kind() const { return numericKind(this); }
    // The text said for a typed text that is no number (the kit's otherwise), for a window that
    // has its own word for it.
    void setInvalidText(const QString& texto) { m_invalidText = texto; }
    bool updateRecord() override;
    // True while typed text has not been written to the field yet.
    bool hasPendingEdit() const { return m_modified; }
    // Drops the calculator down; false when the editor takes no input now.
    bool abreCalculadora();
    CalcPopup* calculadora() const { return m_calculadora; }

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void aceitaCalculadora(double value);

    CalcPopup* m_calculadora;
    QAction* m_botaoCalculadora;
    double limita(double value) const;
    // False (the refusal said and the field's value shown again) when the kind refuses the value.
    bool aceitaSinal(double value);
    // Says the refusal, shows the field's value again and keeps the clerk in the field.
    void recusa(const QString& texto);

    QString m_negativeText;
    QString m_invalidText;
    int m_decimals = 2;
    int m_maxDecimals = -1;
    bool m_modified = false;
    bool m_signRefused = false;
};

} // namespace ui
