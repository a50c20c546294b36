/*
 * Tests the CMC7 band check. ValidaCMC7 takes a 34-character band, fills banco, agencia,
 * numeroCheque and conta, and checks its three mod-10 digits; on failure it leaves dados empty and
 * explains why in motivo. NormalizaCMC7 turns the forms users type or paste into the band layout
 * before the check. The table alters the valid band one character at a time and expects the
 * message to name the digit or position that catches each change.
 */
#include "kit/LeituraCMC7.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kBanda = u"<34112341<0180001235>200000567891:"_s;

TEST(LeituraCMC7, BandaDoExemplo)
{
    const kit::LeituraCMC7 r = kit::ValidaCMC7(kBanda);
    ASSERT_TRUE(r.dados) << r.motivo.toStdString();
    EXPECT_EQ(r.dados->banco, u"341"_s);
    EXPECT_EQ(r.dados->agencia, u"1234"_s);
    EXPECT_EQ(r.dados->numeroCheque, u"000123"_s);
    EXPECT_EQ(r.dados->conta, u"0000056789"_s);
    EXPECT_TRUE(r.motivo.isEmpty());
}

TEST(LeituraCMC7, DigitosCalculadosAMao)
{
    // 3411234 -> 28 -> 2; 0180001235 -> 19 -> 1; 0000056789 -> 29 -> 1; 0013344 -> 23 -> 7.
    EXPECT_EQ(kit::DigitoModulo10CMC7(u"3411234"_s), 2);
    EXPECT_EQ(kit::DigitoModulo10CMC7(u"0180001235"_s), 1);
    EXPECT_EQ(kit::DigitoModulo10CMC7(u"0000056789"_s), 1);
    EXPECT_EQ(kit::DigitoModulo10CMC7(u"0013344"_s), 7);
    // A zero sum gives digit 0, not 10.
    EXPECT_EQ(kit::DigitoModulo10CMC7(u"0000000000"_s), 0);
}

struct CasoBanda
{
    const char* nome;
    QString banda;
    const char* trechoMotivo;   // empty: valid
};

TEST(LeituraCMC7, Tabela)
{
    // The last digit of the first group is DV2 and covers the second group, so changing either one
    // fails on DV2. Bad characters are reported 1-based: the "A" at index 18 gives "posição 19",
    // and the blank band's first blank, at index 1, gives "posição 2".
    const CasoBanda casos[] = {
        {"exemplo", kBanda, ""},
        {"outro banco", u"<00133441<0180001235>700000000000:"_s, ""},
        {"agencia trocada", u"<34112351<0180001235>200000567891:"_s, "DV1"},
        {"DV1 trocado", u"<34112341<0180001235>300000567891:"_s, "DV1"},
        {"cheque trocado", u"<34112341<0180001245>200000567891:"_s, "DV2"},
        {"DV2 trocado", u"<34112340<0180001235>200000567891:"_s, "DV2"},
        {"tipo trocado", u"<34112341<0180001236>200000567891:"_s, "DV2"},
        {"conta trocada", u"<34112341<0180001235>200000567801:"_s, "DV3"},
        {"DV3 trocado", u"<34112341<0180001235>200000567892:"_s, "DV3"},
        {"33 caracteres", u"<34112341<0180001235>20000056789:"_s, "34 caracteres"},
        {"35 caracteres", u"<34112341<0180001235>2000005678911:"_s, "34 caracteres"},
        {"uma letra", u"<34112341<01800012A5>200000567891:"_s, "posição 19"},
        {"separador fora do lugar", u"<34112341:0180001235>200000567891<"_s, "posição 10"},
        {"so digitos sem normalizar", u"341123410180001235200000567891"_s, "34 caracteres"},
        {"vazia", kit::BandaCMC7Vazia(), "posição 2"},
    };
    for (const CasoBanda& c : casos) {
        const kit::LeituraCMC7 r = kit::ValidaCMC7(c.banda);
        // An empty excerpt marks a band that must pass; any other excerpt must appear in motivo.
        if (*c.trechoMotivo == 0) {
            EXPECT_TRUE(r.dados) << c.nome << ": " << r.motivo.toStdString();
        } else {
            EXPECT_FALSE(r.dados) << c.nome;
            EXPECT_TRUE(r.motivo.contains(QString::fromUtf8(c.trechoMotivo))) << c.nome << ": " << r.motivo.toStdString();
        }
    }
}

TEST(LeituraCMC7, NormalizaDigitacaoEColagem)
{
    // The 30 digits alone, the band with its separators, a paste with blanks around: one text.
    EXPECT_EQ(kit::NormalizaCMC7(u"341123410180001235200000567891"_s), kBanda);
    EXPECT_EQ(kit::NormalizaCMC7(kBanda), kBanda);
    EXPECT_EQ(kit::NormalizaCMC7(u"  "_s + kBanda + u"\n"_s), kBanda);
    // Anything else is left for the check to explain.
    EXPECT_EQ(kit::NormalizaCMC7(u"34112341018000123520000056789"_s), u"34112341018000123520000056789"_s);
    EXPECT_EQ(kit::NormalizaCMC7(u"<34112341<01800012A5>200000567891:"_s), u"<34112341<01800012A5>200000567891:"_s);
    // The empty band keeps every separator in place, with blanks where the digits go.
    EXPECT_EQ(kit::BandaCMC7Vazia(), u"<        <          >            :"_s);
}

} // namespace
