#include "platform/ui/DBCheckBox.h"

#include "platform/db/Field.h"

namespace ui {

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setProperty("semDica", true);
    refreshState();
}

void DBCheckBox::setValues(const QString& checked, const QString& unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    showValue();
}

void DBCheckBox::showValue()
{
    db::Field* field = boundField();
    const bool on = field != nullptr && m_link.active()
        && (field->dataType() == db::FieldType::Boolean ? field->asBoolean()
                                                        : field->asString().compare(m_checked, Qt::CaseInsensitive) == 0);
    setChecked(on);
}

void DBCheckBox::applyReadOnly(bool readOnly)
{
    setProperty("readOnly", readOnly);
}

void DBCheckBox::nextCheckState()
{
    if (!acceptsInput()) {
        return;
    }
    const bool on = !isChecked();
    db::Field* field = boundField();
    if (field != nullptr && field->dataType() == db::FieldType::Boolean) {
        m_link.write(on);
    } else {
        m_link.write(on ? m_checked : m_unchecked);
    }
    showValue();
}

} // namespace ui
