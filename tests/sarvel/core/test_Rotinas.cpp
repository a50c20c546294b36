/*
 * Tests the program's text and number routines: fixed-width formatting, the password code, amounts
 * in words, truncation, accent removal and CPF/CNPJ checks. On the fixture's tree, it then tests
 * the configuration file round trip and the lines of the access log. The fixture-based tests
 * depend on the fixture's clock and drive folder, which appear in the expected log text and file
 * name.
 */
#include "SarvelFixture.h"

#include "sarvel/core/U_CPR001.h"

#include "platform/text/Encoding.h"

#include <QFile>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

TEST(FormataTexto, Modos)
{
    struct Caso { const char* texto; int largura; const char* modo; const char* esperado; };
    const Caso casos[] = {
        {"7", 4, "N", "0007"},      {"12,5", 8, "M", "00001250"}, {"ab", 4, "P", "  ab"},
        {"ab", 4, "S", "ab  "},     {"12345", 4, "N", "12345"},    {"1", 4, "X", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(FormataTexto(QString::fromUtf8(c.texto), c.largura, QString::fromUtf8(c.modo)),
                  QString::fromUtf8(c.esperado))
            << c.texto << " " << c.modo;
    }
}

TEST(CodificaSenha, SomaDasPosicoes)
{
    // The expectations match the sum of each character's code times its 1-based position, e.g.
    // 'abc' is 97 x 1 + 98 x 2 + 99 x 3 = 590. Reversing the digits therefore changes the result,
    // 510 against 500.
    EXPECT_EQ(CodificaSenha(u"abc"_s), u"590"_s);
    EXPECT_EQ(CodificaSenha(u""_s), u"0"_s);
    EXPECT_EQ(CodificaSenha(u"1234"_s), u"510"_s);
    EXPECT_EQ(CodificaSenha(u"4321"_s), u"500"_s);
}

TEST(Extenso, NumerosEValores)
{
    // Zero gives an empty text, and the doubled and trailing spaces where words join are part of
    // the expected output.
    EXPECT_EQ(NumeroPorExtenso(0), QString());
    EXPECT_EQ(NumeroPorExtenso(21), u"vinte e um"_s);
    EXPECT_EQ(NumeroPorExtenso(100), u"cem "_s);
    EXPECT_EQ(NumeroPorExtenso(1000), u"um mil "_s);
    EXPECT_EQ(NumeroPorExtenso(1101), u"um mil  cento e um"_s);
    EXPECT_EQ(NumeroPorExtenso(2000000), u"dois milhões "_s);
    EXPECT_EQ(ValorPorExtenso(1.01), u"um real  e um centavo "_s);
    // Half a cent yields an empty text rather than one centavo.
    EXPECT_EQ(ValorPorExtenso(0.005), QString());
    EXPECT_EQ(ValorPorExtenso(0.5), u"cinqüenta  centavos "_s);
}

TEST(Rotinas, TruncaAcentosAsteriscos)
{
    EXPECT_DOUBLE_EQ(TruncaDecimais(2, 2.999), 2.99);
    // Truncation goes toward zero, so -2.999 becomes -2.99 rather than -3.
    EXPECT_DOUBLE_EQ(TruncaDecimais(2, -2.999), -2.99);
    EXPECT_EQ(RemoveAcentos(u"Ação Ênfase"_s), u"Acao Enfase"_s);
    EXPECT_EQ(CompletaAsteriscos(u"ab"_s, 3), u"ab* * "_s);
    EXPECT_EQ(CompletaAsteriscos(u"abcd"_s, 3), u"abcd"_s);
    EXPECT_EQ(TrocaVirgulaPonto(u"1,5"_s), u"1.5"_s);
    EXPECT_TRUE(ChecaCpf(u"529.982.247-25"_s));
    EXPECT_FALSE(ChecaCpf(u"529.982.247-26"_s));
    EXPECT_TRUE(ChecaCnpj(u"11.222.333/0001-81"_s));
    // An empty CNPJ is accepted as valid.
    EXPECT_TRUE(ChecaCnpj(QString()));
}

TEST_F(SarvelTest, ValidaCpfCnpjFormataOuAvisa)
{
    QString formatado;
    EXPECT_TRUE(ValidaCpfCnpj(formatado, u"52998224725"_s));
    EXPECT_EQ(formatado, u"529.982.247-25"_s);
    EXPECT_TRUE(ValidaCpfCnpj(formatado, u"11222333000181"_s));
    EXPECT_EQ(formatado, u"11.222.333/0001-81"_s);
    // Each expected warning is registered before the call that shows it, and a wrong check digit
    // and a wrong length give different messages.
    esperaMensagem(u"NÃO representa um CPF"_s);
    EXPECT_FALSE(ValidaCpfCnpj(formatado, u"52998224726"_s));
    esperaMensagem(u"um CPF ou CGC"_s);
    EXPECT_FALSE(ValidaCpfCnpj(formatado, u"123"_s));
}

TEST_F(SarvelTest, ArquivoDeConfiguracaoIdaEVolta)
{
    EXPECT_EQ(LeIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"pad"_s), u"pad"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUARIO"_s, u"MARIA APARECIDA"_s);
    // Section and key are read without regard to case, and the file sits in the program folder as
    // Sarvel.ini.
    EXPECT_EQ(LeIni(u"ultimo_login"_s, u"usucodigo"_s, QString()), u"0002"_s);
    EXPECT_TRUE(QFile::exists(os::programPath(u"Sarvel.ini")));
    GravaIni(u"INSTALACAO"_s, u"CODIGO_CLIENTE"_s, u"7324"_s);
    GravaIni(u"INSTALACAO"_s, u"NOME_EMPRESA"_s, u"Ferragens Boa Vista"_s);
    CarregaConfiguracaoInstalacao();
    EXPECT_EQ(Sys.Codigo_Cliente, u"7324"_s);
    EXPECT_EQ(Sys.Nome_Empresa, u"Ferragens Boa Vista"_s);
    // A key absent from the file loads as an empty string.
    EXPECT_EQ(Sys.Cliente_confec, QString());
}

TEST_F(SarvelTest, RegistroDeAcessoEmAsciiDeSeteBitsComInterrogacoes)
{
    Sys.Chapa_Usuario = u"0001"_s;
    Sys.Nome_Usuario = u"JOSÉ - SARVEL"_s;
    Sys.Nivel_Usuario = u"S"_s;
    Sys.Estacao = u"\\\\caixa1->josé"_s;
    GravaAcesso(u">"_s, QString(), u"* Liberação nº 1 €"_s);
    QFile arquivo(ArquivoAcesso());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // Every non-ASCII character, accented letters and the euro sign alike, becomes '?'. The level
    // letter follows the name directly, and the line ends in CR LF.
    EXPECT_EQ(bytes.toStdString(),
              "15/03/2021 09:30:05 0001 JOS? - SARVELS    \\\\caixa1->jos?>[SarvWin ]* Libera??o n? 1 ?\r\n");
    for (const char c : bytes) {
        EXPECT_EQ(static_cast<unsigned char>(c) & 0x80, 0) << "every byte 7-bit";
    }
}

TEST_F(SarvelTest, RegistroDeAcessoMensal)
{
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.Nome_Usuario = u"MARIA - SARVEL"_s;
    Sys.Nivel_Usuario = u"V"_s;
    Sys.Estacao = u"\\\\caixa1->maria"_s;
    // The file name carries the clock's month and year digits, giving one log per month.
    EXPECT_TRUE(ArquivoAcesso().endsWith(u"/X/Sistemas/CADASTRO/rois0321.log"_s)) << ArquivoAcesso().toStdString();
    GravaAcesso(u">"_s, QString(), u"* ACESSO SARVEL WINDOWS"_s);
    Sys.Chapa_Supervisor = u"0001"_s;
    Sys.Nome_Supervisor = u"ANTONIO"_s;
    Sys.Nivel_Supervisor = u"S"_s;
    // With a supervisor set, a '#' line also carries the routine in brackets and the supervisor's
    // code, name and level, then '>' before the text.
    GravaAcesso(u"#"_s, u"DesctUnt"_s, u"Desconto liberado"_s);
    QFile arquivo(ArquivoAcesso());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString conteudo = text::fromWindows1252(arquivo.readAll());
    EXPECT_EQ(conteudo.toStdString(),
              u"15/03/2021 09:30:05 0002 MARIA - SARVELV    \\\\caixa1->maria>[SarvWin ]* ACESSO SARVEL WINDOWS\r\n"
              "15/03/2021 09:30:05 0002 MARIA - SARVELV    \\\\caixa1->maria#[SarvWin ][DesctUnt]0001 ANTONIO   S>"
              "Desconto liberado\r\n"_s.toStdString());
}
