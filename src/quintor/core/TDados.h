#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QString>

#include <memory>

namespace db { class FbConnection; }

namespace quintor {

// The query helper through which statements outside the data module run, on the program's one
// Firebird connection (defineConexao, set by TDM_Cupom while it is connected).
//
// - GetDados() opens the query and answers it; when it cannot, it shows "Não foi possível
//   carregar a Query" with the engine's text (TMensagens) and answers the query closed, so the
//   caller sees no rows.
// - SetComando() runs one statement with up to five immediate attempts; each failure is silent;
//   true after the first success, false after the fifth failure (ultimoErro then holds the
//   engine's text). Each statement commits on its own.
// - GetMax() answers the highest value of a column plus one, as text, "1" for an empty table;
//   on failure it shows "Não foi possível realizar a pesquisa" and answers "".
//
// Values always travel as bound parameters. GetMax() takes only plain identifiers naming a table
// of the database and one of its columns; any other name fails as above.
// Notes:
// - Without a connection every call fails as the engine would ("sem conexão").
class TDados
{
public:
    explicit TDados(const QString& sql, const db::Params& params = {});
    ~TDados();

    db::Query& GetDados();
    db::Query& Qry() { return *m_qry; }

    static bool SetComando(const QString& sql, const db::Params& params = {}, QString* ultimoErro = nullptr);
    static QString GetMax(const QString& tabela, const QString& campo);

    static void defineConexao(db::FbConnection* conexao);
    // Throws DbError(Connection) when there is none.
    static db::FbConnection& conexao();
    static bool temConexao();

    static constexpr int Tentativas = 5;

private:
    std::unique_ptr<db::Query> m_qry;
};

} // namespace quintor
