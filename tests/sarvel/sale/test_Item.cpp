/*
 * Tests the item-line rules of a sale (pure arithmetic, TRegrasItem and the TFItem dialog) against
 * items 123 to 128 seeded on price table 90001 and sale header 900001. ItemTest appends a line to
 * FaturaI and builds a TRegrasItem on it, and the rules read and write that line's fields. A line
 * is usually built as linha does it: LocalizaItem, set the quantity, Inicia, then SaidaCampo for
 * the field being left. SaidaCampo, Aceita and ChecaAntesDeAceitar return the field that must take
 * focus again, or TCampoItem::Nenhum when the line passes. Messages and supervisor boxes are
 * queued on m_script before the call that raises them, and dialog tests type keys into a shown
 * TFItem.
 */
#include "sarvel/sale/U_CPP005_Regras.h"
#include "sarvel/sale/U_CPP005.h"

#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/Field.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBTextEdit.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <iostream>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Turns the UTF-8 C strings of the case tables into QString, including accented messages.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

// DescontoUnitarioLinha and TotalLinha take a calculation form ("N" or "A"), the price, a rate and
// a value. The form decides how a rate's discount is cut to cents.
TEST(ItemAritmetica, DescontoETotal)
{
    struct Caso
    {
        const char* nome;
        const char* forma;
        double preco, taxa, valor, quantidade;
        double desconto, total;
    };
    // Traces: 10,00 × 12,5 % = 1,25, so (10 − 1,25) × 3 = 26,25. 9,99 × 3 % = 0,2997: form "N"
    // cuts it to 0,29 (total 9,70), form "A" rounds it to 0,30 (total 9,69). A value of 1,00 with
    // no rate gives (10 − 1) × 2 = 18,00. 32,03 × 8 % = 2,5624 → 2,56, so 2 × 29,47 = 58,94.
    const Caso casos[] = {
        {"10,00 a 12,5 %, quantidade 3", "N", 10.00, 12.5, 0, 3, 1.25, 26.25},
        {"9,99 a 3 % sem A corta o desconto", "N", 9.99, 3, 0, 1, 0.29, 9.70},
        {"9,99 a 3 % com A arredonda o desconto", "A", 9.99, 3, 0, 1, 0.30, 9.69},
        {"valor sem taxa", "N", 10.00, 0, 1.00, 2, 1.00, 18.00},
        {"32,03 a 8 %, quantidade 2", "N", 32.03, 8, 0, 2, 2.56, 58.94},
        {"sem desconto", "A", 32.03, 0, 0, 2, 0, 64.06},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(DescontoUnitarioLinha(s(c.forma), c.preco, c.taxa, c.valor), c.desconto) << c.nome;
        EXPECT_DOUBLE_EQ(TotalLinha(s(c.forma), c.preco, c.taxa, c.valor, c.quantidade), c.total) << c.nome;
    }
}

TEST(ItemAritmetica, DuasRegrasDeArredondamento)
{
    // ArredondaPar gives 0,12 for 0,125 where FormataDuasCasas gives 0,13, so the two must not be
    // swapped where cents matter.
    EXPECT_DOUBLE_EQ(ArredondaPar(0.125), 0.12);
    EXPECT_DOUBLE_EQ(ArredondaPar(0.135), 0.14);
    EXPECT_DOUBLE_EQ(FormataDuasCasas(0.125), 0.13);
    // PrecoBruto is quantity × price: 2 × 32,03 = 64,06. With quantity 0 the result is the price
    // at two places, 32,04.
    EXPECT_DOUBLE_EQ(PrecoBruto(2, 32.03), 64.06);
    EXPECT_DOUBLE_EQ(PrecoBruto(0, 32.035), 32.04);
    // A value of 1,01 on 10 gives a rate of 10,1 %. A first argument of 0 returns 0.
    EXPECT_DOUBLE_EQ(TaxaDoValor(2, 10, 1.01), 10.1);
    EXPECT_DOUBLE_EQ(TaxaDoValor(0, 10, 1), 0);
}

// A sale header 900001 on table 90001 (destination VENDA) and items of our own:
// 0000000123 (UN, price 10,00), 0000000124 inactive, 0000000125 blank "Inativo", 0000000126
// (CX, packaging factor 12, no ITEN_COM row), 0000000127 type D with an editable description.
class ItemTest : public SarvelTest
{
protected:
    // Param is rebuilt, then the company, "N" calculation form and only the parameters a test
    // needs are set.
    void SetUp() override
    {
        SarvelTest::SetUp();
        Param = TParametrosBalcao();
        Param.Codigo_Empresa = u"0001"_s;
        Param.Forma_Calcular = u"N"_s;
        // The inserts below use fixed item codes, so any rows already holding those codes are
        // removed first from each table keyed on the item code.
        for (const char* tabela : {"N_ESTOQUE.ITENS", "N_ESTOQUE.ITEN_COM", "N_VENDAS.TBPRITE", "N_ESTOQUE.SDESTQ"}) {
            executa(u"DELETE FROM "_s + s(tabela)
                    + u" WHERE \"Codigo do Item\" IN ('0000000123', '0000000124', '0000000125', '0000000126', '0000000127', "
                      u"'0000000128')"_s);
        }
        item(u"0000000123"_s, u"78900000001234"_s, u"REF-123"_s, u"N"_s, u"P"_s, u"PARAFUSO TESTE"_s, u"UN"_s, 1);
        item(u"0000000124"_s, u"78900000001241"_s, u"REF-124"_s, u"S"_s, u"P"_s, u"INATIVO TESTE"_s, u"UN"_s, 1);
        item(u"0000000125"_s, u"78900000001258"_s, u"REF-125"_s, u""_s, u"P"_s, u"BRANCO TESTE"_s, u"KG"_s, 1);
        item(u"0000000126"_s, u"78900000001265"_s, u"REF-126"_s, u"N"_s, u"P"_s, u"CAIXA TESTE"_s, u"CX"_s, 12);
        item(u"0000000127"_s, u"78900000001272"_s, u"REF-127"_s, u"N"_s, u"D"_s, u"SERVICO TESTE"_s, u"SV"_s, 1);
        item(u"0000000128"_s, u"78900000001289"_s, u"REF-128"_s, u"N"_s, u"P"_s, u"MOTOR TESTE"_s, u"UN"_s, 1);
        // 128 is priced at 500,00 and 123, 125, 126 and 127 at 10,00. 124 gets no price because
        // the lookup must refuse it anyway.
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '0000000128', 500.00, 'N')"_s);
        // ITEN_COM gives 123 a maximum discount of 7,5 and marks 127's description as editable.
        // 126 gets no row, so its item limit is 0.
        executa(u"INSERT INTO N_ESTOQUE.ITEN_COM (\"Codigo do Item\", \"Edita Descricao do Item\", \"Desconto Maximo\") "
                u"VALUES ('0000000123', 'N', 7.5)"_s);
        executa(u"INSERT INTO N_ESTOQUE.ITEN_COM (\"Codigo do Item\", \"Edita Descricao do Item\", \"Desconto Maximo\") "
                u"VALUES ('0000000127', 'S', 0)"_s);
        for (const char* codigo : {"0000000123", "0000000125", "0000000126", "0000000127"}) {
            executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', :i, 10.00, 'N')"_s, {{u"i"_s, s(codigo)}});
        }
        // The header is appended with only its number. The other columns are set by SQL, and
        // refresh reloads them into the table the rules read.
        db::Table& c = *m_dm->FaturaC;
        c.open();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(u"900001"_s);
        c.post();
        executa(u"UPDATE N_VENDAS.FATURAC SET \"Codigo da Tabela\" = '90001', \"Codigo da Empresa\" = '0001', "
                u"\"Descricao da Destinacao\" = 'VENDA', \"Tipo de Pagamento\" = 'V', \"CFO\" = '5102', "
                u"\"Atualiza Estoque\" = 'N', \"Tipo Movimento Estoque\" = 'S' WHERE \"Numero da OF\" = '900001'"_s);
        c.refresh();
        // A new line with "Item da OF" 1 is left in insert mode on FaturaI, and the rules are
        // built on that table. Tests change the line's fields directly.
        m_dm->FaturaI->open();
        m_dm->FaturaI->append();
        m_dm->FaturaI->fieldByName(u"Item da OF"_s).setAsInteger(1);
        m_regras = std::make_unique<TRegrasItem>(*m_dm->FaturaI);
    }

    // The rules go first, then a line still being edited is cancelled, so no unposted line
    // outlives the test.
    void TearDown() override
    {
        m_regras.reset();
        if (m_dm->FaturaI->isEditing()) {
            m_dm->FaturaI->cancel();
        }
        Param = TParametrosBalcao();
        SarvelTest::TearDown();
    }

    void executa(const QString& sql, const db::Params& parametros = {}) { m_dm->sessao().execute(sql, parametros); }

    void item(const QString& codigo, const QString& barras, const QString& ref, const QString& inativo,
              const QString& tipo, const QString& descricao, const QString& unidade, double fator)
    {
        executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo de Barras\", \"Referencia\", \"Inativo\", "
                u"\"Tipo do Item\", \"Descricao do Item\", \"Descricao Complementar\", \"Unidade Fiscal\", "
                u"\"Fator Conversao Embalagem\") VALUES (:c, :b, :r, :i, :t, :d, :dc, :u, :f)"_s,
                {{u"c"_s, codigo}, {u"b"_s, barras}, {u"r"_s, ref}, {u"i"_s, inativo}, {u"t"_s, tipo},
                 {u"d"_s, descricao}, {u"dc"_s, descricao + u" COMPLETA"_s}, {u"u"_s, unidade}, {u"f"_s, fator}});
    }

    db::Field& campo(const char* nome) const { return m_dm->FaturaI->fieldByName(s(nome)); }
    double valor(const char* nome) const { return campo(nome).asFloat(); }

    // The line after a lookup of the item: price 10,00, quantity q.
    void linha(const QString& codigo, double quantidade)
    {
        ASSERT_NE(m_regras->LocalizaItem(codigo, false), TCampoItem::Codigo);
        campo("Quantidade").setAsFloat(quantidade);
        m_regras->Inicia();
        m_regras->SaidaCampo(TCampoItem::Quantidade);
    }

    std::unique_ptr<TRegrasItem> m_regras;
};

