/*
 * Runs login checks, the query helper and the code generators against the demo data of each
 * engine, with the sarveltest fixture giving the data module (m_dm), the test clock (m_relogio)
 * and esperaMensagem, which declares the message box the next call must raise. TChecaUsuario first
 * loads a user with ChecaUsuario and only then checks the password with ChecaSenha, filling the
 * shared Sys record on success. TDados::GetMax answers the next free number of a column as text.
 * Codigo_Seguinte, TCodCliente and TCodLancto build the next fixed-width code, and the client
 * codes may reuse gaps.
 */
#include "SarvelFixture.h"

#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/UGeraCodigo.h"
#include "sarvel/core/UGeraCodigoLanc.h"

#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Login, the query helper and the code generators on both engines.
class LoginTest : public sarveltest::SarvelMotorTest
{
};

} // namespace

TEST_P(LoginTest, EmpresasConformeOsDireitosDoUsuario)
{
    // Each case is a user code as typed and the company codes that user's list must hold, in
    // order; "1" and "3" get all three companies, "0002" only 0001.
    struct Caso { const char* codigo; QStringList empresas; };
    // 9003 is the demo's depot, a company of the firm that receives transfers.
    const Caso casos[] = {{"1", {u"0001"_s, u"0002"_s, u"9003"_s}},
                          {"0002", {u"0001"_s}},
                          {"3", {u"0001"_s, u"0002"_s, u"9003"_s}}};
    for (const Caso& c : casos) {
        TChecaUsuario checa;
        ASSERT_TRUE(checa.ChecaUsuario(QString::fromLatin1(c.codigo))) << c.codigo;
        EXPECT_EQ(checa.ListaEmp_Values(), c.empresas) << c.codigo;
        // Each display item is the company code, then " - ", then more text, so the first item
        // matches the first value.
        EXPECT_TRUE(checa.ListaEmp_Itens().first().startsWith(c.empresas.first() + u" - "_s));
    }
    TChecaUsuario checa;
    esperaMensagem(u"Usuário não autorizado no \"Sarvel\" !"_s);
    EXPECT_FALSE(checa.ChecaUsuario(u"0004"_s));
    esperaMensagem(u"Usuário não cadastrado no sistema !"_s);
    // A code holding a quote is answered as an unknown user, not as a query error.
    EXPECT_FALSE(checa.ChecaUsuario(u"0'9"_s));
    // With the supervisor check on, a loaded user who is not a supervisor is refused, while 0001
    // still passes.
    checa.setChecaSupervisor(true);
    esperaMensagem(u"Usuário não autorizado para essa rotina !"_s);
    EXPECT_FALSE(checa.ChecaUsuario(u"0003"_s));
    EXPECT_TRUE(checa.ChecaUsuario(u"0001"_s));
}

TEST_P(LoginTest, SenhaEControleDoDia)
{
    TChecaUsuario checa;
    checa.setGravaSysUsuario(true);
    ASSERT_TRUE(checa.ChecaUsuario(u"0002"_s));
    esperaMensagem(u"Senha Inválida"_s);
    EXPECT_FALSE(checa.ChecaSenha(u"1234"_s, u"0001"_s));
    EXPECT_TRUE(Sys.Chapa_Usuario.isEmpty());
    // User 0002 may use only company 0001, so the right password with 0002 is still refused and
    // Sys stays empty.
    esperaMensagem(u"Usuário não autorizado para a empresa 0002"_s);
    EXPECT_FALSE(checa.ChecaSenha(u"4321"_s, u"0002"_s));
    EXPECT_TRUE(Sys.Chapa_Usuario.isEmpty());
    // A refused user's digest never logs in, whoever was loaded before.
    esperaMensagem(u"Usuário não autorizado no \"Sarvel\" !"_s);
    EXPECT_FALSE(checa.ChecaUsuario(u"0004"_s));
    esperaMensagem(u"Informe um usuário cadastrado"_s);
    // After the refused 0004 no user is loaded, so any password is answered by asking for a
    // registered user.
    EXPECT_FALSE(checa.ChecaSenha(u"2222"_s, u"0001"_s));

    ASSERT_TRUE(checa.ChecaUsuario(u"0002"_s));
    ASSERT_TRUE(checa.ChecaSenha(u"4321"_s, u"0001"_s));
    EXPECT_EQ(Sys.Chapa_Usuario, u"0002"_s);
    EXPECT_EQ(Sys.Cod_Empresa, u"0001"_s);
    EXPECT_FALSE(Sys.IsSupervisor);
    EXPECT_EQ(Sys.Chapa_Supervisor, u"0002"_s);
    EXPECT_EQ(Sys.Numero_ContrDia, u"000001"_s);
    // Second login of the day: same number; another user takes the next one.
    ASSERT_TRUE(checa.ChecaSenha(u"4321"_s, u"0001"_s));
    EXPECT_EQ(Sys.Numero_ContrDia, u"000001"_s);
    ASSERT_TRUE(checa.ChecaUsuario(u"0001"_s));
    ASSERT_TRUE(checa.ChecaSenha(u"1234"_s, u"0002"_s));
    EXPECT_TRUE(Sys.IsSupervisor);
    EXPECT_EQ(Sys.Numero_ContrDia, u"000002"_s);
    // The day number and the date of the last run are kept on the user's own row in Usuarios.
    db::Table& u = *m_dm->Usuarios;
    u.open();
    ASSERT_TRUE(u.locate(u"Chapa"_s, u"0001"_s));
    EXPECT_EQ(u.fieldByName(u"Numero_Controle_Dia"_s).asString(), u"000002"_s);
    EXPECT_EQ(u.fieldByName(u"Data_Ultima_Execucao"_s).asDate(), QDate(2021, 3, 15));
    // Next day: a new number.
    m_relogio.advance(24LL * 3600 * 1000);
    ASSERT_TRUE(checa.ChecaSenha(u"1234"_s, u"0002"_s));
    EXPECT_EQ(Sys.Numero_ContrDia, u"000003"_s);
}

