#include "platform/ui/DBTextEdit.h"

#include "platform/db/Field.h"
#include "platform/ui/ErrorReporter.h"

namespace ui {

DBTextEdit::DBTextEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &DBTextEdit::edited);
    refreshState();
}

void DBTextEdit::showValue()
{
    db::Field* field = boundField();
    if (field != nullptr && field->dataType() == db::FieldType::String && field->size() > 0) {
        setMaxLength(field->size());
    }
    const QString text = field != nullptr && m_link.active() ? field->asString() : QString();
    if (text != QLineEdit::text()) {
        setText(text);
    }
    m_modified = false;
}

void DBTextEdit::edited(const QString& text)
{
    if (m_upper && text != text.toUpper()) {
        const int cursor = cursorPosition();
        setText(text.toUpper());
        setCursorPosition(cursor);
    }
    m_modified = true;
    if (m_writeOnChange) {
        updateRecord();
    }
}

void DBTextEdit::setKind(NumericKind kind)
{
    declareNumeric(this, kind);
}

bool DBTextEdit::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    if (const auto kind = numericKind(this)) {
        if (const QString refused = kind->refusal(text()); !refused.isEmpty()) {
            showValue();
            mostraErro(refused);
            return false;
        }
    }
    if (m_refusal) {
        if (const QString refused = m_refusal(text()); !refused.isEmpty()) {
            showValue();
            mostraErro(refused);
            return false;
        }
    }
    return m_link.write(text());
}

void DBTextEdit::focusOutEvent(QFocusEvent* event)
{
    updateRecord();
    QLineEdit::focusOutEvent(event);
}

} // namespace ui
