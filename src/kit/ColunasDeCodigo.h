#pragma once

#include <QString>

namespace kit {

// The columns of both programs' tables that hold codes: the keys and numbers the programs write
// (order, sale, document and entry numbers, sequences and instalment numbers, the line of a sale
// or order), the codes of items, customers, companies, representatives, carriers, conditions and
// forms of payment, tables, destinations, and the period keys of the stock ledger. Named alike
// in every table, with blanks or underscores and in any case ("Numero da OF", "NUMERO_DO_PEDIDO",
// "Codigo do Item", "Sequencia", "Item da OF", "Condicao de Pagamento", "Ano Referencia").
// A value longer than such a column is refused, never cut (db::isCodeColumn).
bool ColunaDeCodigo(const QString& tabela, const QString& coluna);
// Installs ColunaDeCodigo as the data layer's rule; each program calls it at start.
void DeclaraColunasDeCodigo();

} // namespace kit
