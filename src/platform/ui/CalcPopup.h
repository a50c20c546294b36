#pragma once

#include "platform/ui/Calculadora.h"

#include <QFrame>

class QLabel;

namespace ui {

// The drop-down calculator of the number editor: a display over a keypad (C, CE, ←, ÷ / 7 8 9 ×
// / 4 5 6 − / 1 2 3 + / ± 0 , = / % OK). Keys of the keyboard work as on the keypad (digits,
// "," or ".", + - * /, "=", "%", Backspace, Delete for CE, Esc); Enter and "OK" run the pending
// operation and end the calculator with accepted(value); Esc and a click outside end it without
// a value. The popup deletes nothing itself: its owner keeps it for the next drop-down.
class CalcPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CalcPopup(QWidget* parent = nullptr);

    // Starts over with the editor's value and shows the popup under `anchor`.
    void popup(double value, QWidget* anchor);
    // What the keypad's button `key` does (see Calculadora::press); "OK" is 'k'.
    void pressKey(QChar key);
    QString display() const;

signals:
    void accepted(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    Calculadora m_calculadora;
    QLabel* m_display;
};

} // namespace ui