TEST_F(ItemTest, LocalizaItem)
{
    struct Caso
    {
        const char* nome;
        const char* digitado;
        bool referencia;
        const char* codigo;  // empty: refused
    };
    // A code typed shorter than ten digits is padded with zeros ("123" → "0000000123"). The
    // 14-digit value is read as a barcode. A reference is found only in reference mode. Inactive
    // "S", unknown and empty codes are refused.
    const Caso casos[] = {
        {"123 completa com zeros", "123", false, "0000000123"},
        {"11 ou mais caracteres: codigo de barras", "78900000001258", false, "0000000125"},
        {"modo referencia", "REF-126", true, "0000000126"},
        {"referencia no modo codigo nao acha", "REF-126", false, ""},
        {"inativo", "124", false, ""},
        {"inativo em branco conta como ativo", "125", false, "0000000125"},
        {"desconhecido", "999", false, ""},
        {"vazio", "", false, ""},
    };
    for (const Caso& c : casos) {
        // An empty expected code marks a refusal. Its message is queued before the lookup raises
        // it.
        const bool recusa = QString::fromUtf8(c.codigo).isEmpty();
        if (recusa) {
            esperaMensagem(u"Item não Encontrado ou Inativo!"_s);
        }
        const TCampoItem foco = m_regras->LocalizaItem(s(c.digitado), c.referencia);
        if (recusa) {
            EXPECT_EQ(foco, TCampoItem::Codigo) << c.nome;
        } else {
            // A lookup that succeeds moves focus to the quantity, sets the price from table 90001
            // and writes "O" as the IPI taxation.
            EXPECT_EQ(foco, TCampoItem::Quantidade) << c.nome;
            EXPECT_EQ(campo("Codigo do Item").asString(), s(c.codigo)) << c.nome;
            EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00) << c.nome;
            EXPECT_EQ(campo("Tributacao de IPI").asString(), u"O"_s) << c.nome;
        }
    }
}

TEST_F(ItemTest, DescricaoComplementarEDescricaoEditavel)
{
    // With Exibe_Desc_Complete "S", the line takes "Descricao Complementar", seeded as the
    // description plus " COMPLETA".
    Param.Exibe_Desc_Complete = u"S"_s;
    EXPECT_EQ(m_regras->LocalizaItem(u"123"_s, false), TCampoItem::Quantidade);
    EXPECT_EQ(campo("Descricao do Item").asString(), u"PARAFUSO TESTE COMPLETA"_s);
    EXPECT_FALSE(m_regras->DescricaoEditavel);
    // 127's ITEN_COM row allows editing, so the lookup sends focus to the description and sets
    // DescricaoEditavel. 123's row does not.
    EXPECT_EQ(m_regras->LocalizaItem(u"127"_s, false), TCampoItem::Descricao);
    EXPECT_TRUE(m_regras->DescricaoEditavel);
}

TEST_F(ItemTest, Instalacao7320PegaOPrecoDaTabelaDireto)
{
    Sys.Codigo_Cliente = u"7320"_s;
    // The quantity is set before the lookup, so the lookup itself computes the total. Under
    // "7320", the price 3,333 is taken with all its places, not cut to cents, giving 3 × 3,333 =
    // 9,999.
    campo("Quantidade").setAsFloat(3);
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 3.333 WHERE \"Codigo do Item\" = '0000000123'"_s);
    m_regras->LocalizaItem(u"123"_s, false);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 3.333);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario Tabela"), 3.333);
    // EXPECT_NEAR is used because 3 × 3,333 is not exact in binary floating point.
    EXPECT_NEAR(valor("Preco Total"), 9.999, 1e-9);
}

TEST_F(ItemTest, TaxaDeDescontoCalculaValorETotal)
{
    linha(u"123"_s, 3);
    campo("Tipo Desconto Item").setAsString(u"U"_s);
    campo("Taxa Desconto Unitario").setAsFloat(12.5);
    // Type "U" at 12,5 % on 10,00 gives a value of 1,25 and (10 − 1,25) × 3 = 26,25. Once a rate
    // sets the value, the value field becomes read-only.
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Valor Desconto Unitario"), 1.25);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 26.25);
    EXPECT_TRUE(m_regras->ValorDescontoSomenteLeitura);
}

TEST_F(ItemTest, TaxaSemTipoDeDescontoPedeOTipo)
{
    linha(u"123"_s, 1);
    campo("Taxa Desconto Unitario").setAsFloat(5);
    esperaMensagem(u"Informe o Tipo de Desconto!"_s);
    // A rate without a discount type is refused, and focus goes to the type field, not back to the
    // rate.
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::TpDescto);
}

TEST_F(ItemTest, LimiteDoDescontoPorParametro)
{
    // Limit "I" takes its rate from Taxa_Bloqueio_DesctoUn: 10 % of 10,00 is 1,00. 1,00 passes and
    // leaves 9,00, while 1,01 is refused.
    Param.Utiliza_Bloqueio_DesctoUn = u"S"_s;
    Param.Tipo_Bloqueio_DesctoUn = u"I"_s;
    Param.Taxa_Bloqueio_DesctoUn = 10;
    linha(u"123"_s, 1);
    campo("Tipo Desconto Item").setAsString(u"U"_s);
    campo("Valor Desconto Unitario").setAsFloat(1.00);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrDescto), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 9.00);

    campo("Valor Desconto Unitario").setAsFloat(1.01);
    // The message shows the limit with two places and a comma, "10,00%".
    esperaMensagem(u"Desconto máximo = 10,00%.  Conforme Parâmetro "_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrDescto), TCampoItem::VrDescto);
    // A refused value is never taken as accepted: leaving again, and OK, refuse it again.
    esperaMensagem(u"Desconto máximo = 10,00%.  Conforme Parâmetro "_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrDescto), TCampoItem::VrDescto);
    esperaMensagem(u"Desconto máximo = 10,00%.  Conforme Parâmetro "_s);
    // ChecaAntesDeAceitar finds the refused value still there and sends focus to the rate field.
    EXPECT_EQ(m_regras->ChecaAntesDeAceitar(), TCampoItem::TxDescto);
}

