/*
 * Stores a grid of cells appended row by row in flat vectors: integers and double bits inline,
 * text and blob bytes copied into one shared buffer, other values as QVariants, each cell with its
 * type and converter. value() finds a cell at row times column count plus column and only then
 * builds its QVariant.
 */
#include "platform/db/PackedRows.h"

#include <cstring>

namespace db {

PackedRows::PackedRows(int columns)
    : m_columns(columns)
{
}

void PackedRows::reserve(int rows, int bytesPerRow)
{
    m_cells.reserve(size_t(rows) * size_t(m_columns));
    m_bytes.reserve(size_t(rows) * size_t(bytesPerRow));
}

// An out-of-range row or column answers an invalid QVariant. Example: with 3 columns, row 2 column
// 1 is cell 7.
QVariant PackedRows::value(int row, int column) const
{
    if (row < 0 || column < 0 || column >= m_columns) {
        return QVariant();
    }
    const size_t at = size_t(row) * size_t(m_columns) + size_t(column);
    if (at >= m_cells.size()) {
        return QVariant();
    }
    const Stored& stored = m_cells[at];
    Cell cell;
    cell.kind = stored.kind;
    cell.type = stored.type;
    switch (stored.kind) {
    case Kind::Null:
        return QVariant();
    case Kind::Variant:
        return m_variants[size_t(stored.payload)];
    case Kind::Integer:
        cell.integer = qint64(stored.payload);
        break;
    case Kind::Real:
        // Copies back the bits appendReal() stored by memcpy.
        std::memcpy(&cell.real, &stored.payload, sizeof cell.real);
        break;
    case Kind::Text:
    case Kind::Blob:
        // Null and empty stay apart: QString::fromUtf8 answers a null text for a null view.
        if (stored.nullBytes) {
            cell.bytes = QByteArrayView();
        } else if (stored.size == 0) {
            cell.bytes = QByteArrayView("", 0);
        } else {
            // The view points into m_bytes, which a later append may reallocate, so a converter
            // must not keep it past the call.
            cell.bytes = QByteArrayView(m_bytes.data() + stored.payload, qsizetype(stored.size));
        }
        break;
    }
    return stored.converter(cell);
}

QVariantList PackedRows::values(int row) const
{
    QVariantList list;
    list.reserve(m_columns);
    for (int column = 0; column < m_columns; ++column) {
        list.append(value(row, column));
    }
    return list;
}

void PackedRows::appendNull()
{
    m_cells.push_back(Stored{});
}

void PackedRows::appendInteger(qint64 value, FieldType type, Converter converter)
{
    m_cells.push_back(Stored{Kind::Integer, type, false, 0, quint64(value), converter});
}

void PackedRows::appendReal(double value, FieldType type, Converter converter)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    m_cells.push_back(Stored{Kind::Real, type, false, 0, bits, converter});
}

void PackedRows::appendText(QByteArrayView utf8, FieldType type, Converter converter)
{
    appendBytes(Kind::Text, utf8, type, converter);
}

void PackedRows::appendBlob(QByteArrayView bytes, FieldType type, Converter converter)
{
    appendBytes(Kind::Blob, bytes, type, converter);
}

// The offset is taken before copying; a null data pointer sets nullBytes so value() can hand back
// a null view rather than an empty one.
void PackedRows::appendBytes(Kind kind, QByteArrayView bytes, FieldType type, Converter converter)
{
    const size_t offset = m_bytes.size();
    if (!bytes.isEmpty()) {
        m_bytes.insert(m_bytes.end(), bytes.data(), bytes.data() + bytes.size());
    }
    m_cells.push_back(Stored{kind, type, bytes.data() == nullptr, quint32(bytes.size()), quint64(offset), converter});
}

// payload holds the index in m_variants; no converter is needed.
void PackedRows::appendVariant(const QVariant& value)
{
    if (!value.isValid()) {
        appendNull();
        return;
    }
    m_variants.push_back(value);
    m_cells.push_back(Stored{Kind::Variant, FieldType::Unknown, false, 0, quint64(m_variants.size() - 1), nullptr});
}

} // namespace db
