#include "platform/ui/DBComboBox.h"

#include "platform/db/Field.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

DBComboBox::DBComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        m_modified = true;
        updateRecord();
    });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!m_showing) {
            m_modified = true;
        }
    });
    refreshState();
}

bool DBComboBox::isListOpen() const
{
    return view() != nullptr && view()->isVisible();
}

void DBComboBox::showValue()
{
    db::Field* field = boundField();
    const QString value = field != nullptr && m_link.active() ? field->asString() : QString();
    m_showing = true;
    const int index = findText(value);
    setCurrentIndex(index);
    if (isEditable()) {
        setEditText(value);
    }
    m_showing = false;
    m_modified = false;
}

void DBComboBox::applyReadOnly(bool readOnly)
{
    // A read-only combo keeps the focus and shows its value, but offers no list (showPopup).
    if (lineEdit() != nullptr) {
        lineEdit()->setReadOnly(readOnly);
    }
    setProperty("readOnly", readOnly);
}

bool DBComboBox::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    if (!acceptsInput()) {
        showValue();
        return false;
    }
    return m_link.write(currentText());
}

void DBComboBox::showPopup()
{
    if (acceptsInput()) {
        QComboBox::showPopup();
    }
}

void DBComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!acceptsInput() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DBComboBox::focusOutEvent(QFocusEvent* event)
{
    if (!isListOpen()) {
        updateRecord();
    }
    QComboBox::focusOutEvent(event);
}

} // namespace ui
