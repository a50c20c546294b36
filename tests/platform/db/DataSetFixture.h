#pragma once

#include "platform/db/DbError.h"
#include "platform/db/MemTable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dbtest {

// Runs `action` and answers the DbError it raised; fails the test when it raised none.
inline db::DbError expectDbError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const db::DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no DbError raised";
    return db::DbError(db::ErrorKind::Other, QString());
}

// CLIENTES: CODIGO Integer, NOME String(10), INATIVO String(1), VALOR Currency, DATA Date,
// ATIVO Boolean, QTD Integer, TOTAL Float.
inline std::unique_ptr<db::MemTable> makeClientes()
{
    auto t = std::make_unique<db::MemTable>(QStringLiteral("CLIENTES"));
    t->addField(QStringLiteral("CODIGO"), db::FieldType::Integer);
    t->addField(QStringLiteral("NOME"), db::FieldType::String, 10);
    t->addField(QStringLiteral("INATIVO"), db::FieldType::String, 1);
    t->addField(QStringLiteral("VALOR"), db::FieldType::Currency);
    t->addField(QStringLiteral("DATA"), db::FieldType::Date);
    t->addField(QStringLiteral("ATIVO"), db::FieldType::Boolean);
    t->addField(QStringLiteral("QTD"), db::FieldType::Integer);
    t->addField(QStringLiteral("TOTAL"), db::FieldType::Float);
    return t;
}

// The values of one field over the rows, from the first, leaving the data set on its last row.
inline QStringList column(db::DataSet& ds, const QString& field)
{
    QStringList values;
    ds.first();
    while (!ds.eof()) {
        values << ds.fieldByName(field).asString();
        ds.next();
    }
    return values;
}

} // namespace dbtest
