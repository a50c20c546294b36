/*
 * Runs SQL on the data module's connection for one alias. A TDados owns one db::Query built from
 * the text and binds every stored named parameter to it. GetDados opens the query and reports
 * failure as a shown message instead of an exception. SetComando retries a statement, and GetMax
 * computes the next number of a column. conexaoDe is the one path to a connection and throws when
 * no data module exists.
 */
#include "sarvel/core/TDados.h"

#include "sarvel/core/U_CPM001.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

db::Connection& conexaoDe(TPathDirBDE alias)
{
    if (DM_Cupom == nullptr) {
        // Thrown as a DbError, so callers that catch database errors also catch a missing data
        // module.
        throw db::DbError(db::ErrorKind::Connection, u"Banco de dados não conectado."_s);
    }
    return DM_Cupom->conexao(alias);
}

} // namespace

// The parameters are kept so SetDataBaseName can bind them again on a new query. m_qry is declared
// after them, so it is built last.
TDados::TDados(TPathDirBDE alias, const QString& sql, const db::Params& parametros)
    : m_alias(alias), m_sql(sql), m_parametros(parametros),
      m_qry(std::make_unique<db::Query>(conexaoDe(alias), sql))
{
    for (auto it = m_parametros.cbegin(); it != m_parametros.cend(); ++it) {
        m_qry->setParam(it.key(), it.value());
    }
}

TDados::~TDados() = default;

db::Query& TDados::GetDados()
{
    try {
        m_qry->open();
    } catch (const std::exception& e) {
        const QString texto = kit::TextoDaExcecao(e);
        kit::TMensagens::MSG_Erro(u"Não foi possível carregar a Query"_s
                                  + (texto.isEmpty() ? QString() : u"\r\n"_s + texto));
    }
    return *m_qry;
}

void TDados::SetDataBaseName(TPathDirBDE alias)
{
    m_alias = alias;
    // Replacing the query destroys the old one, so a reference taken from Qry() before this call
    // no longer refers to a live query.
    m_qry = std::make_unique<db::Query>(conexaoDe(alias), m_sql);
    for (auto it = m_parametros.cbegin(); it != m_parametros.cend(); ++it) {
        m_qry->setParam(it.key(), it.value());
    }
}

void TDados::SetSql(const QString& sql)
{
    m_sql = sql;
    m_qry->setSql(sql);
}

bool TDados::SetComando(TPathDirBDE alias, const QString& sql, const db::Params& parametros)
{
    // Each try builds a fresh TDados, so failures while connecting are retried as well. Five tries
    // with four waits of 1000 ms take about four seconds before false.
    for (int tentativa = 1;; ++tentativa) {
        try {
            TDados dados(alias, sql, parametros);
            dados.Qry().execSql();
            return true;
        } catch (const std::exception& e) {
            if (tentativa >= 5) {
                kit::TMensagens::MSG_Erro(u"Não foi possível executar a Query"_s + u"\r\n"_s + kit::TextoDaExcecao(e));
                return false;
            }
            os::Clock::wait(1000);
        }
    }
}

QString TDados::GetMax(TPathDirBDE alias, const QString& tableName, const QString& fieldName)
{
    try {
        db::Connection& conexao = conexaoDe(alias);
        // Table and column are names, not values: they are quoted as identifiers.
        const QString sql = u"SELECT MAX("_s + tableName + u"."_s + conexao.quoteIdentifier(fieldName) + u") FROM "_s
                            + tableName;
        TDados dados(alias, sql);
        dados.Qry().open();
        const QString maior = dados.Qry().field(0).asString().trimmed();
        // An empty or all-blank maximum means an empty table, answered as "1". A maximum of " 41 "
        // trims to 41 and answers "42".
        if (maior.isEmpty()) {
            return u"1"_s;
        }
        bool ok = false;
        const qlonglong valor = maior.toLongLong(&ok);
        if (!ok) {
            throw db::DbError(db::ErrorKind::Other, u"'%1' não é um número"_s.arg(maior));
        }
        return QString::number(valor + 1);
    } catch (const std::exception&) {
        kit::TMensagens::MSG_Erro(u"Não foi possível realizar a pesquisa"_s);
        return {};
    }
}

} // namespace sarvel