TEST_P(LoginTest, QueryHelper)
{
    // On an empty ContrDia the answer is "1"; after 000041 it is "42", the maximum plus one
    // without leading zeros.
    EXPECT_EQ(TDados::GetMax(TPathDirBDE::N_CADASTRO, u"ContrDia"_s, u"Numero_Controle_Dia"_s), u"1"_s);
    // Values travel as named parameters, so the quote in O'BRIEN is stored as text.
    ASSERT_TRUE(TDados::SetComando(TPathDirBDE::N_CADASTRO,
                                   u"insert into ContrDia (\"Numero_Controle_Dia\", \"Nome\") values (:n, :nome)"_s,
                                   {{u"n"_s, u"000041"_s}, {u"nome"_s, u"O'BRIEN"_s}}));
    EXPECT_EQ(TDados::GetMax(TPathDirBDE::N_CADASTRO, u"ContrDia"_s, u"Numero_Controle_Dia"_s), u"42"_s);
    esperaMensagem(u"Não foi possível executar a Query"_s);
    EXPECT_FALSE(TDados::SetComando(TPathDirBDE::N_CADASTRO, u"insert into NaoExiste values (1)"_s));
    // These four 1000 ms waits on the test clock are the only ones this test records.
    EXPECT_EQ(m_relogio.waits(), QList<int>({1000, 1000, 1000, 1000}));
}

// GetMax used to paste the table name into its statement: anything but a table of the alias and
// one of its columns is now refused with the usual message, and nothing else runs.
TEST_P(LoginTest, GetMaxTakesOnlyAKnownTableAndColumn)
{
    ASSERT_TRUE(TDados::SetComando(TPathDirBDE::N_CADASTRO,
                                   u"insert into ContrDia (\"Numero_Controle_Dia\", \"Nome\") values (:n, :nome)"_s,
                                   {{u"n"_s, u"000007"_s}, {u"nome"_s, u"ANA"_s}}));
    // Table and column are matched whatever their case, and the row 000007 gives "8".
    EXPECT_EQ(TDados::GetMax(TPathDirBDE::N_CADASTRO, u"contrdia"_s, u"numero_controle_dia"_s), u"8"_s);
    const struct
    {
        QString tabela;
        QString campo;
    } recusados[] = {
        {u"NaoExiste"_s, u"Numero_Controle_Dia"_s},
        {u"ContrDia; DELETE FROM ContrDia"_s, u"Numero_Controle_Dia"_s},
        {u"ContrDia WHERE 1=0 UNION SELECT 99 FROM ContrDia"_s, u"Numero_Controle_Dia"_s},
        {u"ContrDia"_s, u"NaoHa"_s},
        {u"ContrDia"_s, u"Numero_Controle_Dia\") + 99 + (\"Numero_Controle_Dia"_s},
        {u""_s, u""_s},
    };
    // Each pair shows the usual search message and gives an empty string, empty names included.
    for (const auto& r : recusados) {
        esperaMensagem(u"Não foi possível realizar a pesquisa"_s);
        EXPECT_EQ(TDados::GetMax(TPathDirBDE::N_CADASTRO, r.tabela, r.campo), QString()) << r.tabela.toStdString();
    }
    // Still "8": none of the refused names ran, so ContrDia kept its row.
    EXPECT_EQ(TDados::GetMax(TPathDirBDE::N_CADASTRO, u"ContrDia"_s, u"Numero_Controle_Dia"_s), u"8"_s);
}

