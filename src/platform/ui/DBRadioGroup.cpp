/*
 * Shows a field as a set of exclusive radio buttons that setItems() builds, one per caption. Item
 * i's value comes from values, or from the captions when values is empty. A click writes the
 * item's value and shows the field again; showValue() checks the button whose value equals the
 * field's text.
 */
#include "platform/ui/DBRadioGroup.h"

#include "platform/db/Field.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

DBRadioGroup::DBRadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
    , m_group(new QButtonGroup(this))
{
    setProperty("semDica", true);
    new QVBoxLayout(this);
    // The id is the button's index from setItems(). An id past the end of the values list writes
    // an empty string.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (!acceptsInput()) {
            showValue();
            return;
        }
        m_link.write(m_values.value(id));
        showValue();
    });
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values)
{
    // The old buttons are deleted before the new ones are made.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_values = values.isEmpty() ? captions : values;
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions[i], this);
        layout()->addWidget(radio);
        m_group->addButton(radio, i);
        m_buttons << radio;
    }
    showValue();
    refreshState();
}

int DBRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

QRadioButton* DBRadioGroup::button(int index) const
{
    return m_buttons.value(index);
}

void DBRadioGroup::showValue()
{
    db::Field* field = boundField();
    const int index = field != nullptr && m_link.active() ? int(m_values.indexOf(field->asString())) : -1;
    // Exclusivity is turned off for a moment because an exclusive group cannot clear its checked
    // button. Without this, a value that matches no item would leave the old button checked.
    m_group->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setChecked(i == index);
    }
    m_group->setExclusive(true);
}

void DBRadioGroup::applyReadOnly(bool readOnly)
{
    setProperty("readOnly", readOnly);
}

} // namespace ui
