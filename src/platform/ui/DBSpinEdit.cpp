#include "platform/ui/DBSpinEdit.h"

#include "platform/db/Field.h"

namespace ui {

DBSpinEdit::DBSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    setRange(-999999999, 999999999);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!m_showing) {
            m_modified = true;
            if (!hasFocus()) {
                updateRecord();
            }
        }
    });
    refreshState();
}

void DBSpinEdit::showValue()
{
    db::Field* field = boundField();
    m_showing = true;
    setValue(field != nullptr && m_link.active() ? field->asInteger() : 0);
    m_showing = false;
    m_modified = false;
}

bool DBSpinEdit::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    return m_link.write(value());
}

void DBSpinEdit::focusOutEvent(QFocusEvent* event)
{
    updateRecord();
    QSpinBox::focusOutEvent(event);
}

} // namespace ui
