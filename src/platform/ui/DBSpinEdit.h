#pragma once

#include "platform/ui/DataEditor.h"

#include <QSpinBox>

namespace ui {

// A data-aware whole-number spin editor; written on leaving it or when the arrows change it.
class DBSpinEdit : public QSpinBox, public DataEditor
{
    Q_OBJECT
public:
    explicit DBSpinEdit(QWidget* parent = nullptr);
    bool updateRecord() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_showing = false;
    bool m_modified = false;
};

} // namespace ui
