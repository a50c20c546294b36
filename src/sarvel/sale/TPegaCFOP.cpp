/*
 * Rewrites a note line's CFOP code in place using fixed replacement tables, choosing the entry or
 * exit rules from the check flag. Each rule block reads the item kind and ICMS taxation and
 * applies one chain of whole-string replacements. Later blocks see the code that earlier ones
 * left, so the order of the blocks matters. The company's activity text then swaps the x101 and
 * x102 codes, and an override for one installation and company runs last.
 */
#include "sarvel/sale/TPegaCFOP.h"

#include "sarvel/core/TSys.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

using Troca = std::pair<QString, QString>;

// Only the first replacement whose code matches applies; answers whether one did.
bool cadeia(QString& codigo, std::initializer_list<Troca> trocas)
{
    // Identity pairs (a code mapped to itself) still count as a match; a caller uses them to keep
    // a code out of a fallback that follows.
    for (const Troca& troca : trocas) {
        if (codigo == troca.first) {
            codigo = troca.second;
            return true;
        }
    }
    return false;
}

// True when the code equals any of the null-terminated UTF-16 literals; an empty list gives false.
bool umDe(const QString& codigo, std::initializer_list<const char16_t*> lista)
{
    for (const char16_t* c : lista) {
        if (codigo == QStringView(c)) {
            return true;
        }
    }
    return false;
}

// Tests the installation code against the list, so a chain can pick its replacement target per
// installation.
bool instalacao(std::initializer_list<const char16_t*> codigos)
{
    return umDe(Sys.Codigo_Cliente, codigos);
}

} // namespace

TPegaCFOP::TPegaCFOP(const QString& aCheca_CFOP, const QString& aCFO_C, const QString& aCFOP_TPITEM,
                     const QString& aCFOP_TRIBICMS, const QString& aCFOP_TPTRIB, const QString& aCFOP_EMPRESA,
                     const QString& aCFOP_ATIVEMPRESA)
    : FCheca_CFOP(aCheca_CFOP), FCFO_C(aCFO_C), FCFOP_TPITEM(aCFOP_TPITEM), FCFOP_TRIBICMS(aCFOP_TRIBICMS),
      FCFOP_TPTRIB(aCFOP_TPTRIB), FCFOP_EMPRESA(aCFOP_EMPRESA), FCFOP_ATIVEMPRESA(aCFOP_ATIVEMPRESA)
{
}

void TPegaCFOP::PegaCFOP()
{
    // The flag is compared case-sensitively, so "e" or "s" runs neither rule set.
    if (FCheca_CFOP == u"E"_s) {
        CFOP_Entrada();
    } else if (FCheca_CFOP == u"S"_s) {
        CFOP_Saida();
    }
}

void TPegaCFOP::regraSituacaoTributaria()
{
    if (Sys.Codigo_Cliente != u"7311"_s) {
        return;
    }
    // Only these two codes move: "000" becomes "010" under ICMS "S", and "010" becomes "000" under
    // "D"; every other situation is left as it is.
    if (FCFOP_TRIBICMS == u"S"_s && FCFOP_TPTRIB == u"000"_s) {
        FCFOP_TPTRIB = u"010"_s;
    } else if (FCFOP_TRIBICMS == u"D"_s && FCFOP_TPTRIB == u"010"_s) {
        FCFOP_TPTRIB = u"000"_s;
    }
}

void TPegaCFOP::CFOP_Entrada()
{
    QString& c = FCFO_C;
    const bool quatro = c.size() == 4;
    const QString& tipo = FCFOP_TPITEM;
    const QString& icms = FCFOP_TRIBICMS;

    if (tipo == u"C"_s) {
        // For consumer items, a code found in the chain is replaced, and 1933 and 2933 map to
        // themselves and so are kept. Any other code outside the allowed list becomes 1949 if it
        // starts with '1', else 2949. For example, "1556" misses both lists and becomes "1949",
        // while "1407" becomes "1933" and stops there.
        if (quatro && !cadeia(c, {{u"2925"_s, u"2125"_s}, {u"2902"_s, u"2124"_s}, {u"1902"_s, u"1124"_s},
                                  {u"1407"_s, u"1933"_s}, {u"1933"_s, u"1933"_s}, {u"2933"_s, u"2933"_s}})
            && !umDe(c, {u"1949", u"2949", u"1252", u"1302", u"1303", u"1124", u"1350", u"1351", u"1352", u"1353",
                         u"2350", u"2351", u"2352", u"2353"})) {
            c = c.startsWith(u'1') ? u"1949"_s : u"2949"_s;
        }
    } else if (quatro) {
        if (icms == u"S"_s) {
            cadeia(c, {{u"1101"_s, u"1551"_s}, {u"2101"_s, u"2551"_s}, {u"1102"_s, u"1403"_s},
                       {u"2102"_s, u"2403"_s}, {u"1933"_s, u"1407"_s}, {u"1201"_s, u"1410"_s}});
            regraSituacaoTributaria();
        } else if (icms == u"D"_s) {
            cadeia(c, {{u"1551"_s, u"1101"_s}, {u"2551"_s, u"2101"_s}, {u"1403"_s, u"1102"_s},
                       {u"2403"_s, u"2102"_s}, {u"2125"_s, u"2925"_s}, {u"1124"_s, u"1902"_s},
                       {u"2124"_s, u"2902"_s}});
            regraSituacaoTributaria();
        } else if (icms == u"O"_s) {
            cadeia(c, {{u"2125"_s, u"2925"_s}, {u"1124"_s, u"1902"_s}, {u"2124"_s, u"2902"_s}});
        }
    }

    // This block sees the taxation block's result. For example, a product "1551" under "D" first
    // turns into "1101", then becomes "1102" when the activity contains "COMERCIO".
    if (tipo == u"P"_s) {
        const bool comercio = FCFOP_ATIVEMPRESA.contains(u"COMERCIO"_s);
        const bool industria = FCFOP_ATIVEMPRESA.contains(u"INDUSTRIA"_s);
        // The activity text is searched as a case-sensitive substring. When it holds both words,
        // the commerce test comes first for 1101 and 2101.
        if (comercio && c == u"1101"_s) {
            c = u"1102"_s;
        } else if (comercio && c == u"2101"_s) {
            c = u"2102"_s;
        } else if (industria && c == u"1102"_s) {
            c = u"1101"_s;
        } else if (industria && c == u"2102"_s) {
            c = u"2101"_s;
        }
    }

    // Runs last, so for this installation and company a product line never leaves with 1101 or
    // 2101.
    if (Sys.Codigo_Cliente == u"7323"_s && FCFOP_EMPRESA == u"7301"_s && tipo == u"P"_s) {
        cadeia(c, {{u"1101"_s, u"1102"_s}, {u"2101"_s, u"2102"_s}});
    }
}

