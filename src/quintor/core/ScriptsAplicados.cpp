#include "quintor/core/ScriptsAplicados.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"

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

void RegistroDeScripts(db::FbConnection& conexao)
{
    if (!conexao.tableExists(QString::fromLatin1(kTabelaScriptsAplicados))) {
        conexao.execute(QStringLiteral("CREATE TABLE SCRIPTS_APLICADOS (NOME VARCHAR(100) NOT NULL, SOMA VARCHAR(64) NOT NULL, "
                                       "APLICADO_EM TIMESTAMP, FEITOS INTEGER, CONSTRAINT PK_SCRIPTS_APLICADOS PRIMARY KEY (NOME, SOMA))"));
        return;
    }
    auto coluna = conexao.select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'SCRIPTS_APLICADOS' "
                                                "AND RDB$FIELD_NAME = 'FEITOS'"));
    const bool temFeitos = coluna->next() && coluna->value(0).toInt() > 0;
    coluna.reset();
    if (!temFeitos) {
        conexao.execute(QStringLiteral("ALTER TABLE SCRIPTS_APLICADOS ADD FEITOS INTEGER"));
    }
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
