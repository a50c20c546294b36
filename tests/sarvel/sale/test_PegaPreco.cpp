/*
 * Tests PegaPreco, which prices a sale line from the header's price table, payment condition,
 * client and seller, and CodigoReferencia, which turns an item code into a reference code for the
 * installation. SetUp seeds price rows, discount rates and one header row "900001". cabecalho then
 * writes that header's columns with SQL. preco appends a line whose price fields hold sentinel
 * values, calls PegaPreco, reads four figures back and cancels the line. Param and Sys are globals
 * read by the code under test, so each test sets the flags it needs before pricing.
 */
#include "sarvel/sale/CodigoReferencia.h"
#include "sarvel/sale/PegaPreco.h"

#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/Table.h"
#include "platform/text/Currency.h"

using namespace Qt::StringLiterals;
using sarveltest::SarvelMotorTest;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Turns the char* fields of the case tables into QString for the Qt APIs.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

// The four figures read back from a priced line; tamanho shows whether PegaPreco rewrote the
// "Tamanho" column from preco's "X" (promotional rows give "S").
struct Precos
{
    double unitario;
    double tabela;
    double total;
    QString tamanho;
};

// Price table 90001 with an item priced in the general table, for seller R902 and for client
// C903 (promotional); condition 07 with a 3 % rate, 08 without a rate row; client C903 may get
// 10 % off, client C904 5 %.
class PegaPrecoTest : public SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        // A fresh parameter set, so flags left by an earlier test cannot change which price source
        // wins.
        Param = TParametrosBalcao();
        Param.Codigo_Empresa = u"0001"_s;
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '0000000123', 10.00, 'N')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRRIT VALUES ('90001', 'R902', '0000000123', 11.00, 'N')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRCIT VALUES ('90001', 'C903', '0000000123', 12.00, 'S')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '0000000130', 0.99, 'S')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRCPG VALUES ('90001', '07', 3.0)"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRCPG VALUES ('90002', '07', 1.5)"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90002', '0000000130', 0.99, 'N')"_s);
        executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Taxa_Desconto Permitido\") VALUES ('C903', 10)"_s);
        executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Taxa_Desconto Permitido\") VALUES ('C904', 5)"_s);
        executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Taxa_Desconto Permitido\") VALUES ('C905', 0)"_s);
        // The single header row that cabecalho's UPDATE targets; FaturaI is opened here so preco
        // can append lines to it.
        db::Table& c = *m_dm->FaturaC;
        c.open();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(u"900001"_s);
        c.post();
        m_dm->FaturaI->open();
    }

    void TearDown() override
    {
        // Cleared again so flags set inside a test do not reach the next one.
        Param = TParametrosBalcao();
        SarvelMotorTest::TearDown();
    }

    void executa(const QString& sql, const db::Params& parametros = {}) { m_dm->sessao().execute(sql, parametros); }

    // Header columns written straight into the row (their handlers are the data module's).
    void cabecalho(const QString& tabela, const QString& condicao, const QString& cliente, const QString& vendedor)
    {
        // Codes are passed as bound parameters, so the apostrophes in CodigosComApostrofo reach
        // the database unescaped.
        executa(u"UPDATE N_VENDAS.FATURAC SET \"Codigo da Tabela\" = :t, \"Condicao de Pagamento\" = :c, "
                u"\"Codigo\" = :cli, \"Codigo do Representante\" = :r WHERE \"Numero da OF\" = '900001'"_s,
                {{u"t"_s, tabela}, {u"c"_s, condicao}, {u"cli"_s, cliente}, {u"r"_s, vendedor}});
        // Without the refresh, FaturaC would keep its cached values and PegaPreco would not see
        // the columns just written by SQL.
        m_dm->FaturaC->refresh();
    }

    // Prices a new line of the item and quantity; the line is dropped afterwards.
    Precos preco(const QString& item, double quantidade, const QString& modo = u"Novo"_s)
    {
        db::Table& i = *m_dm->FaturaI;
        i.append();
        i.fieldByName(u"Item da OF"_s).setAsInteger(1);
        i.fieldByName(u"Codigo do Item"_s).setAsString(item);
        i.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
        i.fieldByName(u"Tamanho"_s).setAsString(u"X"_s);
        // Sentinel 99 in all three price fields makes any field PegaPreco leaves untouched show
        // up; SemPrecoZeraALinha expects each of them to be 0.
        i.fieldByName(u"Preco Unitario"_s).setAsFloat(99);
        i.fieldByName(u"Preco Unitario Tabela"_s).setAsFloat(99);
        i.fieldByName(u"Preco Total"_s).setAsFloat(99);
        // modo defaults to "Novo"; TaxaFinanceiraEDescontoDoCliente prices with "Altera".
        PegaPreco(modo, i);
        const Precos p{i.fieldByName(u"Preco Unitario"_s).asFloat(), i.fieldByName(u"Preco Unitario Tabela"_s).asFloat(),
                       i.fieldByName(u"Preco Total"_s).asFloat(), i.fieldByName(u"Tamanho"_s).asString()};
        // Cancelling drops the line, so every call starts from an empty detail and can reuse "Item
        // da OF" 1.
        i.cancel();
        return p;
    }
};

} // namespace

