#include "platform/ui/DBMaskEdit.h"

#include "platform/db/Field.h"

#include <QValidator>

namespace ui {

namespace {

// The line edit's own mask takes any Unicode digit in a digit position; the field takes 0-9
// only. An edit that the validator calls invalid is undone by the line edit before it is shown.
class MaskValidator : public QValidator
{
public:
    MaskValidator(const EditMask& mask, QObject* parent)
        : QValidator(parent)
        , m_mask(mask)
    {
    }

    State validate(QString& input, int&) const override
    {
        return m_mask.acceptsText(input) ? Acceptable : Invalid;
    }

private:
    const EditMask& m_mask;
};

} // namespace

DBMaskEdit::DBMaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new MaskValidator(m_mask, this));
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
