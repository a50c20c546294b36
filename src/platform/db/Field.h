#pragma once

#include "platform/db/FieldType.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <vector>

namespace text { class Currency; }

namespace db {

class DataSet;

enum class FieldKind {
    Data,        // a column of the table or query
    Calculated,  // filled by the data set's onCalcFields handler for each row
    Lookup,      // read from another data set through key fields
};

// How a lookup field finds its value: the row of lookupDataSet whose lookupKeyFields equal this
// data set's keyFields gives lookupResultField. Field lists are separated by ";".
struct LookupDef
{
    DataSet* lookupDataSet = nullptr;
    QString keyFields;
    QString lookupKeyFields;
    QString lookupResultField;
};

// One field of a data set, bound to the data set's current row.
//
// Reading: value() of the current row; a null reads as "" through asString() and as 0 / false /
// an invalid date through the other typed readers.
// Writing (setValue and the typed setters): only while the data set is in edit or insert state,
// else DbError(BadState). Text is cut to size() characters, except in a field that holds a code
// (DataSet::holdsCode): there a longer value raises DbError naming the table and the column, and
// the field keeps its value. The value is stored in the row
// buffer, then every change handler runs synchronously, in the order they were added; a handler
// may assign other fields, move other data sets or raise (the exception reaches the assigner,
// the value stays assigned).
//
// Field objects belong to their data set and live as long as it does; closing and reopening the
// data set keeps the same object for the same field name, so forms may keep pointers to them.
class Field
{
public:
    using ChangeHandler = std::function<void(Field&)>;

    Field(DataSet& dataSet, QString name, FieldType type, int size, FieldKind kind);

    DataSet& dataSet() const { return m_dataSet; }
    const QString& fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int size() const { return m_size; }
    FieldKind kind() const { return m_kind; }
    int index() const { return m_index; }

    // Caption shown by grids and hints; the field name unless set.
    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString& label) { m_displayLabel = label; }
    // Display pattern of the original (",0.00;-,0.00", "dd/mm/yyyy"); empty for the default.
    const QString& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format) { m_displayFormat = format; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isRequired() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    const LookupDef& lookup() const { return m_lookup; }
    void setLookup(const LookupDef& def) { m_lookup = def; }

    bool isNull() const;
    QVariant value() const;
    QVariant oldValue() const;   // the value when the row was read (before the pending edit)
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }

    QString asString() const;
    int asInteger() const;
    qlonglong asLargeInt() const;
    double asFloat() const;
    text::Currency asCurrency() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    QTime asTime() const;
    bool asBoolean() const;

    void setAsString(const QString& value);
    void setAsInteger(qlonglong value);
    void setAsFloat(double value);
    void setAsCurrency(const text::Currency& value);
    void setAsDate(const QDate& value);
    void setAsDateTime(const QDateTime& value);
    void setAsTime(const QTime& value);
    void setAsBoolean(bool value);

    // Adds a change handler; answers an id for removeChangeHandler.
    int addChangeHandler(ChangeHandler handler);
    void removeChangeHandler(int id);

    // Used by DataSet: converts a value to this field's QVariant form (cut, rounded, typed).
    QVariant normalize(const QVariant& value) const;
    void setIndex(int index) { m_index = index; }
    void redefine(FieldType type, int size) { m_type = type; m_size = size; }
    void fireChange();

private:
    DataSet& m_dataSet;
    QString m_name;
    FieldType m_type;
    int m_size;
    FieldKind m_kind;
    int m_index = -1;
    QString m_displayLabel;
    QString m_displayFormat;
    bool m_readOnly = false;
    bool m_required = false;
    bool m_visible = true;
    LookupDef m_lookup;
    int m_nextHandlerId = 1;
    std::vector<std::pair<int, ChangeHandler>> m_handlers;
};

} // namespace db