TEST_F(ItemTest, LimiteDoItemEItemSemComplemento)
{
    // LimiteDesconto under "P" is the item's ITEN_COM maximum: 7,5 for 123, and 0 for 126, which
    // has no row. Under "C" it is Taxa_Bloqueio_Descto (3), whatever the item.
    Param.Tipo_Bloqueio_DesctoUn = u"P"_s;
    Param.Taxa_Bloqueio_Descto = 3;
    m_regras->LocalizaItem(u"123"_s, false);
    EXPECT_DOUBLE_EQ(m_regras->LimiteDesconto(), 7.5);
    m_regras->LocalizaItem(u"126"_s, false);
    EXPECT_DOUBLE_EQ(m_regras->LimiteDesconto(), 0);
    Param.Tipo_Bloqueio_DesctoUn = u"C"_s;
    EXPECT_DOUBLE_EQ(m_regras->LimiteDesconto(), 3);
}

TEST_F(ItemTest, SupervisorLiberaOLimiteEGravaOAcesso)
{
    // A supervisor user gets the limit message and then a note, but no FUsuarios box. The rate of
    // 8 on 32,03 is kept: 2,56 off each unit, 58,94 in total.
    Sys.Nivel_Usuario = u"S"_s;
    Param.Utiliza_Bloqueio_DesctoUn = u"P"_s;
    Param.Tipo_Bloqueio_DesctoUn = u"I"_s;
    Param.Taxa_Bloqueio_DesctoUn = 5;
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 32.03 WHERE \"Codigo do Item\" = '0000000123'"_s);
    linha(u"123"_s, 2);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 64.06);
    campo("Tipo Desconto Item").setAsString(u"U"_s);
    campo("Taxa Desconto Unitario").setAsFloat(8);
    esperaMensagem(u"Desconto máximo = 5,00%.  Conforme Parâmetro "_s);
    esperaMensagem(u"Como você ja é um supervisor"_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Valor Desconto Unitario"), 2.56);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 58.94);
    // The access log records the release. The rate it writes, 7,99 %, is the cent value 2,56
    // divided by 32,03, not the typed 8.
    QFile log(ArquivoAcesso());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(texto.contains(u"DesctUnt"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Fatura: 900001, Descto > 7,99% Item: 0000000123"_s)) << texto.toStdString();
    // Leaving the rate again without a change asks nothing.
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
}

TEST_F(ItemTest, OkNaoGravaDescontoRecusado)
{
    Param.Utiliza_Bloqueio_DesctoUn = u"S"_s;
    Param.Tipo_Bloqueio_DesctoUn = u"I"_s;
    Param.Taxa_Bloqueio_DesctoUn = 5;
    // Limit "I" at 5 % on 10,00 allows 0,50. The typed rate of 8 gives 0,80, so the exit is
    // refused.
    linha(u"123"_s, 1);
    campo("Tipo Desconto Item").setAsString(u"U"_s);
    campo("Taxa Desconto Unitario").setAsFloat(8);
    esperaMensagem(u"Desconto máximo = 5,00%"_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::TxDescto);
    // The refused rate keeps its computed value; OK must not take it.
    EXPECT_DOUBLE_EQ(valor("Valor Desconto Unitario"), 0.80);
    esperaMensagem(u"Desconto máximo = 5,00%"_s);
    EXPECT_EQ(m_regras->ChecaAntesDeAceitar(), TCampoItem::TxDescto);
}

TEST_F(ItemTest, OkNaoGravaPrecoRecusado)
{
    Sys.Nivel_Usuario = u"U"_s;
    // Under "P", a user-level price change needs a supervisor. Escaping FUsuarios refuses it and
    // puts back the price from before the typing, 10,00.
    Param.UTiliza_Alteracao_Preco = u"P"_s;
    linha(u"123"_s, 1);
    campo("Preco Unitario").setAsFloat(12.00);
    esperaMensagem(u"Para alterar o preço é preciso autorização do supervisor!"_s);
    m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
    esperaMensagem(u"Alteração de preço unitário não autorizada!"_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::VrUnit);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00) << "the refused price goes back to the one before the typing";
    // A refused price left in the line by other means (focus moved without the exit) is asked at OK.
    campo("Preco Unitario").setAsFloat(12.00);
    esperaMensagem(u"Para alterar o preço é preciso autorização do supervisor!"_s);
    m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
    esperaMensagem(u"Alteração de preço unitário não autorizada!"_s);
    EXPECT_EQ(m_regras->ChecaAntesDeAceitar(), TCampoItem::VrUnit);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00);
}

TEST_F(ItemTest, ModoMSobeSemPerguntaEDesceComSupervisor)
{
    Sys.Nivel_Usuario = u"U"_s;
    // Under "M", raising the price passes without a question (total 11,00). Lowering it needs a
    // supervisor, and a refusal brings back the table price 10,00, not the 11,00 accepted just
    // before.
    Param.UTiliza_Alteracao_Preco = u"M"_s;
    linha(u"123"_s, 1);
    campo("Preco Unitario").setAsFloat(11.00);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 11.00);
    campo("Preco Unitario").setAsFloat(9.00);
    esperaMensagem(u"Para alterar o preço para menos, é preciso autorização do supervisor!"_s);
    m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
    esperaMensagem(u"Alteração de preço unitário não autorizada!"_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::VrUnit);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00) << "the table price comes back";
}

TEST_F(ItemTest, AbaixoDaTabelaE7333)
{
    // With Utiliza_Bloqueio_DesctoUn "S", a price below the table is refused outright, with no
    // supervisor box, and the table price returns.
    Param.Utiliza_Bloqueio_DesctoUn = u"S"_s;
    linha(u"123"_s, 1);
    campo("Preco Unitario").setAsFloat(9.50);
    esperaMensagem(u"Preço Unitário não permitido, menor que preço da Tabela !"_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::VrUnit);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00);
    // Under "7333", the same 9,50 passes and the total is 9,50.
    Sys.Codigo_Cliente = u"7333"_s;
    campo("Preco Unitario").setAsFloat(9.50);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 9.50);
}

TEST_F(ItemTest, AceitacaoEmOrdem)
{
    struct Caso
    {
        const char* nome;
        const char* item;
        double quantidade;
        const char* instalacao;
        const char* mensagem;  // empty: accepted
        TCampoItem foco;
    };
    // UN is a whole unit, so 1,5 is refused, while KG takes fractions. Under "7330", 30 boxes of a
    // packaging factor of 12 are refused with the next multiple, 36, suggested. 24 passes under
    // "7334", and without either installation 30 passes.
    const Caso casos[] = {
        {"UN fracionada", "123", 1.5, "", "Quantidade está fracionada e a unidade do produto é inteira !",
         TCampoItem::Quantidade},
        {"KG fracionada passa", "125", 1.5, "", "", TCampoItem::Nenhum},
        {"embalagem 30 sobre fator 12", "126", 30, "7330", "Quantidade sugerida 36,00", TCampoItem::Quantidade},
        {"embalagem 24 passa", "126", 24, "7334", "", TCampoItem::Nenhum},
        {"embalagem fora de 7330/7334", "126", 30, "", "", TCampoItem::Nenhum},
    };
    for (const Caso& c : casos) {
        Sys.Codigo_Cliente = s(c.instalacao);
        linha(s(c.item), c.quantidade);
        // An empty message marks a case that passes. Only non-empty messages are queued.
        if (*c.mensagem) {
            esperaMensagem(s(c.mensagem));
        }
        EXPECT_EQ(m_regras->Aceita(), c.foco) << c.nome;
    }
}

