#pragma once

#include "platform/ui/DataEditor.h"

#include <QLineEdit>

namespace ui {

// A data-aware number editor in pt-BR notation ("1.234,56"): shows the value with the field's
// display format (two decimals for money), accepts digits, "." grouping, "," and a sign, and
// writes the number on leaving. Text that is not a number keeps the field's value (the editor
// shows it again); an empty editor writes zero.
class DBCalcEdit : public QLineEdit, public DataEditor
{
    Q_OBJECT
public:
    explicit DBCalcEdit(QWidget* parent = nullptr);

    // Decimals shown when the field has no display format (2 by default).
    void setDecimals(int decimals) { m_decimals = decimals; showValue(); }
    bool updateRecord() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_decimals = 2;
    bool m_modified = false;
};

} // namespace ui
