/*
 * Changes a column's type by adding a copy of the new type, checking the copy, and swapping names,
 * in steps that can resume after an interrupted run. estadoDe reads a column's type, subtype and
 * relative position from the Firebird catalogue. Each pass of TrocaTipoColuna reads the state of
 * the column, its copy and the renamed old column, and runs only the step that state calls for.
 * ConverteObservacaoComercial applies this to one column of VEN_PEDIDOC and turns any failure into
 * a one-line message.
 */
#include "quintor/core/TrocaTipoColuna.h"
#include "quintor/core/ComandoDaAtualizacao.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionGuard.h"

#include <exception>
#include <stdexcept>

namespace quintor {

namespace {

// existe false means the catalogue has no such column; the other fields are then left at zero.
struct Estado
{
    bool existe = false;
    int tipo = 0;
    int subtipo = 0;
    int posicao = 0;  // columns before it (the 1-based position is this plus one)
};

Estado estadoDe(db::Connection& conexao, const QString& tabela, const QString& coluna)
{
    Estado e;
    auto r = conexao.select(QStringLiteral("SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), RF.RDB$FIELD_POSITION "
                                           "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                           "WHERE RF.RDB$RELATION_NAME = :pTabela AND RF.RDB$FIELD_NAME = :pColuna"),
                            {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pColuna"), coluna}});
    if (!r->next())
        return e;
    e.existe = true;
    e.tipo = r->value(0).toInt();
    e.subtipo = r->value(1).toInt();
    const int posicao = r->value(2).toInt();
    r.reset();
    // The position is counted as the number of columns with a lower RDB$FIELD_POSITION, not the
    // stored number, which can have gaps. For example, with positions 0, 1 and 3, the column at 3
    // gets posicao 2.
    auto antes = conexao.select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF "
                                               "WHERE RF.RDB$RELATION_NAME = :pTabela AND RF.RDB$FIELD_POSITION < :pPosicao"),
                                {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pPosicao"), posicao}});
    if (antes->next())
        e.posicao = antes->value(0).toInt();
    return e;
}

} // namespace

// From whatever step a cut run left the column at. The old column is renamed aside before the
// copy takes its name, so its place is known until the very last step.
void TrocaTipoColuna(db::Connection& conexao, const TrocaTipo& troca)
{
    const QString& tabela = troca.tabela;
    const QString& coluna = troca.coluna;
    const QString copia = coluna + troca.sufixoCopia;
    const QString velha = coluna + troca.sufixoAntiga;
    // Each structural statement is run and then reported to ComandoDaAtualizacaoFeito, one at a
    // time.
    auto executa = [&conexao](const QString& sql) {
        conexao.execute(sql);
        ComandoDaAtualizacaoFeito();
    };
    // A full change from the old type takes four passes: add the copy, fill it and rename the old
    // column aside, rename the copy, then place and drop. Six passes cover that count.
    for (int passo = 0; passo < 6; ++passo) {
        const Estado atual = estadoDe(conexao, tabela, coluna);
        const Estado nova = estadoDe(conexao, tabela, copia);
        const Estado antiga = estadoDe(conexao, tabela, velha);
        if (atual.existe && troca.formaAntiga(atual.tipo, atual.subtipo)) {
            if (!nova.existe) {
                executa(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, copia, troca.tipoNovo));
                continue;
            }
            try {
                db::TransactionGuard guarda(conexao);
                // Copy and check share one transaction; any differing row, or a missing count
                // (-1), throws the motivo text before commit.
                conexao.execute(QStringLiteral("UPDATE %1 SET %2 = %3").arg(tabela, copia, coluna));
                auto r = conexao.select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ").arg(tabela) + troca.diferentes.arg(coluna, copia));
                const int diferentes = r->next() ? r->value(0).toInt() : -1;
                r.reset();
                if (diferentes != 0)
                    throw std::runtime_error(troca.motivo.arg(diferentes).toStdString());
                guarda.commit();
                ComandoDaAtualizacaoFeito();
            } catch (...) {
                try {
                    executa(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, copia));
                } catch (const std::exception&) {
                }
                throw;
            }
            // The old column is renamed aside only after the copy was committed and verified.
            executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TO %3").arg(tabela, coluna, velha));
            continue;
        }
        if (!atual.existe) {
            // An interrupted run left the old column renamed aside and the copy not yet renamed;
            // finishing the swap resumes from there.
            if (nova.existe && antiga.existe) {
                executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TO %3").arg(tabela, copia, coluna));
                continue;
            }
            // Reached when the column is missing and no swap is half done.
            return;  // not a column of this database
        }
        // The column has its new type: put it where the old one stood and drop what is left.
        if (antiga.existe) {
            if (atual.posicao != antiga.posicao)
                executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 POSITION %3").arg(tabela, coluna).arg(antiga.posicao + 1));
            executa(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, velha));
            // The drop leaves a gap in the numbering; placing the column again closes it.
            const Estado final = estadoDe(conexao, tabela, coluna);
            executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 POSITION %3").arg(tabela, coluna).arg(final.posicao + 1));
        }
        // A copy left over beside a column that already has the new type is dropped.
        if (nova.existe)
            executa(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, copia));
        return;
    }
}

QStringList ConverteObservacaoComercial(db::Connection& conexao)
{
    constexpr int TipoBlob = 261;
    const TrocaTipo troca{QStringLiteral("VEN_PEDIDOC"),
                          QStringLiteral("OBSERVACAO_COMERCIAL"),
                          QStringLiteral("BLOB SUB_TYPE TEXT SEGMENT SIZE 300"),
                          QStringLiteral("_TXT"),
                          QStringLiteral("_BIN"),
                          [](int tipo, int subtipo) { return tipo == TipoBlob && subtipo != 1; },
                          // The bytes as they were: the database's text is Windows-1252, as the
                          // program wrote them into the binary blob.
                          QStringLiteral("%1 IS DISTINCT FROM %2"),
                          QStringLiteral("%1 observação(ões) não puderam ser copiadas como texto")};
    try {
        TrocaTipoColuna(conexao, troca);
    } catch (const std::exception& e) {
        // A failure returns one line, "VEN_PEDIDOC.OBSERVACAO_COMERCIAL: <error>"; an empty list
        // means done or nothing to do.
        return {troca.tabela + QLatin1Char('.') + troca.coluna + QStringLiteral(": ") + QString::fromUtf8(e.what())};
    }
    return {};
}

} // namespace quintor
