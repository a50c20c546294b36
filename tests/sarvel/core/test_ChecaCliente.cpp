// The client check of a sale: refusals, releases, the copy into the header and the address row.
#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaCliente.h"
#include "sarvel/core/TChecaUsuario.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;
using sarveltest::SarvelMotorTest;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Turns a UTF-8 literal into a QString, so expected texts with accents compare equal to the
// messages the check shows.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Sale 900001 stored and in edit state with client 0001; parameters blocking situations, the
// overdue check "S" and destination 001 (VENDA); clients C9xx of kind "C" in CAMPINAS/SP.
class ChecaClienteTest : public SarvelMotorTest
{
protected:
    // The base SetUp runs first because it creates m_dm, the clock and the dialog script used
    // below. Param is reset to a default-constructed value before four fields are set, so a change
    // one test makes never reaches the next. The clock is fixed so every due date in the tests is
    // early, equal or late against one known day. The header is appended and posted so the sale
    // exists in the database, then put back in edit, which is the state Checar works on.
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        Param = TParametrosBalcao();
        Param.Codigo_Empresa = u"0001"_s;
        Param.Bloqueia_Cliente_Situacao = u"S"_s;
        Param.Utiliza_Dias_Atraso = u"S"_s;
        Param.Codigo_Destinacao = u"001"_s;
        RegistraChecaUsuario();
        m_relogio.setNow(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        db::Table& c = *m_dm->FaturaC;
        c.open();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(u"900001"_s);
        c.fieldByName(u"Codigo"_s).setAsString(u"0001"_s);
        c.fieldByName(u"Razao Social"_s).setAsString(u"CONSUMIDOR"_s);
        c.post();
        c.edit();
    }

    // The header is cancelled only while its table is still open. This drops whatever the test
    // left in the edit before the base fixture tears the module down.
    void TearDown() override
    {
        if (m_dm->FaturaC->isActive()) {
            m_dm->FaturaC->cancel();
        }
        SarvelMotorTest::TearDown();
    }

    // Runs SQL on the module's own session with named parameters bound, so values holding quotes
    // or accents reach the table as they are.
    void executa(const QString& sql, const db::Params& parametros = {}) { m_dm->sessao().execute(sql, parametros); }

