#include "platform/ui/Calculadora.h"

#include <cmath>

namespace ui {

namespace {

constexpr int MaxDigits = 15;

int digitCount(const QString& entry)
{
    int digits = 0;
    for (QChar c : entry) {
        if (c.isDigit()) {
            ++digits;
        }
    }
    return digits;
}

} // namespace

QString Calculadora::formatValue(double value)
{
    if (value == 0.0) {
        return QStringLiteral("0");
    }
    // Fifteen significant digits hide the binary noise of sums like 0,1 + 0,2.
    QString text = QString::number(value, 'f', std::max(0, MaxDigits - 1 - int(std::floor(std::log10(std::fabs(value))))));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

void Calculadora::setValue(double value)
{
    m_entry = formatValue(value);
    m_accumulator = 0.0;
    m_pending = QChar();
    m_startNewEntry = true;
    m_error = false;
}

QString Calculadora::display() const
{
    return m_error ? QStringLiteral("Erro") : m_entry;
}

double Calculadora::value() const
{
    if (m_error) {
        return 0.0;
    }
    QString text = m_entry;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

void Calculadora::applyPending()
{
    const double operand = value();
    double result = operand;
    if (m_pending == u'+') {
        result = m_accumulator + operand;
    } else if (m_pending == u'-') {
        result = m_accumulator - operand;
    } else if (m_pending == u'*') {
        result = m_accumulator * operand;
    } else if (m_pending == u'/') {
        if (operand == 0.0) {
            m_error = true;
            m_pending = QChar();
            return;
        }
        result = m_accumulator / operand;
    }
    m_pending = QChar();
    m_entry = formatValue(result);
    m_accumulator = result;
}

bool Calculadora::press(QChar key)
{
    if (key == u'c') {
        setValue(0.0);
        return true;
    }
    if (key == u'e') {
        m_entry = QStringLiteral("0");
        m_startNewEntry = true;
        m_error = false;
        return true;
    }
    if (m_error) {
        return false;
    }
    if (key.isDigit()) {
        if (m_startNewEntry) {
            m_entry = QStringLiteral("0");
            m_startNewEntry = false;
        }
        if (digitCount(m_entry) >= MaxDigits) {
            return true;
        }
        if (m_entry == QLatin1String("0")) {
            m_entry = key;
        } else if (m_entry == QLatin1String("-0")) {
            m_entry = QStringLiteral("-") + key;
        } else {
            m_entry += key;
        }
        return true;
    }
    if (key == u',' || key == u'.') {
        if (m_startNewEntry) {
            m_entry = QStringLiteral("0");
            m_startNewEntry = false;
        }
        if (!m_entry.contains(QLatin1Char(','))) {
            m_entry += QLatin1Char(',');
        }
        return true;
    }
    if (key == u'+' || key == u'-' || key == u'*' || key == u'/') {
        // A second operator in a row only replaces the first.
        if (!m_pending.isNull() && !m_startNewEntry) {
            applyPending();
            if (m_error) {
                return true;
            }
        } else if (m_pending.isNull()) {
            m_accumulator = value();
        }
        m_pending = key;
        m_startNewEntry = true;
        return true;
    }
    if (key == u'=') {
        if (!m_pending.isNull()) {
            applyPending();
        }
        m_startNewEntry = true;
        return true;
    }
    if (key == u'%') {
        const double percent = (m_pending == u'+' || m_pending == u'-') ? m_accumulator * value() / 100.0
                                                                         : value() / 100.0;
        m_entry = formatValue(percent);
        m_startNewEntry = true;
        return true;
    }
    if (key == u'n') {
        if (m_entry.startsWith(QLatin1Char('-'))) {
            m_entry.remove(0, 1);
        } else if (m_entry != QLatin1String("0")) {
            m_entry.prepend(QLatin1Char('-'));
        }
        return true;
    }
    if (key == u'b') {
        if (m_startNewEntry) {
            return true;
        }
        m_entry.chop(1);
        if (m_entry.isEmpty() || m_entry == QLatin1String("-")) {
            m_entry = QStringLiteral("0");
        }
        return true;
    }
    return false;
}

double Calculadora::finish()
{
    if (!m_error && !m_pending.isNull()) {
        applyPending();
    }
    m_startNewEntry = true;
    return value();
}

} // namespace ui
