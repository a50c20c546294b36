#include "platform/ui/DBMaskEdit.h"

#include "platform/db/Field.h"

namespace ui {

DBMaskEdit::DBMaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    refreshState();
}

void DBMaskEdit::setEditMask(const QString& mask)
{
    m_mask = EditMask(mask);
    setInputMask(m_mask.isEmpty() ? QString() : m_mask.toQtMask());
    showValue();
}

QString DBMaskEdit::maskedValue() const
{
    return m_mask.isEmpty() ? text() : m_mask.stored(displayText());
}

void DBMaskEdit::showValue()
{
    db::Field* field = boundField();
    const QString value = field != nullptr && m_link.active() ? field->asString() : QString();
    if (m_mask.isEmpty()) {
        setText(value);
    } else {
        // The line edit places the characters into the editable positions itself; an empty
        // position is given as a blank.
        QString shown = m_mask.display(value);
        shown.replace(m_mask.blank(), QLatin1Char(' '));
        setText(shown);
    }
    m_modified = false;
}

bool DBMaskEdit::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    return m_link.write(maskedValue());
}

void DBMaskEdit::focusOutEvent(QFocusEvent* event)
{
    updateRecord();
    QLineEdit::focusOutEvent(event);
}

} // namespace ui
