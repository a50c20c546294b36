/*
 * Table-driven checks of two routines that rewrite a CFOP code from the direction ("S", "E" or any
 * other letter), the item type and the ICMS flag. Each TCfop row sets these on a fresh object and
 * calls Checa_CFOP, which rewrites _C in place; its tax situation "000" must come out untouched.
 * TPegaCFOP also takes a situation, a company and an activity text, and it gets the installation
 * from the global Sys.Codigo_Cliente. After PegaCFOP it exposes the resulting code and tax
 * situation, and its fixture resets Sys after each test so the installation set in the loop does
 * not leak.
 */
#include "sarvel/sale/TCfop.h"
#include "sarvel/sale/TPegaCFOP.h"

#include "sarvel/core/TSys.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace sarvel;

namespace {

// Converts the UTF-8 literals of the case tables to QString, so the rows can stay plain C strings.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

// One Checa_CFOP row: direction, item type, ICMS flag, input code and expected code. An empty icms
// becomes an empty QString.
struct CasoTCfop
{
    const char* tipo;
    const char* item;
    const char* icms;
    const char* codigo;
    const char* esperado;
};

} // namespace

TEST(TCfop, RegrasDeSaidaEEntrada)
{
    // The results depend on the code's length and form. "5102" becomes "5949", but "51020" is
    // kept; "1102" is kept, but "1.102" becomes "1949". Several rows undo each other: S/P/S turns
    // "511" into "573" and S/P/D turns "573" back into "511"; E/P/S "1101" gives "1551" and E/P/D
    // "1551" gives "1101". The "X" direction leaves the code as it is.
    const CasoTCfop casos[] = {
        // Exit, consumption items.
        {"S", "C", "N", "512", "599"},
        {"S", "C", "N", "612", "699"},
        {"S", "C", "S", "599", "599"},
        {"S", "C", "", "5102", "5949"},
        {"S", "C", "", "6102", "6949"},
        {"S", "C", "", "6949", "6949"},
        {"S", "C", "", "51020", "51020"},
        // Exit, products.
        {"S", "P", "S", "511", "573"},
        {"S", "P", "S", "612", "674"},
        {"S", "P", "S", "5101", "5401"},
        {"S", "P", "S", "5102", "5403"},
        {"S", "P", "S", "6102", "6403"},
        {"S", "P", "S", "6101", "6101"},
        {"S", "P", "D", "573", "511"},
        {"S", "P", "D", "5102", "5101"},
        {"S", "P", "D", "6102", "6101"},
        {"S", "T", "D", "674", "612"},
        {"S", "T", "D", "5405", "5101"},
        {"S", "T", "D", "6403", "6102"},
        {"S", "T", "S", "5102", "5403"},
        {"S", "T", "S", "511", "511"},
        {"S", "P", "N", "5102", "5102"},
        {"S", "P", "O", "5102", "5102"},
        // Entry, consumption items.
        {"E", "C", "", "1102", "1102"},
        {"E", "C", "", "1.102", "1949"},
        {"E", "C", "", "2.102", "2949"},
        {"E", "C", "", "215", "299"},
        {"E", "C", "", "115", "199"},
        {"E", "C", "", "299", "299"},
        {"E", "C", "", "2925", "2125"},
        {"E", "C", "", "1407", "1933"},
        // Entry, other items.
        {"E", "P", "S", "111", "173"},
        {"E", "P", "S", "1101", "1551"},
        {"E", "T", "S", "1933", "1407"},
        {"E", "P", "S", "1201", "1410"},
        {"E", "P", "D", "274", "212"},
        {"E", "P", "D", "2124", "2902"},
        {"E", "P", "D", "1551", "1101"},
        {"E", "P", "O", "1124", "1902"},
        {"E", "P", "O", "1101", "1101"},
        {"E", "P", "N", "1101", "1101"},
        // Neither entry nor exit.
        {"X", "C", "", "5102", "5102"},
    };
    // A fresh TCfop per row keeps state from carrying over between rows. Every setter runs before
    // Checa_CFOP so the routine sees the row's item, ICMS flag and situation. Checking TPTRIB
    // afterwards proves this routine never alters the tax situation.
    for (const CasoTCfop& caso : casos) {
        TCfop cfop;
        cfop.set_C(s(caso.codigo));
        cfop.setTPITEM(s(caso.item));
        cfop.setTRIBICMS(s(caso.icms));
        cfop.setTPTRIB(u"000"_s);
        cfop.Checa_CFOP(s(caso.tipo));
        EXPECT_EQ(cfop._C(), s(caso.esperado)) << caso.tipo << " " << caso.item << " " << caso.icms << " " << caso.codigo;
        EXPECT_EQ(cfop.TPTRIB(), u"000"_s);
    }
}