TEST_F(ItemTest, QuantidadeZeroEDescricaoVazia)
{
    // A quantity of 0 is refused at acceptance with focus on the quantity. An empty description is
    // refused afterwards with focus sent back to the code.
    linha(u"123"_s, 0);
    esperaMensagem(u"Quantidade ou Preço c/ valor inválido!"_s);
    EXPECT_EQ(m_regras->Aceita(), TCampoItem::Quantidade);
    campo("Descricao do Item").setAsString(QString());
    esperaMensagem(u"Descrição de Item inválida!"_s);
    EXPECT_EQ(m_regras->Aceita(), TCampoItem::Codigo);
}

// The stock ledger keeps three places of a quantity: a line of four is refused at OK (it would
// move the ledger by another amount than it holds), three pass. Item 125 is sold by the kilo at
// 10,00; the line of 0,0004 would total 0,00.
TEST_F(ItemTest, QuantidadeDeTresCasasNoMaximo)
{
    struct Caso
    {
        double quantidade;
        bool aceita;
    };
    // 1,005 has three places and passes, 1,0005 has four and is refused, and 0,0004 is refused as
    // well. 2,5 passes.
    const Caso casos[] = {{1.005, true}, {1.0005, false}, {0.0004, false}, {2.5, true}};
    for (const Caso& c : casos) {
        linha(u"125"_s, c.quantidade);
        if (c.aceita) {
            EXPECT_NE(m_regras->Aceita(), TCampoItem::Quantidade) << c.quantidade;
        } else {
            esperaMensagem(u"Quantidade ou Preço c/ valor inválido!"_s);
            EXPECT_EQ(m_regras->Aceita(), TCampoItem::Quantidade) << c.quantidade;
        }
        // The script's error list must stay empty, so no case may leave a problem recorded on the
        // script.
        EXPECT_TRUE(m_script.errors().isEmpty()) << c.quantidade;
    }
}

TEST_F(ItemTest, CfopECustoDaLinhaDeSaida)
{
    // The month's ledger holds 3 units costing 10 in total. The average taken is 10 ÷ 3 = 3,3333,
    // not the last cost of 2,5.
    executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
            u"\"Mes Referencia\", \"Saldo Atual\", \"Custo Total Atual\", \"Ultimo Custo Atual\") "
            u"VALUES ('0001', '0000000123', '2021', '03', 3, 10, 2.5)"_s);
    linha(u"123"_s, 1);
    EXPECT_EQ(m_regras->Aceita(), TCampoItem::Nenhum);
    EXPECT_NEAR(valor("Custo Medio Unitario"), 3.33333, 1e-4);
    // Acceptance fills the CFO, which the line did not have before.
    EXPECT_FALSE(campo("CFO").asString().isEmpty());
    // Without a ledger row of the month the cost is 0.
    linha(u"125"_s, 1);
    EXPECT_EQ(m_regras->Aceita(), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Custo Medio Unitario"), 0);
}

TEST_F(ItemTest, EstoqueNegativoContaComoZero)
{
    // "Atualiza Estoque" is switched on for the header and reloaded. A line is appended again only
    // if the reload left FaturaI out of edit mode.
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Atualiza Estoque\" = 'S' WHERE \"Numero da OF\" = '900001'"_s);
    m_dm->FaturaC->refresh();
    if (!m_dm->FaturaI->isEditing()) {
        m_dm->FaturaI->append();
    }
    executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
            u"\"Mes Referencia\", \"Saldo Atual\") VALUES ('0001', '0000000125', '2021', '03', -4)"_s);
    // The ledger balance of −4 counts as 0, so 2 units are short by 0 − 2 = −2,000, not −6. The
    // shortfall is shown with three places.
    Param.Bloqueia_Estoque_Negativo = u"S"_s;
    linha(u"125"_s, 2);
    esperaMensagem(u"Estoque insuficiente em -2,000, Verificar !"_s);
    EXPECT_EQ(m_regras->Aceita(), TCampoItem::Quantidade);
}

} // namespace

namespace {

TEST_F(ItemTest, OkPorAltONaoGravaTaxaRecusadaNaSaida)
{
    Param.Utiliza_Bloqueio_DesctoUn = u"S"_s;
    Param.Tipo_Bloqueio_DesctoUn = u"I"_s;
    Param.Taxa_Bloqueio_DesctoUn = 5;
    // Desconto_Unitario "S" is set before the dialog is built, as the other dialog tests do, so
    // the rate and value editors are set up for unit discounts.
    Param.Desconto_Unitario = u"S"_s;
    linha(u"123"_s, 1);
    TFItem f;
    f.setTabelaItens(m_dm->FaturaI);
    m_script.expect(u"FItem"_s).run([&](QDialog&) {
        campo("Tipo Desconto Item").setAsString(u"U"_s);
        campo("Taxa Desconto Unitario").setAsFloat(8);
        // cxDBspQtdeExit runs the exit checks for the editor it is given and returns the editor
        // that must keep focus, here the rate editor itself.
        EXPECT_EQ(f.cxDBspQtdeExit(f.cxDBCalcTxDescto), f.cxDBCalcTxDescto);
    });
    esperaMensagem(u"Desconto máximo = 5,00%"_s);
    // Alt+O presses OK: the refused rate is asked again and refused, the dialog stays open.
    // Alt+O is Btn_Ok's mnemonic: the button is clicked while the focus stays in the editor.
    m_script.expect(u"FItem"_s).run([&](QDialog&) { f.Btn_Ok->click(); });
    esperaMensagem(u"Desconto máximo = 5,00%"_s);
    m_script.expect(u"FItem"_s).press(u"&Cancelar"_s);
    EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Rejected);
    // Cancelling leaves FaturaI in edit mode, so the caller decides whether the line is posted or
    // cancelled.
    EXPECT_TRUE(m_dm->FaturaI->isEditing()) << "the dialog never posts nor cancels the line";
}

TEST_F(ItemTest, OkAceitaLinhaValida)
{
    linha(u"123"_s, 2);
    TFItem f;
    f.setTabelaItens(m_dm->FaturaI);
    m_script.expect(u"FItem"_s).press(u"Btn_Ok"_s);
    EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Accepted);
    // OK accepts 2 × 10,00 = 20,00 and fills the CFO, as Aceita does.
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 20.00);
    EXPECT_FALSE(campo("CFO").asString().isEmpty());
}

} // namespace

