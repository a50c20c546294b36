#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace report {

// The variables a report run sees, with categories, as the report modules keep them.
//
// The list is ordered. A category is an entry whose name is a blank followed by the category's
// name (" Parametros"); the variables of a category are the entries after it up to the next
// category. Variables set without a category go before the first category.
//
// Values are values: value() gives what the report shows. A text made by quotedToFR ("'abc'")
// reads back without its outer quotes, and whatever stands between them — quotes included — is
// text: it is never parsed as an expression, so a value cannot change a template's expressions.
// Any other value (a number, a date, a text without the outer quotes) is taken as it is.
//
// Names are matched without regard to case.
class ReportVariables
{
public:
    // Adds the variable under the category (creating the category entry when missing), or
    // replaces the value of an existing variable where it stands.
    void setFRVariable(const QString& name, const QVariant& value, const QString& category = QString());
    // Removes the variable; nothing happens when there is none.
    void delFRVariable(const QString& name);
    // "'" + text + "'": the text as a quoted value (quotes inside are kept as they are).
    static QString quotedToFR(const QString& text);

    bool contains(const QString& name) const;
    // The value as the report sees it (outer quotes of a quoted text removed); invalid when absent.
    QVariant value(const QString& name) const;
    // The value as it was stored.
    QVariant rawValue(const QString& name) const;

    QStringList categories() const;
    // Variables of a category in order; an empty category names those without one.
    QStringList variables(const QString& category = QString()) const;
    // Every entry name in list order, categories included (with their leading blank).
    QStringList entryNames() const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        QString name;
        QVariant value;
    };
    qsizetype indexOf(const QString& name) const;

    QList<Entry> m_entries;
};

} // namespace report
