#pragma once

#include <QString>
#include <QVariant>

namespace db {

// Field types the data sets expose, whatever the engine stores.
// Values travel as QVariant: String/Memo -> QString, SmallInt/Integer -> int, LargeInt -> qlonglong,
// Float -> double, Currency -> double rounded to 4 places (read it exactly with asCurrency()),
// Date -> QDate, Time -> QTime, DateTime -> QDateTime, Boolean -> bool, Blob -> QByteArray.
// A null value is an invalid (default-constructed) QVariant.
enum class FieldType {
    Unknown,
    String,
    Memo,
    SmallInt,
    Integer,
    LargeInt,
    Float,
    Currency,
    Date,
    Time,
    DateTime,
    Boolean,
    Blob,
};

// A column as the engine declares it: name as the engine spells it, type, declared length
// (characters for text, 0 otherwise), numeric precision and scale, whether it must hold a value.
struct ColumnInfo
{
    QString name;
    FieldType type = FieldType::Unknown;
    int size = 0;
    int precision = 0;
    int scale = 0;
    bool required = false;
};

QString fieldTypeName(FieldType type);

} // namespace db
