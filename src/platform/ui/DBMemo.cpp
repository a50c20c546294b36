/*
 * A plain-text editor bound to a field. showValue() loads the field's text and clears the modified
 * flag, typing sets the flag, and updateRecord() writes only changed text; focus-out calls it.
 */
#include "platform/ui/DBMemo.h"

#include "platform/db/Field.h"

namespace ui {

DBMemo::DBMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setProperty("semDica", true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing) {
            m_modified = true;
        }
    });
    refreshState();
}

void DBMemo::showValue()
{
    db::Field* field = boundField();
    // Keeps the textChanged signal raised by this load from counting as an edit.
    m_showing = true;
    setPlainText(field != nullptr && m_link.active() ? field->asString() : QString());
    m_showing = false;
    m_modified = false;
}

bool DBMemo::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    return m_link.write(toPlainText());
}

void DBMemo::focusOutEvent(QFocusEvent* event)
{
    updateRecord();
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace ui