void TPegaCFOP::CFOP_Saida()
{
    QString& c = FCFO_C;
    const bool quatro = c.size() == 4;
    const QString& tipo = FCFOP_TPITEM;
    const QString& icms = FCFOP_TRIBICMS;

    if (tipo == u"C"_s) {
        // Consumer items keep 5949 or 6949; any other four-digit code becomes 5949 if it starts
        // with '5', else 6949.
        if (quatro && !umDe(c, {u"5949", u"6949"})) {
            c = c.startsWith(u'5') ? u"5949"_s : u"6949"_s;
        }
    } else if (quatro) {
        if (tipo == u"P"_s && icms == u"S"_s) {
            // Installation 7313 maps 5102 to 5405 and all others map it to 5403; the target is
            // chosen while the list is built, before any code is compared.
            cadeia(c, {{u"5101"_s, u"5401"_s}, {u"6101"_s, u"6401"_s},
                       {u"5102"_s, instalacao({u"7313"}) ? u"5405"_s : u"5403"_s}, {u"6102"_s, u"6403"_s}});
            regraSituacaoTributaria();
        } else if (tipo == u"P"_s && icms == u"D"_s) {
            cadeia(c, {{u"5102"_s, u"5101"_s}, {u"6102"_s, u"6101"_s}});
            regraSituacaoTributaria();
        } else if (tipo == u"T"_s && icms == u"D"_s) {
            // Only the first match applies, so "5405" becomes "5101" here and is not carried on to
            // "5102" within this chain; the "T" step below then turns it into "5102".
            cadeia(c, {{u"5405"_s, u"5101"_s}, {u"6405"_s, u"6101"_s}, {u"5403"_s, u"5102"_s},
                       {u"6403"_s, u"6102"_s}, {u"5101"_s, u"5102"_s}, {u"6101"_s, u"6102"_s}});
        } else if (tipo == u"T"_s && icms == u"S"_s) {
            // Installations 7324, 7328 and 7313 get 5405 for 5102; only 7324 and 7328 get 6405 for
            // 6102.
            cadeia(c, {{u"5102"_s, instalacao({u"7324", u"7328", u"7313"}) ? u"5405"_s : u"5403"_s},
                       {u"6102"_s, instalacao({u"7324", u"7328"}) ? u"6405"_s : u"6403"_s}});
        }
    }

    // Runs for any code length: a "T" item's 5101 or 6101 becomes 5102 or 6102, and a "P" item's
    // 5102 or 6102 becomes 5101 or 6101.
    if (tipo == u"T"_s) {
        cadeia(c, {{u"5101"_s, u"5102"_s}, {u"6101"_s, u"6102"_s}});
    } else if (tipo == u"P"_s) {
        cadeia(c, {{u"5102"_s, u"5101"_s}, {u"6102"_s, u"6101"_s}});
    }

    // For a company whose activity contains "COMERCIO", this undoes the "P" step just above,
    // turning 5101 back into 5102.
    if (tipo == u"P"_s) {
        const bool comercio = FCFOP_ATIVEMPRESA.contains(u"COMERCIO"_s);
        const bool industria = FCFOP_ATIVEMPRESA.contains(u"INDUSTRIA"_s);
        if (comercio && c == u"5101"_s) {
            c = u"5102"_s;
        } else if (comercio && c == u"6101"_s) {
            c = u"6102"_s;
        } else if (industria && c == u"5102"_s) {
            c = u"5101"_s;
        } else if (industria && c == u"6102"_s) {
            c = u"6101"_s;
        }
    }

    if (Sys.Codigo_Cliente == u"7323"_s && FCFOP_EMPRESA == u"7301"_s && tipo == u"P"_s) {
        cadeia(c, {{u"5101"_s, u"5102"_s}, {u"6101"_s, u"6102"_s}});
    }
}

} // namespace sarvel