TEST_P(PegaPrecoTest, FontesEmOrdem)
{
    struct Caso
    {
        const char* nome;
        const char* cliente;
        const char* usaCliente;
        const char* usaVendedor;
        double esperado;
        const char* tamanho;
    };
    // Precedence is client row, then seller row, then the general table, each gated by its Utiliza
    // flag. For example, C903 with the client table off and the seller table on falls to R902's
    // 11.00.
    const Caso casos[] = {
        {"linha do cliente vence com a do vendedor ligada", "C903", "S", "S", 12.00, "S"},
        {"cliente sem linha: a do vendedor", "C904", "S", "S", 11.00, "X"},
        {"tabela do cliente desligada", "C903", "N", "S", 11.00, "X"},
        {"tabela geral", "C903", "N", "N", 10.00, "X"},
        {"tabela geral quando o cliente nao tem linha", "C904", "S", "N", 10.00, "X"},
    };
    for (const Caso& caso : casos) {
        Param.Utiliza_TabPreco_Cliente = s(caso.usaCliente);
        Param.Utiliza_TabPreco_Repres = s(caso.usaVendedor);
        cabecalho(u"90001"_s, u"07"_s, s(caso.cliente), u"R902"_s);
        const Precos p = preco(u"0000000123"_s, 2);
        EXPECT_DOUBLE_EQ(p.unitario, caso.esperado) << caso.nome;
        EXPECT_DOUBLE_EQ(p.tabela, caso.esperado) << caso.nome;
        // Quantity is 2, so the total is twice the unit price.
        EXPECT_DOUBLE_EQ(p.total, 2 * caso.esperado) << caso.nome;
        EXPECT_EQ(p.tamanho, s(caso.tamanho)) << caso.nome;
    }
    // A promotional price of the general table marks the line too.
    cabecalho(u"90001"_s, u"07"_s, u"C903"_s, u"R902"_s);
    // Item 0000000130 has only a general-table row flagged 'S', which still sets Tamanho to "S".
    EXPECT_EQ(preco(u"0000000130"_s, 1).tamanho, u"S"_s);
}

