/*
 * Checks the kit's document validators against one table of expected results, then checks the
 * CPF/CNPJ formatter, which masks valid numbers and shows a message box for bad ones. The table
 * test sends each row to the kit function that matches its Tipo and reports the type, text and UF
 * of any row that disagrees. The formatter test runs under a scripted modal runner. SetUp clears
 * recorded dialogs and installs the default profile, each expected message is queued before the
 * call that shows it, and TearDown fails on script errors or unconsumed steps.
 */
#include "PerfisDeTeste.h"

#include "kit/Programa.h"
#include "kit/ValidaDocumentos.h"
#include "kit/ValidaIE.h"
#include "platform/os/BeepRecorder.h"
#include "platform/ui/ModalRunner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One table of documents: CPF and CNPJ check digits (each verified by hand with the mod-11 rule),
// CEP, state registrations (several states, ISENTO, no UF) and e-mail addresses.
enum class Tipo { Cpf, Cnpj, Cep, IE, Email };

struct Caso
{
    // Selects which kit function the loop calls for this row.
    Tipo tipo;
    const char* texto;
    // Read only for IE rows; the other rows carry an empty string so every row has the same four
    // fields.
    const char* uf;   // IE only
    bool valido;
};

// Rows are checked independently: a failing row adds a failure and the loop goes on to the next.
const Caso casos[] = {
    {Tipo::Cpf, "123.456.789-09", "", true},
    {Tipo::Cpf, "12345678909", "", true},
    {Tipo::Cpf, "529.982.247-25", "", true},
    {Tipo::Cpf, "529.982.247-26", "", false},   // second digit wrong
    {Tipo::Cpf, "529.982.247-15", "", false},   // first digit wrong
    {Tipo::Cpf, "", "", true},                  // empty is accepted
    {Tipo::Cpf, "5299822472", "", false},       // ten digits
    {Tipo::Cpf, "52998224725 ", "", false},     // the kit does not trim
    {Tipo::Cpf, "5299a224725", "", false},
    {Tipo::Cnpj, "11.222.333/0001-81", "", true},
    {Tipo::Cnpj, "11222333000181", "", true},
    {Tipo::Cnpj, "11.222.333/0001-82", "", false},
    {Tipo::Cnpj, "11.222.333/0001-91", "", false},
    // One digit repeated: the check digits come out right for zeros, and for 111.111.111-11 or
    // 999.999.999-99 (worked by hand), yet no such number is ever issued.
    {Tipo::Cpf, "000.000.000-00", "", false},
    {Tipo::Cpf, "111.111.111-11", "", false},
    {Tipo::Cpf, "99999999999", "", false},
    {Tipo::Cnpj, "00.000.000/0000-00", "", false},
    {Tipo::Cnpj, "11.111.111/1111-11", "", false},
    {Tipo::Cnpj, "", "", true},
    {Tipo::Cnpj, "529.982.247-25", "", false},  // a CPF is no CNPJ
    {Tipo::Cep, "01.310-100", "", true},
    {Tipo::Cep, "01310100", "", true},
    {Tipo::Cep, "01310-10", "", false},
    {Tipo::Cep, "01.310-10_", "", false},       // an incomplete mask
    {Tipo::Cep, "", "", false},
    {Tipo::IE, "110.042.490.114", "SP", true},
    {Tipo::IE, "110.042.490.115", "SP", false},
    {Tipo::IE, "062.307.904/0081", "MG", true},
    {Tipo::IE, "0623079040082", "MG", false},
    {Tipo::IE, "ISENTO", "SP", false},          // ISENTO is the registration's own rule
    {Tipo::IE, "110.042.490.114", "", false},   // no UF, no state rule
    {Tipo::Email, "nome@empresa.com.br", "", true},
    {Tipo::Email, "joao.silva@empresa.com", "", true},
    {Tipo::Email, "vendas@comercial.com.br", "", true},
    {Tipo::Email, "nome@com.br", "", false},
    {Tipo::Email, "nome@a@empresa.com.br", "", false},
    {Tipo::Email, "nome.@empresa.com.br", "", false},
    {Tipo::Email, "nome@empresa..com.br", "", false},
    {Tipo::Email, "nome@empresa.com.br.", "", false},
    {Tipo::Email, "", "", false},
    {Tipo::Email, "nome.empresa.com", "", false},
    {Tipo::Email, "nome@empresa", "", false},
    {Tipo::Email, "@empresa.com", "", false},
    {Tipo::Email, "nome@", "", false},
    {Tipo::Email, ".nome@empresa.com", "", false},
    {Tipo::Email, "_nome@empresa.com", "", false},
    {Tipo::Email, "nome @empresa.com", "", false},
    {Tipo::Email, "nome@.empresa.com", "", false},
    {Tipo::Email, "nome-@empresa.com", "", false},
    {Tipo::Email, "nome@_empresa.com", "", false},
    {Tipo::Email, "jo-ao@empresa.com", "", true},
    {Tipo::Email, "nome@empresa.com;", "", false},
    {Tipo::Email, "joão@empresa.com", "", true},
    {Tipo::Email, "joçao@empresa.com", "", false},
    {Tipo::Email, "nome@empresa,com", "", false},
};

