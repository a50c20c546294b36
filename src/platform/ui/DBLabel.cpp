/*
 * Shows the bound field's value as display text, or an empty label when no field is bound or the
 * link is inactive.
 */
#include "platform/ui/DBLabel.h"

#include "platform/ui/FieldText.h"

namespace ui {

DBLabel::DBLabel(QWidget* parent)
    : QLabel(parent)
{
    setProperty("semDica", true);
}

void DBLabel::showValue()
{
    db::Field* field = boundField();
    setText(field != nullptr && m_link.active() ? fieldDisplayText(*field, field->value()) : QString());
}

} // namespace ui
