#pragma once

#include <QString>

namespace sarvel {

// The next six-character key of a register: the key of the last row of the register's table
// (open, in its current order) followed by Codigo_Seguinte; "000001" for an empty table.
//
// Rotina: "MovCont", "Duplic", "Fatura" (FaturaC, "Numero da OF"), "NotaEC", "ChequeC",
// "Titulos"; any other text is taken as "MovCont".
// After Z99999 it shows "Fim dos códigos disponíveis!" and answers "". An error while reading
// reaches the caller. The key is read, not reserved: callers claim it by storing the row.
class TCodLancto
{
public:
    static QString Proximo_Codigo_Lanc(const QString& Rotina);
};

} // namespace sarvel
