#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db { class Connection; }

namespace quintor {

// The money and unit-price columns of the order, price, customer-statistics and freight tables:
// NUMERIC(15,4), read and written as text::Currency (amounts in whole cents, unit figures with
// four places). Rates, quantities and weights stay DOUBLE PRECISION.
struct ColunaMonetaria
{
    const char* tabela;
    const char* coluna;
};
const std::vector<ColunaMonetaria>& ColunasMonetarias();

// Brings an older database's money columns from DOUBLE PRECISION to NUMERIC(15,4). The engine
// cannot re-type a double in place, so each column goes through: add "<COLUNA>_NUM", copy,
// check that every value came over (nulls kept, no difference above half a unit of the fourth
// place), drop the old column, rename the new one, put it back in its position (the exchange
// files rely on the column order). Each step commits on its own and the next start resumes
// where a cut run stopped (a copy still beside its double is copied and checked again; a copy
// alone is the column). A column whose copy fails or does not check keeps its double and its
// data; the copy is dropped. Answers the failures ("TABELA.COLUNA: texto"); a converted or
// current database answers none and sends no statement.
QStringList ConverteColunasMonetarias(db::Connection& conexao);

} // namespace quintor