TEST(CodigoSeguinte, Sequencias)
{
    struct Caso { const char* de; int largura; const char* para; };
    // The leftmost place goes on past 9 into letters: "9999" becomes "A000", "A999" becomes
    // "B000", and "Z999" has no successor, giving "".
    const Caso casos[] = {{"0041", 4, "0042"},     {"0999", 4, "1000"},     {"9999", 4, "A000"},
                          {"A999", 4, "B000"},     {"Z999", 4, ""},         {"000009", 6, "000010"},
                          {"999999", 6, "A00000"}, {"C12345", 6, "C12346"}, {"Z99999", 6, ""}};
    for (const Caso& c : casos) {
        EXPECT_EQ(Codigo_Seguinte(QString::fromLatin1(c.de), c.largura), QString::fromLatin1(c.para)) << c.de;
    }
    // Codes that begin with a letter sort after all-digit codes.
    EXPECT_TRUE(TCodCliente::Eh_Menor(u"9999"_s, u"A000"_s));
    EXPECT_TRUE(TCodCliente::Eh_Maior(u"A000"_s, u"9999"_s));
    EXPECT_TRUE(TCodCliente::Eh_Menor(u"A123"_s, u"B001"_s));
}

TEST_P(LoginTest, CodigoDeClienteComReaproveitamento)
{
    db::Connection& s = m_dm->sessao();
    // Range 0040 to Z999 with reuse on; with DESTINAT emptied the first code is the start of the
    // range.
    s.execute(u"UPDATE N_CADASTRO.P_DEST SET Cliente_Inicial='0040', Cliente_Final='Z999', Reutiliza_Cod='S'"_s);
    s.execute(u"DELETE FROM N_CADASTRO.DESTINAT"_s);
    EXPECT_EQ(TCodCliente::Proximo_Codigo(), u"0040"_s);
    for (const char* codigo : {"0040", "0041", "0043"}) {
        s.execute(u"INSERT INTO N_CADASTRO.DESTINAT (Codigo) VALUES (:c)"_s, {{u"c"_s, QString::fromLatin1(codigo)}});
    }
    // With 0040, 0041 and 0043 taken, the gap 0042 is given before anything above.
    EXPECT_EQ(TCodCliente::Proximo_Codigo(), u"0042"_s);
    s.execute(u"INSERT INTO N_CADASTRO.DESTINAT (Codigo) VALUES ('0042')"_s);
    // With no gap left the code follows the highest, 0043, giving 0044.
    EXPECT_EQ(TCodCliente::Proximo_Codigo(), u"0044"_s);
    s.execute(u"UPDATE N_CADASTRO.P_DEST SET Cliente_Final='0043'"_s);
    esperaMensagem(u"Fim dos códigos disponíveis!"_s);
    // With the range ending at the taken 0043 and reuse on, there is no code and the end-of-codes
    // message is shown.
    EXPECT_EQ(TCodCliente::Proximo_Codigo(), QString());
    s.execute(u"UPDATE N_CADASTRO.P_DEST SET Reutiliza_Cod='N'"_s);
    // With reuse off the answer is again 0044, and no message is expected.
    EXPECT_EQ(TCodCliente::Proximo_Codigo(), u"0044"_s);
    EXPECT_GT(TCodCliente::Param_L_Credito(), text::Currency());
}

TEST_P(LoginTest, CodigoDeLancamento)
{
    m_dm->sessao().execute(u"DELETE FROM N_VENDAS.FATURAC"_s);
    m_dm->FaturaC->open();
    EXPECT_EQ(TCodLancto::Proximo_Codigo_Lanc(u"Fatura"_s), u"000001"_s);
    m_dm->sessao().execute(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\") VALUES ('000009')"_s);
    // Refreshed so the open FaturaC holds the row inserted through the session; 000009 then gives
    // 000010.
    m_dm->FaturaC->refresh();
    EXPECT_EQ(TCodLancto::Proximo_Codigo_Lanc(u"Fatura"_s), u"000010"_s);
    m_dm->MovCont->open();
    const QString mov = TCodLancto::Proximo_Codigo_Lanc(u"Outro"_s);
    // For "Outro" only the six-character width is checked.
    EXPECT_EQ(mov.size(), 6);
}

// Each TEST_P above runs once for each engine from motores(), named by nomeMotor; the plain TEST
// runs once.
INSTANTIATE_TEST_SUITE_P(Motores, LoginTest, sarveltest::motores(), sarveltest::nomeMotor);
