#include "quintor/core/ColunasFaturamento.h"
#include "quintor/core/ComandoDaAtualizacao.h"

#include "platform/db/Connection.h"

#include <QHash>
#include <QString>

#include <exception>

namespace quintor {

const std::vector<ColunaFaturamento>& ColunasFaturamento()
{
    static const std::vector<ColunaFaturamento> colunas = {
        {"VEN_FATURAC", "NUMERO_DA_OF", "VARCHAR(6)"},
        {"VEN_FATURAC", "CODIGO_DA_EMPRESA", "VARCHAR(4)"},
        {"VEN_FATURAC", "NOME_FANTASIA_EMPRESA", "VARCHAR(20)"},
        {"VEN_FATURAC", "DATA_DE_EMISSAO", "DATE"},
        {"VEN_FATURAC", "DATA_DE_SAIDA", "DATE"},
        {"VEN_FATURAC", "HORA_DE_SAIDA", "VARCHAR(5)"},
        {"VEN_FATURAC", "CODIGO", "VARCHAR(4)"},
        {"VEN_FATURAC", "TIPO", "VARCHAR(1)"},
        {"VEN_FATURAC", "NOME_FANTASIA_EMITDEST", "VARCHAR(20)"},
        {"VEN_FATURAC", "RAZAO_SOCIAL", "VARCHAR(40)"},
        {"VEN_FATURAC", "ENDERECO", "VARCHAR(40)"},
        {"VEN_FATURAC", "BAIRRO", "VARCHAR(20)"},
        {"VEN_FATURAC", "CEP", "VARCHAR(10)"},
        {"VEN_FATURAC", "CIDADE", "VARCHAR(20)"},
        {"VEN_FATURAC", "UF", "VARCHAR(2)"},
        {"VEN_FATURAC", "TIPO_PESSOA", "VARCHAR(10)"},
        {"VEN_FATURAC", "CGC", "VARCHAR(18)"},
        {"VEN_FATURAC", "IE", "VARCHAR(15)"},
        {"VEN_FATURAC", "TELEFONE", "VARCHAR(20)"},
        {"VEN_FATURAC", "ISUFRAMA", "VARCHAR(9)"},
        {"VEN_FATURAC", "CONSUMIDOR_FINAL", "VARCHAR(1)"},
        {"VEN_FATURAC", "CODIGO_DO_REPRESENTANTE", "VARCHAR(4)"},
        {"VEN_FATURAC", "NOME_FANTASIA_REPRESENT", "VARCHAR(20)"},
        {"VEN_FATURAC", "COMISSAO_DO_REPRESENTANTE", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "CONDICAO_DE_PAGAMENTO", "VARCHAR(2)"},
        {"VEN_FATURAC", "DESCRICAO_CONDPAGTO", "VARCHAR(20)"},
        {"VEN_FATURAC", "NUMERO_DE_PARCELAS", "SMALLINT"},
        {"VEN_FATURAC", "TIPO_DE_PAGAMENTO", "VARCHAR(1)"},
        {"VEN_FATURAC", "COMPOSICAO_DE_DIAS", "VARCHAR(50)"},
        {"VEN_FATURAC", "FORMA_DE_PAGAMENTO", "VARCHAR(2)"},
        {"VEN_FATURAC", "CODIGO_DA_TABELA", "VARCHAR(5)"},
        {"VEN_FATURAC", "CODIGO_DA_DESTINACAO", "VARCHAR(3)"},
        {"VEN_FATURAC", "DESCRICAO_DA_DESTINACAO", "VARCHAR(20)"},
        {"VEN_FATURAC", "CFO", "VARCHAR(4)"},
        {"VEN_FATURAC", "TIPO_MOVIMENTO_ESTOQUE", "VARCHAR(1)"},
        {"VEN_FATURAC", "ATUALIZA_ESTOQUE", "VARCHAR(1)"},
        {"VEN_FATURAC", "CODIGO_DA_TRANSPORTADORA", "VARCHAR(4)"},
        {"VEN_FATURAC", "NOME_FANTASIA_TRANSPORT", "VARCHAR(20)"},
        {"VEN_FATURAC", "RAZAO_SOCIAL_TRANSPORT", "VARCHAR(40)"},
        {"VEN_FATURAC", "ENDERECO_TRANSPORT", "VARCHAR(40)"},
        {"VEN_FATURAC", "BAIRRO_TRANSPORT", "VARCHAR(20)"},
        {"VEN_FATURAC", "CEP_TRANSPORT", "VARCHAR(10)"},
        {"VEN_FATURAC", "CIDADE_TRANSPORT", "VARCHAR(20)"},
        {"VEN_FATURAC", "UF_TRANSPORT", "VARCHAR(2)"},
        {"VEN_FATURAC", "CGC_TRANSPORT", "VARCHAR(18)"},
        {"VEN_FATURAC", "IE_TRANSPORT", "VARCHAR(15)"},
        {"VEN_FATURAC", "CODIGO_DO_VEICULO", "VARCHAR(3)"},
        {"VEN_FATURAC", "PLACA_DO_VEICULO", "VARCHAR(10)"},
        {"VEN_FATURAC", "UF_VEICULO", "VARCHAR(2)"},
        {"VEN_FATURAC", "RNTC_VEICULO", "VARCHAR(20)"},
        {"VEN_FATURAC", "FRETE_POR_CONTA", "VARCHAR(1)"},
        {"VEN_FATURAC", "VALOR_MERCADORIA", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "TAXA_DE_DESCONTO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DO_DESCONTO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_MERCADORIA_LIQUIDO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_SERVICO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "TAXA_DE_DESCONTO_SERVICO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DO_DESCONTO_SERVICO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_SERVICO_LIQUIDO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DESCONTO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DESCONTO_NTRIBUTADO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_BCICMS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_ICMS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_BCSUBSTITUICAO_ICMS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_SUBSTITUICAO_ICMS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_BCISSQN", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_ISSQN", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_IPI", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_IR", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_INSS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_II", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_PIS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_COFINS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DO_FRETE", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DO_SEGURO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DESPESAS_ACESSORIAS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_NOTA_FISCAL", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_RECEBIMENTO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_TROCO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DEVOLUCAO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_DEBITOCREDITO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_TC", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "FRETE_INCLUSO_NA_NOTA", "VARCHAR(1)"},
        {"VEN_FATURAC", "ALIQUOTA_BCFRETE_NOTA", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "ALIQUOTA_BCICMS_FRETE", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "ALIQUOTA_DE_ICMS_FRETE", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "CFO_FRETE", "VARCHAR(4)"},
        {"VEN_FATURAC", "NUMERO_ORDEM_DE_VOLUMES", "SMALLINT"},
        {"VEN_FATURAC", "MARCA_DOS_VOLUMES", "VARCHAR(15)"},
        {"VEN_FATURAC", "NUMERO_DE_VOLUMES", "SMALLINT"},
        {"VEN_FATURAC", "ESPECIE_DE_VOLUMES", "VARCHAR(15)"},
        {"VEN_FATURAC", "PESO_BRUTO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "PESO_LIQUIDO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "OBSERVACAO_NA_NOTA_FISCAL", "BLOB SUB_TYPE TEXT SEGMENT SIZE 300"},
        {"VEN_FATURAC", "NUMERO_PEDIDO_ORCAMENTO", "VARCHAR(6)"},
        {"VEN_FATURAC", "NUMERO_DO_PEDIDO", "VARCHAR(6)"},
        {"VEN_FATURAC", "NUMERO_DO_ORCAMENTO", "VARCHAR(6)"},
        {"VEN_FATURAC", "NUMERO_DA_OS", "VARCHAR(6)"},
        {"VEN_FATURAC", "NUMERO_CARREGAMENTO", "VARCHAR(6)"},
        {"VEN_FATURAC", "ORIGEM_DO_PEDIDO", "VARCHAR(6)"},
        {"VEN_FATURAC", "NUMERO_NOTA_ORIGINAL", "VARCHAR(6)"},
        {"VEN_FATURAC", "NUMERO_LANCAMENTO_CHEQUE", "VARCHAR(6)"},
        {"VEN_FATURAC", "ENTREGA", "VARCHAR(1)"},
        {"VEN_FATURAC", "NOME_DO_AUTORIZADO", "VARCHAR(40)"},
        {"VEN_FATURAC", "CPF_DO_AUTORIZADO", "VARCHAR(18)"},
        {"VEN_FATURAC", "DATA_DA_AUTORIZACAO", "DATE"},
        {"VEN_FATURAC", "LOOKUP_TABELA_FRETE", "SMALLINT"},
        {"VEN_FATURAC", "LOOKUP_TRDESCTO", "VARCHAR(4)"},
        {"VEN_FATURAC", "LOOKUP_AUTORIZADO", "VARCHAR(4)"},
        {"VEN_FATURAC", "CODIGO_USUARIO", "VARCHAR(4)"},
        {"VEN_FATURAC", "DATA_INCLUSAO", "DATE"},
        {"VEN_FATURAC", "HORA_INCLUSAO", "VARCHAR(5)"},
        {"VEN_FATURAC", "NUMERO_CONTROLE_DIA", "VARCHAR(6)"},
        {"VEN_FATURAC", "DOCTO_NOTA_GERADA", "VARCHAR(4)"},
        {"VEN_FATURAC", "SERIE_NOTA_GERADA", "VARCHAR(4)"},
        {"VEN_FATURAC", "NUMERO_NOTA_GERADA", "VARCHAR(6)"},
        {"VEN_FATURAC", "SISTEMA_GERADOR", "VARCHAR(2)"},
        {"VEN_FATURAC", "CODIGO_DA_CONTA", "VARCHAR(4)"},
        {"VEN_FATURAC", "VALOR_FRETE_COTADO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_MERCADORIA_SERVICO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_TOTTRIBUTOS", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_IPI_DEVOLVIDO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_ICMS_UFDEST", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_ICMS_UFREMET", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_FCP", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_FCP_UFDEST", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_FCP_RET_ST", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "VALOR_FCP_RET_ANT_ST", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "NUMERO_DA_EXPEDICAO", "VARCHAR(6)"},
        {"VEN_FATURAC", "ORIGEM_DA_EXPEDICAO", "VARCHAR(2)"},
        {"VEN_FATURAC", "VALOR_DESCONTO_SERVICO", "DOUBLE PRECISION"},
        {"VEN_FATURAC", "INDPRES", "VARCHAR(1)"},
        {"VEN_FATURAC", "NUMERO_FRETE_COTACAO", "VARCHAR(12)"},
        {"VEN_FATURAI", "NUMERO_DA_OF", "VARCHAR(6)"},
        {"VEN_FATURAI", "ITEM_DA_OF", "SMALLINT"},
        {"VEN_FATURAI", "NUMERO_PEDIDO_ORCAMENTO", "VARCHAR(6)"},
        {"VEN_FATURAI", "ITEM_PEDIDO_ORCAMENTO", "SMALLINT"},
        {"VEN_FATURAI", "TIPO_DO_ITEM", "VARCHAR(1)"},
        {"VEN_FATURAI", "CODIGO_DO_ITEM", "VARCHAR(10)"},
        {"VEN_FATURAI", "DESCRICAO_DO_ITEM", "VARCHAR(100)"},
        {"VEN_FATURAI", "CODIGO_DA_COR_TECIDO", "VARCHAR(4)"},
        {"VEN_FATURAI", "DESCRICAO_DA_COR_TECIDO", "VARCHAR(20)"},
        {"VEN_FATURAI", "TAMANHO", "VARCHAR(2)"},
        {"VEN_FATURAI", "QUANTIDADE", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "UNIDADE_FISCAL", "VARCHAR(4)"},
        {"VEN_FATURAI", "PRECO_UNITARIO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "TIPO_DESCONTO_ITEM", "VARCHAR(1)"},
        {"VEN_FATURAI", "TAXA_DESCONTO_UNITARIO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_DESCONTO_UNITARIO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_DESCONTO_ITEM", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "PRECO_TOTAL", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "PRECO_UNITARIO_TABELA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "CUSTO_MEDIO_UNITARIO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "CFO", "VARCHAR(4)"},
        {"VEN_FATURAI", "NCM", "VARCHAR(8)"},
        {"VEN_FATURAI", "TIPO_TRIBUTACAO", "VARCHAR(3)"},
        {"VEN_FATURAI", "CSOSN", "VARCHAR(3)"},
        {"VEN_FATURAI", "TRIBUTACAO_DE_ICMS", "VARCHAR(1)"},
        {"VEN_FATURAI", "ICMS_MODALIDADEBC", "VARCHAR(1)"},
        {"VEN_FATURAI", "ALIQUOTA_REDUZIDA_BCICMS", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_BC", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ALIQUOTA_DE_ICMS", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_DO_ICMS", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_CREDSN_ALIQUOTA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_CREDSN_VALOR", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_VALOR_DESONERADO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_MOTIVO_DESONERACAO", "VARCHAR(2)"},
        {"VEN_FATURAI", "ICMS_DIFERIDO_VROPERACAO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_DIFERIDO_ALIQUOTA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_DIFERIDO_VALOR", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "CODIGO_MVA", "VARCHAR(3)"},
        {"VEN_FATURAI", "MVA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_ST_MODALIDADEBC", "VARCHAR(1)"},
        {"VEN_FATURAI", "ICMS_ST_ALIQUOTA_REDUZIDA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_ST_BC", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_ST_ALIQUOTA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_ST_VALOR", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_ST_BC_RETIDO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ICMS_ST_VALOR_RETIDO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "TRIBUTACAO_DE_IPI", "VARCHAR(1)"},
        {"VEN_FATURAI", "IPI_CST", "VARCHAR(2)"},
        {"VEN_FATURAI", "IPI_BC", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ALIQUOTA_DE_IPI", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_DO_IPI", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_IPI_POR_UNIDADE", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "TRIBUTACAO_DE_ISSQN", "VARCHAR(1)"},
        {"VEN_FATURAI", "ISSQN_BC", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ALIQUOTA_DE_ISSQN", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_DO_ISSQN", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "CODIGO_SERVICO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ISSQN_UF", "VARCHAR(2)"},
        {"VEN_FATURAI", "ISSQN_MUNICIPIO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "PIS_CST", "VARCHAR(2)"},
        {"VEN_FATURAI", "PIS_BC", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "PIS_ALIQUOTA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "PIS_VALOR", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "COFINS_CST", "VARCHAR(2)"},
        {"VEN_FATURAI", "COFINS_BC", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "COFINS_ALIQUOTA", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "COFINS_VALOR", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "II_BC", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "II_VALOR_IMPOSTO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "II_VALOR_DESPADUAN", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "II_VALOR_IOF", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "TAXA_DESCONTO_TOTAL", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_DESCONTO_TOTAL", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_FRETE_TOTAL", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_SEGURO_TOTAL", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VALOR_OUTDESP_TOTAL", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "PESO_LIQUIDO", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "PESO_EMBALAGEM", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "VOLUMES", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "COMISSAO_DO_ITEM", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "CODIGO_DA_TABELA", "VARCHAR(5)"},
        {"VEN_FATURAI", "ENTREGA", "VARCHAR(1)"},
        {"VEN_FATURAI", "DATA_A_ENTREGAR", "DATE"},
        {"VEN_FATURAI", "DATA_DE_ENTREGA", "DATE"},
        {"VEN_FATURAI", "NUMERO_PEDIDO_COMPRA", "VARCHAR(15)"},
        {"VEN_FATURAI", "ITEM_PEDIDO_COMPRA", "SMALLINT"},
        {"VEN_FATURAI", "LOOKUP_TABPRECO_CONDPAGTO", "VARCHAR(5)"},
        {"VEN_FATURAI", "LOOKUP_DESCTOCOMIS_MARCA", "VARCHAR(4)"},
        {"VEN_FATURAI", "INFORMACOES_ADICIONAIS", "BLOB SUB_TYPE TEXT SEGMENT SIZE 300"},
        {"VEN_FATURAI", "IPI_DEVOLVIDO_PORCENTAGEM", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "IPI_DEVOLVIDO_VALOR", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "LOOKUP_ITEN_COR", "VARCHAR(10)"},
        {"VEN_FATURAI", "ITEM_DO_PEDIDO_AGRUPADO", "VARCHAR(1)"},
        {"VEN_FATURAI", "VALOR_TOTTRIBUTOS", "DOUBLE PRECISION"},
        {"VEN_FATURAI", "ALIQUOTA_REDUZIDA_BCIPI", "DOUBLE PRECISION"},
        {"VEN_FATURAV", "NUMERO_DA_OF", "VARCHAR(6)"},
        {"VEN_FATURAV", "SEQUENCIA", "VARCHAR(2)"},
        {"VEN_FATURAV", "NUMERO_DE_DIAS", "SMALLINT"},
        {"VEN_FATURAV", "DATA", "DATE"},
        {"VEN_FATURAV", "VALOR", "DOUBLE PRECISION"},
        {"VEN_FATURAV", "FORMA_DE_PAGAMENTO", "VARCHAR(2)"},
        {"VEN_FATURAV", "CODIGO_BANCO", "VARCHAR(4)"},
        {"VEN_FATURAV", "NOME_BANCO", "VARCHAR(20)"},
        {"VEN_FATURAV", "AGENCIA", "VARCHAR(6)"},
        {"VEN_FATURAV", "NUMERO_CONTA", "VARCHAR(10)"},
        {"VEN_FATURAV", "NUMERO_CHEQUE", "VARCHAR(10)"},
        {"VEN_FATURAV", "CPF", "VARCHAR(18)"},
        {"VEN_FATURAV", "TIPO_EMITENTE", "VARCHAR(8)"},
        {"VEN_FATURAV", "TITULAR_CHEQUE", "VARCHAR(40)"},
        {"VEN_FATURAV", "CIDADE", "VARCHAR(20)"},
        {"VEN_FATURAV", "UF", "VARCHAR(2)"},
        {"VEN_FATURAV", "OBSERVACAO", "VARCHAR(70)"},
        {"VEN_FATURAV", "NUMERO_DO_CARTAO", "VARCHAR(30)"},
        {"VEN_FATURAV", "NOME_DO_CARTAO", "VARCHAR(15)"},
        {"VEN_FATURAV", "VALOR_DA_COMISSAO", "DOUBLE PRECISION"},
        {"VEN_FATURAV", "CODIGO_CMC7", "VARCHAR(35)"},
        {"VEN_FATURAV", "CODIGO_DA_CONTA", "VARCHAR(4)"},
    };
    return colunas;
}

namespace {

// The columns of a table with their 0-based positions, by name; empty when the table is missing.
QHash<QString, int> posicoes(db::Connection& conexao, const QString& tabela)
{
    QHash<QString, int> resultado;
    auto r = conexao.select(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME), RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS "
                                           "WHERE RDB$RELATION_NAME = :pTabela ORDER BY RDB$FIELD_POSITION"),
                            {{QStringLiteral("pTabela"), tabela}});
    int ordem = 0;
    while (r->next()) {
        resultado.insert(r->value(0).toString(), ordem++);
    }
    return resultado;
}

} // namespace

QStringList CompletaColunasFaturamento(db::Connection& conexao)
{
    QStringList falhas;
    for (const char* nome : {"VEN_FATURAC", "VEN_FATURAI", "VEN_FATURAV"}) {
        const QString tabela = QString::fromLatin1(nome);
        QHash<QString, int> atuais = posicoes(conexao, tabela);
        if (atuais.isEmpty()) {
            continue;
        }
        QStringList ordem{QStringLiteral("ID")};
        for (const ColunaFaturamento& c : ColunasFaturamento()) {
            if (tabela != QLatin1String(c.tabela)) {
                continue;
            }
            const QString coluna = QString::fromLatin1(c.coluna);
            ordem << coluna;
            if (!atuais.contains(coluna)) {
                try {
                    conexao.execute(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, coluna, QLatin1String(c.tipo)));
                    ComandoDaAtualizacaoFeito();
                } catch (const std::exception& e) {
                    falhas << tabela + QLatin1Char('.') + coluna + QStringLiteral(": ") + QString::fromUtf8(e.what());
                }
            }
        }
        atuais = posicoes(conexao, tabela);
        for (int i = 0; i < ordem.size(); ++i) {
            const auto achada = atuais.constFind(ordem.at(i));
            if (achada == atuais.constEnd() || achada.value() == i) {
                continue;
            }
            try {
                conexao.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 POSITION %3").arg(tabela, ordem.at(i)).arg(i + 1));
                ComandoDaAtualizacaoFeito();
            } catch (const std::exception& e) {
                falhas << tabela + QLatin1Char('.') + ordem.at(i) + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
            atuais = posicoes(conexao, tabela);
        }
    }
    return falhas;
}

} // namespace quintor
