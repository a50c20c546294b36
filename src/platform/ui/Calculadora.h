#pragma once

#include <QChar>
#include <QString>

namespace ui {

// The arithmetic of the number editor's drop-down calculator, as a pocket calculator does it:
// operations run left to right as they are typed ("2 + 3 × 4 =" is 20), "=" repeats nothing, "%"
// takes a percentage of the first operand ("200 + 10 % =" is 220), and the display is pt-BR
// ("1234,5": "," before the decimals, no grouping).
//
// Keys (press): '0'-'9'; ',' or '.' (the decimal separator); '+', '-', '*', '/'; '='; '%';
// 'n' (change sign); 'b' (erase the last digit); 'e' (clear the entry, CE); 'c' (clear all, C).
// Other keys are ignored (press answers false).
//
// Errors: a division by zero shows "Erro" (error() is true) until 'c' or 'e'; other keys are then
// ignored. An entry stops taking digits at 15 significant digits.
class Calculadora
{
public:
    Calculadora() = default;

    // Starts over with a value on the display (the editor's current value).
    void setValue(double value);
    bool press(QChar key);
    // Runs the operation still pending (Enter in the drop-down) and answers the display's value.
    double finish();

    QString display() const;
    double value() const;
    bool error() const { return m_error; }

    static QString formatValue(double value);

private:
    void applyPending();

    QString m_entry = QStringLiteral("0");
    double m_accumulator = 0.0;
    QChar m_pending;
    bool m_startNewEntry = true;
    bool m_error = false;
};

} // namespace ui
