#pragma once

// What the closing tests share to read and compare the rows a registration wrote, on either
// engine: values as text, numbers apart, rows of several tables as one sorted text.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

namespace sarveltest {

using namespace Qt::StringLiterals;

inline QVariant N(double v)
{
    return QVariant(v);
}

// A value as the comparisons read it: dates ISO, a date and time "yyyy-MM-dd hh:mm:ss", null as
// "<null>", anything else as its text.
inline QString comoTexto(const QVariant& v)
{
    if (v.isNull()) {
        return u"<null>"_s;
    }
    if (v.typeId() == QMetaType::QDate) {
        return v.toDate().toString(Qt::ISODate);
    }
    if (v.typeId() == QMetaType::QDateTime) {
        return v.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s);
    }
    QString t = v.toString();
    // SQLite keeps a date and time as text with a "T" or a space.
    if (t.size() >= 19 && t.at(4) == u'-' && t.at(10) == u'T') {
        t[10] = u' ';
    }
    return t.left(19).size() == 19 && t.at(4) == u'-' && t.at(13) == u':' ? t.left(19) : t;
}

inline bool ehNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

inline QVariantMap junta(QVariantMap a, const QVariantMap& b)
{
    for (auto it = b.constBegin(); it != b.constEnd(); ++it) {
        a.insert(it.key(), it.value());
    }
    return a;
}

// Every row of a statement, column name -> value.
inline QList<QVariantMap> linhasDe(db::Connection& conexao, const QString& sql)
{
    QList<QVariantMap> resultado;
    std::unique_ptr<db::ResultSet> r = conexao.select(sql);
    while (r->next()) {
        QVariantMap linha;
        for (int i = 0; i < r->columns().size(); ++i) {
            linha.insert(r->columns().at(i).name, r->value(i));
        }
        resultado << linha;
    }
    return resultado;
}

// The rows of the tables as text, each table's rows sorted, without the columns `fora`.
inline QString retratoDe(db::Connection& conexao, const QStringList& tabelas, const QStringList& fora = {})
{
    QString texto;
    for (const QString& tabela : tabelas) {
        QStringList rows;
        for (const QVariantMap& l : linhasDe(conexao, u"SELECT * FROM "_s + tabela)) {
            QStringList valores;
            for (auto it = l.constBegin(); it != l.constEnd(); ++it) {
                if (!fora.contains(it.key())) {
                    valores << it.key() + u"="_s + comoTexto(it.value());
                }
            }
            rows << valores.join(u"|"_s);
        }
        rows.sort();
        texto += u"## "_s + tabela + u"\n"_s + rows.join(u"\n"_s) + u"\n"_s;
    }
    return texto;
}

} // namespace sarveltest