const char* nomeTipo(Tipo t)
{
    switch (t) {
    case Tipo::Cpf: return "CPF";
    case Tipo::Cnpj: return "CNPJ";
    case Tipo::Cep: return "CEP";
    case Tipo::IE: return "IE";
    case Tipo::Email: return "e-mail";
    }
    // Reached only for a value outside the five enumerators; returning an empty string keeps the
    // failure stream from getting a null pointer.
    return "";
}

TEST(ValidaDocumentos, TabelaDeDocumentos)
{
    for (const Caso& c : casos) {
        // Converting from UTF-8 keeps accented e-mail rows such as joão as characters rather than
        // raw bytes.
        const QString texto = QString::fromUtf8(c.texto);
        bool resultado = false;
        switch (c.tipo) {
        case Tipo::Cpf: resultado = kit::ChecaCpf(texto); break;
        case Tipo::Cnpj: resultado = kit::ChecaCnpj(texto); break;
        case Tipo::Cep: resultado = kit::ValidaCep(texto); break;
        // Only IE rows pass their UF; a row with an empty UF expects false.
        case Tipo::IE: resultado = kit::ValidaIE(texto, QString::fromUtf8(c.uf)); break;
        case Tipo::Email: resultado = kit::ValidaEmail(texto); break;
        }
        // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
        EXPECT_EQ(resultado, c.valido) << nomeTipo(c.tipo) << " " << c.texto << " " << c.uf;
    }
}

class ValidaCpfCnpjTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing the records before defining the profile means each test starts with no dialogs
        // left from an earlier one.
        ui::ModalRunner::clearRecords();
        kit::definePerfil(kittest::perfilPadrao());
    }
    void TearDown() override
    {
        // A test fails here if its dialogs did not match the script, or if it queued a message
        // that was never shown.
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        EXPECT_FALSE(script.hasSteps()) << "steps left over";
    }
    ui::ModalScript script;
    os::BeepRecorder tons;
};

TEST_F(ValidaCpfCnpjTest, FormataOuAvisa)
{
    // escopo lives to the end of the body, so every call below runs while it holds script.
    ui::ScriptScope escopo(script);
    QString formatado;
    // Valid numbers raise no dialog and come back masked. Eleven digits are masked as a CPF
    // (12345678909 becomes 123.456.789-09), and fourteen as a CNPJ (11222333000181 becomes
    // 11.222.333/0001-81).
    EXPECT_TRUE(kit::ValidaCpfCnpj(formatado, u"123.456.789-09"_s));
    EXPECT_EQ(formatado, u"123.456.789-09"_s);
    EXPECT_TRUE(kit::ValidaCpfCnpj(formatado, u"12345678909"_s));
    EXPECT_EQ(formatado, u"123.456.789-09"_s);
    EXPECT_TRUE(kit::ValidaCpfCnpj(formatado, u"11222333000181"_s));
    EXPECT_EQ(formatado, u"11.222.333/0001-81"_s);

    // The digit count picks the message: fourteen digits with a wrong check digit name CGC, eleven
    // name CPF, and ten fit neither.
    script.expect(u"Mensagens"_s, u"NÃO representa um CGC"_s).press(u"&Ok"_s);
    EXPECT_FALSE(kit::ValidaCpfCnpj(formatado, u"11222333000182"_s));
    script.expect(u"Mensagens"_s, u"NÃO representa um CPF"_s).press(u"&Ok"_s);
    EXPECT_FALSE(kit::ValidaCpfCnpj(formatado, u"12345678900"_s));
    script.expect(u"Mensagens"_s, u"um CPF ou CGC válido"_s).press(u"&Ok"_s);
    EXPECT_FALSE(kit::ValidaCpfCnpj(formatado, u"1234567890"_s));
}

} // namespace
