#pragma once

#include <QStringList>

#include <vector>

namespace db { class Connection; }

namespace quintor {

// The columns of the invoiced-sale tables VEN_FATURAC, VEN_FATURAI and VEN_FATURAV after ID: the
// fields of the firm's NF-e templates of the header, the items and the instalments, in their
// order, in Quintor's spelling (CODIGO_DA_EMPRESA) and with the type DBTOLM.sql declares.
struct ColunaFaturamento
{
    const char* tabela;
    const char* coluna;
    const char* tipo;
};
const std::vector<ColunaFaturamento>& ColunasFaturamento();

// Brings an older database's VEN_FATURAC, VEN_FATURAI and VEN_FATURAV to those layouts: adds
// each missing column, then places every column at its position (ID first), so that the tables
// end as a new database declares them. Each statement commits on its own and a second run sends
// none. Answers the failures ("TABELA.COLUNA: texto"); a table that does not exist is left alone.
QStringList CompletaColunasFaturamento(db::Connection& conexao);

} // namespace quintor