namespace {

// One PegaCFOP row: direction, item type, ICMS flag, input code, initial tax situation, company,
// activity text, installation (the value put in Sys.Codigo_Cliente), and the expected code and
// situation.
struct CasoPegaCFOP
{
    const char* checa;
    const char* item;
    const char* icms;
    const char* codigo;
    const char* situacao;
    const char* empresa;
    const char* atividade;
    const char* instalacao;
    const char* esperado;
    const char* situacaoEsperada;
};

class TPegaCFOPTest : public ::testing::Test
{
protected:
    // Writes a default TSys back after every test, because the loop stores each row's installation
    // in the global Sys.
    void TearDown() override { Sys = TSys(); }
};

} // namespace

TEST_F(TPegaCFOPTest, RegrasDeEntradaESaida)
{
    // For the same inputs this routine can differ from Checa_CFOP. E/C "1102" becomes "1949" here
    // but is kept by TCfop, and E/C "215" is kept here but becomes "299" there. The installation
    // matters too: S/T/S "5102" gives "5403" with none and "5405" under 7324, 7328 or 7313. Under
    // 7311 some rows move the situation from "000" to "010" and others from "010" to "000". Under
    // 7323 the code changes only for company 7302. The activity matters only in the N rows of
    // product items: E/P/N "1101" becomes "1102" for a retail activity, and "1102" becomes "1101"
    // for "INDUSTRIA".
    const CasoPegaCFOP casos[] = {
        // Entry, consumption items: a chain, codes kept, the rest to 1949/2949.
        {"E", "C", "", "2925", "000", "0002", "", "", "2125", "000"},
        {"E", "C", "", "1407", "000", "0002", "", "", "1933", "000"},
        {"E", "C", "", "1933", "000", "0002", "", "", "1933", "000"},
        {"E", "C", "", "2933", "000", "0002", "", "", "2933", "000"},
        {"E", "C", "", "1124", "000", "0002", "", "", "1124", "000"},
        {"E", "C", "", "1102", "000", "0002", "", "", "1949", "000"},
        {"E", "C", "", "2102", "000", "0002", "", "", "2949", "000"},
        {"E", "C", "", "215", "000", "0002", "", "", "215", "000"},
        // Entry, other items, with the tax situation of installation 7311.
        {"E", "P", "S", "1101", "000", "0002", "", "7311", "1551", "010"},
        {"E", "P", "S", "1101", "000", "0002", "", "", "1551", "000"},
        {"E", "P", "S", "5555", "000", "0002", "", "7311", "5555", "010"},
        {"E", "P", "D", "1403", "010", "0002", "", "7311", "1102", "000"},
        {"E", "P", "O", "2124", "000", "0002", "", "7311", "2902", "000"},
        {"E", "P", "S", "111", "000", "0002", "", "", "111", "000"},
        // Entry, the company's activity (products only).
        {"E", "P", "N", "1101", "000", "0002", "COMERCIO VAREJISTA", "", "1102", "000"},
        {"E", "P", "N", "2101", "000", "0002", "COMERCIO", "", "2102", "000"},
        {"E", "P", "N", "1102", "000", "0002", "INDUSTRIA", "", "1101", "000"},
        {"E", "P", "N", "2102", "000", "0002", "INDUSTRIA", "", "2101", "000"},
        {"E", "T", "N", "1101", "000", "0002", "COMERCIO", "", "1101", "000"},
        {"E", "P", "S", "1101", "000", "0002", "COMERCIO", "", "1551", "000"},
        // Entry, installation 7323 for company 7301.
        {"E", "P", "N", "2101", "000", "7301", "", "7323", "2102", "000"},
        {"E", "P", "N", "2101", "000", "7302", "", "7323", "2101", "000"},
        // Exit, consumption items.
        {"S", "C", "", "5102", "000", "0002", "", "", "5949", "000"},
        {"S", "C", "", "6102", "000", "0002", "", "", "6949", "000"},
        {"S", "C", "", "6949", "000", "0002", "", "", "6949", "000"},
        {"S", "C", "", "512", "000", "0002", "", "", "512", "000"},
        // Exit, products under substitution and deferral.
        {"S", "P", "S", "5101", "000", "0002", "", "", "5401", "000"},
        {"S", "P", "S", "6101", "000", "0002", "", "", "6401", "000"},
        {"S", "P", "S", "5102", "000", "0002", "", "", "5403", "000"},
        {"S", "P", "S", "5102", "000", "0002", "", "7313", "5405", "000"},
        {"S", "P", "S", "6102", "000", "0002", "", "", "6403", "000"},
        {"S", "P", "S", "5101", "000", "0002", "", "7311", "5401", "010"},
        {"S", "P", "D", "5102", "000", "0002", "", "", "5101", "000"},
        {"S", "P", "D", "6102", "010", "0002", "", "7311", "6101", "000"},
        // Exit, goods for resale: step 2 then the item-type chain.
        {"S", "T", "D", "5405", "000", "0002", "", "", "5102", "000"},
        {"S", "T", "D", "6405", "000", "0002", "", "", "6102", "000"},
        {"S", "T", "D", "5101", "000", "0002", "", "", "5102", "000"},
        {"S", "T", "D", "5403", "000", "0002", "", "", "5102", "000"},
        {"S", "T", "S", "5102", "000", "0002", "", "", "5403", "000"},
        {"S", "T", "S", "5102", "000", "0002", "", "7324", "5405", "000"},
        {"S", "T", "S", "5102", "000", "0002", "", "7328", "5405", "000"},
        {"S", "T", "S", "5102", "000", "0002", "", "7313", "5405", "000"},
        {"S", "T", "S", "6102", "000", "0002", "", "", "6403", "000"},
        {"S", "T", "S", "6102", "000", "0002", "", "7324", "6405", "000"},
        {"S", "T", "S", "6102", "000", "0002", "", "7313", "6403", "000"},
        {"S", "T", "N", "5101", "000", "0002", "", "", "5102", "000"},
        // Exit, the item type and then the activity.
        {"S", "P", "N", "5102", "000", "0002", "", "", "5101", "000"},
        {"S", "P", "N", "5102", "000", "0002", "COMERCIO", "", "5102", "000"},
        {"S", "P", "N", "6102", "000", "0002", "INDUSTRIA", "", "6101", "000"},
        {"S", "P", "N", "5949", "000", "0002", "COMERCIO", "", "5949", "000"},
        // Exit, installation 7323 for company 7301.
        {"S", "P", "D", "5102", "000", "7301", "", "7323", "5102", "000"},
        {"S", "P", "D", "5102", "000", "7302", "", "7323", "5101", "000"},
        // Neither entry nor exit.
        {"X", "P", "S", "5101", "000", "0002", "COMERCIO", "7311", "5101", "000"},
    };
    // The constructor takes no installation, so the row's value reaches the routine only through
    // Sys, set before construction. The name joins the row's inputs so a failing check shows which
    // row failed.
    for (const CasoPegaCFOP& caso : casos) {
        Sys.Codigo_Cliente = s(caso.instalacao);
        TPegaCFOP pega(s(caso.checa), s(caso.codigo), s(caso.item), s(caso.icms), s(caso.situacao), s(caso.empresa),
                       s(caso.atividade));
        pega.PegaCFOP();
        const std::string nome = std::string(caso.checa) + " " + caso.item + " " + caso.icms + " " + caso.codigo + " "
                                 + caso.atividade + " " + caso.instalacao;
        EXPECT_EQ(pega.CFO_C(), s(caso.esperado)) << nome;
        EXPECT_EQ(pega.CFOP_TPTRIB(), s(caso.situacaoEsperada)) << nome;
    }
}
