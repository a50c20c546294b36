#include "quintor/core/ValoresExatos.h"

#include "quintor/core/TrocaTipoColuna.h"

#include <exception>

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

QStringList ConverteColunasMonetarias(db::Connection& conexao)
{
    constexpr int TipoDouble = 27;
    QStringList falhas;
    for (const ColunaMonetaria& c : ColunasMonetarias()) {
        const QString tabela = QString::fromLatin1(c.tabela);
        const QString coluna = QString::fromLatin1(c.coluna);
        try {
            TrocaTipoColuna(conexao, {tabela, coluna, QStringLiteral("NUMERIC(15,4)"), QStringLiteral("_NUM"), QStringLiteral("_DBL"),
                                      [](int tipo, int) { return tipo == TipoDouble; },
                                      QStringLiteral("(%1 IS NULL AND %2 IS NOT NULL) OR (%1 IS NOT NULL AND %2 IS NULL) OR ABS(%1 - %2) > 0.00005"),
                                      QStringLiteral("%1 valor(es) não cabem em NUMERIC(15,4)")});
        } catch (const std::exception& e) {
            falhas << tabela + QLatin1Char('.') + coluna + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    return falhas;
}

} // namespace quintor
