/*
 * Defines the single program-wide parameter copy Param and fills it from the current row of the
 * parameter table. carrega reads into a local object through two helpers. Text columns go through
 * asString and the rate columns through asFloat. The whole object then replaces *this in one
 * assignment at the end. Until the first carrega, Param holds its defaults: empty texts and zero
 * rates.
 */
#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/DataSet.h"

using namespace Qt::StringLiterals;

namespace sarvel {

// Default-built. Before login loads it, every text member is empty and each rate is zero, so a
// reader testing for "S" sees the switch as off.
TParametrosBalcao Param;

void TParametrosBalcao::carrega(const db::DataSet& t)
{
    // Both lambdas capture the dataset by reference. Each read looks the column up by its exact
    // name, with the blanks and mixed case the table uses, as in "Agrupa Itens" or
    // "UTiliza_Alteracao_Preco".
    const auto texto = [&t](const QString& coluna) { return t.fieldByName(coluna).asString(); };
    const auto numero = [&t](const QString& coluna) { return t.fieldByName(coluna).asFloat(); };
    // Starts from a fresh default object rather than from *this, so the values come from this row
    // alone.
    TParametrosBalcao p;
    p.Agrupa_Itens = texto(u"Agrupa Itens"_s);
    p.UTiliza_Alteracao_Preco = texto(u"UTiliza_Alteracao_Preco"_s);
    p.Gera_VendasPrazo_Automat = texto(u"Gera_VendasPrazo_Automat"_s);
    p.Gera_VendasVista_Automat = texto(u"Gera_VendasVista_Automat"_s);
    p.Gera_Duplicatas_AVista = texto(u"Gera_Duplicatas_AVista"_s);
    p.Utiliza_Bloqueio_Descto = texto(u"Utiliza_Bloqueio_Descto"_s);
    p.Utiliza_Bloqueio_DesctoUn = texto(u"Utiliza_Bloqueio_DesctoUn"_s);
    p.Tipo_Bloqueio_Descto = texto(u"Tipo_Bloqueio_Descto"_s);
    p.Tipo_Bloqueio_DesctoUn = texto(u"Tipo_Bloqueio_DesctoUn"_s);
    // The two discount-block rates are read as numbers into double members. Duplicata_TxJuros
    // further down is read the same way.
    p.Taxa_Bloqueio_Descto = numero(u"Taxa_Bloqueio_Descto"_s);
    p.Taxa_Bloqueio_DesctoUn = numero(u"Taxa_Bloqueio_DesctoUn"_s);
    p.Bloqueia_Cliente_Situacao = texto(u"Bloqueia_Cliente_Situacao"_s);
    p.Bloqueia_Estoque_Negativo = texto(u"Bloqueia_Estoque_Negativo"_s);
    p.Bloqueia_Reemissao_NF = texto(u"Bloqueia_Reemissao_NF"_s);
    p.Utiliza_Controle_Cheques = texto(u"Utiliza_Controle_Cheques"_s);
    p.Codigo_Cliente = texto(u"Codigo_Cliente"_s);
    p.Codigo_Cond_Pagto = texto(u"Codigo_Cond_Pagto"_s);
    p.Controla_Caixa = texto(u"Controla_Caixa"_s);
    p.Codigo_Destinacao = texto(u"Codigo_Destinacao"_s);
    p.Codigo_Empresa = texto(u"Codigo_Empresa"_s);
    p.Codigo_Forma_Pagto = texto(u"Codigo_Forma_Pagto"_s);
    p.Tabela_Preco = texto(u"Tabela_Preco"_s);
    p.Codigo_Transportadora = texto(u"Codigo_Transportadora"_s);
    p.Codigo_Vendedor = texto(u"Codigo_Vendedor"_s);
    p.Utiliza_Comissao_Marca = texto(u"Utiliza_Comissao_Marca"_s);
    p.Calcula_Comissao_Vencto = texto(u"Calcula_Comissao_Vencto"_s);
    p.Codigo_Conta_Caixa = texto(u"Codigo_Conta_Caixa"_s);
    p.Datas_Vencimentos = texto(u"Datas_Vencimentos"_s);
    // The column spelled with a blank, "Desconto Unitario", is stored in the member
    // Desconto_Unitario.
    p.Desconto_Unitario = texto(u"Desconto Unitario"_s);
    p.Utiliza_Dias_Atraso = texto(u"Utiliza_Dias_Atraso"_s);
    p.Gera_Duplicatas_Numero = texto(u"Gera_Duplicatas_Numero"_s);
    p.Exibe_Desc_Complete = texto(u"Exibe_Desc_Complete"_s);
    p.Exibe_Todas_Vendas = texto(u"Exibe_Todas_Vendas"_s);
    p.Exporta_NFE = texto(u"Exporta_NFE"_s);
    p.Gera_Fatura_Igual_OF = texto(u"Gera_Fatura_Igual_OF"_s);
    p.Forma_Calcular = texto(u"Forma_Calcular"_s);
    p.Duplicata_Forma_TxJuros = texto(u"Duplicata_Forma_TxJuros"_s);
    p.Utiliza_Limite_Credito = texto(u"Utiliza_Limite_Credito"_s);
    p.Mantem_Ultima_Consulta = texto(u"Mantem_Ultima_Consulta"_s);
    p.Pega_Preco_Tabela_Cpagto = texto(u"Pega_Preco_Tabela_Cpagto"_s);
    p.Utiliza_Rateio_Comissao = texto(u"Utiliza_Rateio_Comissao"_s);
    p.Script_Impressao_NF = texto(u"Script_Impressao_NF"_s);
    p.Script_Impressao_Romaneio = texto(u"Script_Impressao_Romaneio"_s);
    p.Script_Impressao_NP = texto(u"Script_Impressao_NP"_s);
    p.Utiliza_Transferencia = texto(u"Utiliza_Transferencia"_s);
    p.Duplicata_TxJuros = numero(u"Duplicata_TxJuros"_s);
    p.Exibe_Custo_Item_Consulta = texto(u"Exibe_Custo_Item_Consulta"_s);
    p.Utiliza_Codigo_Barras = texto(u"Utiliza_Codigo_Barras"_s);
    p.Utiliza_Comissao_Vendedor = texto(u"Utiliza_Comissao_Vendedor"_s);
    p.Utiliza_Comissao_VendReal = texto(u"Utiliza_Comissao_VendReal"_s);
    p.Utiliza_Referencia = texto(u"Utiliza_Referencia"_s);
    p.Utiliza_TabPreco_Cliente = texto(u"Utiliza_TabPreco_Cliente"_s);
    p.Utiliza_TabPreco_Repres = texto(u"Utiliza_TabPreco_Repres"_s);
    // In these three names the prefix keeps its underscore, and each blank also becomes one:
    // "Rom_Serie do Documento" becomes Rom_Serie_do_Documento.
    p.Not_Codigo_do_Documento = texto(u"Not_Codigo do Documento"_s);
    p.Rom_Codigo_do_Documento = texto(u"Rom_Codigo do Documento"_s);
    p.Rom_Serie_do_Documento = texto(u"Rom_Serie do Documento"_s);
    p.Utiliza_Entrada = texto(u"Utiliza_Entrada"_s);
    // A name with several blanks maps each of them: "Utiliza CP e FP Cliente" becomes
    // Utiliza_CP_e_FP_Cliente.
    p.Utiliza_CP_e_FP_Cliente = texto(u"Utiliza CP e FP Cliente"_s);
    p.Bloqueia_Imp_Suspende = texto(u"Bloqueia_Imp_Suspende"_s);
    p.Utiliza_Entr_Futura = texto(u"Utiliza_Entr_Futura"_s);
    p.Altera_Cadastro_Cliente = texto(u"Altera_Cadastro_Cliente"_s);
    p.Ver_Credito_Cliente = texto(u"Ver_Credito_Cliente"_s);
    p.Utiliza_Desconto_APrazo = texto(u"Utiliza_Desconto_APrazo"_s);
    // Assigned only once every column was read, so a missing column leaves the old values whole.
    *this = p;
}

} // namespace sarvel