namespace {

// The sale screen as the dialog sees it: a kind of operation and the line's former quantity.
class TelaDeTeste : public TelaVenda
{
public:
    // These overrides return what the test sets in tipo and quant, so the rules read a sale and
    // the former quantity chosen here.
    TTipoDestinacao TipoDestinacao() const override { return tipo; }
    void setTipoDestinacao(TTipoDestinacao t) override { tipo = t; }
    double QUANT() const override { return quant; }
    TTipoDestinacao tipo = TTipoDestinacao::tdVenda;
    double quant = 0;
};

TEST_F(ItemTest, SaldoDoPedidoFaturado)
{
    // quant 5 is the line's former quantity. The rules add it back to the order's remaining
    // balance.
    TelaDeTeste tela;
    tela.quant = 5;
    // FCupom points at a local object, so it is cleared before the test ends and tela is
    // destroyed.
    m_dm->FCupom = &tela;
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Situacao do Pedido\") VALUES ('990101', 'ABERTO')"_s);
    executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", \"Quantidade\", "
            u"\"Quantidade Faturada\") VALUES ('990101', 3, '0000000123', 10, 8)"_s);
    faturadoFora(u"990101"_s, 3, 8);
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Numero do Pedido\" = '990101' WHERE \"Numero da OF\" = '900001'"_s);
    m_dm->FaturaC->refresh();
    if (!m_dm->FaturaI->isEditing()) {
        m_dm->FaturaI->append();
    }
    // A billed line names its order line.
    campo("Numero Pedido_Orcamento").setAsString(u"990101"_s);
    campo("Item Pedido_Orcamento").setAsInteger(3);
    linha(u"123"_s, 7);
    // 10 − 8 + 5 = 7 remain, so 7 passes. Raising the quantity to 8 leaves a shortfall of −1, and
    // focus returns to the quantity.
    EXPECT_EQ(m_regras->Aceita(), TCampoItem::Nenhum) << "10 - 8 + 5 - 7 = 0";
    campo("Quantidade").setAsFloat(8);
    m_regras->SaidaCampo(TCampoItem::Quantidade);
    esperaMensagem(u"Saldo do Pedido Insuficiente em -1, Verificar !"_s);
    EXPECT_EQ(m_regras->Aceita(), TCampoItem::Quantidade);
    m_dm->FCupom = nullptr;
}

TEST_F(ItemTest, FichaDoMesCriadaNaBusca)
{
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Atualiza Estoque\" = 'S' WHERE \"Numero da OF\" = '900001'"_s);
    m_dm->FaturaC->refresh();
    if (!m_dm->FaturaI->isEditing()) {
        m_dm->FaturaI->append();
    }
    // With stock updating on, looking up 125, which has no ledger row, creates that item's March
    // 2021 row for firm 0001.
    EXPECT_EQ(m_regras->LocalizaItem(u"125"_s, false), TCampoItem::Quantidade);
    db::Table& sdestq = *m_dm->Sdestq;
    // Sdestq is closed and reopened so the locate below searches the rows now stored, including
    // the one the lookup wrote.
    sdestq.close();
    sdestq.open();
    EXPECT_TRUE(sdestq.locate(u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s,
                              {u"0001"_s, u"0000000125"_s, u"2021"_s, u"03"_s}));
}

TEST_F(ItemTest, LinhaDeEntradaSemEstoqueNemCfop)
{
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Atualiza Estoque\" = 'S' WHERE \"Numero da OF\" = '900001'"_s);
    m_dm->FaturaC->refresh();
    // The pending FaturaI line is cancelled, so the only line being edited is the one appended to
    // Faturaid below.
    if (m_dm->FaturaI->isEditing()) {
        m_dm->FaturaI->cancel();
    }
    Param.Bloqueia_Estoque_Negativo = u"S"_s;
    db::Table& entrada = *m_dm->Faturaid;
    entrada.open();
    entrada.append();
    entrada.fieldByName(u"Item da OF"_s).setAsInteger(1);
    // A TRegrasItem is built on Faturaid instead of FaturaI, and the same calls work on it.
    TRegrasItem regras(entrada);
    ASSERT_EQ(regras.LocalizaItem(u"125"_s, false), TCampoItem::Quantidade);
    entrada.fieldByName(u"Quantidade"_s).setAsFloat(500);
    regras.SaidaCampo(TCampoItem::Quantidade);
    // Although negative stock is blocked and item 125 has no stock, 500 units pass on this table.
    EXPECT_EQ(regras.Aceita(), TCampoItem::Nenhum) << "an outgoing line of 500 would be refused";
    // A Faturaid without the cost column passes this check, just as one whose cost is still null
    // does.
    EXPECT_EQ(entrada.findField(u"Custo Medio Unitario"_s) ? entrada.fieldByName(u"Custo Medio Unitario"_s).isNull() : true, true);
    entrada.cancel();
}

} // namespace

namespace {

QString acessos()
{
    // Reads the whole access log as Latin-1. If the file cannot be opened, an empty string is
    // returned, so the contains checks then fail.
    QFile log(ArquivoAcesso());
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

// The walk of a clerk: price 32,03, quantity 2, type U, rate 8 over a limit of 5 % released by the
// supervisor; then Enter through the value field and OK.
TEST_F(ItemTest, ValorAceitoNaoPedeSupervisorDeNovoNaSaidaNemNoOk)
{
    Sys.Cod_Empresa = u"0001"_s;
    RegistraChecaUsuario();
    Param.Utiliza_Bloqueio_DesctoUn = u"P"_s;
    Param.Tipo_Bloqueio_DesctoUn = u"I"_s;
    Param.Taxa_Bloqueio_DesctoUn = 5;
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 32.03 WHERE \"Codigo do Item\" = '0000000123'"_s);
    linha(u"123"_s, 2);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 64.06);
    campo("Tipo Desconto Item").setAsString(u"U"_s);
    campo("Taxa Desconto Unitario").setAsFloat(8);
    esperaMensagem(u"Desconto máximo = 5,00%.  Conforme Parâmetro"_s);
    // The FUsuarios box is answered with a supervisor code and password and confirmed, which
    // releases the 8 % past the 5 % limit.
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    esperaMensagem(u"Com a confirmação do acesso pelo supervisor,"_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Valor Desconto Unitario"), 2.56);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 58.94);
    // The release is logged once, with the "[DesctUnt]" tag and the rate recomputed from cents,
    // 7,99 %.
    EXPECT_TRUE(acessos().contains(u"[DesctUnt]"_s));
    EXPECT_TRUE(acessos().contains(u"Descto > 7,99%"_s));

    // Leaving the (read-only) value field asks nothing and keeps the rate and the total.
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrDescto), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Taxa Desconto Unitario"), 8);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 58.94);
    // The item's discount is 2 × 2,56 = 5,12. Leaving the read-only value field must not recompute
    // the rate from the value.
    EXPECT_DOUBLE_EQ(valor("Valor Desconto Item"), 5.12);
    // OK sees the released discount unchanged.
    EXPECT_EQ(m_regras->ChecaAntesDeAceitar(), TCampoItem::Nenhum);
    // Still one "[DesctUnt]" entry: OK did not ask the supervisor again.
    EXPECT_EQ(acessos().count(u"[DesctUnt]"_s), 1);
}

// The lookup's price for a client with a discount of its own lies below the table; leaving it
// unchanged is no price below the table. A price typed lower still is.
TEST_F(ItemTest, PrecoDaBuscaAbaixoDaTabelaNaoPedeSupervisor)
{
    Param.Utiliza_Bloqueio_DesctoUn = u"S"_s;
    linha(u"123"_s, 1);
    // The table price rises to 10,53 after the lookup, so the line's 10,00 is below the table
    // without the clerk having typed it.
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 10.53 WHERE \"Codigo do Item\" = '0000000123'"_s);
    // The open Tbprite is refreshed so the rules read 10,53 instead of a cached 10,00.
    if (m_dm->Tbprite->isActive()) {
        m_dm->Tbprite->refresh();
    }
    // Leaving the price unchanged passes. A typed 9,90 is refused, and the price returns to the
    // current table price, 10,53.
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00);
    EXPECT_EQ(m_regras->ChecaAntesDeAceitar(), TCampoItem::Nenhum);
    campo("Preco Unitario").setAsFloat(9.90);
    esperaMensagem(u"Preço Unitário não permitido, menor que preço da Tabela !"_s);
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::VrUnit);
    EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.53);
}

} // namespace

