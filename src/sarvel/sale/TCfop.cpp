/*
 * Rewrites the code in F_C in place from the item kind FTPITEM and the ICMS mode FTRIBICMS, using
 * fixed tables of whole-string replacements. Checa_CFOP picks the exit or entry rules. Each rule
 * set picks a table by item kind, taxation and code length and hands it to aplica, while umDe
 * tests membership for the catch-all rewrites of kind "C". Callers set the fields through the
 * setters beforehand and read F_C back afterwards.
 */
#include "sarvel/sale/TCfop.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

using Troca = std::pair<const char16_t*, const char16_t*>;

// Each replacement tested in turn on the code as the earlier ones left it.
void aplica(QString& codigo, std::initializer_list<Troca> trocas)
{
    // There is no break after a match. With {"511","573"} first, "511" becomes "573" and is then
    // compared with "611", "512" and "612", none of which match it.
    for (const Troca& troca : trocas) {
        if (codigo == QStringView(troca.first)) {
            codigo = QString::fromUtf16(troca.second);
        }
    }
}

bool umDe(const QString& codigo, std::initializer_list<const char16_t*> lista)
{
    for (const char16_t* c : lista) {
        if (codigo == QStringView(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The two tests are independent. Any Tipo other than "S" or "E", empty included, leaves F_C
// untouched.
void TCfop::Checa_CFOP(const QString& Tipo)
{
    if (Tipo == u"S"_s) {
        regrasSaida();
    }
    if (Tipo == u"E"_s) {
        regrasEntrada();
    }
}

void TCfop::regrasSaida()
{
    QString& c = F_C;
    const int tamanho = int(c.size());
    // Item kind "C" forces a generic code and returns, so the taxation tables below never apply to
    // it.
    if (FTPITEM == u"C"_s) {
        if (tamanho == 3 && !umDe(c, {u"599", u"699"})) {
            // The first digit picks the result: "612" becomes "699" and "511" becomes "599". Codes
            // of other lengths stay as they are.
            c = c.startsWith(u'5') ? u"599"_s : u"699"_s;
        } else if (tamanho == 4 && !umDe(c, {u"5949", u"6949"})) {
            c = c.startsWith(u'5') ? u"5949"_s : u"6949"_s;
        }
        return;
    }
    if (FTPITEM == u"P"_s && FTRIBICMS == u"S"_s) {
        if (tamanho == 3) {
            aplica(c, {{u"511", u"573"}, {u"611", u"673"}, {u"512", u"574"}, {u"612", u"674"}});
        } else if (tamanho == 4) {
            aplica(c, {{u"5101", u"5401"}, {u"5102", u"5403"}, {u"6102", u"6403"}});
        }
    } else if (FTPITEM == u"P"_s && FTRIBICMS == u"D"_s) {
        if (tamanho == 3) {
            aplica(c, {{u"573", u"511"}, {u"673", u"611"}, {u"574", u"512"}, {u"674", u"612"}});
        } else if (tamanho == 4) {
            aplica(c, {{u"5102", u"5101"}, {u"6102", u"6101"}});
        }
    } else if (FTPITEM == u"T"_s && FTRIBICMS == u"D"_s) {
        if (tamanho == 3) {
            aplica(c, {{u"573", u"511"}, {u"673", u"611"}, {u"574", u"512"}, {u"674", u"612"}});
        } else if (tamanho == 4) {
            aplica(c, {{u"5405", u"5101"}, {u"6405", u"6101"}, {u"5403", u"5102"}, {u"6403", u"6102"}});
        }
    } else if (FTPITEM == u"T"_s && FTRIBICMS == u"S"_s && tamanho == 4) {
        // "T" with "S" has no three-digit table, so a three-digit code passes unchanged.
        aplica(c, {{u"5102", u"5403"}, {u"6102", u"6403"}});
    }
}

void TCfop::regrasEntrada()
{
    QString& c = F_C;
    const int tamanho = int(c.size());
    if (FTPITEM == u"C"_s) {
        if (tamanho == 3) {
            if (!umDe(c, {u"199", u"299"})) {
                c = c.startsWith(u'1') ? u"199"_s : u"299"_s;
            }
        } else if (tamanho == 4) {
            aplica(c, {{u"2925", u"2125"}, {u"2902", u"2124"}, {u"1902", u"1124"}, {u"1407", u"1933"}});
        } else if (!umDe(c, {u"1949", u"2949", u"1252", u"1302", u"1303", u"1124", u"1350", u"1351", u"1352",
                             u"1353", u"2350", u"2351", u"2352", u"2353"})) {
            // Codes of any other length, empty included, end here. A code not in the list becomes
            // "1949" when it starts with '1', otherwise "2949", so an empty code becomes "2949".
            c = c.startsWith(u'1') ? u"1949"_s : u"2949"_s;
        }
        return;
    }
    // From here on FTPITEM is not read: every item kind other than "C" follows FTRIBICMS alone.
    // For example, "S" turns "1102" into "1403".
    if (FTRIBICMS == u"S"_s) {
        if (tamanho == 3) {
            aplica(c, {{u"111", u"173"}, {u"211", u"273"}, {u"112", u"174"}, {u"212", u"274"}});
        } else if (tamanho == 4) {
            aplica(c, {{u"1101", u"1551"}, {u"2101", u"2551"}, {u"1102", u"1403"}, {u"2102", u"2403"},
                       {u"1933", u"1407"}, {u"1201", u"1410"}});
        }
    } else if (FTRIBICMS == u"D"_s) {
        if (tamanho == 3) {
            aplica(c, {{u"173", u"111"}, {u"273", u"211"}, {u"174", u"112"}, {u"274", u"212"}});
        } else if (tamanho == 4) {
            aplica(c, {{u"1551", u"1101"}, {u"2551", u"2101"}, {u"1403", u"1102"}, {u"2403", u"2102"},
                       {u"2125", u"2925"}, {u"1124", u"1902"}, {u"2124", u"2902"}});
        }
    } else if (FTRIBICMS == u"O"_s && tamanho == 4) {
        aplica(c, {{u"2125", u"2925"}, {u"1124", u"1902"}, {u"2124", u"2902"}});
    }
}

} // namespace sarvel
