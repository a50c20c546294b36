#pragma once

#include <QString>

namespace sarvel {

// Converts the fiscal operation code (CFOP) of one sale line from the destination's code, by the
// kind of item and its ICMS taxation. Used by the item dialog on outgoing lines.
//
// Use: set _C (the code), TPITEM ("C", "P", "T" ...), TRIBICMS ("S" substitution, "D" deferral,
// "O" others) and TPTRIB (carried, never changed here), call Checa_CFOP("S") for the exit rules
// or Checa_CFOP("E") for the entry rules, read _C back.
//
// Codes are compared as whole strings of three digits (the old table) or four (the current one).
// Within a rule list every replacement is tested in turn, so a replaced code meets the later
// tests of the same list. A code no rule names is left as it is.
class TCfop
{
public:
    const QString& TRIBICMS() const { return FTRIBICMS; }
    void setTRIBICMS(const QString& valor) { FTRIBICMS = valor; }
    const QString& TPITEM() const { return FTPITEM; }
    void setTPITEM(const QString& valor) { FTPITEM = valor; }
    const QString& _C() const { return F_C; }
    void set_C(const QString& valor) { F_C = valor; }
    const QString& TPTRIB() const { return FTPTRIB; }
    void setTPTRIB(const QString& valor) { FTPTRIB = valor; }

    void Checa_CFOP(const QString& Tipo);

private:
    void regrasSaida();
    void regrasEntrada();

    QString FTRIBICMS;
    QString FTPITEM;
    QString F_C;
    QString FTPTRIB;
};

} // namespace sarvel
