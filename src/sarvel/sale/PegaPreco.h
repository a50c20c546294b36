#pragma once

#include <QString>

namespace db { class DataSet; }

namespace sarvel {

// Prices one sale line (a row of FATURAI or FATURAID in insert or edit state) from the firm's
// price tables, for the sale header that is current in the data module's FaturaC.
//
// Sources, first found wins: the client's row of TbPrCit (when Param.Utiliza_TabPreco_Cliente is
// "S"), the seller's row of TbPrRit (Utiliza_TabPreco_Repres "S"), the general row of TbPrIte;
// each for the header's "Codigo da Tabela" and the item's price code (CodigoReferencia of the
// item code for items with a grade, and always in installation 7325).
//
// Writes "Preco Unitario", "Preco Unitario Tabela", "Preco Total" and, for a promotional price,
// "Tamanho" := "S" (otherwise "Tamanho" is left as it was). Not found anywhere: the three prices
// are 0. With Param.Pega_Preco_Tabela_Cpagto "S" and a TbPrCpg row for the table and the
// header's condition: the rate's increase, cut to cents, is added to both unit prices, and then
// the client's "Taxa_Desconto Permitido" (DESTINAT), when above 0, comes off "Preco Unitario"
// (rounded to the cent, a half to the even cent) while "Preco Unitario Tabela" keeps the price
// with the rate. "Preco Total" is always "Quantidade" × the final "Preco Unitario", to four
// decimals.
//
// Modo ("Novo" for a new line, "Altera" when re-pricing a quote) does not change the computation.
//
// Errors: a failing query raises db::DbError with the engine's text; the line is then left as it
// was. Every value travels bound, so codes holding an apostrophe are found like any other.
void PegaPreco(const QString& Modo, db::DataSet& Linha);

} // namespace sarvel
