#include "platform/ui/DBCalcEdit.h"

#include "platform/db/Field.h"
#include "platform/ui/CalcPopup.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Parse.h"

#include <QAction>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>

namespace ui {

DBCalcEdit::DBCalcEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_calculadora(new CalcPopup(this))
    , m_botaoCalculadora(new QAction(this))
{
    m_botaoCalculadora->setText(QStringLiteral("Calculadora"));
    m_botaoCalculadora->setToolTip(QStringLiteral("Calculadora (F4)"));
    m_botaoCalculadora->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    addAction(m_botaoCalculadora, QLineEdit::TrailingPosition);
    connect(m_botaoCalculadora, &QAction::triggered, this, [this] { abreCalculadora(); });
    connect(m_calculadora, &CalcPopup::accepted, this, &DBCalcEdit::aceitaCalculadora);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9.]*,?[0-9]*")), this));
    connect(this, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    refreshState();
}

void DBCalcEdit::setKind(NumericKind kind, const QString& negativeText)
{
    m_negativeText = negativeText;
    declareNumeric(this, kind);
    m_maxDecimals = kind.places();
}

bool DBCalcEdit::aceitaSinal(double value)
{
    const auto declared = kind();
    const QString refused = declared ? declared->refusal(value) : QString();
    if (refused.isEmpty()) {
        return true;
    }
    recusa(m_negativeText.isEmpty() ? refused : m_negativeText);
    return false;
}

void DBCalcEdit::recusa(const QString& texto)
{
    m_modified = false;
    m_signRefused = true;
    showValue();
    mostraErro(texto);
}

double DBCalcEdit::limita(double value) const
{
    return m_maxDecimals < 0 ? value : text::roundHalfEven(value, m_maxDecimals);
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
    // A point that can only be the decimal separator is read as the comma ("159.45"); a text that
    // is no number either way is refused with a word, never dropped in silence.
    const QString ptBr = typedAsPtBr(typed, kind());
    const auto number = text::parseNumber(ptBr);
    if (!number) {
        recusa(m_invalidText.isEmpty() ? notANumberText() : m_invalidText);
        return false;
    }
    if (!aceitaSinal(*number)) {
        return false;
    }
    if (const auto declared = kind(); declared && ptBr != typed) {
        // Typed with a point, the validator did not count its places: more than kept is refused.
        if (const QString r = declared->refusal(ptBr); !r.isEmpty()) {
            recusa(r);
            return false;
        }
    }
    return m_link.write(limita(*number));
}

void DBCalcEdit::applyReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    m_botaoCalculadora->setEnabled(!readOnly);
}

bool DBCalcEdit::abreCalculadora()
{
    if (!acceptsInput()) {
        return false;
    }
    const QString typed = text().trimmed();
    const auto number = typed.isEmpty() ? std::optional<double>(0.0) : parseTyped(typed, kind());
    m_calculadora->popup(number.value_or(0.0), this);
    return true;
}

void DBCalcEdit::aceitaCalculadora(double value)
{
    setFocus();
    if (!aceitaSinal(value)) {
        return;
    }
    m_link.write(limita(value));
    m_modified = false;
    showValue();
}

void DBCalcEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier)) {
        if (abreCalculadora()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DBCalcEdit::focusOutEvent(QFocusEvent* event)
{
    // The calculator taking the focus is not leaving the editor.
    if (m_calculadora->isVisible()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    m_signRefused = false;
    updateRecord();
    QLineEdit::focusOutEvent(event);
    // A refused value keeps the clerk in the field, once the focus change under way is done.
    if (m_signRefused) {
        QTimer::singleShot(0, this, [this] { setFocus(); });
    }
}

} // namespace ui