namespace {

// A firm that searches by reference: the code written by the product query is still an item code.
TEST_F(ItemTest, CodigoDaConsultaEmModoReferenciaAchaOItem)
{
    // With Utiliza_Referencia "S", the dialog opens in reference mode. A code already in the line
    // with ItemSelecionado set is still looked up as an item code when the dialog is shown.
    Param.Utiliza_Referencia = u"S"_s;
    campo("Codigo do Item").setAsString(u"0000000123"_s);
    TFItem f;
    f.setTabelaItens(m_dm->FaturaI);
    f.ItemSelecionado = true;
    m_script.expect(u"FItem"_s).run([&](QDialog&) {
        EXPECT_TRUE(f.Modo_Referencia);
        EXPECT_EQ(campo("Descricao do Item").asString(), u"PARAFUSO TESTE"_s);
        EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00);
    });
    m_script.expect(u"FItem"_s).press(u"&Cancelar"_s);
    EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Rejected);
}

} // namespace

namespace {

// What a clerk does to a field before OK.
enum class Tecla {
    Tab,       // leaves the field with Tab
    Enter,     // leaves it with Enter
    AltO,      // presses OK (Alt+O) from the field
    Cancelar,  // moves the focus to Cancelar (no field exit) and presses Alt+O there
};

// How the supervisor box (when one opens) is answered.
enum class Supervisor { Nenhum, Esc, Libera };

// The gates of the item dialog on every key path: a line on item 123 (10,00) with quantity 2 and
// discount type U, one value typed into one field, one key, then Alt+O until the dialog closes or
// refuses a second time. Expected: whether the line was accepted and the rate, value and total it
// holds, and whether the supervisor was asked.
TEST_F(ItemTest, PortoesEmTodoCaminhoDeTeclas)
{
    Sys.Cod_Empresa = u"0001"_s;
    RegistraChecaUsuario();
    // Expected message texts, reused across cases. Each case lists them in the order they must
    // appear.
    const char* LIMITE = "Desconto máximo = 10,00%";
    const char* PRAZO = "Para conceder desconto a prazo é preciso autorização do supervisor!";
    const char* NEGATIVO = "Desconto negativo não é permitido!";
    const char* NAO_ACHOU = "Item não Encontrado ou Inativo!";
    struct Caso
    {
        const char* nome;
        const char* bloqueio;    // Utiliza_Bloqueio_DesctoUn (limit 10 % by parameter)
        bool prazo;              // credit sale with Utiliza_Desconto_APrazo "P"
        const char* campo;       // "codigo", "taxa", "valor"
        const char* digitado;
        Tecla tecla;
        Supervisor supervisor;
        std::vector<const char*> mensagens;  // in order; "SUP" where the supervisor box opens
        bool aceito;
        const char* codigo;
        double taxa, valor, total;
        bool perguntouSupervisor;
    };
    // Traces: a value of 5,00 on 10,00 is a rate of 50 %, over the 10 % limit, with total 2 × 5 =
    // 10,00. A rate of 30 gives 3,00 and 2 × 7 = 14,00. Code 128 gives 2 × 500 = 1000,00. An
    // unknown code stays typed while the line keeps 123's total of 20,00.
    const Caso casos[] = {
        // 1. A code never looked up.
        {"codigo 128 e Alt+O no campo", "N", false, "codigo", "0000000128", Tecla::AltO, Supervisor::Nenhum, {},
         true, "0000000128", 0, 0, 1000.00, false},
        {"codigo 128 e foco em Cancelar", "N", false, "codigo", "128", Tecla::Cancelar, Supervisor::Nenhum, {},
         true, "0000000128", 0, 0, 1000.00, false},
        {"codigo desconhecido e Alt+O", "N", false, "codigo", "999", Tecla::AltO, Supervisor::Nenhum,
         {NAO_ACHOU, NAO_ACHOU}, false, "999", 0, 0, 20.00, false},
        // 2. A refused value discount stays refused.
        {"S valor 5 Tab", "S", false, "valor", "5,00", Tecla::Tab, Supervisor::Nenhum, {LIMITE, LIMITE},
         false, "0000000123", 50, 5.00, 10.00, false},
        {"S valor 5 Enter", "S", false, "valor", "5,00", Tecla::Enter, Supervisor::Nenhum, {LIMITE, LIMITE},
         false, "0000000123", 50, 5.00, 10.00, false},
        {"S valor 5 Alt+O", "S", false, "valor", "5,00", Tecla::AltO, Supervisor::Nenhum, {LIMITE, LIMITE},
         false, "0000000123", 50, 5.00, 10.00, false},
        {"S valor 1 dentro do limite", "S", false, "valor", "1,00", Tecla::AltO, Supervisor::Nenhum, {},
         true, "0000000123", 10, 1.00, 18.00, false},
        {"P valor 5 Tab, supervisor Esc", "P", false, "valor", "5,00", Tecla::Tab, Supervisor::Esc, {LIMITE, "SUP"},
         true, "0000000123", 0, 0, 20.00, true},
        {"P valor 5 Alt+O, supervisor Esc", "P", false, "valor", "5,00", Tecla::AltO, Supervisor::Esc,
         {LIMITE, "SUP"}, true, "0000000123", 0, 0, 20.00, true},
        {"P valor 5 Alt+O, supervisor libera", "P", false, "valor", "5,00", Tecla::AltO, Supervisor::Libera,
         {LIMITE, "SUP", "Com a confirmação do acesso pelo supervisor,"}, true, "0000000123", 50, 5.00, 10.00, true},
        // 3. The credit-sale gate on both fields and at OK.
        {"prazo valor 3 Tab, supervisor Esc", "N", true, "valor", "3,00", Tecla::Tab, Supervisor::Esc, {PRAZO, "SUP"},
         true, "0000000123", 0, 0, 20.00, true},
        {"prazo taxa 40 Tab, supervisor Esc", "N", true, "taxa", "40", Tecla::Tab, Supervisor::Esc, {PRAZO, "SUP"},
         true, "0000000123", 0, 0, 20.00, true},
        {"prazo taxa 40 Alt+O, supervisor Esc", "N", true, "taxa", "40", Tecla::AltO, Supervisor::Esc, {PRAZO, "SUP"},
         true, "0000000123", 0, 0, 20.00, true},
        {"prazo taxa 40 foco em Cancelar, supervisor Esc", "N", true, "taxa", "40", Tecla::Cancelar, Supervisor::Esc,
         {PRAZO, "SUP"}, true, "0000000123", 0, 0, 20.00, true},
        {"prazo taxa 30 Tab, supervisor libera", "N", true, "taxa", "30", Tecla::Tab, Supervisor::Libera,
         {PRAZO, "SUP"}, true, "0000000123", 30, 3.00, 14.00, true},
        // 4. A rate left towards Cancelar is settled at OK.
        {"S taxa 50 foco em Cancelar", "S", false, "taxa", "50", Tecla::Cancelar, Supervisor::Nenhum, {LIMITE, LIMITE},
         false, "0000000123", 50, 5.00, 10.00, false},
        {"P taxa 50 foco em Cancelar, supervisor libera", "P", false, "taxa", "50", Tecla::Cancelar, Supervisor::Libera,
         {LIMITE, "SUP", "Com a confirmação do acesso pelo supervisor,"}, true, "0000000123", 50, 5.00, 10.00, true},
        {"S taxa 50 Tab", "S", false, "taxa", "50", Tecla::Tab, Supervisor::Nenhum, {LIMITE, LIMITE},
         false, "0000000123", 50, 5.00, 10.00, false},
        // 5. Negative discounts.
        {"P valor -5 Tab", "P", false, "valor", "-5,00", Tecla::Tab, Supervisor::Nenhum, {NEGATIVO},
         true, "0000000123", 0, 0, 20.00, false},
        {"P valor -5 Alt+O", "P", false, "valor", "-5,00", Tecla::AltO, Supervisor::Nenhum, {NEGATIVO},
         true, "0000000123", 0, 0, 20.00, false},
        {"N taxa -10 foco em Cancelar", "N", false, "taxa", "-10", Tecla::Cancelar, Supervisor::Nenhum, {NEGATIVO},
         true, "0000000123", 0, 0, 20.00, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // All parameters are set again on every case, and the header's payment type is switched
        // between credit ("P") and cash ("V") and reloaded before a fresh line is appended.
        Param.Desconto_Unitario = u"S"_s;
        Param.Utiliza_Bloqueio_DesctoUn = s(c.bloqueio);
        Param.Tipo_Bloqueio_DesctoUn = u"I"_s;
        Param.Taxa_Bloqueio_DesctoUn = 10;
        Param.Utiliza_Desconto_APrazo = c.prazo ? u"P"_s : u"N"_s;
        if (m_dm->FaturaI->isEditing()) {
            m_dm->FaturaI->cancel();
        }
        executa(u"UPDATE N_VENDAS.FATURAC SET \"Tipo de Pagamento\" = :t WHERE \"Numero da OF\" = '900001'"_s,
                {{u"t"_s, c.prazo ? u"P"_s : u"V"_s}});
        m_dm->FaturaC->refresh();
        m_dm->FaturaI->append();
        campo("Item da OF").setAsInteger(1);
        campo("Quantidade").setAsFloat(2);
        campo("Tipo Desconto Item").setAsString(u"U"_s);
        // The modal records are cleared, so the FUsuarios check below sees only this case's boxes.
        ui::ModalRunner::clearRecords();

        TFItem f;
        f.setTabelaItens(m_dm->FaturaI);
        // The dialog is shown non-modally and made active, so focus moves and key clicks behave as
        // typing. The code "123" and Return must leave focus on the quantity with a total of
        // 20,00.
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_EQ(f.focusWidget(), f.Edt_Codigo);
        QTest::keyClicks(f.Edt_Codigo, u"123"_s);
        QTest::keyClick(f.Edt_Codigo, Qt::Key_Return);
        ASSERT_EQ(f.focusWidget(), f.cxDBspQtde);
        ASSERT_DOUBLE_EQ(valor("Preco Total"), 20.00);

        // Expected messages and boxes are queued in order. "SUP" becomes an FUsuarios step:
        // confirmed with a supervisor's code and password for Libera, Escape otherwise.
        for (const char* m : c.mensagens) {
            if (QString::fromUtf8(m) == u"SUP"_s) {
                if (c.supervisor == Supervisor::Libera) {
                    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s)
                        .press(u"&OK"_s);
                } else {
                    m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
                }
            } else {
                esperaMensagem(s(m));
            }
        }

        QWidget* alvo = QString::fromUtf8(c.campo) == u"codigo"_s ? static_cast<QWidget*>(f.Edt_Codigo)
                        : QString::fromUtf8(c.campo) == u"taxa"_s ? static_cast<QWidget*>(f.cxDBCalcTxDescto)
                                                                  : static_cast<QWidget*>(f.cxDBCalcVrDescto);
        // The code editor is reached with Escape from the quantity, which moves back one field.
        // The other editors are focused directly.
        if (alvo == f.Edt_Codigo) {
            QTest::keyClick(f.cxDBspQtde, Qt::Key_Escape);
        } else {
            alvo->setFocus();
        }
        ASSERT_EQ(f.focusWidget(), alvo);
        // Ctrl+A selects the editor's text, so the typed value replaces it instead of being added
        // to it.
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, s(c.digitado));
        switch (c.tecla) {
        case Tecla::Tab: QTest::keyClick(alvo, Qt::Key_Tab); break;
        case Tecla::Enter: QTest::keyClick(alvo, Qt::Key_Return); break;
        case Tecla::AltO: QTest::keyClick(alvo, Qt::Key_O, Qt::AltModifier); break;
        case Tecla::Cancelar:
            // Focus moves to Cancelar without running the field's exit, so only OK's checks meet
            // the typed value.
            f.Btn_Cancela->setFocus();
            QTest::keyClick(f.Btn_Cancela, Qt::Key_O, Qt::AltModifier);
            break;
        }
        // OK once more, as a clerk would after a refusal.
        if (f.isVisible()) {
            QTest::keyClick(f.focusWidget() ? f.focusWidget() : static_cast<QWidget*>(&f), Qt::Key_O, Qt::AltModifier);
        }
        // Accepted means a result of Accepted with the dialog hidden. A dialog still open after
        // two refusals counts as not accepted.
        EXPECT_EQ(f.result() == QDialog::Accepted && !f.isVisible(), c.aceito);
        EXPECT_EQ(campo("Codigo do Item").asString(), s(c.codigo));
        EXPECT_NEAR(valor("Taxa Desconto Unitario"), c.taxa, 1e-9);
        EXPECT_NEAR(valor("Valor Desconto Unitario"), c.valor, 1e-9);
        EXPECT_NEAR(valor("Preco Total"), c.total, 1e-9);
        bool perguntou = false;
        for (const ui::ModalRecord& r : ui::ModalRunner::records()) {
            perguntou = perguntou || r.name == u"FUsuarios"_s;
        }
        EXPECT_EQ(perguntou, c.perguntouSupervisor);
        // No queued step may be left over, so every expected message and box must actually have
        // appeared.
        EXPECT_FALSE(m_script.hasSteps());
        f.hide();
    }
}

