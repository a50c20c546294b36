// Client routines of the general unit: ExisteCidade, NomeCliente, CadastroCompleto, ChecaCidadeUF.
#include "sarvel/core/SarvelFixture.h"

#include "platform/db/Field.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Converts UTF-8 literals, so the accented city name matches what the database returns.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

class ClienteRotinasTest : public sarveltest::SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        // Adds a city holding an apostrophe and an accent under MG. The lookups must find it with
        // the quote treated as data in a bound value.
        executa(u"INSERT INTO N_CADASTRO.CIDADES (\"Cidade\", \"UF\") VALUES (:c, 'MG')"_s,
                {{u"c"_s, s("PINGO D'ÁGUA")}});
        insereCliente();
    }

    // A complete client to start every registration case from.
    void insereCliente()
    {
        // Deleting first lets a loop call this again for each case. The client returns to its
        // complete state, and END_COB rows left by the previous case are gone.
        executa(u"DELETE FROM N_CADASTRO.DESTINAT WHERE \"Codigo\"='C901'"_s);
        executa(u"DELETE FROM N_CADASTRO.END_COB WHERE \"Codigo\"='C901'"_s);
        executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Tipo\", \"Nome Fantasia EmitDest\", \"Tipo Pessoa\", "
                u"\"IE\", \"Razao Social\", \"Cidade\", \"UF\", \"CGC\", \"Regime_Tributario\") VALUES "
                u"('C901', 'C', 'LOJA PIRES', 'JURIDICA', '123.456.789.110', 'COMERCIO PIRES LTDA', 'CAMPINAS', "
                u"'SP', '11.222.333/0001-81', '1')"_s);
    }

    void executa(const QString& sql, const db::Params& parametros = {}) { m_dm->sessao().execute(sql, parametros); }
    // The column name is spliced into the statement inside double quotes, and only the value is
    // bound. Callers pass just the fixed names from the case tables.
    void muda(const QString& coluna, const QVariant& valor)
    {
        executa(u"UPDATE N_CADASTRO.DESTINAT SET \""_s + coluna + u"\" = :v WHERE \"Codigo\" = 'C901'"_s,
                {{u"v"_s, valor}});
    }
};

TEST_P(ClienteRotinasTest, ExisteCidadeComparaOParExatoComValoresLigados)
{
    // Only the exact pair matches. The same city under SP, with an empty UF, or an empty city
    // under SP is not found.
    EXPECT_TRUE(ExisteCidade(s("PINGO D'ÁGUA"), u"MG"_s));
    EXPECT_FALSE(ExisteCidade(s("PINGO D'ÁGUA"), u"SP"_s));
    EXPECT_FALSE(ExisteCidade(s("PINGO D'ÁGUA"), QString()));
    EXPECT_FALSE(ExisteCidade(QString(), u"SP"_s));
}

TEST_P(ClienteRotinasTest, NomeClienteDevolveARazaoSocialOuVazio)
{
    EXPECT_EQ(NomeCliente(u"C901"_s), u"COMERCIO PIRES LTDA"_s);
    EXPECT_EQ(NomeCliente(u"0031"_s), u"GERSON MACEDO FILHO"_s);
    // An unknown code, even one holding a quote, gives an empty name rather than an error.
    EXPECT_EQ(NomeCliente(u"X'1"_s), QString());
}