TEST_P(PegaPrecoTest, TaxaFinanceiraEDescontoDoCliente)
{
    // Turns on the condition's rate row from TBPRCPG.
    Param.Pega_Preco_Tabela_Cpagto = u"S"_s;
    struct Caso
    {
        const char* nome;
        const char* tabela;
        const char* condicao;
        const char* cliente;
        const char* item;
        double quantidade;
        Precos esperado;
    };
    // Worked cases: 10.00 + 3 % = 10.30 as the table price, and C903's 10 % gives 9.27, so 3 ×
    // 9.27 = 27.81. C904's 5 % gives 9.785, which becomes 9.78. Table 90002's 1.5 % on 0.99 gives
    // 1.00485, which becomes 1.00. The fractional case keeps 13.905 unrounded.
    const Caso casos[] = {
        {"3 % sobre 10,00 com 10 % de desconto", "90001", "07", "C903", "0000000123", 3, {9.27, 10.30, 27.81, {}}},
        {"3 % sobre 10,00 sem desconto: total pelo preco com a taxa", "90001", "07", "C905", "0000000123", 3,
         {10.30, 10.30, 30.90, {}}},
        {"cliente fora do cadastro", "90001", "07", "C909", "0000000123", 2, {10.30, 10.30, 20.60, {}}},
        {"desconto de 5 % arredonda a meio centavo para o par", "90001", "07", "C904", "0000000123", 1,
         {9.78, 10.30, 9.78, {}}},
        {"1,5 % sobre 0,99 acrescenta 0,01", "90002", "07", "C905", "0000000130", 1, {1.00, 1.00, 1.00, {}}},
        {"sem linha da condicao: nem taxa nem desconto", "90001", "08", "C903", "0000000123", 3,
         {10.00, 10.00, 30.00, {}}},
        {"quantidade fracionada", "90001", "07", "C903", "0000000123", 1.5, {9.27, 10.30, 13.905, {}}},
    };
    for (const Caso& caso : casos) {
        cabecalho(s(caso.tabela), s(caso.condicao), s(caso.cliente), u"R902"_s);
        const Precos p = preco(s(caso.item), caso.quantidade, u"Altera"_s);
        EXPECT_DOUBLE_EQ(p.unitario, caso.esperado.unitario) << caso.nome;
        EXPECT_DOUBLE_EQ(p.tabela, caso.esperado.tabela) << caso.nome;
        EXPECT_DOUBLE_EQ(p.total, caso.esperado.total) << caso.nome;
    }
}

TEST_P(PegaPrecoTest, SemPrecoZeraALinha)
{
    Param.Utiliza_TabPreco_Cliente = u"S"_s;
    Param.Utiliza_TabPreco_Repres = u"S"_s;
    Param.Pega_Preco_Tabela_Cpagto = u"S"_s;
    cabecalho(u"90001"_s, u"07"_s, u"C903"_s, u"R902"_s);
    // No price row exists for 0000000999: all three figures become 0 and Tamanho stays "X".
    const Precos p = preco(u"0000000999"_s, 2);
    EXPECT_DOUBLE_EQ(p.unitario, 0);
    EXPECT_DOUBLE_EQ(p.tabela, 0);
    EXPECT_DOUBLE_EQ(p.total, 0);
    EXPECT_EQ(p.tamanho, u"X"_s);
}

TEST_P(PegaPrecoTest, CodigosComApostrofo)
{
    // The doubled apostrophe stores codes that contain a quote. The client row prices 00000'123 at
    // 20.00 and the seller row prices 00000'124 at 21.00.
    executa(u"INSERT INTO N_VENDAS.TBPRCIT VALUES ('9''001', '0''03', '00000''123', 20.00, 'N')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRRIT VALUES ('9''001', '0''02', '00000''124', 21.00, 'N')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRCPG VALUES ('9''001', '0''', 10.0)"_s);
    executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Taxa_Desconto Permitido\") VALUES ('0''03', 50)"_s);
    Param.Utiliza_TabPreco_Cliente = u"S"_s;
    Param.Utiliza_TabPreco_Repres = u"S"_s;
    cabecalho(u"9'001"_s, u"0'"_s, u"0'03"_s, u"0'02"_s);
    EXPECT_DOUBLE_EQ(preco(u"00000'123"_s, 1).unitario, 20.00);
    EXPECT_DOUBLE_EQ(preco(u"00000'124"_s, 1).unitario, 21.00);
    Param.Pega_Preco_Tabela_Cpagto = u"S"_s;
    const Precos p = preco(u"00000'123"_s, 1);
    // Condition "0'" adds 10 %: 20.00 becomes 22.00 as the table price, and client 0'03's 50 %
    // gives 11.00.
    EXPECT_DOUBLE_EQ(p.tabela, 22.00);
    EXPECT_DOUBLE_EQ(p.unitario, 11.00);
}

