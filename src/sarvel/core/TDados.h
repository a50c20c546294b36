#pragma once

#include "sarvel/core/U_Tipos.h"

#include "platform/db/Connection.h"

#include <QString>

#include <memory>

namespace db { class Query; }

namespace sarvel {

// The query helper through which every statement outside the data module runs, on one alias of
// the data module's session (DM_Cupom must be connected).
//
// Values always travel as named parameters (":pCodigo"), never inside the text.
//
// GetDados() opens the query and answers it; on failure it shows "Não foi possível carregar a
// Query" and answers the closed query. SetComando() runs one statement, trying five times with
// 1000 ms between tries (os::Clock); after the fifth failure it shows "Não foi possível executar
// a Query" with the engine's text and answers false. GetMax() answers the highest value of a
// column plus one as text ("1" for an empty table; "" after showing "Não foi possível realizar a
// pesquisa"); it takes only a table the alias holds and one of that table's columns (any case), and
// any other name fails the same way.
class TDados
{
public:
    TDados(TPathDirBDE alias, const QString& sql, const db::Params& parametros = {});
    ~TDados();
    TDados(const TDados&) = delete;
    TDados& operator=(const TDados&) = delete;

    db::Query& GetDados();
    db::Query& Qry() const { return *m_qry; }
    void SetDataBaseName(TPathDirBDE alias);
    void SetSql(const QString& sql);

    static bool SetComando(TPathDirBDE alias, const QString& sql, const db::Params& parametros = {});
    static QString GetMax(TPathDirBDE alias, const QString& tableName, const QString& fieldName);

private:
    TPathDirBDE m_alias;
    QString m_sql;
    db::Params m_parametros;
    std::unique_ptr<db::Query> m_qry;
};

} // namespace sarvel