// A rate exactly at the limit passes; one cent more does not. Every price from 1,00 to 999,99
// whose 5 % is a whole number of cents.
TEST(ItemAritmetica, LimiteExatoEmDecimal)
{
    // 0,56 on 11,20 is exactly 5 % and passes, while 0,57 does not. A zero discount on a zero
    // price passes, and any discount under a 0 % limit is refused.
    EXPECT_TRUE(DescontoNoLimite(0.56, 11.20, 5));
    EXPECT_FALSE(DescontoNoLimite(0.57, 11.20, 5));
    EXPECT_TRUE(DescontoNoLimite(1.00, 10.00, 10));
    EXPECT_FALSE(DescontoNoLimite(1.01, 10.00, 10));
    EXPECT_TRUE(DescontoNoLimite(0, 0, 0));
    EXPECT_FALSE(DescontoNoLimite(0.01, 10.00, 0));
    int recusados = 0;
    int exatos = 0;
    // Prices from 1,00 to 999,99 whose 5 % is a whole number of cents are the multiples of 20
    // cents, from 100 to 99980: (99980 − 100) ÷ 20 + 1 = 4995. The discount is computed in whole
    // cents, so it is exact.
    for (long long centavos = 100; centavos <= 99999; ++centavos) {
        if ((centavos * 5) % 100 != 0) {
            continue;
        }
        ++exatos;
        const double preco = double(centavos) / 100;
        const double desconto = double(centavos * 5 / 100) / 100;
        if (!DescontoNoLimite(desconto, preco, 5)) {
            ++recusados;
        }
        // One cent over the exact 5 % must be refused for every such price, so the limit holds in
        // both directions.
        EXPECT_FALSE(DescontoNoLimite(desconto + 0.01, preco, 5)) << preco;
    }
    EXPECT_EQ(exatos, 4995);
    EXPECT_EQ(recusados, 0);
}

// The worked case: limit 5 %, price 11,20, rate 5 gives 0,56, exactly the limit.
TEST_F(ItemTest, TaxaNoLimiteExatoPassa)
{
    Param.Utiliza_Bloqueio_DesctoUn = u"S"_s;
    Param.Tipo_Bloqueio_DesctoUn = u"I"_s;
    Param.Taxa_Bloqueio_DesctoUn = 5;
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 11.20 WHERE \"Codigo do Item\" = '0000000123'"_s);
    linha(u"123"_s, 1);
    campo("Tipo Desconto Item").setAsString(u"U"_s);
    campo("Taxa Desconto Unitario").setAsFloat(5);
    // 11,20 × 5 % = 0,56, exactly the limit, and 11,20 − 0,56 = 10,64. Both the exit and OK accept
    // it.
    EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
    EXPECT_DOUBLE_EQ(valor("Valor Desconto Unitario"), 0.56);
    EXPECT_DOUBLE_EQ(valor("Preco Total"), 10.64);
    EXPECT_EQ(m_regras->ChecaAntesDeAceitar(), TCampoItem::Nenhum);
}

