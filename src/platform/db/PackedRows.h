#pragma once

#include "platform/db/FieldType.h"

#include <QByteArrayView>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace db {

// Rows of a fixed number of columns kept as the engine handed them over: integers and doubles
// as 8 bytes, text and blobs as their bytes, anything else as a QVariant. value() makes the
// QVariant of one cell only when it is asked for, so that reading a window of rows costs no
// allocation per value and a walk decodes only the fields it reads.
//
// A cell in raw form (Integer, Real, Text, Blob) is turned into a QVariant by the Converter the
// engine gave with it, from the cell and the column's field type; the engine chooses the raw form
// so that the conversion answers what its ResultSet::value() answers for the same value.
//
// Ownership: a PackedRows owns its bytes; rows are appended, never changed or removed. Table
// shares one between the rows of one read (std::shared_ptr<const PackedRows>).
//
// Notes:
// - A Text/Blob cell's bytes are copied at append: the engine's buffers may go at its next step.
class PackedRows
{
public:
    enum class Kind : quint8 { Null, Integer, Real, Text, Blob, Variant };
    struct Cell
    {
        Kind kind = Kind::Null;
        FieldType type = FieldType::Unknown;
        qint64 integer = 0;
        double real = 0;
        QByteArrayView bytes;
    };
    using Converter = QVariant (*)(const Cell& cell);

    explicit PackedRows(int columns);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    QVariant value(int row, int column) const;
    QVariantList values(int row) const;

    // Appending: the cells of a row, left to right, then the next row.
    void reserve(int rows, int bytesPerRow);
    void appendNull();
    void appendInteger(qint64 value, FieldType type, Converter converter);
    void appendReal(double value, FieldType type, Converter converter);
    void appendText(QByteArrayView utf8, FieldType type, Converter converter);
    void appendBlob(QByteArrayView bytes, FieldType type, Converter converter);
    void appendVariant(const QVariant& value);
    // Ends a row: the next cell starts the next one.
    void endRow() { ++m_rows; }

private:
    struct Stored
    {
        Kind kind = Kind::Null;
        FieldType type = FieldType::Unknown;
        bool nullBytes = false;   // a Text/Blob cell whose engine pointer was null (not empty)
        quint32 size = 0;
        quint64 payload = 0;   // the integer, the double's bits, an offset in m_bytes, an index in m_variants
        Converter converter = nullptr;
    };
    void appendBytes(Kind kind, QByteArrayView bytes, FieldType type, Converter converter);

    int m_columns = 0;
    int m_rows = 0;
    std::vector<Stored> m_cells;
    std::vector<char> m_bytes;
    std::vector<QVariant> m_variants;
};

} // namespace db