TEST_P(ClienteRotinasTest, CadastroCompletoCasoACaso)
{
    struct Caso
    {
        const char* nome;
        QString coluna;
        QVariant valor;
        bool completo;
    };
    // Each case starts from the complete client and empties or changes one column. IE is required
    // here because the client is JURIDICA, and a CPF or CNPJ made of zeros counts as missing.
    const Caso casos[] = {
        {"completo", {}, {}, true},
        {"sem fantasia", u"Nome Fantasia EmitDest"_s, QString(), false},
        {"sem tipo pessoa", u"Tipo Pessoa"_s, QString(), false},
        {"juridica sem IE", u"IE"_s, QString(), false},
        {"sem razao social", u"Razao Social"_s, QString(), false},
        {"sem cidade", u"Cidade"_s, QString(), false},
        {"sem CGC", u"CGC"_s, QString(), false},
        {"sem regime", u"Regime_Tributario"_s, QString(), false},
        {"CPF zerado", u"CGC"_s, u"000.000.000-00"_s, false},
        {"CNPJ zerado", u"CGC"_s, u"00.000.000/0000-00"_s, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        insereCliente();
        if (!c.coluna.isEmpty()) {
            muda(c.coluna, c.valor);
        }
        EXPECT_EQ(CadastroCompleto(u"C901"_s), c.completo);
    }
}

TEST_P(ClienteRotinasTest, CadastroCompletoGuardaONomeFantasiaEAceitaCodigoDesconhecido)
{
    // The previous fantasy name is replaced by the client's. An unknown code is reported complete
    // and leaves the name empty.
    NomeFantasiaCliente = u"ANTERIOR"_s;
    EXPECT_TRUE(CadastroCompleto(u"C901"_s));
    EXPECT_EQ(NomeFantasiaCliente, u"LOJA PIRES"_s);
    EXPECT_TRUE(CadastroCompleto(u"Z'99"_s));
    EXPECT_EQ(NomeFantasiaCliente, QString());
}

TEST_P(ClienteRotinasTest, CadastroCompletoExigeACidadeDeCadaEnderecoDoEndCob)
{
    struct Caso
    {
        const char* nome;
        QString endCob, cidCob, endEnt, cidEnt;
        bool completo;
    };
    // A filled address without its city makes the record incomplete. Having no addresses at all is
    // complete.
    const Caso casos[] = {
        {"enderecos com cidades", u"RUA A, 1"_s, u"CAMPINAS"_s, u"RUA B, 2"_s, u"VALINHOS"_s, true},
        {"sem enderecos", {}, {}, {}, {}, true},
        {"cobranca sem cidade", u"RUA A, 1"_s, {}, {}, {}, false},
        {"entrega sem cidade", {}, {}, u"RUA B, 2"_s, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        insereCliente();
        executa(u"INSERT INTO N_CADASTRO.END_COB (\"Codigo\", \"Endereco de Cobranca\", \"Cidade de Cobranca\", "
                u"\"Endereco de Entrega\", \"Cidade de Entrega\") VALUES ('C901', :a, :b, :c, :d)"_s,
                {{u"a"_s, c.endCob}, {u"b"_s, c.cidCob}, {u"c"_s, c.endEnt}, {u"d"_s, c.cidEnt}});
        EXPECT_EQ(CadastroCompleto(u"C901"_s), c.completo);
    }
}

class ChecaCidadeUFTest : public ClienteRotinasTest
{
protected:
    // The header is appended but never posted, with a city that CIDADES lacks under MG, so every
    // test starts from a mismatch. TearDown cancels it and clears the hook for the next test.
    void SetUp() override
    {
        ClienteRotinasTest::SetUp();
        db::Table& c = *m_dm->FaturaC;
        c.open();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(u"900001"_s);
        c.fieldByName(u"Cidade"_s).setAsString(u"SANTA BARBARA"_s);
        c.fieldByName(u"UF"_s).setAsString(u"MG"_s);
    }
    void TearDown() override
    {
        m_dm->FaturaC->cancel();
        EscolheCidade = {};
        ClienteRotinasTest::TearDown();
    }
    db::Field& cidade() { return m_dm->FaturaC->fieldByName(u"Cidade"_s); }
    db::Field& uf() { return m_dm->FaturaC->fieldByName(u"UF"_s); }
};

TEST_P(ChecaCidadeUFTest, ParExistenteOuCidadeVaziaPassamSemMensagem)
{
    cidade().setAsString(s("PINGO D'ÁGUA"));
    // The existing pair passes, and an empty city passes even with UF XX; neither case shows any
    // message.
    EXPECT_TRUE(ChecaCidadeUF(cidade(), uf()));
    cidade().setAsString(QString());
    uf().setAsString(u"XX"_s);
    EXPECT_TRUE(ChecaCidadeUF(cidade(), uf()));
    EXPECT_TRUE(mostradas().isEmpty());
}

TEST_P(ChecaCidadeUFTest, CidadeEscolhidaNoCadastroEGravadaNosCampos)
{
    int chamadas = 0;
    // The hook receives the header's city and is called exactly once. The pair it returns is
    // written into both fields.
    EscolheCidade = [&chamadas](QString& c, QString& u) {
        ++chamadas;
        EXPECT_EQ(c, u"SANTA BARBARA"_s);
        c = s("PINGO D'ÁGUA");
        u = u"MG"_s;
        return true;
    };
    esperaMensagem(u"A Cidade do cliente - SANTA BARBARA"_s);
    EXPECT_TRUE(ChecaCidadeUF(cidade(), uf()));
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(mostradas().value(0).contains(s("A Cidade do cliente - SANTA BARBARA\nEstá diferente no cadastro de "
                                                "Cidades,\nPara o campo Cidade\n\nSelecione ou cadastre a Cidade correta")));
    EXPECT_EQ(cidade().asString(), s("PINGO D'ÁGUA"));
    EXPECT_EQ(uf().asString(), u"MG"_s);
}

TEST_P(ChecaCidadeUFTest, CadastroDeCidadesCanceladoRecusaEDeixaOsCampos)
{
    // A false from the hook makes the check refuse and leaves the fields as they were.
    EscolheCidade = [](QString&, QString&) { return false; };
    esperaMensagem(u"Selecione ou cadastre a Cidade correta"_s);
    EXPECT_FALSE(ChecaCidadeUF(cidade(), uf()));
    EXPECT_EQ(cidade().asString(), u"SANTA BARBARA"_s);
}

} // namespace

// Both suites run once per engine, the derived one repeating the base SetUp with its own header on
// top.
INSTANTIATE_TEST_SUITE_P(Motores, ClienteRotinasTest, sarveltest::motores(), sarveltest::nomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, ChecaCidadeUFTest, sarveltest::motores(), sarveltest::nomeMotor);
