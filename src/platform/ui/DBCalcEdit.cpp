#include "platform/ui/DBCalcEdit.h"

#include "platform/db/Field.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"

#include <QRegularExpressionValidator>

namespace ui {

DBCalcEdit::DBCalcEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9.]*,?[0-9]*")), this));
    connect(this, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    refreshState();
}

void DBCalcEdit::showValue()
{
    db::Field* field = boundField();
    if (field == nullptr || !m_link.active() || field->isNull()) {
        setText(QString());
    } else {
        QString pattern = field->displayFormat();
        if (pattern.isEmpty()) {
            pattern = m_decimals > 0 ? QStringLiteral(",0.") + QString(m_decimals, QLatin1Char('0')) : QStringLiteral(",0");
        }
        setText(text::formatFloat(pattern, field->asFloat()));
    }
    m_modified = false;
}

bool DBCalcEdit::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        return m_link.write(0);
    }
    const auto number = text::parseNumber(typed);
    if (!number) {
        showValue();
        return false;
    }
    return m_link.write(*number);
}

void DBCalcEdit::focusOutEvent(QFocusEvent* event)
{
    updateRecord();
    QLineEdit::focusOutEvent(event);
}

} // namespace ui