    // Inserts a client of kind 'C' with a fixed document, address and phone. Its Razao Social is
    // "CLIENTE " followed by the code, so C901 appears as "CLIENTE C901" in the messages the tests
    // read. The defaults give a regular final-consumer client.
    void cliente(const QString& codigo, const QString& situacao = u"REGULAR"_s, const QString& consumidor = u"S"_s,
                 const QString& fantasia = u"LOJA TESTE"_s)
    {
        executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Tipo\", \"Nome Fantasia EmitDest\", \"Tipo Pessoa\", "
                u"\"Consumidor Final\", \"Razao Social\", \"Cidade\", \"UF\", \"CGC\", \"IE\", \"Endereco\", \"CEP\", "
                u"\"Bairro\", \"Telefone\", \"Situacao do Cliente\") VALUES (:c, 'C', :f, 'FISICA', :cf, :r, "
                u"'CAMPINAS', 'SP', '111.444.777-35', '', 'RUA X, 1', '13.000-000', 'CENTRO', '(19) 3333-4444', :s)"_s,
                {{u"c"_s, codigo}, {u"f"_s, fantasia}, {u"cf"_s, consumidor}, {u"r"_s, u"CLIENTE "_s + codigo},
                 {u"s"_s, situacao}});
    }
    // Stores the maximum days of delay in the client's financial record. Without this row, a check
    // with the delay test on first warns that no number of days was informed.
    void diasPermitidos(const QString& codigo, int dias)
    {
        executa(u"INSERT INTO N_CADASTRO.FICHACLI (\"Codigo\", \"Maximo Dias Atraso\") VALUES (:c, :d)"_s,
                {{u"c"_s, codigo}, {u"d"_s, dias}});
    }
    // Adds one receivable title for the client. gerador stays empty unless a test ties the title
    // to a generated note number.
    void titulo(const QString& numero, const QString& codigo, const QDate& vencimento, double saldo,
                const QString& gerador = QString())
    {
        executa(u"INSERT INTO N_CTAREC.DUPLIC (\"Numero do Lancamento\", \"Codigo do Destinatario\", "
                u"\"Data de Vencimento\", \"Saldo do Documento\", \"Numero Docto Gerador\") VALUES (:n, :c, :v, :s, :g)"_s,
                {{u"n"_s, numero}, {u"c"_s, codigo}, {u"v"_s, vencimento}, {u"s"_s, saldo}, {u"g"_s, gerador}});
    }

    // Every column of the header and every FATURACC row, to compare before and after a refusal.
    QStringList estado() const
    {
        // Header fields come first, one "name=value" line each. Then comes one line per stored
        // address row, with every column followed by '|'. A changed value, an added row or a
        // removed row all make two such lists differ.
        QStringList linhas;
        const db::Table& c = *m_dm->FaturaC;
        for (int i = 0; i < c.fieldCount(); ++i) {
            linhas << c.field(i).fieldName() + u"="_s + c.field(i).asString();
        }
        // The rows are read from the database through the N_VENDAS connection, not from the
        // FaturaCC component, so only what was actually stored counts.
        db::Query q(m_dm->conexao(u"N_VENDAS"_s), u"SELECT * FROM FATURACC"_s);
        q.open();
        while (!q.eof()) {
            QString linha;
            for (int i = 0; i < q.fieldCount(); ++i) {
                linha += q.field(i).asString() + u'|';
            }
            linhas << linha;
            q.next();
        }
        return linhas;
    }

    QString cab(const char* coluna) const { return m_dm->FaturaC->fieldByName(QString::fromUtf8(coluna)).asString(); }

    // get starts as "?" so a Checar that never writes it fails the expectation below. Whether the
    // client is accepted or refused, get must end equal to the header's Codigo: the new client
    // after a copy, the old one after a refusal. Every call passes tlNenhum as the incoming
    // release.
    bool checar(const QString& codigo, TTipoLiberacao* liberacao = nullptr)
    {
        QString get = u"?"_s;
        const bool ok = TChecaCliente::Checar(get, codigo, TTipoLiberacao::tlNenhum, liberacao);
        EXPECT_EQ(get, cab("Codigo"));
        return ok;
    }

    // Expects the options dialog whose text holds texto, picks opcao2 and confirms. In these tests
    // that choice is the one that ends in a refusal.
    void cancelaLista(const QString& texto) { m_script.expect(u"Mensagens"_s, texto).press(u"opcao2"_s).press(u"&Ok"_s); }
    // Reads the whole access log as Latin-1. A file that cannot be opened gives an empty string,
    // so contains() checks fail plainly instead of erroring.
    QString logAcesso() const
    {
        QFile f(ArquivoAcesso());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_P(ChecaClienteTest, RecusasDeixamCabecalhoEEnderecoComoEstavam)
{
    // C901 and C902 carry situations that block or need review. C903 has an overdue title but no
    // financial record row. Each of them reaches a different refusal.
    cliente(u"C901"_s, u"PESSIMO"_s);
    cliente(u"C902"_s, u"RECADASTRO"_s);
    cliente(u"C903"_s);
    titulo(u"900001"_s, u"C903"_s, QDate(2026, 11, 1), 100.0);
    struct Caso
    {
        const char* nome;
        QString codigo;
        QString texto;
        bool lista;
    };
    // lista tells whether the refusal passes through the options dialog answered by cancelaLista,
    // or is a plain message. A code holding an apostrophe must be reported as not found, like any
    // unknown code.
    const Caso casos[] = {
        {"nao localizado", u"C999"_s, s("Cliente não localizado !"), false},
        {"apostrofo", u"C'01"_s, s("Cliente não localizado !"), false},
        {"pessimo", u"C901"_s, s("Se necessário verificar c/ a Gerência !"), true},
        {"recadastro", u"C902"_s, s("Status = RECADASTRO"), true},
        {"atraso S", u"C903"_s, s("Duplicatas com Dias Atraso:   100,00"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList antes = estado();
        // C903 first triggers the warning about the missing number of days, then the list with its
        // overdue total of 100,00.
        if (c.codigo == u"C903"_s) {
            esperaMensagem(s("Cliente sem número de dias para atraso"));
        }
        if (c.lista) {
            cancelaLista(c.texto);
        } else {
            esperaMensagem(c.texto);
        }
        // Each refusal must return false, leave the header and the address rows exactly as before,
        // and use up every scripted dialog step.
        EXPECT_FALSE(checar(c.codigo));
        EXPECT_EQ(estado(), antes);
        EXPECT_FALSE(m_script.hasSteps());
    }
    // The scripted steps matched only part of each text, so the complete messages for the blocked
    // client and the review client are checked here among all the shown messages.
    const QString textos = mostradas().join(u'|');
    EXPECT_TRUE(textos.contains(s("O cliente CLIENTE C901\nEstá bloqueado p/ novas vendas !\nVenda não permitida !\n"
                                  "Se necessário verificar c/ a Gerência !")));
    EXPECT_TRUE(textos.contains(s("Verificar a Situação do Cliente CLIENTE C902\nStatus = RECADASTRO")));
}

TEST_P(ChecaClienteTest, AceitosCopiamOClienteEOEndereco)
{
    // With both checks off, even a client in PESSIMO situation is accepted. The empty consumer
    // flag given on the next line ends up as "N" in the header.
    Param.Bloqueia_Cliente_Situacao = u"N"_s;
    Param.Utiliza_Dias_Atraso = u"N"_s;
    cliente(u"C901"_s, u"PESSIMO"_s, QString());
    executa(u"INSERT INTO N_CADASTRO.END_COB (\"Codigo\", \"Endereco de Entrega\", \"Bairro de Entrega\", "
            u"\"CEP de Entrega\", \"Cidade de Entrega\", \"UF de Entrega\", \"Endereco de Cobranca\", "
            u"\"Bairro de Cobranca\", \"CEP de Cobranca\", \"Cidade de Cobranca\", \"UF de Cobranca\") VALUES "
            u"('C901', 'RUA E, 5', 'JD E', '13.270-000', 'VALINHOS', 'SP', 'RUA C, 9', 'CENTRO', "
            u"'13.270-001', 'VALINHOS', 'SP')"_s);
    // lib starts as tlAVista so the test can see Checar set it back to tlNenhum when no release
    // was needed.
    TTipoLiberacao lib = TTipoLiberacao::tlAVista;
    EXPECT_TRUE(checar(u"C901"_s, &lib));
    EXPECT_EQ(lib, TTipoLiberacao::tlNenhum);
    EXPECT_EQ(cab("Codigo"), u"C901"_s);
    EXPECT_EQ(cab("Consumidor Final"), u"N"_s);
    EXPECT_EQ(cab("Razao Social"), u"CLIENTE C901"_s);
    EXPECT_EQ(cab("Cidade"), u"CAMPINAS"_s);
    EXPECT_EQ(cab("Telefone"), u"(19) 3333-4444"_s);
    // The copy writes one address row tied to the sale's OF number, with the delivery and billing
    // fields taken from the client's END_COB row.
    db::Table& end = *m_dm->FaturaCC;
    ASSERT_EQ(end.recordCount(), 1);
    EXPECT_EQ(end.fieldByName(u"Numero da OF"_s).asString(), u"900001"_s);
    EXPECT_EQ(end.fieldByName(u"Endereco de Entrega"_s).asString(), u"RUA E, 5"_s);
    EXPECT_EQ(end.fieldByName(u"Cidade de Cobranca"_s).asString(), u"VALINHOS"_s);
    EXPECT_EQ(end.fieldByName(u"CEP de Cobranca"_s).asString(), u"13.270-001"_s);

    // A second client edits the same address row.
    cliente(u"C902"_s);
    // C902 has no END_COB row. The same address row is reused, the count stays at 1 and the
    // delivery address is emptied; refresh re-reads what was stored.
    EXPECT_TRUE(checar(u"C902"_s));
    end.refresh();
    ASSERT_EQ(end.recordCount(), 1);
    EXPECT_EQ(end.fieldByName(u"Endereco de Entrega"_s).asString(), QString());
    EXPECT_EQ(cab("Consumidor Final"), u"S"_s);
}

TEST_P(ChecaClienteTest, AtrasoPorDiasPermitidosESaldo)
{
    struct Caso
    {
        const char* nome;
        QString modo;
        int dias;   // -1: no FICHACLI row
        QDate vencimento;
        double saldo;
        bool aceito;
    };
    const QDate ontem(2026, 12, 12);
    // One day late within 30 allowed days is accepted, and a missing record refuses. A balance of
    // 0,01 is ignored while 0,02 counts. Mode "N" skips the test whatever the balance, and a title
    // due on the clock's own day is not late.
    const Caso casos[] = {
        {"ontem com 30 dias", u"S"_s, 30, ontem, 500.0, true},
        {"ontem sem ficha", u"S"_s, -1, ontem, 500.0, false},
        {"saldo 0,01 ignorado", u"S"_s, 1, QDate(2026, 1, 1), 0.01, true},
        {"saldo 0,02 conta", u"S"_s, 1, QDate(2026, 1, 1), 0.02, false},
        {"modo N nao verifica", u"N"_s, 1, QDate(2026, 1, 1), 900.0, true},
        {"vence hoje", u"S"_s, 1, QDate(2026, 12, 13), 900.0, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Codes C901 to C906 come from the counter padded to two digits. Each case therefore has
        // its own client, and titles from earlier cases never count.
        const QString codigo = u"C9%1"_s.arg(++n, 2, 10, QChar(u'0'));
        cliente(codigo);
        Param.Utiliza_Dias_Atraso = c.modo;
        if (c.dias >= 0) {
            diasPermitidos(codigo, c.dias);
        } else {
            // With no FICHACLI row this warning comes before the list, and the case ends refused.
            esperaMensagem(s("Cliente sem número de dias para atraso informado na ficha financeira !"));
        }
        titulo(u"T"_s + codigo, codigo, c.vencimento, c.saldo);
        if (!c.aceito) {
            cancelaLista(u"Duplicatas com Dias Atraso:"_s);
        }
        EXPECT_EQ(checar(codigo), c.aceito);
        EXPECT_FALSE(m_script.hasSteps());
    }
}

TEST_P(ChecaClienteTest, ResumoDoAtrasoDoClienteDemoComLiberacaoNaCaixaDoSupervisor)
{
    Param.Utiliza_Dias_Atraso = u"P"_s;
    // In mode "P", demo client 0032 gets a summary box with a maximum of 5 days. Desbloquear opens
    // the user form, a supervisor login releases the client, and a final message asks to collect
    // the title.
    m_script.expect(u"Mensagens"_s, s("Máximo de Dias de Atraso..:        5")).press(u"Desbloquear"_s);
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    esperaMensagem(u"COBRAR DUPLICATA EM ATRASO"_s);
    EXPECT_TRUE(checar(u"0032"_s));
    EXPECT_EQ(cab("Codigo"), u"0032"_s);
    // The release is written to the access log under LibAtras, with the OF, the client and the
    // allowed days.
    EXPECT_TRUE(logAcesso().contains(u"LibAtras"_s));
    EXPECT_TRUE(logAcesso().contains(u"OF: 900001 Cliente 0032 ND=5"_s));
    // The summary adds the overdue 1.850,00 and the 0,00 not yet due into the total of 1.850,00.
    EXPECT_TRUE(mostradas().join(u'|').contains(
        s("Máximo de Dias de Atraso..:        5\nDuplicatas com Dias Atraso: 1.850,00\n"
          "Duplicatas a Receber......:     0,00\nTotal Duplicatas a Receber: 1.850,00")));
}

TEST_P(ChecaClienteTest, AtrasoRecusadoNaCaixaLevaALista)
{
    Param.Utiliza_Dias_Atraso = u"P"_s;
    const QStringList antes = estado();
    // Cancelar in the summary box does not refuse on its own; it leads to the options list, where
    // opcao2 refuses and nothing is copied.
    m_script.expect(u"Mensagens"_s, u"Duplicatas com Dias Atraso: 1.850,00"_s).press(u"&Cancelar"_s);
    cancelaLista(u"Total Duplicatas a Receber: 1.850,00"_s);
    EXPECT_FALSE(checar(u"0032"_s));
    EXPECT_EQ(estado(), antes);
}

TEST_P(ChecaClienteTest, TitulosDaPropriaNotaFicamFora)
{
    cliente(u"C901"_s);
    diasPermitidos(u"C901"_s, 5);
    // T1 is tied to note 000777 and the header names that same generated note, so T1's 300,00 is
    // left out and the client passes. T2, tied to no note, then makes the overdue total 200,00,
    // not 500,00, and the client is refused.
    titulo(u"T1"_s, u"C901"_s, QDate(2026, 1, 1), 300.0, u"000777"_s);
    m_dm->FaturaC->fieldByName(u"Numero Nota Gerada"_s).setAsString(u"000777"_s);
    EXPECT_TRUE(checar(u"C901"_s));
    titulo(u"T2"_s, u"C901"_s, QDate(2026, 1, 1), 200.0);
    cancelaLista(u"Duplicatas com Dias Atraso:   200,00"_s);
    EXPECT_FALSE(checar(u"C901"_s));
}

TEST_P(ChecaClienteTest, LiberacaoPeloSupervisorPulaAsVerificacoesEGravaOAcesso)
{
    const QStringList antes = estado();
    // Demo client 0031: the first dialog names the client and opcao0 asks for a supervisor.
    // Desbloquear opens the user form, and a message about returned cheques follows. lib ends as
    // tlSupervisor, the copy is made, and the access log gets a LibClien entry.
    m_script.expect(u"Mensagens"_s, u"GERSON MACEDO FILHO"_s).press(u"opcao0"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s).press(u"Desbloquear"_s);
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    esperaMensagem(u"CLIENTE COM CHEQUES DEVOLVIDOS"_s);
    TTipoLiberacao lib = TTipoLiberacao::tlNenhum;
    EXPECT_TRUE(checar(u"0031"_s, &lib));
    EXPECT_EQ(lib, TTipoLiberacao::tlSupervisor);
    EXPECT_EQ(cab("Codigo"), u"0031"_s);
    EXPECT_NE(estado(), antes);
    EXPECT_TRUE(logAcesso().contains(u"LibClien"_s));
    EXPECT_TRUE(logAcesso().contains(u"OF: 900001 Cliente 0031"_s));
}

TEST_P(ChecaClienteTest, LiberacaoAVistaPoeAPrimeiraCondicaoVist)
{
    // The header holds condition 03. The summary box is cancelled, and opcao1 in the list picks
    // payment in cash. Checar then puts condition 01 in the header and returns tlAVista. Param
    // changes after the script lines because those only queue answers, and all of them run inside
    // checar.
    m_dm->FaturaC->fieldByName(u"Condicao de Pagamento"_s).setAsString(u"03"_s);
    m_script.expect(u"Mensagens"_s, u"Duplicatas com Dias Atraso"_s).press(u"&Cancelar"_s);
    Param.Utiliza_Dias_Atraso = u"P"_s;
    m_script.expect(u"Mensagens"_s, u"Duplicatas com Dias Atraso"_s).press(u"opcao1"_s).press(u"&Ok"_s);
    esperaMensagem(u"COBRAR DUPLICATA"_s);
    TTipoLiberacao lib = TTipoLiberacao::tlNenhum;
    EXPECT_TRUE(checar(u"0032"_s, &lib));
    EXPECT_EQ(lib, TTipoLiberacao::tlAVista);
    EXPECT_EQ(cab("Condicao de Pagamento"), u"01"_s);
}

TEST_P(ChecaClienteTest, SemCondicaoAVistaRecusaAntesDeCopiar)
{
    // With every condition whose description holds VIST deleted, choosing cash ends in a message
    // and a refusal, and estado shows the client was never copied.
    executa(u"DELETE FROM N_VENDAS.CONDPGTO WHERE \"Descricao CondPagto\" LIKE '%VIST%'"_s);
    const QStringList antes = estado();
    m_script.expect(u"Mensagens"_s, u"GERSON"_s).press(u"opcao1"_s).press(u"&Ok"_s);
    esperaMensagem(s("Forma de pagamento \"A VISTA\" não encontrada"));
    EXPECT_FALSE(checar(u"0031"_s));
    EXPECT_EQ(estado(), antes);
}

TEST_P(ChecaClienteTest, VendaNovaSemDestinacaoUsaADoParametro)
{
    cliente(u"C901"_s);
    diasPermitidos(u"C901"_s, 5);
    titulo(u"T1"_s, u"C901"_s, QDate(2026, 1, 1), 300.0);
    // The header's destination is empty, so its kind comes from Param.Codigo_Destinacao. With 001
    // the overdue test runs and refuses over the 300,00 title; the same call with 003 passes.
    ASSERT_TRUE(cab("Codigo da Destinacao").isEmpty());
    cancelaLista(u"Duplicatas com Dias Atraso:   300,00"_s);
    EXPECT_FALSE(checar(u"C901"_s));
    Param.Codigo_Destinacao = u"003"_s;   // ORCAMENTO
    EXPECT_TRUE(checar(u"C901"_s));
}

TEST_P(ChecaClienteTest, CadastroDeCidadesCanceladoRecusaEDesfazACopia)
{
    cliente(u"C901"_s);
    diasPermitidos(u"C901"_s, 5);
    executa(u"INSERT INTO N_CADASTRO.END_COB (\"Codigo\", \"Endereco de Cobranca\", \"Cidade de Cobranca\", "
            u"\"UF de Cobranca\") VALUES ('C901', 'RUA C, 9', 'CIDADE INEXISTENTE', 'SP')"_s);
    const QStringList antes = estado();
    // Returning false from EscolheCidade plays a cancelled cities registry. The billing city is
    // not in CIDADES, so Checar refuses and undoes the copy already written to the header and the
    // address row. The hook is cleared here because this fixture's TearDown does not clear it.
    EscolheCidade = [](QString&, QString&) { return false; };
    esperaMensagem(u"Para o campo Cidade de Cobranca"_s);
    EXPECT_FALSE(checar(u"C901"_s));
    // The last message names the header city CAMPINAS, copied from the client, while the earlier
    // message named the billing city field.
    EXPECT_TRUE(mostradas().last().startsWith(u"A Cidade do cliente - CAMPINAS\n"_s));
    EscolheCidade = {};
    EXPECT_EQ(estado(), antes);
}

TEST_P(ChecaClienteTest, CidadeEscolhidaNaCopiaVaiParaOEndereco)
{
    cliente(u"C901"_s);
    diasPermitidos(u"C901"_s, 5);
    executa(u"INSERT INTO N_CADASTRO.END_COB (\"Codigo\", \"Endereco de Entrega\", \"Cidade de Entrega\", "
            u"\"UF de Entrega\") VALUES ('C901', 'RUA E, 5', 'VALINHO', 'SP')"_s);
    // The hook replaces the misspelled delivery city VALINHO with VALINHOS/SP. The chosen pair is
    // written to the address row, and the street stays as it was.
    EscolheCidade = [](QString& c, QString& u) {
        c = u"VALINHOS"_s;
        u = u"SP"_s;
        return true;
    };
    esperaMensagem(u"Para o campo Cidade de Entrega"_s);
    EXPECT_TRUE(checar(u"C901"_s));
    EscolheCidade = {};
    EXPECT_EQ(m_dm->FaturaCC->fieldByName(u"Cidade de Entrega"_s).asString(), u"VALINHOS"_s);
    EXPECT_EQ(m_dm->FaturaCC->fieldByName(u"Endereco de Entrega"_s).asString(), u"RUA E, 5"_s);
}

} // namespace

// Every test of the suite runs once for each engine listed by sarveltest::motores(), named by
// nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, ChecaClienteTest, sarveltest::motores(), sarveltest::nomeMotor);