TEST_P(PegaPrecoTest, ItemComGradePrecoPelaReferencia)
{
    // 1234567890 has grade '1', 1234567891 has an empty grade, and 1234567892 is not in ITENS.
    executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo da Grade\", \"Inativo\") "
            u"VALUES ('1234567890', '1', 'N')"_s);
    executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo da Grade\", \"Inativo\") "
            u"VALUES ('1234567891', '', 'N')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '1234560000', 7.00, 'N')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '1234567890', 8.00, 'N')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '1234567891', 9.00, 'N')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '1234567892', 6.00, 'N')"_s);
    cabecalho(u"90001"_s, u"07"_s, u"C903"_s, u"R902"_s);
    struct Caso
    {
        const char* instalacao;
        const char* item;
        double esperado;
    };
    // Under 7302 the graded item is priced by its reference 1234560000 (7.00) rather than its own
    // 8.00. Under 7325 even the ungraded item takes the reference price.
    const Caso casos[] = {
        {"", "1234567890", 8.00},       // a grade, but no reference rule here
        {"7302", "1234567890", 7.00},   // a grade: the reference's price
        {"7302", "1234567891", 9.00},   // no grade
        {"7325", "1234567891", 7.00},   // installation 7325: always the reference
        {"7325", "1234567892", 6.00},   // not in the register: the code as typed
    };
    for (const Caso& caso : casos) {
        // Sys.Codigo_Cliente is the installation code that CodigoReferencia reads.
        Sys.Codigo_Cliente = s(caso.instalacao);
        EXPECT_DOUBLE_EQ(preco(s(caso.item), 1).unitario, caso.esperado) << caso.instalacao << " " << caso.item;
    }
}

TEST(CodigoReferencia, RegrasDasInstalacoes)
{
    struct Caso
    {
        const char* cliente;
        const char* confec;
        const char* codigo;
        const char* esperado;
    };
    // The cases show the code's first 6, 7 or 8 characters kept and 4, 3 or 2 zeros appended.
    // 7325, 7302, 7312, 7322 and 7307 give four zeros; 7314, 7316 and 7317 give three; 7318, 7319
    // and client 7335 give two. When both are set, the confec code decides. A shorter code keeps
    // all its characters, so 12345 becomes 123450000.
    const Caso casos[] = {
        {"", "", "1234567890", "1234567890"},
        {"7320", "7300", "1234567890", "1234567890"},
        {"7325", "", "1234567890", "1234560000"},
        {"7302", "", "1234567890", "1234560000"},
        {"", "7312", "1234567890", "1234560000"},
        {"", "7322", "1234567890", "1234560000"},
        {"", "7307", "1234567890", "1234560000"},
        {"", "7314", "1234567890", "1234567000"},
        {"", "7316", "1234567890", "1234567000"},
        {"", "7317", "1234567890", "1234567000"},
        {"", "7318", "1234567890", "1234567800"},
        {"", "7319", "1234567890", "1234567800"},
        {"7335", "", "1234567890", "1234567800"},
        {"7325", "7314", "1234567890", "1234567000"},
        {"7302", "7319", "1234567890", "1234567800"},
        {"7325", "", "12345", "123450000"},
        {"", "7318", "1234567", "123456700"},
    };
    for (const Caso& caso : casos) {
        Sys.Codigo_Cliente = s(caso.cliente);
        Sys.Cliente_confec = s(caso.confec);
        EXPECT_EQ(CodigoReferencia(s(caso.codigo)), s(caso.esperado)) << caso.cliente << "/" << caso.confec;
    }
    // Restores the globals so the installation codes set here do not leak into other tests.
    Sys = TSys();
}

// Runs every PegaPrecoTest case once for each engine returned by sarveltest::motores, naming each
// run with nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, PegaPrecoTest, sarveltest::motores(), sarveltest::nomeMotor);