// A refused lower price (mode "M", or below the table) shows the table price's total at once.
TEST_F(ItemTest, PrecoRecusadoRecalculaOTotalNaHora)
{
    struct Caso
    {
        const char* nome;
        const char* alteracao;
        const char* bloqueio;
        std::vector<const char*> mensagens;
        bool supervisor;
    };
    const Caso casos[] = {
        {"modo M", "M", "N",
         {"Para alterar o preço para menos, é preciso autorização do supervisor!", "Alteração de preço unitário não autorizada!"},
         true},
        {"abaixo da tabela", "S", "S", {"Preço Unitário não permitido, menor que preço da Tabela !"}, false},
        {"modo P volta ao preco de antes", "P", "N",
         {"Para alterar o preço é preciso autorização do supervisor!", "Alteração de preço unitário não autorizada!"},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sys.Nivel_Usuario = u"U"_s;
        Param.UTiliza_Alteracao_Preco = s(c.alteracao);
        Param.Utiliza_Bloqueio_DesctoUn = s(c.bloqueio);
        // Each case starts a new line at 2 × 10,00. A refused 9,00 must bring back 10,00, and the
        // total must return to 20,00 in the same call.
        linha(u"123"_s, 2);
        EXPECT_DOUBLE_EQ(valor("Preco Total"), 20.00);
        campo("Preco Unitario").setAsFloat(9.00);
        esperaMensagem(s(c.mensagens.at(0)));
        if (c.supervisor) {
            m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
        }
        for (size_t i = 1; i < c.mensagens.size(); ++i) {
            esperaMensagem(s(c.mensagens.at(i)));
        }
        EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrUnit), TCampoItem::VrUnit);
        EXPECT_DOUBLE_EQ(valor("Preco Unitario"), 10.00);
        EXPECT_DOUBLE_EQ(valor("Preco Total"), 20.00);
    }
}

} // namespace

namespace {

// A discount is whole cents: the value the rate gives on leaving the value field (type U on the
// unit price, type T on the gross value) is written to the cent, not with the rate's long tail.
TEST_F(ItemTest, ValorDoDescontoPelaTaxaEmCentavos)
{
    struct Caso
    {
        const char* nome;
        const char* tipo;
        double taxa;   // typed into the rate (0: none)
        double valor;  // typed into the value (0: none)
        double valorUnitario, valorItem, total;
    };
    // Price 32,03, quantity 2 (gross 64,06).
    const Caso casos[] = {
        // 32,03 × 8 % = 2,5624 → 2,56; item 5,12; total 2 × (32,03 − 2,56) = 58,94.
        {"U taxa 8", "U", 8, 0, 2.56, 5.12, 58.94},
        // 64,06 × 8 % = 5,1248 → 5,12; the total from the rate: 58,94.
        {"T taxa 8", "T", 8, 0, 5.12, 5.12, 58.94},
        // 2,56 / 32,03 = 7,99 % (shown); the typed value stands: item 5,12, total 2 × 29,47 = 58,94.
        {"U valor 2,56", "U", 0, 2.56, 2.56, 5.12, 58.94},
    };
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 32.03 WHERE \"Codigo do Item\" = '0000000123'"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The pending line is cancelled and a new one appended, so each case starts without the
        // previous case's discount.
        m_dm->FaturaI->cancel();
        m_dm->FaturaI->append();
        campo("Item da OF").setAsInteger(1);
        linha(u"123"_s, 2);
        ASSERT_DOUBLE_EQ(valor("Preco Total"), 64.06);
        campo("Tipo Desconto Item").setAsString(s(c.tipo));
        if (c.taxa > 0) {
            campo("Taxa Desconto Unitario").setAsFloat(c.taxa);
            EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
        } else {
            campo("Valor Desconto Unitario").setAsFloat(c.valor);
        }
        // The value field's exit runs after the rate's exit, and the cent values checked here must
        // stay the same after ChecaAntesDeAceitar.
        EXPECT_EQ(m_regras->SaidaCampo(TCampoItem::VrDescto), TCampoItem::Nenhum);
        EXPECT_DOUBLE_EQ(valor("Valor Desconto Unitario"), c.valorUnitario);
        EXPECT_DOUBLE_EQ(valor("Valor Desconto Item"), c.valorItem);
        EXPECT_DOUBLE_EQ(valor("Preco Total"), c.total);
        EXPECT_EQ(m_regras->ChecaAntesDeAceitar(), TCampoItem::Nenhum);
        EXPECT_DOUBLE_EQ(valor("Valor Desconto Unitario"), c.valorUnitario);
        EXPECT_DOUBLE_EQ(valor("Preco Total"), c.total);
    }
}

} // namespace

// The item dialog shows what the line holds and takes no more places than its columns keep: a
// quantity typed as 2,3456 is 2,345 (it used to be stored whole and shown 2,346); a unit discount
// of 5,565 (a line billed from an order) shows 5,565, not 5,57, and its rate 7,1234 four places;
// a third decimal of the unit discount (whole cents) and a fifth of the rate are not taken.
TEST_F(ItemTest, QuantidadeEDescontoComAsCasasDaLinha)
{
    Param.Desconto_Unitario = u"S"_s;
    // The quantity and discount type are written before the dialog opens. Typing "125" and Return
    // must leave focus on the quantity editor.
    campo("Quantidade").setAsFloat(1);
    campo("Tipo Desconto Item").setAsString(u"U"_s);
    TFItem f;
    f.setTabelaItens(m_dm->FaturaI);
    f.show();
    QApplication::setActiveWindow(&f);
    QTest::keyClicks(f.Edt_Codigo, u"125"_s);
    QTest::keyClick(f.Edt_Codigo, Qt::Key_Return);
    ASSERT_EQ(f.focusWidget(), f.cxDBspQtde);
    QTest::keyClick(f.cxDBspQtde, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.cxDBspQtde, u"2,3456"_s);
    // The fourth decimal is refused as it is typed, so the editor shows 2,345, and the field
    // stores 2,345 after Tab.
    EXPECT_EQ(f.cxDBspQtde->text(), u"2,345"_s);
    QTest::keyClick(f.cxDBspQtde, Qt::Key_Tab);
    EXPECT_NEAR(valor("Quantidade"), 2.345, 1e-9);
    EXPECT_EQ(f.cxDBspQtde->text(), u"2,345"_s);

    // Values written straight into the line, as one billed from an order would be, are shown with
    // all their places: 5,565 and 7,1234.
    campo("Valor Desconto Unitario").setAsFloat(5.565);
    campo("Taxa Desconto Unitario").setAsFloat(7.1234);
    EXPECT_EQ(f.cxDBCalcVrDescto->text(), u"5,565"_s);
    EXPECT_EQ(f.cxDBCalcTxDescto->text(), u"7,1234"_s);
    // With the rate at 0 the value field is editable again, and 0,5 is shown with two places,
    // 0,50.
    campo("Taxa Desconto Unitario").setAsFloat(0);
    campo("Valor Desconto Unitario").setAsFloat(0.5);
    EXPECT_EQ(f.cxDBCalcVrDescto->text(), u"0,50"_s);
    EXPECT_FALSE(f.cxDBCalcVrDescto->isReadOnly());

    // Each editor refuses one decimal beyond its limit as it is typed: a third decimal in the
    // value and a fifth in the rate.
    for (auto [editor, digitado, tomado] : {std::tuple{f.cxDBCalcVrDescto, u"0,555"_s, u"0,55"_s},
                                            std::tuple{f.cxDBCalcTxDescto, u"5,12345"_s, u"5,1234"_s}}) {
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, digitado);
        EXPECT_EQ(editor->text(), tomado);
    }
    // Reject closes the dialog, and TearDown cancels the line.
    f.reject();
}
