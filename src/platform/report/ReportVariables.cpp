/*
 * Keeps report variables in one ordered list in which category markers (names that start with a
 * blank) and variables are entries of the same kind. Every lookup goes through indexOf, a
 * case-insensitive scan. Each public reader and remover then checks isCategory, so a marker is
 * never read, counted or removed as a variable. setFRVariable keeps the grouping by inserting each
 * new variable at the end of its category's run. value() undoes the outer quotes that quotedToFR
 * adds.
 */
#include "platform/report/ReportVariables.h"

namespace report {

namespace {

// This one test is what tells category markers apart from variables everywhere in the list.
bool isCategory(const QString& name)
{
    return name.startsWith(QLatin1Char(' '));
}

} // namespace

// A linear scan where the first match wins. A name that starts with a blank can match a category
// marker, so callers check isCategory on the entry that is found.
qsizetype ReportVariables::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void ReportVariables::setFRVariable(const QString& name, const QVariant& value, const QString& category)
{
    // An existing variable keeps its position and only its value changes, even when a different
    // category is passed.
    const qsizetype existing = indexOf(name);
    if (existing >= 0) {
        m_entries[existing].value = value;
        return;
    }
    if (category.isEmpty()) {
        // With no category, the variable goes at the end of the uncategorised run, just before the
        // first marker. For example, [A, " P", B] plus C gives [A, C, " P", B].
        qsizetype at = 0;
        while (at < m_entries.size() && !isCategory(m_entries[at].name)) {
            ++at;
        }
        m_entries.insert(at, Entry{name, value});
        return;
    }
    // Markers are stored with their leading blank. A missing category has its marker appended at
    // the very end of the list.
    const QString categoryName = QLatin1Char(' ') + category;
    qsizetype at = indexOf(categoryName);
    if (at < 0) {
        m_entries.append(Entry{categoryName, QVariant()});
        at = m_entries.size() - 1;
    }
    // Step past the marker and then past its variables, so the new variable lands last in its
    // category, before the next marker.
    ++at;
    while (at < m_entries.size() && !isCategory(m_entries[at].name)) {
        ++at;
    }
    m_entries.insert(at, Entry{name, value});
}

void ReportVariables::delFRVariable(const QString& name)
{
    const qsizetype at = indexOf(name);
    // Markers are skipped, so delFRVariable(" Parametros") leaves the list unchanged.
    if (at >= 0 && !isCategory(m_entries[at].name)) {
        m_entries.removeAt(at);
    }
}

QString ReportVariables::quotedToFR(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

bool ReportVariables::contains(const QString& name) const
{
    const qsizetype at = indexOf(name);
    return at >= 0 && !isCategory(m_entries[at].name);
}

QVariant ReportVariables::rawValue(const QString& name) const
{
    const qsizetype at = indexOf(name);
    return at >= 0 && !isCategory(m_entries[at].name) ? m_entries[at].value : QVariant();
}

QVariant ReportVariables::value(const QString& name) const
{
    const QVariant raw = rawValue(name);
    if (raw.typeId() == QMetaType::QString) {
        const QString text = raw.toString();
        // Only a string of at least two characters with a quote at each end is unwrapped. "'a'b'"
        // reads as "a'b", and a lone "'" comes back unchanged.
        if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''))) {
            return text.mid(1, text.size() - 2);
        }
    }
    return raw;
}

QStringList ReportVariables::categories() const
{
    QStringList result;
    for (const Entry& entry : m_entries) {
        if (isCategory(entry.name)) {
            result.append(entry.name.mid(1));
        }
    }
    return result;
}

// Entries before the first marker see an empty current, so an empty category returns the
// uncategorised variables.
QStringList ReportVariables::variables(const QString& category) const
{
    QStringList result;
    QString current;
    for (const Entry& entry : m_entries) {
        if (isCategory(entry.name)) {
            current = entry.name.mid(1);
        } else if (current.compare(category, Qt::CaseInsensitive) == 0) {
            result.append(entry.name);
        }
    }
    return result;
}

QStringList ReportVariables::entryNames() const
{
    QStringList result;
    for (const Entry& entry : m_entries) {
        result.append(entry.name);
    }
    return result;
}

} // namespace report
