/*
 * Holds the program's single Firebird connection and the helpers that run statements on it. Every
 * path goes through conexao(), which throws DbError(Connection) until defineConexao has set a
 * non-null connection. A TDados object owns one query, built on that connection with its
 * parameters bound at construction, and GetDados reopens that query. Static SetComando retries a
 * statement. Static GetMax checks the table and column names against the catalogue before it
 * builds the MAX query.
 */
#include "quintor/core/TDados.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "quintor/core/U_CPR001.h"

#include <QRegularExpression>

#include <limits>

namespace quintor {

namespace {

// Not owned here; defineConexao only stores or clears the pointer.
db::FbConnection* g_conexao = nullptr;

bool identificadorValido(const QString& nome)
{
    // Allowed names are a letter followed by letters, digits, '_' or '$'. For example,
    // "VEN_PEDIDOC" passes, while "1X" or a name with a space or quote fails before it reaches SQL
    // text.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

} // namespace

// conexao() in the initializer throws when there is no connection, so no object is built.
TDados::TDados(const QString& sql, const db::Params& params)
    : m_qry(std::make_unique<db::Query>(conexao(), sql))
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        m_qry->setParam(it.key(), it.value());
    }
}

TDados::~TDados()
{
    if (m_qry) {
        m_qry->close();
    }
}

db::Query& TDados::GetDados()
{
    try {
        // Closing first makes a query that is already open run again and return current rows.
        m_qry->close();
        m_qry->open();
    } catch (const std::exception& e) {
        // A failed open leaves the query closed, so the caller's loop reads no rows after the
        // message.
        m_qry->close();
        const QString texto = mensagemDe(e);
        kit::TMensagens::MSG_Erro(QStringLiteral("Não foi possível carregar a Query\r\n") + texto);
    }
    return *m_qry;
}

bool TDados::SetComando(const QString& sql, const db::Params& params, QString* ultimoErro)
{
    QString erro;
    // Up to Tentativas immediate attempts with no pause; only the last failure's text is kept.
    for (int tentativa = 0; tentativa < Tentativas; ++tentativa) {
        try {
            conexao().execute(sql, params);
            return true;
        } catch (const std::exception& e) {
            erro = mensagemDe(e);
        }
    }
    if (ultimoErro) {
        *ultimoErro = erro;
    }
    return false;
}

QString TDados::GetMax(const QString& tabela, const QString& campo)
{
    try {
        if (!identificadorValido(tabela) || !identificadorValido(campo)) {
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Nome de tabela ou campo inválido"));
        }
        // Only a table of the database and one of its columns, as the catalogue spells them.
        db::FbConnection& banco = conexao();
        if (!banco.tableExists(tabela)) {
            throw db::DbError(db::ErrorKind::NotFound, QStringLiteral("Tabela %1 não existe").arg(tabela));
        }
        QString coluna;
        for (const db::ColumnInfo& info : banco.tableColumns(tabela)) {
            // The name is matched without regard to case, and the catalogue's spelling is kept for
            // the SQL.
            if (info.name.compare(campo, Qt::CaseInsensitive) == 0) {
                coluna = info.name;
                break;
            }
        }
        if (coluna.isEmpty()) {
            throw db::DbError(db::ErrorKind::UnknownField,
                              QStringLiteral("Campo %1 não existe na tabela %2").arg(campo, tabela));
        }
        const QString tabelaSql = banco.qualifiedTableName(tabela);
        const QString sql =
            QStringLiteral("SELECT MAX(%1.%2) FROM %1").arg(tabelaSql, banco.quoteIdentifier(coluna));
        auto rs = banco.select(sql);
        QString maximo;
        if (rs->next()) {
            maximo = rs->value(0).toString().trimmed();
        }
        // MAX over an empty table gives NULL, read as empty text, so numbering starts at "1".
        if (maximo.isEmpty()) {
            return QStringLiteral("1");
        }
        bool ok = false;
        const qlonglong valor = maximo.toLongLong(&ok);
        // A value that is not an integer (such as "12.5"), or the largest qlonglong, which would
        // overflow on +1, is refused. For example, "41" gives "42".
        if (!ok || valor == std::numeric_limits<qlonglong>::max()) {
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Valor não numérico: ") + maximo);
        }
        return QString::number(valor + 1);
    } catch (const std::exception&) {
        kit::TMensagens::MSG_Erro(QStringLiteral("Não foi possível realizar a pesquisa"));
        return QString();
    }
}

void TDados::defineConexao(db::FbConnection* conexao)
{
    g_conexao = conexao;
}

db::FbConnection& TDados::conexao()
{
    if (!g_conexao) {
        throw db::DbError(db::ErrorKind::Connection, QStringLiteral("Sem conexão com o Banco de Dados"));
    }
    return *g_conexao;
}

bool TDados::temConexao()
{
    return g_conexao != nullptr;
}

} // namespace quintor
