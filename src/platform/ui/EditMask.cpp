#include "platform/ui/EditMask.h"

#include <QStringList>

namespace ui {

EditMask::EditMask(const QString& mask)
{
    QString body = mask;
    const QStringList sections = mask.split(QLatin1Char(';'));
    if (sections.size() >= 3 && sections[sections.size() - 2].size() <= 1 && sections.last().size() <= 1) {
        body = sections.mid(0, sections.size() - 2).join(QLatin1Char(';'));
        m_saveLiterals = sections[sections.size() - 2] != QLatin1String("0");
        if (!sections.last().isEmpty()) {
            m_blank = sections.last().at(0);
        }
    } else if (sections.size() == 2 && sections.last().size() <= 1) {
        body = sections.first();
        m_saveLiterals = sections.last() != QLatin1String("0");
    }
    int caseMode = 0;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        Position position;
        position.caseMode = caseMode;
        if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            position.code = body.at(++i);
            position.literal = true;
            m_positions << position;
            continue;
        }
        if (c == QLatin1Char('<') && i + 1 < body.size() && body.at(i + 1) == QLatin1Char('>')) {
            caseMode = 0;
            ++i;
            continue;
        }
        if (c == QLatin1Char('>')) {
            caseMode = 1;
            continue;
        }
        if (c == QLatin1Char('<')) {
            caseMode = -1;
            continue;
        }
        if (c == QLatin1Char('!')) {
            continue;
        }
        position.code = c;
        switch (c.unicode()) {
        case '0': case 'L': case 'A': case 'C':
            position.required = true;
            break;
        case '9': case 'l': case 'a': case 'c': case '#':
            break;
        default:
            position.literal = true;
            break;
        }
        m_positions << position;
    }
}

QString EditMask::toQtMask() const
{
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    QString out;
    int caseMode = 0;
    for (const Position& position : m_positions) {
        if (position.caseMode != caseMode) {
            out += position.caseMode > 0 ? QStringLiteral(">") : position.caseMode < 0 ? QStringLiteral("<")
                                                                                       : QStringLiteral("!");
            caseMode = position.caseMode;
        }
        if (position.literal) {
            if (special.contains(position.code) || position.code == QLatin1Char(';')) {
                out += QLatin1Char('\\');
            }
            out += position.code;
            continue;
        }
        switch (position.code.unicode()) {
        case '0': out += QLatin1Char('9'); break;
        case '9': out += QLatin1Char('0'); break;
        case '#': out += QLatin1Char('#'); break;
        case 'L': out += QLatin1Char('A'); break;
        case 'l': out += QLatin1Char('a'); break;
        case 'A': out += QLatin1Char('N'); break;
        case 'a': out += QLatin1Char('n'); break;
        case 'C': out += QLatin1Char('X'); break;
        default: out += QLatin1Char('x'); break;
        }
    }
    out += QLatin1Char(';');
    out += m_blank;
    return out;
}

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool EditMask::accepts(const Position& position, QChar c) const
{
    // Digits are 0-9 only: other scripts' digits (Arabic, full-width...) and signs like "²" are
    // numbers to Unicode, but no field of these forms (CEP, CPF, phone) can store them.
    switch (position.code.unicode()) {
    case '0': case '9': return isAsciiDigit(c);
    case '#': return isAsciiDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-');
    case 'L': case 'l': return c.isLetter();
    case 'A': case 'a': return c.isLetter() || isAsciiDigit(c);
    default: return !c.isNull();
    }
}

bool EditMask::acceptsText(const QString& text) const
{
    for (int i = 0; i < m_positions.size() && i < text.size(); ++i) {
        const Position& position = m_positions[i];
        const QChar c = text.at(i);
        if (position.literal || c == m_blank || c == QLatin1Char(' ')) {
            continue;
        }
        if (!accepts(position, c)) {
            return false;
        }
    }
    return true;
}

QString EditMask::stored(const QString& text) const
{
    QString out;
    bool typed = false;
    for (int i = 0; i < m_positions.size(); ++i) {
        const Position& position = m_positions[i];
        const QChar c = i < text.size() ? text.at(i) : m_blank;
        if (position.literal) {
            if (m_saveLiterals) {
                out += position.code;
            }
            continue;
        }
        if (c == m_blank || c == QLatin1Char(' ') || !accepts(position, c)) {
            if (m_saveLiterals) {
                out += QLatin1Char(' ');
            }
            continue;
        }
        typed = true;
        out += c;
    }
    if (!typed) {
        return QString();
    }
    while (out.endsWith(QLatin1Char(' '))) {
        out.chop(1);
    }
    return out;
}

QString EditMask::display(const QString& value) const
{
    QString out;
    int j = 0;
    for (const Position& position : m_positions) {
        if (position.literal) {
            if (j < value.size() && value.at(j) == position.code) {
                ++j;
            }
            out += position.code;
            continue;
        }
        if (j < value.size()) {
            const QChar c = value.at(j++);
            out += c == QLatin1Char(' ') ? m_blank : c;
        } else {
            out += m_blank;
        }
    }
    return out;
}

bool EditMask::isComplete(const QString& text) const
{
    for (int i = 0; i < m_positions.size(); ++i) {
        const Position& position = m_positions[i];
        if (position.literal || !position.required) {
            continue;
        }
        const QChar c = i < text.size() ? text.at(i) : m_blank;
        if (c == m_blank || !accepts(position, c)) {
            return false;
        }
    }
    return true;
}

} // namespace ui
