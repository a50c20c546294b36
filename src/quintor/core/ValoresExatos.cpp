#include "quintor/core/ValoresExatos.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionGuard.h"

#include <exception>
#include <stdexcept>

namespace quintor {

const std::vector<ColunaMonetaria>& ColunasMonetarias()
{
    static const std::vector<ColunaMonetaria> colunas = {
        {"CAD_FICHACLI", "MAIOR_FATURA"},
        {"CAD_FICHACLI", "VALOR_DA_PRIMEIRA_COMPRA"},
        {"CAD_FICHACLI", "VALOR_DA_ULTIMA_COMPRA"},
        {"CAD_FICHACLI", "LIMITE_DE_CREDITO"},
        {"CAD_FICHACLI", "VALOR_DO_MAIOR_ATRASO"},
        {"VEN_PEDIDOC", "VALOR_DO_DESCONTO"},
        {"VEN_PEDIDOC", "VALOR_MERCADORIA"},
        {"VEN_PEDIDOC", "VALOR_DESCONTO"},
        {"VEN_PEDIDOC", "VALOR_MERCADORIA_LIQUIDO"},
        {"VEN_PEDIDOC", "VALOR_BCICMS"},
        {"VEN_PEDIDOC", "VALOR_ICMS"},
        {"VEN_PEDIDOC", "VALOR_IPI"},
        {"VEN_PEDIDOC", "VALOR_NOTA_FISCAL"},
        {"VEN_PEDIDOC", "VALOR_DESPESAS_ACESSORIAS"},
        {"VEN_PEDIDOC", "VALOR_BCSUBSTITUICAO_ICMS"},
        {"VEN_PEDIDOC", "VALOR_SUBSTITUICAO_ICMS"},
        {"VEN_PEDIDOC", "VALOR_DO_FRETE"},
        {"VEN_PEDIDOC", "VALOR_DO_SEGURO"},
        {"VEN_PEDIDOG", "PRECO_UNITARIO"},
        {"VEN_PEDIDOG", "VALOR_DESCONTO_UNITARIO"},
        {"VEN_PEDIDOG", "PRECO_TOTAL"},
        {"VEN_PEDIDOG", "PRECO_UNITARIO_TABELA"},
        {"VEN_PEDIDOG", "VALOR_DO_IPI"},
        {"VEN_PEDIDOG", "VALOR_DO_ICMS"},
        {"VEN_PEDIDOG", "VALOR_DO_ISSQN"},
        {"VEN_PEDIDOG", "VALOR_DO_IR"},
        {"VEN_PEDIDOG", "VALOR_DO_INSS"},
        {"VEN_PEDIDOG", "VALOR_DESCONTO_TOTAL"},
        {"VEN_PEDIDOG", "VALOR_IPI_POR_UNIDADE"},
        {"VEN_PEDIDOV", "VALOR"},
        {"VEN_PEDIDOV", "VALOR_DA_COMISSAO"},
        {"VEN_PEDLOTE", "VALOR_MES"},
        {"VEN_PEDLOTE", "VALOR_PARCELA"},
        {"VEN_TABFRETE", "VALOR_MINIMO"},
        {"VEN_TBPRITE", "PRECO_UNITARIO"},
    };
    return colunas;
}

namespace {

constexpr int TipoDouble = 27;

struct Estado
{
    bool existe = false;
    int tipo = 0;
    int posicao = 0;  // columns before it (the 1-based position is this plus one)
};

Estado estadoDe(db::Connection& conexao, const QString& tabela, const QString& coluna)
{
    Estado e;
    auto r = conexao.select(QStringLiteral("SELECT F.RDB$FIELD_TYPE, RF.RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS RF "
                                           "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                           "WHERE RF.RDB$RELATION_NAME = :pTabela AND RF.RDB$FIELD_NAME = :pColuna"),
                            {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pColuna"), coluna}});
    if (!r->next())
        return e;
    e.existe = true;
    e.tipo = r->value(0).toInt();
    const int posicao = r->value(1).toInt();
    r.reset();
    auto antes = conexao.select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF "
                                               "WHERE RF.RDB$RELATION_NAME = :pTabela AND RF.RDB$FIELD_POSITION < :pPosicao"),
                                {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pPosicao"), posicao}});
    if (antes->next())
        e.posicao = antes->value(0).toInt();
    return e;
}

QString texto(const std::exception& e) { return QString::fromUtf8(e.what()); }

// One column, from whatever step a cut run left it at; throws on a failed statement (the caller
// lists it). The old double is renamed aside before the copy takes its name, so its place is
// known until the very last step.
void converte(db::Connection& conexao, const QString& tabela, const QString& coluna)
{
    const QString copia = coluna + QStringLiteral("_NUM");
    const QString velha = coluna + QStringLiteral("_DBL");
    auto executa = [&conexao](const QString& sql) { conexao.execute(sql); };
    for (int passo = 0; passo < 6; ++passo) {
        const Estado atual = estadoDe(conexao, tabela, coluna);
        const Estado nova = estadoDe(conexao, tabela, copia);
        const Estado antiga = estadoDe(conexao, tabela, velha);
        if (atual.existe && atual.tipo == TipoDouble) {
            if (!nova.existe) {
                executa(QStringLiteral("ALTER TABLE %1 ADD %2 NUMERIC(15,4)").arg(tabela, copia));
                continue;
            }
            try {
                db::TransactionGuard guarda(conexao);
                conexao.execute(QStringLiteral("UPDATE %1 SET %2 = %3").arg(tabela, copia, coluna));
                auto r = conexao.select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (%2 IS NULL AND %3 IS NOT NULL) "
                                                       "OR (%2 IS NOT NULL AND %3 IS NULL) OR ABS(%2 - %3) > 0.00005")
                                            .arg(tabela, coluna, copia));
                const int diferentes = r->next() ? r->value(0).toInt() : -1;
                r.reset();
                if (diferentes != 0)
                    throw std::runtime_error(
                        QStringLiteral("%1 valor(es) não cabem em NUMERIC(15,4)").arg(diferentes).toStdString());
                guarda.commit();
            } catch (...) {
                try {
                    executa(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, copia));
                } catch (const std::exception&) {
                }
                throw;
            }
            executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TO %3").arg(tabela, coluna, velha));
            continue;
        }
        if (!atual.existe) {
            if (nova.existe && antiga.existe) {
                executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TO %3").arg(tabela, copia, coluna));
                continue;
            }
            return;  // not a column of this database
        }
        // The column is exact: put it where the double stood and drop what is left.
        if (antiga.existe) {
            if (atual.posicao != antiga.posicao)
                executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 POSITION %3").arg(tabela, coluna).arg(antiga.posicao + 1));
            executa(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, velha));
            // The drop leaves a gap in the numbering; placing the column again closes it.
            const Estado final = estadoDe(conexao, tabela, coluna);
            executa(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 POSITION %3").arg(tabela, coluna).arg(final.posicao + 1));
        }
        if (nova.existe)
            executa(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, copia));
        return;
    }
}

} // namespace

QStringList ConverteColunasMonetarias(db::Connection& conexao)
{
    QStringList falhas;
    for (const ColunaMonetaria& c : ColunasMonetarias()) {
        const QString tabela = QString::fromLatin1(c.tabela);
        const QString coluna = QString::fromLatin1(c.coluna);
        try {
            converte(conexao, tabela, coluna);
        } catch (const std::exception& e) {
            falhas << tabela + QLatin1Char('.') + coluna + QStringLiteral(": ") + texto(e);
        }
    }
    return falhas;
}

} // namespace quintor
