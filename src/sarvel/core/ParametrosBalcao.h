#pragma once

#include <QString>

namespace db { class DataSet; }

namespace sarvel {

// The company's counter-sale switches: the one row of P_SARWIN of the logged company, copied at
// login (TDM_Cupom::CarregaParametros) and read by every other unit for the rest of the run.
//
// Members are named after their columns, blanks written as "_" ("Agrupa Itens" -> Agrupa_Itens).
// Text columns are copied as text ("" when empty), the three float columns as numbers (0 when
// empty). Yes/no switches hold "S" or "N"; an empty switch behaves as "N" (none of the letters the
// readers test). Nothing here writes the table.
struct TParametrosBalcao
{
    QString Agrupa_Itens;
    QString UTiliza_Alteracao_Preco;
    QString Gera_VendasPrazo_Automat;
    QString Gera_VendasVista_Automat;
    QString Gera_Duplicatas_AVista;
    QString Utiliza_Bloqueio_Descto;
    QString Utiliza_Bloqueio_DesctoUn;
    QString Tipo_Bloqueio_Descto;
    QString Tipo_Bloqueio_DesctoUn;
    double Taxa_Bloqueio_Descto = 0;
    double Taxa_Bloqueio_DesctoUn = 0;
    QString Bloqueia_Cliente_Situacao;
    QString Bloqueia_Estoque_Negativo;
    QString Bloqueia_Reemissao_NF;
    QString Utiliza_Controle_Cheques;
    QString Codigo_Cliente;
    QString Codigo_Cond_Pagto;
    QString Controla_Caixa;
    QString Codigo_Destinacao;
    QString Codigo_Empresa;
    QString Codigo_Forma_Pagto;
    QString Tabela_Preco;
    QString Codigo_Transportadora;
    QString Codigo_Vendedor;
    QString Utiliza_Comissao_Marca;
    QString Calcula_Comissao_Vencto;
    QString Codigo_Conta_Caixa;
    QString Datas_Vencimentos;
    QString Desconto_Unitario;
    QString Utiliza_Dias_Atraso;
    QString Gera_Duplicatas_Numero;
    QString Exibe_Desc_Complete;
    QString Exibe_Todas_Vendas;
    QString Exporta_NFE;
    QString Gera_Fatura_Igual_OF;
    QString Forma_Calcular;
    QString Duplicata_Forma_TxJuros;
    QString Utiliza_Limite_Credito;
    QString Mantem_Ultima_Consulta;
    QString Pega_Preco_Tabela_Cpagto;
    QString Utiliza_Rateio_Comissao;
    QString Script_Impressao_NF;
    QString Script_Impressao_Romaneio;
    QString Script_Impressao_NP;
    QString Utiliza_Transferencia;
    double Duplicata_TxJuros = 0;
    QString Exibe_Custo_Item_Consulta;
    QString Utiliza_Codigo_Barras;
    QString Utiliza_Comissao_Vendedor;
    QString Utiliza_Comissao_VendReal;
    QString Utiliza_Referencia;
    QString Utiliza_TabPreco_Cliente;
    QString Utiliza_TabPreco_Repres;
    QString Not_Codigo_do_Documento;
    QString Rom_Codigo_do_Documento;
    QString Rom_Serie_do_Documento;
    QString Utiliza_Entrada;
    QString Utiliza_CP_e_FP_Cliente;
    QString Bloqueia_Imp_Suspende;
    QString Utiliza_Entr_Futura;
    QString Altera_Cadastro_Cliente;
    QString Ver_Credito_Cliente;
    QString Utiliza_Desconto_APrazo;

    // Copies the current row of the parameter table; a missing column raises DbError(UnknownField).
    void carrega(const db::DataSet& tabela);
};

extern TParametrosBalcao Param;

} // namespace sarvel
