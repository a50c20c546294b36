#include "quintor/core/ScriptsAplicados.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "quintor/core/ComandoDaAtualizacao.h"
#include "platform/db/FbScript.h"
#include "platform/db/TransactionGuard.h"

#include <QCryptographicHash>

namespace quintor {

QString SomaDoScript(const db::FbScript& script)
{
    QCryptographicHash soma(QCryptographicHash::Sha256);
    for (const db::FbScript::Statement& comando : script.statements()) {
        soma.addData(comando.sql.trimmed().toUtf8());
        soma.addData(QByteArrayView("\n;\n"));
    }
    return QString::fromLatin1(soma.result().toHex());
}

namespace {

const QString CriaRegistro = QStringLiteral("CREATE TABLE SCRIPTS_APLICADOS (NOME VARCHAR(100) NOT NULL, SOMA VARCHAR(64) NOT NULL, "
                                            "APLICADO_EM TIMESTAMP, FEITOS INTEGER, CONSTRAINT PK_SCRIPTS_APLICADOS PRIMARY KEY (NOME, SOMA))");

bool temColuna(db::FbConnection& conexao, const char* coluna)
{
    auto r = conexao.select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'SCRIPTS_APLICADOS' "
                                           "AND RDB$FIELD_NAME = :pColuna"),
                            {{QStringLiteral("pColuna"), QString::fromLatin1(coluna)}});
    return r->next() && r->value(0).toInt() > 0;
}

bool temChave(db::FbConnection& conexao)
{
    auto r = conexao.select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'SCRIPTS_APLICADOS' "
                                           "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
    return r->next() && r->value(0).toInt() > 0;
}

// The table answers a reading of every column the record uses.
bool legivel(db::FbConnection& conexao)
{
    try {
        auto r = conexao.select(QStringLiteral("SELECT FIRST 1 NOME, SOMA, APLICADO_EM, FEITOS FROM SCRIPTS_APLICADOS"));
        r->next();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Counted in a transaction of its own, ended before the table may be dropped: a table the
// connection's long-lived reading transaction has read stays in use for a DROP ("object ... is in
// use"), and a record left by a cut start could never be made again.
int linhas(db::FbConnection& conexao)
{
    try {
        db::TransactionGuard guarda(conexao);
        int n = 0;
        {
            auto r = conexao.select(QStringLiteral("SELECT COUNT(*) FROM SCRIPTS_APLICADOS"));
            n = r->next() ? r->value(0).toInt() : 0;
        }
        guarda.commit();
        return n;
    } catch (const std::exception&) {
        return 0;
    }
}

// One change of the record's table, committed on its own; the moment before its commit is told
// (a start killed there leaves it undone).
void alteraRegistro(db::FbConnection& conexao, const QString& sql)
{
    db::TransactionGuard guarda(conexao);
    conexao.execute(sql);
    ComandoDaAtualizacaoPorConfirmar();
    guarda.commit();
    ComandoDaAtualizacaoFeito();
}

} // namespace

void RegistroDeScripts(db::FbConnection& conexao)
{
    if (conexao.tableExists(QString::fromLatin1(kTabelaScriptsAplicados))) {
        if (!temColuna(conexao, "FEITOS") && temColuna(conexao, "NOME") && temColuna(conexao, "SOMA")
            && temColuna(conexao, "APLICADO_EM")) {
            alteraRegistro(conexao, QStringLiteral("ALTER TABLE SCRIPTS_APLICADOS ADD FEITOS INTEGER"));
        }
        if (temChave(conexao) && legivel(conexao)) {
            return;
        }
        // Not the record a start makes (a start cut while it made it left something else under its
        // name): made again when it holds nothing; with rows it is left as it is and the caller
        // reports the failure.
        if (linhas(conexao) > 0) {
            throw db::DbError(db::ErrorKind::Other,
                              QStringLiteral("a tabela SCRIPTS_APLICADOS não tem as colunas NOME, SOMA, APLICADO_EM e FEITOS "
                                             "com a chave (NOME, SOMA)"));
        }
        alteraRegistro(conexao, QStringLiteral("DROP TABLE SCRIPTS_APLICADOS"));
    }
    alteraRegistro(conexao, CriaRegistro);
}

int ScriptFeitosAte(db::FbConnection& conexao, const QString& nome, const QString& soma)
{
    auto rs = conexao.select(QStringLiteral("SELECT FEITOS FROM SCRIPTS_APLICADOS WHERE (NOME = :pNome) AND (SOMA = :pSoma) "
                                            "AND (APLICADO_EM IS NULL) AND (FEITOS IS NOT NULL)"),
                             {{QStringLiteral("pNome"), nome}, {QStringLiteral("pSoma"), soma}});
    return rs->next() ? rs->value(0).toInt() : 0;
}

void AnotaComandosFeitos(db::FbConnection& conexao, const QString& nome, const QString& soma, int feitos)
{
    conexao.execute(QStringLiteral("UPDATE OR INSERT INTO SCRIPTS_APLICADOS (NOME, SOMA, APLICADO_EM, FEITOS) "
                                   "VALUES (:pNome, :pSoma, NULL, :pFeitos) MATCHING (NOME, SOMA)"),
                    {{QStringLiteral("pNome"), nome}, {QStringLiteral("pSoma"), soma}, {QStringLiteral("pFeitos"), feitos}});
}

QDateTime ScriptAplicadoEm(db::FbConnection& conexao, const QString& nome, const QString& soma)
{
    // A row of a run that did not end (its statements done so far, no moment) is no application.
    auto rs = conexao.select(QStringLiteral("SELECT APLICADO_EM FROM SCRIPTS_APLICADOS WHERE (NOME = :pNome) AND (SOMA = :pSoma) "
                                            "AND ((APLICADO_EM IS NOT NULL) OR (FEITOS IS NULL))"),
                             {{QStringLiteral("pNome"), nome}, {QStringLiteral("pSoma"), soma}});
    if (!rs->next()) {
        return QDateTime();
    }
    const QDateTime quando = rs->value(0).toDateTime();
    // A row without its moment still says the script was applied.
    return quando.isValid() ? quando : QDateTime::fromSecsSinceEpoch(0);
}

void RegistraScript(db::FbConnection& conexao, const QString& nome, const QString& soma, const QDateTime& quando)
{
    conexao.execute(QStringLiteral("UPDATE OR INSERT INTO SCRIPTS_APLICADOS (NOME, SOMA, APLICADO_EM, FEITOS) "
                                   "VALUES (:pNome, :pSoma, :pQuando, NULL) MATCHING (NOME, SOMA)"),
                    {{QStringLiteral("pNome"), nome}, {QStringLiteral("pSoma"), soma}, {QStringLiteral("pQuando"), quando}});
}

} // namespace quintor
