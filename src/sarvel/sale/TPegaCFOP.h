#pragma once

#include <QString>

namespace sarvel {

// Converts the fiscal operation code (CFOP) of one line of a note, and with it the line's tax
// situation code, by the kind of item, its ICMS taxation ("S", "D", "O"), the company's activity
// text and the installation. Used by the entry note of an inter-company transfer.
//
// Use: construct with the seven values, call PegaCFOP(), read CFO_C and CFOP_TPTRIB back.
// Checa_CFOP "E" runs the entry rules, "S" the exit rules, anything else changes nothing.
//
// Within one rule list only the first replacement that matches applies (a chain). Codes are
// compared as whole strings; the rules name four-digit codes only, so a three-digit code comes
// back unchanged. The installation code is Sys.Codigo_Cliente; 7311 also switches the tax
// situation ("000" ↔ "010") in the blocks that carry that rule, whether or not their chain
// matched.
class TPegaCFOP
{
public:
    TPegaCFOP(const QString& aCheca_CFOP, const QString& aCFO_C, const QString& aCFOP_TPITEM,
              const QString& aCFOP_TRIBICMS, const QString& aCFOP_TPTRIB, const QString& aCFOP_EMPRESA,
              const QString& aCFOP_ATIVEMPRESA);

    const QString& Checa_CFOP() const { return FCheca_CFOP; }
    void setCheca_CFOP(const QString& valor) { FCheca_CFOP = valor; }
    const QString& CFO_C() const { return FCFO_C; }
    void setCFO_C(const QString& valor) { FCFO_C = valor; }
    const QString& CFOP_TPITEM() const { return FCFOP_TPITEM; }
    void setCFOP_TPITEM(const QString& valor) { FCFOP_TPITEM = valor; }
    const QString& CFOP_TRIBICMS() const { return FCFOP_TRIBICMS; }
    void setCFOP_TRIBICMS(const QString& valor) { FCFOP_TRIBICMS = valor; }
    const QString& CFOP_TPTRIB() const { return FCFOP_TPTRIB; }
    void setCFOP_TPTRIB(const QString& valor) { FCFOP_TPTRIB = valor; }
    const QString& CFOP_EMPRESA() const { return FCFOP_EMPRESA; }
    void setCFOP_EMPRESA(const QString& valor) { FCFOP_EMPRESA = valor; }
    const QString& CFOP_ATIVEMPRESA() const { return FCFOP_ATIVEMPRESA; }
    void setCFOP_ATIVEMPRESA(const QString& valor) { FCFOP_ATIVEMPRESA = valor; }

    void PegaCFOP();
    void CFOP_Entrada();
    void CFOP_Saida();

private:
    void regraSituacaoTributaria();

    QString FCheca_CFOP;
    QString FCFO_C;
    QString FCFOP_TPITEM;
    QString FCFOP_TRIBICMS;
    QString FCFOP_TPTRIB;
    QString FCFOP_EMPRESA;
    QString FCFOP_ATIVEMPRESA;
};

} // namespace sarvel
