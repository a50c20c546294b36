#include "sarvel/sale/RegrasCupom.h"
#include "sarvel/sale/U_CPP005_Regras.h"

#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using sarveltest::SarvelMotorTest;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

const QString ChaveFicha = u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s;
const QString CRLF = u"\r\n"_s;

// Items of the tests: code, bar code, price of table 00001 (none when 0), balance and cost total
// of March 2021 in company 0001 (no month row when the balance is negative), inactive, packaging.
struct ItemTeste
{
    const char* codigo;
    const char* barras;
    double preco;
    double saldo;
    double custoTotal;
    const char* inativo;
    double embalagem;
};

const ItemTeste ItensTeste[] = {
    {"9000000001", "7890000000011", 10.00, 2, 10.00, "N", 1},
    {"9000000002", "7890000000028", 0.3351, 100, 20.00, "N", 1},
    {"9000000003", "7890000000035", 4.00, 10, 20.00, "S", 1},
    {"9000000004", "7890000000042", 0, 10, 20.00, "N", 1},
    {"9000000005", "7890000000059", 5.00, 100, 300.00, "N", 12},
    {"9000000006", "7890000000066", 7.00, 50, 150.00, "N", 1},
};

struct Ficha
{
    double saldo;
    double custoTotal;
};

// A sale of company 0001 on 15/03/2021 under destination 001 (sale, moving stock out) with the
// test items and their month rows.
class RegrasCupomTest : public SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        Param.Pega_Preco_Tabela_Cpagto = u"N"_s;
        Param.Utiliza_TabPreco_Cliente = u"N"_s;
        Param.Utiliza_TabPreco_Repres = u"N"_s;
        Param.Forma_Calcular = u"N"_s;
        Param.Agrupa_Itens = u"N"_s;
        Param.Bloqueia_Estoque_Negativo = u"S"_s;
        Sys.Codigo_Cliente = u"7300"_s;
        for (const ItemTeste& i : ItensTeste) {
            executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo de Barras\", \"Inativo\", "
                    u"\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Fator Conversao Embalagem\") "
                    u"VALUES (:c, :b, :i, 'P', :d, 'UN', :f)"_s,
                    {{u"c"_s, s(i.codigo)}, {u"b"_s, s(i.barras)}, {u"i"_s, s(i.inativo)},
                     {u"d"_s, u"ITEM "_s + s(i.codigo)}, {u"f"_s, i.embalagem}});
            if (i.preco > 0) {
                executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00001', :c, :p, 'N')"_s,
                        {{u"c"_s, s(i.codigo)}, {u"p"_s, i.preco}});
            }
            executa(u"INSERT INTO N_ESTOQUE.ESTQPRM (\"Codigo da Empresa\", \"Codigo do Item\") VALUES ('0001', :c)"_s,
                    {{u"c"_s, s(i.codigo)}});
            executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
                    u"\"Mes Referencia\", \"Saldo Atual\", \"Custo Total Atual\", \"Ultimo Custo Atual\") "
                    u"VALUES ('0001', :c, '2021', '03', :s, :t, :u)"_s,
                    {{u"c"_s, s(i.codigo)}, {u"s"_s, i.saldo}, {u"t"_s, i.custoTotal}, {u"u"_s, i.custoTotal / i.saldo}});
        }
        m_regras = std::make_unique<TRegrasCupom>(*m_dm);
    }

    void TearDown() override
    {
        m_regras.reset();
        Param = TParametrosBalcao();
        Sys = TSys();
        SarvelMotorTest::TearDown();
    }

    static QString s(const char* texto) { return QString::fromUtf8(texto); }
    void executa(const QString& sql, const db::Params& p = {}) { m_dm->sessao().execute(sql, p); }

    QVariant valor(const QString& sql, const db::Params& p = {})
    {
        db::Query q(m_dm->sessao(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it) {
            q.setParam(it.key(), it.value());
        }
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }

    Ficha ficha(const QString& item)
    {
        db::Query q(m_dm->sessao(), u"SELECT \"Saldo Atual\", \"Custo Total Atual\" FROM N_ESTOQUE.SDESTQ "
                                    u"WHERE \"Codigo da Empresa\"='0001' AND \"Codigo do Item\"=:c "
                                    u"AND \"Ano Referencia\"='2021' AND \"Mes Referencia\"='03'"_s);
        q.setParam(u"c"_s, item);
        q.open();
        return {q.field(0).asFloat(), q.field(1).asFloat()};
    }

    // A new sale: stored header with its number, in edit with the parameters' terms.
    void novaVenda(const QString& destino = {})
    {
        ASSERT_TRUE(m_regras->GravaNovoCabecalho());
        db::Table& c = *m_dm->FaturaC;
        c.edit();
        c.fieldByName(u"Codigo"_s).setAsString(u"0004"_s);
        m_regras->EscreveTermos();
        if (!destino.isEmpty()) {
            c.fieldByName(u"Codigo da Destinacao"_s).setAsString(destino);
        }
        m_dm->FaturaI->open();
        m_dm->Faturaid->open();
    }

    // The text of a refused reading; empty when it was accepted.
    QString le(const QString& leitura)
    {
        try {
            m_regras->Adiciona_Item(leitura);
            return {};
        } catch (const ERecusaVenda& e) {
            return e.mensagem().isEmpty() ? u"(silenciosa)"_s : e.mensagem();
        }
    }

    // A line of an open order: its number, item, type, quantity, quantity billed by the firm's
    // other programs, price, discount rate and unit value, and total as the order holds them.
    struct LinhaPedido
    {
        int item;
        const char* codigo;
        const char* tipo;
        double quantidade;
        double faturada;
        double preco;
        double taxa;
        double valorUnitario;
        double total;
    };
    // An open order of client 0004 under destination 001.
    void pedido(const QString& numero, const std::vector<LinhaPedido>& linhasPedido)
    {
        executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
                u"\"Codigo da Destinacao\") VALUES (:n, '0004', 'ABERTO', '001')"_s,
                {{u"n"_s, numero}});
        for (const LinhaPedido& l : linhasPedido) {
            executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
                    u"\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Quantidade\", \"Quantidade Faturada\", "
                    u"\"Preco Unitario\", \"Taxa Desconto Unitario\", \"Valor Desconto Unitario\", \"Preco Total\") "
                    u"VALUES (:n, :i, :c, :t, :d, 'UN', :q, :f, :p, :x, :v, :tt)"_s,
                    {{u"n"_s, numero}, {u"i"_s, l.item}, {u"c"_s, s(l.codigo)}, {u"t"_s, s(l.tipo)},
                     {u"d"_s, u"ITEM "_s + s(l.codigo)}, {u"q"_s, l.quantidade}, {u"f"_s, l.faturada},
                     {u"p"_s, l.preco}, {u"x"_s, l.taxa}, {u"v"_s, l.valorUnitario}, {u"tt"_s, l.total}});
            if (l.faturada != 0) {
                faturadoFora(numero, l.item, l.faturada);
            }
        }
        m_dm->PedidoI->close();
        m_dm->PedidoC->close();
    }
    // F1 or F8: the order's pending lines billed.
    void fatura(const QString& numero)
    {
        m_regras->PedidoFaturado = numero;
        m_regras->FaturaItensPedido();
    }
    double faturadaPedido(const QString& numero, int item)
    {
        return valor(u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\" = :n "
                     u"AND \"Item do Pedido\" = :i"_s,
                     {{u"n"_s, numero}, {u"i"_s, item}})
            .toDouble();
    }
    // Ctrl+Ins on line `item`: the quantity typed, OK; the dialog's answer (Nenhum: stored).
    TCampoItem alteraLinha(int item, double quantidade)
    {
        db::Table& i = *m_dm->FaturaI;
        if (!i.locate(u"Item da OF"_s, item)) {
            ADD_FAILURE() << "linha " << item;
            return TCampoItem::Codigo;
        }
        m_regras->IniciaAlteracao(i);
        i.edit();
        TRegrasItem r(i);
        r.Inicia();
        i.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
        r.SaidaCampo(TCampoItem::Quantidade);
        TCampoItem foco = r.ChecaAntesDeAceitar();
        if (foco == TCampoItem::Nenhum) {
            foco = r.Aceita();
        }
        if (foco == TCampoItem::Nenhum) {
            m_regras->GravaLinha(i);
        } else {
            i.cancel();
        }
        m_regras->FimAlteracao();
        return foco;
    }

    int linhas() { return m_dm->FaturaI->recordCount(); }
    QString numero() const { return m_regras->NLancto; }

    std::unique_ptr<TRegrasCupom> m_regras;
};

} // namespace

TEST_P(RegrasCupomTest, LeituraDoCodigoDeBarras)
{
    struct Caso
    {
        const char* leitura;
        bool aceita;
        double quantidade;
        const char* codigo;
    };
    const Caso casos[] = {
        {"3*789", true, 3, "789"},       {"789", true, 1, "789"},         {"0*789", false, 0, ""},
        {"x*789", false, 0, ""},         {"-2*789", false, 0, ""},        {"1e12*789", false, 0, ""},
        {"1,5*789", true, 1.5, "789"},   {"*789", false, 0, ""},
        // The stock keeps three places of a quantity: a fourth is refused.
        {"1,005*789", true, 1.005, "789"}, {"1,0005*789", false, 0, ""}, {"0,0004*789", false, 0, ""},
        // Digits with at most one decimal comma.
        {"1e2*789", false, 0, ""},       {"1.000*789", false, 0, ""},     {"1,5,5*789", false, 0, ""},
        {"+2*789", false, 0, ""},        {"12*789", true, 12, "789"},     {"0,5*789", true, 0.5, "789"},
    };
    for (const Caso& c : casos) {
        double q = 0;
        QString codigo;
        EXPECT_EQ(TRegrasCupom::LeLeitura(s(c.leitura), q, codigo), c.aceita) << c.leitura;
        if (c.aceita) {
            EXPECT_DOUBLE_EQ(q, c.quantidade) << c.leitura;
            EXPECT_EQ(codigo, s(c.codigo)) << c.leitura;
        }
    }
}

TEST_P(RegrasCupomTest, LinhaPorCodigoDeBarras)
{
    novaVenda();
    struct Caso
    {
        const char* leitura;
        QString recusa;
        int linhas;
    };
    const Caso casos[] = {
        {"3*7890000000066", {}, 1},
        {"7890000000066", {}, 2},
        {"0*7890000000066", u"Quantidade informada com erros."_s, 2},
        {"x*7890000000066", u"Quantidade informada com erros."_s, 2},
        {"-2*7890000000066", u"Quantidade informada com erros."_s, 2},
        {"1e12*7890000000066", u"Quantidade informada com erros."_s, 2},
        {"1,0005*7890000000066", u"Quantidade informada com erros."_s, 2},
        // 0,001 × 0,3351 is a line of 0,00: refused like a quantity of 0.
        {"0,001*7890000000028", u"Quantidade informada com erros."_s, 2},
        {"7890000000035", u"Item Inativo!\rTente novamente a leitura !"_s, 2},
        {"7890000000042", u"Item sem Tabela de Preço !"_s, 2},
        {"7899999999999", u"Item não Encontrado!\rTente novamente a leitura !"_s, 2},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(le(s(c.leitura)), c.recusa) << c.leitura;
        EXPECT_EQ(linhas(), c.linhas) << c.leitura;
        EXPECT_FALSE(m_dm->FaturaI->isEditing()) << c.leitura;
    }
    // 3 + 1 units out of 50; header totals from the lines.
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 46);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).custoTotal, 150 - 3 * 3.0 - 3.0);
    EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 28.00);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI WHERE \"Numero da OF\"='"_s + numero() + u"'"_s), 2);
    m_dm->FaturaI->first();
    EXPECT_EQ(m_dm->FaturaI->fieldByName(u"Descricao do Item"_s).asString(), u"ITEM 9000000006"_s);
    EXPECT_EQ(m_dm->FaturaI->fieldByName(u"Tributacao de IPI"_s).asString(), u"O"_s);
}

// A reading totals its line as the item dialog does: 3 × 0,3351 = 1,0053 is 1,01 under either form
// (a reading and a dialog line of the same units are the same line).
TEST_P(RegrasCupomTest, LeituraTotalizaComoODialogo)
{
    for (const auto& [forma, total] : {std::pair{"A", 1.01}, std::pair{"N", 1.01}}) {
        Param.Forma_Calcular = s(forma);
        novaVenda();
        EXPECT_EQ(le(u"3*7890000000028"_s), QString());
        m_dm->FaturaI->last();
        EXPECT_DOUBLE_EQ(m_dm->FaturaI->fieldByName(u"Preco Total"_s).asFloat(), total) << forma;
        m_regras->AbortaVenda();
    }
}

TEST_P(RegrasCupomTest, SaldoInsuficiente)
{
    novaVenda();
    EXPECT_EQ(le(u"3*7890000000011"_s), u"Estoque insuficiente em -1,000"_s + CRLF
                                             + u"Item 9000000001 - ITEM 9000000001, Verificar !"_s + CRLF + u"Saida não permitida."_s);
    EXPECT_EQ(linhas(), 0);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).saldo, 2);

    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    EXPECT_EQ(le(u"3*7890000000011"_s), QString());
    EXPECT_EQ(linhas(), 1);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).saldo, -1);
}

TEST_P(RegrasCupomTest, EmbalagemIncompletaNaInstalacao7330)
{
    Sys.Codigo_Cliente = u"7330"_s;
    novaVenda();
    EXPECT_EQ(le(u"20*7890000000059"_s),
              u"Quantidade informada não completa a embalagem"_s + CRLF + CRLF + u"Quantidade sugerida 24,00"_s);
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(le(u"24*7890000000059"_s), QString());
    EXPECT_EQ(linhas(), 1);
}

TEST_P(RegrasCupomTest, FichaPresaPorOutraEstacaoRecusaALeitura)
{
    novaVenda();
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Connection& outra = *outraEstacao_;
    db::Table presa(outra, u":N_ESTOQUE:SDESTQ"_s);
    presa.open();
    ASSERT_TRUE(presa.locate(ChaveFicha, {u"0001"_s, u"9000000006"_s, u"2021"_s, u"03"_s}));
    presa.edit();
    EXPECT_EQ(le(u"7890000000066"_s), u"Estoque do Item 9000000006"_s + CRLF + u"em uso por outra estação."_s + CRLF
                                          + u"Operação não realizada, tente novamente !"_s);
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI"_s), 0);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50);
    presa.cancel();
}

TEST_P(RegrasCupomTest, AgrupaECancelaLinha)
{
    Param.Agrupa_Itens = u"S"_s;
    novaVenda();
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    EXPECT_EQ(le(u"7890000000028"_s), QString());
    EXPECT_EQ(le(u"3*7890000000066"_s), QString());
    ASSERT_EQ(linhas(), 2);
    db::Table& i = *m_dm->FaturaI;
    i.first();
    EXPECT_EQ(i.fieldByName(u"Item da OF"_s).asInteger(), 1);
    EXPECT_EQ(i.fieldByName(u"Codigo do Item"_s).asString(), u"9000000006"_s);
    EXPECT_DOUBLE_EQ(i.fieldByName(u"Quantidade"_s).asFloat(), 5);
    EXPECT_DOUBLE_EQ(i.fieldByName(u"Preco Total"_s).asFloat(), 35);
    i.next();
    EXPECT_EQ(i.fieldByName(u"Item da OF"_s).asInteger(), 2);
    // Merging moves no stock: the five units went out line by line.
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 45);

    // Cancel line 2 of 3.
    Param.Agrupa_Itens = u"N"_s;
    EXPECT_EQ(le(u"7890000000059"_s), QString());
    m_dm->FaturaC->fieldByName(u"Taxa de Desconto"_s).setAsFloat(5);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 2));
    m_regras->CancelaItem();
    EXPECT_DOUBLE_EQ(ficha(u"9000000002"_s).saldo, 100);
    EXPECT_DOUBLE_EQ(ficha(u"9000000002"_s).custoTotal, 20);
    ASSERT_EQ(linhas(), 2);
    QStringList vistos;
    for (i.first(); !i.eof(); i.next()) {
        vistos << QString::number(i.fieldByName(u"Item da OF"_s).asInteger()) + u":"_s
                      + i.fieldByName(u"Codigo do Item"_s).asString();
    }
    EXPECT_EQ(vistos, QStringList({u"1:9000000006"_s, u"2:9000000005"_s}));
    EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Taxa de Desconto"_s).asFloat(), 0);
    EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 40);
}

TEST_P(RegrasCupomTest, PrecosDiferentesNaoAgrupam)
{
    Param.Agrupa_Itens = u"S"_s;
    novaVenda();
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 8 WHERE \"Codigo do Item\" = '9000000006'"_s);
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    EXPECT_EQ(linhas(), 2);
}

TEST_P(RegrasCupomTest, FaturaPedidoCancelaEAborta)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
            u"\"Condicao de Pagamento\", \"Codigo da Destinacao\", \"Forma de Pagamento\", "
            u"\"Codigo da Transportadora\", \"Codigo da Tabela\") "
            u"VALUES ('009001', '0004', 'ABERTO', '03', '001', 'NP', '0004', '00001')"_s);
    const QString linhaDoPedido = u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", "
                                  u"\"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Quantidade\", "
                                  u"\"Quantidade Faturada\", \"Preco Unitario\", \"Preco Total\") VALUES "_s;
    executa(linhaDoPedido + u"('009001', 1, '9000000001', 'P', 'ITEM 1', 10, 4, 10, 100.004)"_s);
    executa(linhaDoPedido + u"('009001', 2, '9000000006', 'P', 'ITEM 6', 2, 2, 7, 14)"_s);
    faturadoFora(u"009001"_s, 1, 4);
    faturadoFora(u"009001"_s, 2, 2);
    ASSERT_TRUE(m_regras->GravaNovoCabecalho());
    db::Table& c = *m_dm->FaturaC;
    c.edit();
    c.fieldByName(u"Numero do Pedido"_s).setAsString(u"009001"_s);
    m_regras->EscreveTermos();
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"03"_s);
    EXPECT_EQ(c.fieldByName(u"Forma de Pagamento"_s).asString(), u"NP"_s);
    m_dm->FaturaI->open();
    m_regras->PedidoFaturado = u"009001"_s;
    m_regras->FaturaItensPedido();

    // 6 pending of 10 with 2 on hand: billed, with the warning queued for after the write.
    ASSERT_EQ(linhas(), 1);
    db::Table& i = *m_dm->FaturaI;
    i.first();
    EXPECT_DOUBLE_EQ(i.fieldByName(u"Quantidade"_s).asFloat(), 6);
    EXPECT_DOUBLE_EQ(i.fieldByName(u"Preco Total"_s).asFloat(), 60.00);
    EXPECT_EQ(i.fieldByName(u"Numero Pedido_Orcamento"_s).asString(), u"009001"_s);
    EXPECT_EQ(i.fieldByName(u"Item Pedido_Orcamento"_s).asInteger(), 1);
    ASSERT_EQ(m_regras->Avisos.size(), 1);
    EXPECT_EQ(m_regras->Avisos.first(), u"Item: 9000000001 - ITEM 1"_s + CRLF + CRLF + u"Estoque insuficiente em -4,000"_s
                                            + u", Verificar !"_s + CRLF + CRLF + u"Quantidade Pedida 6,000"_s);
    m_regras->Avisos.clear();
    const QString faturada = u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\"='009001' "
                             u"AND \"Item do Pedido\"=1"_s;
    const QString situacao = u"SELECT \"Situacao do Pedido\" FROM N_VENDAS.PEDIDOC WHERE \"Numero do Pedido\"='009001'"_s;
    EXPECT_DOUBLE_EQ(valor(faturada).toDouble(), 10);
    EXPECT_EQ(valor(situacao).toString(), u"FATURADO"_s);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).saldo, -4);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).custoTotal, -20);

    // Cancelling the line gives the quantity back and reopens the order.
    i.first();
    m_regras->CancelaItem();
    EXPECT_DOUBLE_EQ(valor(faturada).toDouble(), 4);
    EXPECT_EQ(valor(situacao).toString(), u"ABERTO"_s);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).saldo, 2);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).custoTotal, 10);

    // Billed again, plus a reading; the abort undoes everything.
    m_regras->FaturaItensPedido();
    m_regras->Avisos.clear();
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    executa(u"INSERT INTO N_VENDAS.FATURAV (\"Numero da OF\") VALUES (:n)"_s, {{u"n"_s, numero()}});
    executa(u"INSERT INTO N_VENDAS.FATURACC (\"Numero da OF\") VALUES (:n)"_s, {{u"n"_s, numero()}});
    m_dm->FaturaV->close();
    m_dm->FaturaCC->close();
    EXPECT_DOUBLE_EQ(valor(faturada).toDouble(), 10);
    m_regras->AbortaVenda();
    for (const char* tabela : {"FATURAC", "FATURAI", "FATURAV", "FATURACC", "FATURAIC", "FATURAID"}) {
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS."_s + s(tabela)), 0) << tabela;
    }
    EXPECT_DOUBLE_EQ(valor(faturada).toDouble(), 4);
    EXPECT_EQ(valor(situacao).toString(), u"ABERTO"_s);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).saldo, 2);
    EXPECT_DOUBLE_EQ(ficha(u"9000000001"_s).custoTotal, 10);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).custoTotal, 150);
}

TEST_P(RegrasCupomTest, AbortaRecusadaComLinhaPresaNaoMudaNada)
{
    novaVenda();
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Connection& outra = *outraEstacao_;
    db::Table presa(outra, u":N_ESTOQUE:SDESTQ"_s);
    presa.open();
    ASSERT_TRUE(presa.locate(ChaveFicha, {u"0001"_s, u"9000000006"_s, u"2021"_s, u"03"_s}));
    presa.edit();
    EXPECT_THROW(m_regras->AbortaVenda(), ERecusaVenda);
    presa.cancel();
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI"_s), 1);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 48);
}

TEST_P(RegrasCupomTest, EstoquePorTipoDeOperacao)
{
    struct Caso
    {
        const char* destino;
        double saldo;
    };
    // 001 sale out; 004 return in; 003 quote moves nothing; 005 consignment out.
    const Caso casos[] = {{"001", 48}, {"004", 52}, {"003", 50}, {"005", 48}};
    for (const Caso& c : casos) {
        novaVenda(s(c.destino));
        EXPECT_EQ(le(u"2*7890000000066"_s), QString()) << c.destino;
        EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, c.saldo) << c.destino;
        m_regras->AbortaVenda();
        EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50) << c.destino;
    }
}

TEST_P(RegrasCupomTest, TrocaDeDestinacaoMoveAsLinhas)
{
    novaVenda();
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 48);
    m_dm->FaturaC->fieldByName(u"Codigo da Destinacao"_s).setAsString(u"004"_s);
    EXPECT_EQ(m_regras->TipoDestinacao(), TTipoDestinacao::tdDevolucao);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 52);
    m_dm->FaturaC->fieldByName(u"Codigo da Destinacao"_s).setAsString(u"003"_s);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50);
}

// The second station here is a data-tree session: this case runs on the SQLite tree.
TEST_F(RegrasCupomTest, TrocaDeDestinacaoRecusadaMantemADestinacaoAntiga)
{
    novaVenda();
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    const QString numero = m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString();
    m_dm->FaturaC->fieldByName(u"Codigo do Representante"_s).setAsString(u"0002"_s);
    auto destinoGravado = [&] {
        return valor(u"SELECT \"Codigo da Destinacao\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = :n"_s,
                     {{u"n"_s, numero}}).toString();
    };
    {
        db::SqliteSession outra(raiz());
        db::Table presa(outra, u":N_ESTOQUE:SDESTQ"_s);
        presa.open();
        ASSERT_TRUE(presa.locate(ChaveFicha, {u"0001"_s, u"9000000006"_s, u"2021"_s, u"03"_s}));
        presa.edit();
        EXPECT_THROW(m_regras->TrocaDestinacao(u"004"_s), ERecusaVenda);
        presa.cancel();
    }
    db::Table& c = *m_dm->FaturaC;
    EXPECT_TRUE(c.isEditing());
    EXPECT_EQ(c.fieldByName(u"Codigo da Destinacao"_s).asString(), u"001"_s);
    EXPECT_EQ(destinoGravado(), u"001"_s);
    EXPECT_EQ(m_regras->TipoDestinacao(), TTipoDestinacao::tdVenda);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 48);
    // The seller typed before the change was stored with the header.
    EXPECT_EQ(valor(u"SELECT \"Codigo do Representante\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = :n"_s,
                    {{u"n"_s, numero}}).toString(), u"0002"_s);

    m_regras->TrocaDestinacao(u"004"_s);
    EXPECT_TRUE(c.isEditing());
    EXPECT_EQ(destinoGravado(), u"004"_s);
    EXPECT_EQ(m_regras->TipoDestinacao(), TTipoDestinacao::tdDevolucao);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 52);
}

TEST_P(RegrasCupomTest, DestinacaoDeEntregaFuturaSoPeloPedido)
{
    Param.Utiliza_Entr_Futura = u"S"_s;
    EXPECT_EQ(TRegrasCupom::RecusaDestinacao(u"SIMPLES REMESSA ENTR.FUTURA"_s),
              u"Destinação não permitida para essa operação!"_s);
    EXPECT_EQ(TRegrasCupom::RecusaDestinacao(u"VENDA"_s), QString());
    Param.Utiliza_Entr_Futura = u"N"_s;
    EXPECT_EQ(TRegrasCupom::RecusaDestinacao(u"SIMPLES REMESSA ENTR.FUTURA"_s), QString());
}

TEST_P(RegrasCupomTest, NumeroDaVenda)
{
    ASSERT_TRUE(m_regras->GravaNovoCabecalho());
    const QString primeiro = numero();
    m_dm->FaturaC->refresh();
    // Another station stores the next number first: the sale takes the one after.
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Connection& outra = *outraEstacao_;
    const QString seguinte = QString::number(primeiro.toInt() + 1).rightJustified(6, u'0');
    outra.execute(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\") VALUES (:n)"_s, {{u"n"_s, seguinte}});
    ASSERT_TRUE(m_regras->GravaNovoCabecalho());
    EXPECT_EQ(numero(), QString::number(primeiro.toInt() + 2).rightJustified(6, u'0'));
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Sistema Gerador"_s).asString(), u"BA"_s);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Origem do Pedido"_s).asString(), u"BALCAO"_s);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Hora de Saida"_s).asString(), u"09:30"_s);

    // An exhausted generator: nothing stored.
    executa(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\") VALUES ('Z99999')"_s);
    const int antes = conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s);
    esperaMensagem(u"Fim dos códigos disponíveis!"_s);
    EXPECT_FALSE(m_regras->GravaNovoCabecalho());
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), antes);
}

TEST_P(RegrasCupomTest, ConfereCfop)
{
    novaVenda();
    db::Table& c = *m_dm->FaturaC;
    executa(u"UPDATE N_CADASTRO.EMPRESAS SET \"UF Empresa\" = 'SP' WHERE \"Codigo da Empresa\" = '0001'"_s);
    m_dm->Empresas->close();
    struct Caso
    {
        const char* cfo;
        const char* uf;
        const char* texto;
    };
    const Caso casos[] = {
        {"5102", "MG", "O Estado \"MG\" de destino usado para o CFOP \"5102\" é diferente da sua Empresa \"SP\" !"},
        {"1202", "RJ", "O Estado \"RJ\" de origem usado para o CFOP \"1202\" é diferente da sua Empresa \"SP\" !"},
        {"2202", "SP", "O Estado \"SP\" de origem usado para o CFOP \"2202\" é igual a sua Empresa \"SP\" !"},
        {"6102", "SP", "O Estado \"SP\" de destino usado para o CFOP \"6102\" é igual a sua Empresa \"SP\" !"},
        {"5102", "SP", ""},
        {"6102", "MG", ""},
    };
    for (const Caso& caso : casos) {
        c.fieldByName(u"CFO"_s).setAsString(s(caso.cfo));
        c.fieldByName(u"UF"_s).setAsString(s(caso.uf));
        EXPECT_EQ(m_regras->ConfereCfop(), s(caso.texto)) << caso.cfo << caso.uf;
    }
    // A client whose code is the company's skips the check.
    c.fieldByName(u"CFO"_s).setAsString(u"5102"_s);
    c.fieldByName(u"UF"_s).setAsString(u"MG"_s);
    c.fieldByName(u"Codigo"_s).setAsString(u"0001"_s);
    EXPECT_EQ(m_regras->ConfereCfop(), QString());
}

TEST_P(RegrasCupomTest, PegaCondicaoDoCliente)
{
    Param.Utiliza_CP_e_FP_Cliente = u"S"_s;
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"CondPagto Cliente\" = '03', \"Forma Pagamento Cliente\" = 'BL', "
            u"\"Tipo Assistencia\" = 'RECEBEDIAFIXO', \"Dia_Vencimento_Notinha\" = '10' WHERE \"Codigo\" = '0004'"_s);
    m_dm->Destinat->close();
    novaVenda();
    db::Table& c = *m_dm->FaturaC;
    // 15/03/2021 to 31/03 + 10 days = 26 days.
    Sys.Nivel_Usuario = u"N"_s;
    EXPECT_FALSE(m_regras->PegaCondicaoeFormaPagamento(u"PEGAR"_s, u"0004"_s));
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"03"_s);
    EXPECT_EQ(c.fieldByName(u"Forma de Pagamento"_s).asString(), u"BL"_s);
    EXPECT_EQ(c.fieldByName(u"Composicao de Dias"_s).asString(), u"26"_s);
    Sys.Nivel_Usuario = u"P"_s;
    EXPECT_TRUE(m_regras->PegaCondicaoeFormaPagamento(u"PEGAR"_s, u"0004"_s));
    // A destination that is not a sale leaves the header alone.
    c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"003"_s);
    c.fieldByName(u"Condicao de Pagamento"_s).setAsString(u"01"_s);
    EXPECT_FALSE(m_regras->PegaCondicaoeFormaPagamento(u"PEGAR"_s, u"0004"_s));
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
}

TEST_P(RegrasCupomTest, LiberaCondicaoDoCliente)
{
    novaVenda();
    db::Table& c = *m_dm->FaturaC;
    struct Caso
    {
        const char* nome;
        const char* condCliente;
        const char* formaCliente;
        const char* diaFixo;
        const char* condCab;
        const char* tipoCab;
        const char* composicao;
        const char* formaParcela;
        QString texto;
    };
    const Caso casos[] = {
        {"1 mesma condicao, outro tipo", "03", "BL", "", "03", "V", "", "BL",
         u"Cliente com condição de pagamento [03,P] pré-definida !"_s},
        {"2 prazo por outro prazo", "03", "BL", "", "02", "P", "", "BL",
         u"Cliente com condição de pagamento [03] pré-definida !"_s},
        {"2 prazo por outros", "03", "BL", "", "08", "O", "", "BL",
         u"Cliente com permissão de venda a Prazo,\r\n caso contrário só a Vista !"_s},
        {"2 a vista por prazo", "01", "DN", "", "02", "P", "", "DN",
         u"Cliente com permissão de venda somente a Vista !"_s},
        {"3 prazo vendendo a vista em boleto", "03", "BL", "", "01", "V", "", "BL",
         u"Cliente com permissão de venda a Vista para forma de pagamento [DN/CT/CD/CL/TC] !"_s},
        {"3 prazo vendendo a vista em dinheiro", "03", "BL", "", "01", "V", "", "DN", {}},
        {"4 a vista em boleto", "01", "DN", "", "01", "V", "", "BL",
         u"Cliente com permissão de venda a Vista para forma de pagamento [DN/CT/CD/CL] !"_s},
        {"5 composicao fora do dia fixo", "03", "BL", "10", "03", "P", "30", "BL",
         u"Composição de Dias fora da permissão de venda para o Cliente [26] !"_s},
        {"5 forma diferente", "03", "BL", "10", "03", "P", "26", "NP",
         u"Cliente com permissão de venda para forma de pagamento [BL] !"_s},
        {"5 tudo certo", "03", "BL", "10", "03", "P", "26", "BL", {}},
    };
    executa(u"INSERT INTO N_VENDAS.FATURAV (\"Numero da OF\", \"Forma de Pagamento\") VALUES (:n, 'BL')"_s,
            {{u"n"_s, numero()}});
    for (const Caso& caso : casos) {
        executa(u"UPDATE N_CADASTRO.DESTINAT SET \"CondPagto Cliente\" = :c, \"Forma Pagamento Cliente\" = :f, "
                u"\"Tipo Assistencia\" = 'RECEBEDIAFIXO', \"Dia_Vencimento_Notinha\" = :d WHERE \"Codigo\" = '0004'"_s,
                {{u"c"_s, s(caso.condCliente)}, {u"f"_s, s(caso.formaCliente)}, {u"d"_s, s(caso.diaFixo)}});
        executa(u"UPDATE N_VENDAS.FATURAV SET \"Forma de Pagamento\" = :f"_s, {{u"f"_s, s(caso.formaParcela)}});
        m_dm->Destinat->close();
        m_dm->FaturaV->close();
        c.fieldByName(u"Condicao de Pagamento"_s).setAsString(s(caso.condCab));
        c.fieldByName(u"Tipo de Pagamento"_s).setAsString(s(caso.tipoCab));
        c.fieldByName(u"Composicao de Dias"_s).setAsString(s(caso.composicao));
        EXPECT_EQ(m_regras->LiberaCondicaoeFormaPagamento(), caso.texto) << caso.nome;
    }
}

TEST_P(RegrasCupomTest, AlteracaoDeLinhaFaturadaAtualizaOPedido)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
            u"\"Codigo da Destinacao\") VALUES ('009001', '0004', 'ABERTO', '001')"_s);
    executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
            u"\"Tipo do Item\", \"Quantidade\", \"Quantidade Faturada\", \"Preco Total\") "
            u"VALUES ('009001', 1, '9000000006', 'P', 10, 4, 70)"_s);
    faturadoFora(u"009001"_s, 1, 4);
    novaVenda();
    m_regras->PedidoFaturado = u"009001"_s;
    m_regras->FaturaItensPedido();
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 44);
    // Under a destination that moves no stock the order still follows the line: 10 - 6 + 5.
    m_dm->FaturaC->fieldByName(u"Codigo da Destinacao"_s).setAsString(u"003"_s);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50);
    db::Table& i = *m_dm->FaturaI;
    i.first();
    m_regras->IniciaAlteracao(i);
    i.edit();
    i.fieldByName(u"Quantidade"_s).setAsFloat(5);
    m_regras->GravaLinha(i);
    m_regras->FimAlteracao();
    EXPECT_DOUBLE_EQ(valor(u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\"='009001'"_s)
                         .toDouble(),
                     9);
    EXPECT_EQ(valor(u"SELECT \"Situacao do Pedido\" FROM N_VENDAS.PEDIDOC WHERE \"Numero do Pedido\"='009001'"_s)
                  .toString(),
              u"ABERTO"_s);
    EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50);
}

TEST_P(RegrasCupomTest, TotaisSeparamServicoDeMercadoria)
{
    executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo de Barras\", \"Inativo\", \"Tipo do Item\", "
            u"\"Descricao do Item\", \"Unidade Fiscal\") VALUES ('9000000007', '7890000000073', 'N', 'C', 'SERVICO', 'UN')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00001', '9000000007', 3.00, 'N')"_s);
    executa(u"INSERT INTO N_ESTOQUE.ESTQPRM (\"Codigo da Empresa\", \"Codigo do Item\") VALUES ('0001', '9000000007')"_s);
    executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
            u"\"Mes Referencia\", \"Saldo Atual\", \"Custo Total Atual\", \"Ultimo Custo Atual\") "
            u"VALUES ('0001', '9000000007', '2021', '03', 100, 0, 0)"_s);
    novaVenda();
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    EXPECT_EQ(le(u"3*7890000000073"_s), QString());
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    // Goods 3 × 7,00; service 3 × 3,00.
    EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 21.00);
    EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Valor Servico"_s).asFloat(), 9.00);
    // The line just read stays the current one.
    EXPECT_EQ(m_dm->FaturaI->fieldByName(u"Item da OF"_s).asInteger(), 3);
}

// A reading adds its line to the totals the previous reading left; a cancellation in between, or
// a header total changed by something else, makes the next reading sum every line again.
TEST_P(RegrasCupomTest, TotaisDaLeituraSeguemCancelamentoEAlteracaoDoCabecalho)
{
    novaVenda();
    db::Table& c = *m_dm->FaturaC;
    const auto mercadoria = [&] { return c.fieldByName(u"Valor Mercadoria"_s).asFloat(); };
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    EXPECT_DOUBLE_EQ(mercadoria(), 14.00);
    // 0,3351 to the cent: 0,34, as the item dialog totals it.
    EXPECT_EQ(le(u"7890000000028"_s), QString());
    EXPECT_DOUBLE_EQ(mercadoria(), 14.34);
    ASSERT_TRUE(m_dm->FaturaI->locate(u"Item da OF"_s, 1));
    m_regras->CancelaItem();
    EXPECT_DOUBLE_EQ(mercadoria(), 0.34);
    EXPECT_EQ(le(u"3*7890000000066"_s), QString());
    EXPECT_DOUBLE_EQ(mercadoria(), 21.34);
    c.fieldByName(u"Valor Mercadoria"_s).setAsFloat(0);
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    EXPECT_DOUBLE_EQ(mercadoria(), 28.34);
    // A refused reading leaves the totals as they were.
    EXPECT_EQ(le(u"7890000000042"_s), u"Item sem Tabela de Preço !"_s);
    EXPECT_DOUBLE_EQ(mercadoria(), 28.34);
    EXPECT_EQ(le(u"7890000000011"_s), QString());
    EXPECT_DOUBLE_EQ(mercadoria(), 38.34);
    EXPECT_DOUBLE_EQ(c.fieldByName(u"Valor Servico"_s).asFloat(), 0);
}

// Money and stock on every path that writes a line, worked out by hand. Item 9000000006 at 7,00
// with a month row of 50 units / 150,00 (unit cost 3,00); order 009001 line 1: 10 units at 7,00
// (total 70,00), 4 already billed. Each row is one step of a path: the ledger row and the order
// line after it (-1: not read).
TEST_P(RegrasCupomTest, LedgerEPedidoEmCadaCaminho)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
            u"\"Codigo da Destinacao\") VALUES ('009001', '0004', 'ABERTO', '001')"_s);
    executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
            u"\"Tipo do Item\", \"Descricao do Item\", \"Quantidade\", \"Quantidade Faturada\", \"Preco Unitario\", "
            u"\"Preco Total\") VALUES ('009001', 1, '9000000006', 'P', 'ITEM 6', 10, 4, 7, 70)"_s);
    faturadoFora(u"009001"_s, 1, 4);
    db::Table& i = *m_dm->FaturaI;
    db::Table& c = *m_dm->FaturaC;
    const auto faturada = [&] {
        return valor(u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\"='009001'"_s)
            .toDouble();
    };
    const auto altera = [&](int item, double quantidade) {
        ASSERT_TRUE(i.locate(u"Item da OF"_s, item));
        m_regras->IniciaAlteracao(i);
        i.edit();
        i.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
        i.fieldByName(u"Preco Total"_s).setAsFloat(quantidade * 7);
        m_regras->GravaLinha(i);
        m_regras->FimAlteracao();
    };
    const auto cancela = [&](int item) {
        ASSERT_TRUE(i.locate(u"Item da OF"_s, item));
        m_regras->CancelaItem();
    };
    const auto fatura = [&] {
        m_regras->PedidoFaturado = u"009001"_s;
        m_regras->FaturaItensPedido();
        m_regras->Avisos.clear();
    };
    const auto le7 = [&](const QString& leitura) { EXPECT_EQ(le(leitura), QString()) << leitura.toStdString(); };

    struct Passo
    {
        const char* caminho;
        std::function<void()> faz;
        double saldo;
        double custo;
        double faturada;   // -1: not read
        double mercadoria; // header "Valor Mercadoria"; -1: not read
    };
    struct Caso
    {
        const char* nome;
        const char* destino;
        bool agrupa;
        std::vector<Passo> passos;
    };
    const std::vector<Caso> casos = {
        {"linha de código de barras alterada", "001", false,
         {{"lê 5", [&] { le7(u"5*7890000000066"_s); }, 45, 135.00, -1, 35.00},
          // 45 + 5 - 3; 135,00 + 15,00 - 9,00.
          {"altera para 3", [&] { altera(1, 3); }, 47, 141.00, -1, 21.00},
          {"altera para 8", [&] { altera(1, 8); }, 42, 126.00, -1, 56.00},
          {"cancela", [&] { cancela(1); }, 50, 150.00, -1, 0}}},
        {"linha faturada do pedido alterada", "001", false,
         {// 6 pending units at 7,00: 42,00, not the order line's 70,00.
          {"fatura 6 de 10", [&] { fatura(); }, 44, 132.00, 10, 42.00},
          {"altera para 3", [&] { altera(1, 3); }, 47, 141.00, 7, 21.00},
          {"cancela", [&] { cancela(1); }, 50, 150.00, 4, 0}}},
        {"faturada e lida agrupando, cancela a lida", "001", true,
         {{"fatura 6 de 10", [&] { fatura(); }, 44, 132.00, 10, 42.00},
          // Two lines: the billed 6 and the read 1.
          {"lê 1", [&] { le7(u"7890000000066"_s); }, 43, 129.00, 10, 49.00},
          {"cancela a lida", [&] { cancela(2); }, 44, 132.00, 10, 42.00},
          {"cancela a faturada", [&] { cancela(1); }, 50, 150.00, 4, 0}}},
        {"faturada e lida agrupando, cancela a faturada", "001", true,
         {{"fatura 6 de 10", [&] { fatura(); }, 44, 132.00, 10, 42.00},
          {"lê 1", [&] { le7(u"7890000000066"_s); }, 43, 129.00, 10, 49.00},
          {"cancela a faturada", [&] { cancela(1); }, 49, 147.00, 4, 7.00},
          {"cancela a lida", [&] { cancela(1); }, 50, 150.00, 4, 0}}},
        {"troca: F7 da página de entrada", "002", false,
         {{"lê 2 na saída",
           [&] {
               m_regras->PaginaEntrada = false;
               le7(u"2*7890000000066"_s);
           },
           48, 144.00, -1, 14.00},
          {"lê 1 na entrada",
           [&] {
               m_regras->PaginaEntrada = true;
               le7(u"7890000000066"_s);
           },
           49, 147.00, -1, -1},
          // Both pages summed, the outgoing page last: the closing gets 2 × 7,00.
          {"totais do fechamento", [&] { m_regras->SomaTotaisFechamento(); }, 49, 147.00, -1, 14.00}}},
    };
    for (const Caso& caso : casos) {
        Param.Agrupa_Itens = caso.agrupa ? u"S"_s : u"N"_s;
        novaVenda(s(caso.destino));
        EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50) << caso.nome;
        for (const Passo& p : caso.passos) {
            p.faz();
            const Ficha f = ficha(u"9000000006"_s);
            EXPECT_DOUBLE_EQ(f.saldo, p.saldo) << caso.nome << " / " << p.caminho;
            EXPECT_NEAR(f.custoTotal, p.custo, 0.001) << caso.nome << " / " << p.caminho;
            if (p.faturada >= 0) {
                EXPECT_DOUBLE_EQ(faturada(), p.faturada) << caso.nome << " / " << p.caminho;
            }
            if (p.mercadoria >= 0) {
                EXPECT_NEAR(c.fieldByName(u"Valor Mercadoria"_s).asFloat(), p.mercadoria, 0.001)
                    << caso.nome << " / " << p.caminho;
            }
        }
        m_regras->PaginaEntrada = false;
        m_regras->AbortaVenda();
        EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, 50) << caso.nome;
        EXPECT_NEAR(ficha(u"9000000006"_s).custoTotal, 150.00, 0.001) << caso.nome;
        executa(u"UPDATE N_VENDAS.PEDIDOI SET \"Quantidade Faturada\" = 4 WHERE \"Numero do Pedido\" = '009001'"_s);
        executa(u"UPDATE N_VENDAS.PEDIDOC SET \"Situacao do Pedido\" = 'ABERTO'"_s);
        m_dm->PedidoI->close();
        m_dm->PedidoC->close();
    }
}

// The line's lines of a split commission follow cancellation and renumbering.
TEST_P(RegrasCupomTest, RateioDaLinhaSegueCancelamentoERenumeracao)
{
    Param.Utiliza_Rateio_Comissao = u"I"_s;
    novaVenda();
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    EXPECT_EQ(le(u"7890000000059"_s), QString());
    EXPECT_EQ(le(u"7890000000011"_s), QString());
    const QString n = numero();
    for (const char* linha : {"0", "1", "2", "3"}) {
        for (const char* representante : {"0001", "0002"}) {
            executa(u"INSERT INTO N_VENDAS.FATURAIC (\"Numero da OF\", \"Item da OF\", \"Codigo do Representante\", "
                    u"\"Comissao do Representante\") VALUES (:n, :i, :r, 2)"_s,
                    {{u"n"_s, n}, {u"i"_s, QString::fromLatin1(linha).toInt()}, {u"r"_s, s(representante)}});
        }
    }
    m_dm->FaturaIC->close();
    ASSERT_TRUE(m_dm->FaturaI->locate(u"Item da OF"_s, 2));
    m_regras->CancelaItem();
    // Line 2's split is gone; line 3 became line 2 and took its split along; the sale's stays.
    QStringList rateio;
    db::Query q(m_dm->sessao(), u"SELECT \"Item da OF\", \"Codigo do Representante\" FROM N_VENDAS.FATURAIC "
                                u"ORDER BY 1, 2"_s);
    for (q.open(); !q.eof(); q.next()) {
        rateio << q.field(0).asString() + u":"_s + q.field(1).asString();
    }
    EXPECT_EQ(rateio, QStringList({u"0:0001"_s, u"0:0002"_s, u"1:0001"_s, u"1:0002"_s, u"2:0001"_s, u"2:0002"_s}));
    ASSERT_TRUE(m_dm->FaturaI->locate(u"Item da OF"_s, 2));
    EXPECT_EQ(m_dm->FaturaI->fieldByName(u"Codigo do Item"_s).asString(), u"9000000001"_s);
}

// A header held by another station between its store and its edit is removed, and the sale takes
// the next number.
TEST_P(RegrasCupomTest, CabecalhoPresoNaAberturaERemovido)
{
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Table presa(*outraEstacao_, u":N_VENDAS:FATURAC"_s);
    QStringList numeros;
    m_regras->aoGravarCabecalho = [&](const QString& numero) {
        numeros << numero;
        if (numeros.size() == 1) {
            presa.open();
            ASSERT_TRUE(presa.locate(u"Numero da OF"_s, numero));
            presa.edit();
        }
    };
    m_regras->aoRemoverCabecalho = [&](const QString&) { presa.cancel(); };
    ASSERT_TRUE(m_regras->AbreNovoCabecalho());
    // The removed header's number is free again: the generator may hand it out once more.
    ASSERT_EQ(numeros.size(), 2);
    EXPECT_EQ(numero(), numeros[1]);
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 1);
    EXPECT_EQ(valor(u"SELECT \"Numero da OF\" FROM N_VENDAS.FATURAC"_s).toString(), numeros[1]);
    m_dm->FaturaC->cancel();
}

// With "Agrupa Itens" a reading of an item that a billed order line also holds stays on its own
// line, and that line is the current one afterwards (its commission split is asked for it, not
// for the billed line); a second reading merges into it.
TEST_P(RegrasCupomTest, LeituraAoLadoDaLinhaFaturadaFicaCorrente)
{
    Param.Agrupa_Itens = u"S"_s;
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
            u"\"Codigo da Destinacao\") VALUES ('009001', '0004', 'ABERTO', '001')"_s);
    executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
            u"\"Tipo do Item\", \"Descricao do Item\", \"Quantidade\", \"Quantidade Faturada\", \"Preco Unitario\", "
            u"\"Preco Total\") VALUES ('009001', 1, '9000000006', 'P', 'ITEM 6', 10, 4, 7, 70)"_s);
    faturadoFora(u"009001"_s, 1, 4);
    novaVenda();
    m_regras->PedidoFaturado = u"009001"_s;
    m_regras->FaturaItensPedido();
    m_regras->Avisos.clear();
    db::Table& i = *m_dm->FaturaI;
    struct Leitura
    {
        const char* leitura;
        int linhaCorrente;
        double quantidade;
    };
    // The billed line 1 holds 6; the readings 1 and then 1 + 2 on line 2.
    for (const Leitura& l : {Leitura{"7890000000066", 2, 1}, Leitura{"2*7890000000066", 2, 3}}) {
        EXPECT_EQ(le(s(l.leitura)), QString());
        EXPECT_EQ(linhas(), 2) << l.leitura;
        EXPECT_EQ(i.fieldByName(u"Item da OF"_s).asInteger(), l.linhaCorrente) << l.leitura;
        EXPECT_DOUBLE_EQ(i.fieldByName(u"Quantidade"_s).asFloat(), l.quantidade) << l.leitura;
        EXPECT_TRUE(i.fieldByName(u"Numero Pedido_Orcamento"_s).asString().trimmed().isEmpty()) << l.leitura;
    }
    m_regras->AbortaVenda();
}

// A unit cost of five places (the stock's average) on a line whose cost column keeps four: the
// alteration gives back exactly what the reading took, whichever way the fifth place falls.
TEST_P(RegrasCupomTest, AlteracaoDevolveOCustoComCustoDeCincoCasas)
{
    struct Caso
    {
        const char* nome;
        double saldo, custo;             // month row before the reading of 3
        double custoLido;                // after the reading: custo - T2(3 × c)
        double saldoAlterado, custoAlterado; // after altering the line to 1
    };
    const Caso casos[] = {
        // c = T5(80,00 / 30) = 2,66666: the reading takes T2(7,99998) = 7,99; altered to 1 at
        // c = T5(72,01 / 27) = 2,66703: 72,01 + 7,99 - 2,66 = 77,34.
        {"quinta casa arredonda para cima", 30, 80.00, 72.01, 29, 77.34},
        // c = T5(13,43 / 53) = 0,25339: the reading takes T2(0,76017) = 0,76; altered to 1 at
        // c = T5(12,67 / 50) = 0,2534: 12,67 + 0,76 - 0,25 = 13,18.
        {"quinta casa cortada", 53, 13.43, 12.67, 52, 13.18},
    };
    db::Table& i = *m_dm->FaturaI;
    for (const Caso& caso : casos) {
        executa(u"UPDATE N_ESTOQUE.SDESTQ SET \"Saldo Atual\" = :s, \"Custo Total Atual\" = :c "
                u"WHERE \"Codigo do Item\" = '9000000006'"_s,
                {{u"s"_s, caso.saldo}, {u"c"_s, caso.custo}});
        m_dm->Sdestq->close();
        novaVenda();
        EXPECT_EQ(le(u"3*7890000000066"_s), QString()) << caso.nome;
        EXPECT_NEAR(ficha(u"9000000006"_s).custoTotal, caso.custoLido, 0.001) << caso.nome;
        ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
        m_regras->IniciaAlteracao(i);
        i.edit();
        i.fieldByName(u"Quantidade"_s).setAsFloat(1);
        i.fieldByName(u"Preco Total"_s).setAsFloat(7);
        m_regras->GravaLinha(i);
        m_regras->FimAlteracao();
        EXPECT_DOUBLE_EQ(ficha(u"9000000006"_s).saldo, caso.saldoAlterado) << caso.nome;
        EXPECT_NEAR(ficha(u"9000000006"_s).custoTotal, caso.custoAlterado, 0.001) << caso.nome;
        m_regras->AbortaVenda();
    }
}

// Undo gives back exactly what the line took, on every path, worked out by hand. Item 9000000006
// at 7,00; each case sets its month row, runs its steps, and ends by an undo (cancel, abort or a
// destination moved back) that must land exactly on the figures it names. c is the month's unit
// cost T5(cost total / balance); a movement takes T2(q × c) and the line keeps a four-place unit
// cost x with T2(q × x) equal to what was taken.
TEST_P(RegrasCupomTest, DesfazerDevolveOQueALinhaTomou)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
            u"\"Codigo da Destinacao\") VALUES ('009001', '0004', 'ABERTO', '001')"_s);
    executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
            u"\"Tipo do Item\", \"Descricao do Item\", \"Quantidade\", \"Quantidade Faturada\", \"Preco Unitario\", "
            u"\"Preco Total\") VALUES ('009001', 1, '9000000006', 'P', 'ITEM 6', 10, 7, 7, 70)"_s);
    faturadoFora(u"009001"_s, 1, 7);
    db::Table& i = *m_dm->FaturaI;
    const auto poeFicha = [&](double saldo, double custo) {
        executa(u"UPDATE N_ESTOQUE.SDESTQ SET \"Saldo Atual\" = :s, \"Custo Total Atual\" = :c "
                u"WHERE \"Codigo do Item\" = '9000000006'"_s,
                {{u"s"_s, saldo}, {u"c"_s, custo}});
        m_dm->Sdestq->close();
    };
    const auto le7 = [&](const QString& leitura) { EXPECT_EQ(le(leitura), QString()) << leitura.toStdString(); };
    const auto altera = [&](int item, double quantidade) {
        ASSERT_TRUE(i.locate(u"Item da OF"_s, item));
        m_regras->IniciaAlteracao(i);
        i.edit();
        i.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
        i.fieldByName(u"Preco Total"_s).setAsFloat(quantidade * 7);
        m_regras->GravaLinha(i);
        m_regras->FimAlteracao();
    };
    const auto cancela = [&](int item) {
        ASSERT_TRUE(m_regras->TabelaItensFatura().locate(u"Item da OF"_s, item));
        m_regras->CancelaItem();
    };
    const auto semCusto = [&] {
        executa(u"UPDATE N_VENDAS.FATURAI SET \"Custo Medio Unitario\" = NULL"_s);
        i.refresh();
    };
    struct Passo
    {
        const char* nome;
        std::function<void()> faz;
        double saldo;
        double custo;
    };
    struct Caso
    {
        const char* nome;
        const char* destino;
        bool agrupa;
        double saldo, custo; // the month row the case starts from
        std::vector<Passo> passos;
    };
    const std::vector<Caso> casos = {
        // c = T5(80,00 / 30) = 2,66666; the reading takes T2(2,66666) = 2,66 (x = 2,6667).
        {"leitura, cancelada", "001", false, 30, 80.00,
         {{"lê 1", [&] { le7(u"7890000000066"_s); }, 29, 77.34}, {"cancela", [&] { cancela(1); }, 30, 80.00}}},
        // 3 × 2,66666 = 7,99998 -> 7,99 (x = 2,6666); gives back T2(3 × 2,6666) = 7,99, not
        // T2(3 × 2,66703) = 8,00 at the new average.
        {"3* cancelada", "001", false, 30, 80.00,
         {{"lê 3", [&] { le7(u"3*7890000000066"_s); }, 27, 72.01}, {"cancela", [&] { cancela(1); }, 30, 80.00}}},
        {"3* abortada", "001", false, 30, 80.00,
         {{"lê 3", [&] { le7(u"3*7890000000066"_s); }, 27, 72.01},
          {"aborta", [&] { m_regras->AbortaVenda(); }, 30, 80.00}}},
        // c = T5(10 / 3) = 3,33333; 2 × c = 6,66666 -> 6,66; back 6,66, not T2(2 × 3,34) = 6,68.
        {"2* de 3, cancelada", "001", false, 3, 10.00,
         {{"lê 2", [&] { le7(u"2*7890000000066"_s); }, 1, 3.34}, {"cancela", [&] { cancela(1); }, 3, 10.00}}},
        // Up: back 7,99 and takes T2(5 × 2,66703) = 13,33 (x = 2,667): 72,01 + 7,99 - 13,33.
        {"alterada para mais", "001", false, 30, 80.00,
         {{"lê 3", [&] { le7(u"3*7890000000066"_s); }, 27, 72.01},
          {"altera para 5", [&] { altera(1, 5); }, 25, 66.67},
          {"cancela", [&] { cancela(1); }, 30, 80.00}}},
        // Down: back 7,99 and takes T2(2,66703) = 2,66: 72,01 + 7,99 - 2,66.
        {"alterada para menos", "001", false, 30, 80.00,
         {{"lê 3", [&] { le7(u"3*7890000000066"_s); }, 27, 72.01},
          {"altera para 1", [&] { altera(1, 1); }, 29, 77.34},
          {"aborta", [&] { m_regras->AbortaVenda(); }, 30, 80.00}}},
        // The order line has 3 pending units.
        {"linha faturada, cancelada", "001", false, 30, 80.00,
         {{"fatura 3",
           [&] {
               m_regras->PedidoFaturado = u"009001"_s;
               m_regras->FaturaItensPedido();
               m_regras->Avisos.clear();
           },
           27, 72.01},
          {"cancela", [&] { cancela(1); }, 30, 80.00}}},
        // 2 / 10,00: one reading takes 5,00; a purchase of 9 at 1,00 (10 / 14,00); the next takes
        // T2(1,4) = 1,40; merged: 2 units that took 6,40 (x = 3,20). Altered to 1: back 6,40,
        // takes 1,40: 12,60 + 6,40 - 1,40 = 17,60; cancelled: back 1,40 = 11 / 19,00, the start
        // plus the purchase.
        {"linhas agrupadas", "001", true, 2, 10.00,
         {{"lê 1", [&] { le7(u"7890000000066"_s); }, 1, 5.00},
          {"compra 9 a 1,00", [&] { poeFicha(10, 14.00); }, 10, 14.00},
          {"lê 1 e agrupa",
           [&] {
               le7(u"7890000000066"_s);
               EXPECT_EQ(linhas(), 1);
           },
           9, 12.60},
          {"altera para 1", [&] { altera(1, 1); }, 10, 17.60},
          {"cancela", [&] { cancela(1); }, 11, 19.00}}},
        // 30 / 90,00, 3 read (27 / 81,00), the line's cost lost: altered to 1 it gives back what 3
        // units cost at the average 3,00 (9,00) and takes 3,00: 81 + 9 - 3 = 87,00.
        {"linha sem custo alterada", "001", false, 30, 90.00,
         {{"lê 3", [&] { le7(u"3*7890000000066"_s); }, 27, 81.00},
          {"apaga o custo", semCusto, 27, 81.00},
          {"altera para 1", [&] { altera(1, 1); }, 29, 87.00},
          {"cancela", [&] { cancela(1); }, 30, 90.00}}},
        {"linha sem custo cancelada", "001", false, 30, 90.00,
         {{"lê 3", [&] { le7(u"3*7890000000066"_s); }, 27, 81.00},
          {"apaga o custo", semCusto, 27, 81.00},
          {"cancela", [&] { cancela(1); }, 30, 90.00}}},
        // To the return (entry): back 7,99 (30 / 80,00) and in at T2(3 × 2,66666) = 7,99; back to
        // the sale: out 7,99, in again 7,99; the abort gives the last 7,99 back.
        {"troca de destinação", "001", false, 30, 80.00,
         {{"lê 3", [&] { le7(u"3*7890000000066"_s); }, 27, 72.01},
          {"destinação 004",
           [&] { m_dm->FaturaC->fieldByName(u"Codigo da Destinacao"_s).setAsString(u"004"_s); }, 33, 87.99},
          {"destinação 001",
           [&] { m_dm->FaturaC->fieldByName(u"Codigo da Destinacao"_s).setAsString(u"001"_s); }, 27, 72.01},
          {"aborta", [&] { m_regras->AbortaVenda(); }, 30, 80.00}}},
        // An exchange's incoming line enters at c = 3,33333: 2 units add 6,66 and give 6,66 back.
        {"linha de entrada da troca", "002", false, 3, 10.00,
         {{"lê 2 na entrada",
           [&] {
               m_regras->PaginaEntrada = true;
               le7(u"2*7890000000066"_s);
           },
           5, 16.66},
          {"cancela", [&] { cancela(1); }, 3, 10.00}}},
    };
    for (const Caso& caso : casos) {
        Param.Agrupa_Itens = caso.agrupa ? u"S"_s : u"N"_s;
        poeFicha(caso.saldo, caso.custo);
        novaVenda(s(caso.destino));
        for (const Passo& p : caso.passos) {
            p.faz();
            const Ficha f = ficha(u"9000000006"_s);
            EXPECT_DOUBLE_EQ(f.saldo, p.saldo) << caso.nome << " / " << p.nome;
            EXPECT_NEAR(f.custoTotal, p.custo, 0.001) << caso.nome << " / " << p.nome;
        }
        m_regras->PaginaEntrada = false;
        if (!m_regras->NLancto.isEmpty()) {
            m_regras->AbortaVenda();
        }
        executa(u"UPDATE N_VENDAS.PEDIDOI SET \"Quantidade Faturada\" = 7 WHERE \"Numero do Pedido\" = '009001'"_s);
        m_dm->PedidoI->close();
        m_dm->PedidoC->close();
    }
}

// "Agrupa Itens": a plain reading does not join a line with a discount (the discount would cover
// its units too), and two lines of the same discount merge with their discounts summed.
TEST_P(RegrasCupomTest, AgrupaSoLinhasDoMesmoDesconto)
{
    Param.Agrupa_Itens = u"S"_s;
    novaVenda();
    db::Table& i = *m_dm->FaturaI;
    const auto daDesconto = [&](int item) {
        // 2 × 7,00 at 10 % a unit: 0,70 a unit, 1,40 on the line, total 12,60.
        ASSERT_TRUE(i.locate(u"Item da OF"_s, item));
        i.edit();
        i.fieldByName(u"Tipo Desconto Item"_s).setAsString(u"U"_s);
        i.fieldByName(u"Taxa Desconto Unitario"_s).setAsFloat(10);
        i.fieldByName(u"Valor Desconto Unitario"_s).setAsFloat(0.70);
        i.fieldByName(u"Valor Desconto Item"_s).setAsFloat(1.40);
        i.fieldByName(u"Preco Total"_s).setAsFloat(12.60);
        i.post();
    };
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    daDesconto(1);
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_EQ(linhas(), 2);
    // The reading is the current line, on its own at 7,00.
    EXPECT_EQ(i.fieldByName(u"Item da OF"_s).asInteger(), 2);
    EXPECT_DOUBLE_EQ(i.fieldByName(u"Preco Total"_s).asFloat(), 7.00);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    EXPECT_DOUBLE_EQ(i.fieldByName(u"Quantidade"_s).asFloat(), 2);
    EXPECT_NEAR(i.fieldByName(u"Valor Desconto Item"_s).asFloat(), 1.40, 0.001);
    EXPECT_NEAR(i.fieldByName(u"Preco Total"_s).asFloat(), 12.60, 0.001);
    // A second reading joins the plain line.
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_EQ(linhas(), 2);
    // Two lines of 2 at the same 10 %: 4 units, 2,80 of discount, total 25,20.
    m_regras->CancelaItem();
    ASSERT_EQ(linhas(), 1);
    EXPECT_EQ(le(u"2*7890000000066"_s), QString());
    daDesconto(2);
    EXPECT_TRUE(m_regras->AgrupaItens());
    ASSERT_EQ(linhas(), 1);
    i.first();
    EXPECT_DOUBLE_EQ(i.fieldByName(u"Quantidade"_s).asFloat(), 4);
    EXPECT_NEAR(i.fieldByName(u"Valor Desconto Item"_s).asFloat(), 2.80, 0.001);
    EXPECT_NEAR(i.fieldByName(u"Preco Total"_s).asFloat(), 25.20, 0.001);
    m_regras->AbortaVenda();
}

// "Altera Preços" on a quote: a line keeps its discount rate and agrees with itself. 3 × 7,00 at
// 10 % (0,70 a unit, 2,10, total 18,90); the table price becomes 8,00: 0,80 a unit, 2,40 on the
// line, total 3 × (8,00 - 0,80) = 21,60.
TEST_P(RegrasCupomTest, RepriceMantemATaxaDeDesconto)
{
    novaVenda(u"003"_s);
    db::Table& i = *m_dm->FaturaI;
    EXPECT_EQ(le(u"3*7890000000066"_s), QString());
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    i.edit();
    i.fieldByName(u"Tipo Desconto Item"_s).setAsString(u"U"_s);
    i.fieldByName(u"Taxa Desconto Unitario"_s).setAsFloat(10);
    i.fieldByName(u"Valor Desconto Unitario"_s).setAsFloat(0.70);
    i.fieldByName(u"Valor Desconto Item"_s).setAsFloat(2.10);
    i.fieldByName(u"Preco Total"_s).setAsFloat(18.90);
    i.post();
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 8 WHERE \"Codigo do Item\" = '9000000006'"_s);
    m_regras->RepriceLinhas();
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    EXPECT_NEAR(i.fieldByName(u"Preco Unitario"_s).asFloat(), 8.00, 0.0001);
    EXPECT_NEAR(i.fieldByName(u"Taxa Desconto Unitario"_s).asFloat(), 10, 0.0001);
    EXPECT_NEAR(i.fieldByName(u"Valor Desconto Unitario"_s).asFloat(), 0.80, 0.0001);
    EXPECT_NEAR(i.fieldByName(u"Valor Desconto Item"_s).asFloat(), 2.40, 0.001);
    EXPECT_NEAR(i.fieldByName(u"Preco Total"_s).asFloat(), 21.60, 0.001);
    EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 21.60, 0.001);
    m_regras->AbortaVenda();
}

// The three figures of the stored line on every path that writes one, worked out by hand:
// quantity × (price − unit discount) and quantity × unit discount. Forma_Calcular "N".
TEST_P(RegrasCupomTest, FigurasDaLinhaEmCadaCaminho)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    db::Table& i = *m_dm->FaturaI;
    // The item dialog over the current line: the clerk leaves the given fields in turn, then OK.
    const auto dialogo = [&](db::Table& linha, const std::function<void(TRegrasItem&)>& digita) {
        TRegrasItem r(linha);
        r.Inicia();
        digita(r);
        ASSERT_EQ(r.ChecaAntesDeAceitar(), TCampoItem::Nenhum);
        ASSERT_EQ(r.Aceita(), TCampoItem::Nenhum);
        m_regras->GravaLinha(linha);
    };
    // A new line of item 9000000006 (7,00), 1 unit, 3 % a unit; the quantity is then made 5.
    const auto novaNoDialogo = [&] {
        const int n = i.isEmpty() ? 1 : (i.last(), i.fieldByName(u"Item da OF"_s).asInteger() + 1);
        i.append();
        i.fieldByName(u"Item da OF"_s).setAsInteger(n);
        i.fieldByName(u"Quantidade"_s).setAsFloat(1);
        dialogo(i, [&](TRegrasItem& r) {
            ASSERT_EQ(r.LocalizaItem(u"9000000006"_s, false), TCampoItem::Quantidade);
            r.SaidaCampo(TCampoItem::Quantidade);
            i.fieldByName(u"Tipo Desconto Item"_s).setAsString(u"U"_s);
            r.SaidaCampo(TCampoItem::TpDescto);
            i.fieldByName(u"Taxa Desconto Unitario"_s).setAsFloat(3);
            ASSERT_EQ(r.SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
            r.SaidaCampo(TCampoItem::VrDescto);
            i.fieldByName(u"Quantidade"_s).setAsFloat(5);
            r.SaidaCampo(TCampoItem::Quantidade);
        });
    };
    // A new line of item 9000000006 (7,00), 2 units, 3 % off the line's total ("T"): 14,00 ×
    // 3 % = 0,42.
    const auto novaComDescontoDoTotal = [&] {
        const int n = i.isEmpty() ? 1 : (i.last(), i.fieldByName(u"Item da OF"_s).asInteger() + 1);
        i.append();
        i.fieldByName(u"Item da OF"_s).setAsInteger(n);
        i.fieldByName(u"Quantidade"_s).setAsFloat(1);
        dialogo(i, [&](TRegrasItem& r) {
            ASSERT_EQ(r.LocalizaItem(u"9000000006"_s, false), TCampoItem::Quantidade);
            i.fieldByName(u"Quantidade"_s).setAsFloat(2);
            r.SaidaCampo(TCampoItem::Quantidade);
            i.fieldByName(u"Tipo Desconto Item"_s).setAsString(u"T"_s);
            r.SaidaCampo(TCampoItem::TpDescto);
            i.fieldByName(u"Taxa Desconto Unitario"_s).setAsFloat(3);
            ASSERT_EQ(r.SaidaCampo(TCampoItem::TxDescto), TCampoItem::Nenhum);
        });
    };
    const auto pedido = [&] {
        // 10 × 7,00 with 0,70 off a unit (10 %), 4 billed; the order line's own totals are the
        // whole line's (70,00 gross, 7,00 of discount).
        executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
                u"\"Codigo da Destinacao\") VALUES ('009002', '0004', 'ABERTO', '001')"_s);
        executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
                u"\"Tipo do Item\", \"Descricao do Item\", \"Quantidade\", \"Quantidade Faturada\", \"Preco Unitario\", "
                u"\"Taxa Desconto Unitario\", \"Valor Desconto Unitario\", \"Valor Desconto Item\", \"Preco Total\") "
                u"VALUES ('009002', 1, '9000000006', 'P', 'ITEM 6', 10, 4, 7, 10, 0.70, 7.00, 70)"_s);
        faturadoFora(u"009002"_s, 1, 4);
        m_regras->PedidoFaturado = u"009002"_s;
        m_regras->FaturaItensPedido();
        m_regras->Avisos.clear();
    };
    struct Caso
    {
        const char* caminho;
        const char* destino;
        bool agrupa;
        bool entrada;
        std::function<void()> faz;
        double quantidade;
        double descontoUnitario;
        double descontoItem;
        double total;
    };
    const std::vector<Caso> casos = {
        // 3 × 0,3351 = 1,0053: 1,01.
        {"leitura", "001", false, false, [&] { EXPECT_EQ(le(u"3*7890000000028"_s), QString()); }, 3, 0, 0, 1.01},
        // 7,00 × 3 % = 0,21; 5 × 0,21 = 1,05; 5 × 6,79 = 33,95.
        {"diálogo, quantidade mudada depois do desconto", "001", false, false, novaNoDialogo, 5, 0.21, 1.05, 33.95},
        // The same line altered (Ctrl+Ins) to 10 units: 10 × 0,21 = 2,10; 10 × 6,79 = 67,90.
        {"alteração da quantidade", "001", false, false,
         [&] {
             novaNoDialogo();
             ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
             m_regras->IniciaAlteracao(i);
             i.edit();
             dialogo(i, [&](TRegrasItem& r) {
                 i.fieldByName(u"Quantidade"_s).setAsFloat(10);
                 r.SaidaCampo(TCampoItem::Quantidade);
             });
             m_regras->FimAlteracao();
         },
         10, 0.21, 2.10, 67.90},
        // 3 % off the line's total: 14,00 less 0,42 is 13,58 (2 × (7,00 − 0,21)).
        {"diálogo, desconto do total", "001", false, false, novaComDescontoDoTotal, 2, 0.42, 0.42, 13.58},
        // The same line altered (Ctrl+Ins) to 10 units: the 3 % is of 70,00 now, 2,10 off the
        // line; 70,00 less 2,10 is 67,90 (10 × (7,00 − 0,21)).
        {"alteração da quantidade, desconto do total", "001", false, false,
         [&] {
             novaComDescontoDoTotal();
             ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
             m_regras->IniciaAlteracao(i);
             i.edit();
             dialogo(i, [&](TRegrasItem& r) {
                 i.fieldByName(u"Quantidade"_s).setAsFloat(10);
                 r.SaidaCampo(TCampoItem::Quantidade);
             });
             m_regras->FimAlteracao();
         },
         10, 2.10, 2.10, 67.90},
        // Two readings of 1 × 0,3351 merged: 2 × 0,3351 = 0,6702: 0,67.
        {"leituras agrupadas", "001", true, false,
         [&] {
             EXPECT_EQ(le(u"7890000000028"_s), QString());
             EXPECT_EQ(le(u"7890000000028"_s), QString());
             ASSERT_EQ(linhas(), 1);
         },
         2, 0, 0, 0.67},
        // 6 pending of 10 at 7,00 with 0,70 off: 6 × 0,70 = 4,20; 6 × 6,30 = 37,80.
        {"linha faturada do pedido com desconto", "001", false, false, pedido, 6, 0.70, 4.20, 37.80},
        // 3 × 7,00 at 10 % re-priced to 8,00: 0,80; 3 × 0,80 = 2,40; 3 × 7,20 = 21,60.
        {"novo preço", "003", false, false,
         [&] {
             EXPECT_EQ(le(u"3*7890000000066"_s), QString());
             ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
             i.edit();
             i.fieldByName(u"Tipo Desconto Item"_s).setAsString(u"U"_s);
             i.fieldByName(u"Taxa Desconto Unitario"_s).setAsFloat(10);
             i.fieldByName(u"Valor Desconto Unitario"_s).setAsFloat(0.70);
             i.fieldByName(u"Valor Desconto Item"_s).setAsFloat(2.10);
             i.fieldByName(u"Preco Total"_s).setAsFloat(18.90);
             i.post();
             executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 8 WHERE \"Codigo do Item\" = '9000000006'"_s);
             m_regras->RepriceLinhas();
             executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 7 WHERE \"Codigo do Item\" = '9000000006'"_s);
         },
         3, 0.80, 2.40, 21.60},
        // An incoming line of an exchange: 3 × 0,3351 = 1,01.
        {"linha de entrada da troca", "002", false, true,
         [&] {
             m_regras->PaginaEntrada = true;
             EXPECT_EQ(le(u"3*7890000000028"_s), QString());
             m_regras->PaginaEntrada = false;
         },
         3, 0, 0, 1.01},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        Param.Agrupa_Itens = caso.agrupa ? u"S"_s : u"N"_s;
        novaVenda(s(caso.destino));
        caso.faz();
        const QString tabela = caso.entrada ? u"FATURAID"_s : u"FATURAI"_s;
        db::Query q(m_dm->sessao(), u"SELECT \"Quantidade\", \"Valor Desconto Unitario\", \"Valor Desconto Item\", "
                                    u"\"Preco Total\" FROM N_VENDAS."_s + tabela
                                        + u" WHERE \"Numero da OF\" = :n AND \"Item da OF\" = 1"_s);
        q.setParam(u"n"_s, numero());
        q.open();
        ASSERT_FALSE(q.isEmpty());
        EXPECT_NEAR(q.field(0).asFloat(), caso.quantidade, 1e-9);
        EXPECT_NEAR(q.field(1).asFloat(), caso.descontoUnitario, 1e-9);
        EXPECT_NEAR(q.field(2).asFloat(), caso.descontoItem, 1e-9);
        EXPECT_NEAR(q.field(3).asFloat(), caso.total, 1e-9);
        m_regras->AbortaVenda();
    }
}

// "Altera Preços" to a table that lacks an item, or prices it at 0: that line keeps its price and
// the clerk is told which item kept it; the other lines take the new table.
TEST_P(RegrasCupomTest, RepriceSemPrecoMantemOPrecoEAvisa)
{
    novaVenda(u"003"_s);
    EXPECT_EQ(le(u"3*7890000000066"_s), QString());
    EXPECT_EQ(le(u"2*7890000000011"_s), QString());
    // The demo's table 00002 prices none of the test items: item 9000000001 at 12,00 there.
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00002', '9000000001', 12, 'N')"_s);
    for (const double semValor : {-1.0, 0.0}) {
        SCOPED_TRACE(semValor);
        executa(u"DELETE FROM N_VENDAS.TBPRITE WHERE \"Codigo da Tabela\" = '00002' AND \"Codigo do Item\" = '9000000006'"_s);
        if (semValor >= 0) {
            executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00002', '9000000006', 0, 'N')"_s);
        }
        m_dm->FaturaC->fieldByName(u"Codigo da Tabela"_s).setAsString(u"00002"_s);
        m_regras->RepriceLinhas();
        ASSERT_EQ(m_regras->Avisos.size(), 1);
        EXPECT_EQ(m_regras->Avisos.at(0), u"Item sem Tabela de Preço !"_s + CRLF
                                              + u"O preço destes itens não foi alterado, verifique:"_s + CRLF
                                              + u"Item 9000000006 - ITEM 9000000006"_s);
        m_regras->Avisos.clear();
        db::Table& i = *m_dm->FaturaI;
        // 3 × 7,00 kept; 2 × 12,00 from the new table; the header 21,00 + 24,00.
        ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
        EXPECT_NEAR(i.fieldByName(u"Preco Unitario"_s).asFloat(), 7.00, 1e-9);
        EXPECT_NEAR(i.fieldByName(u"Preco Total"_s).asFloat(), 21.00, 1e-9);
        ASSERT_TRUE(i.locate(u"Item da OF"_s, 2));
        EXPECT_NEAR(i.fieldByName(u"Preco Total"_s).asFloat(), 24.00, 1e-9);
        EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 45.00, 1e-9);
    }
    m_regras->AbortaVenda();
}

// "Agrupa Itens": lines of one code whose descriptions were typed differently are different goods.
TEST_P(RegrasCupomTest, AgrupaSoLinhasDaMesmaDescricao)
{
    Param.Agrupa_Itens = u"S"_s;
    novaVenda();
    db::Table& i = *m_dm->FaturaI;
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    i.edit();
    i.fieldByName(u"Descricao do Item"_s).setAsString(u"CORTE MDF 30X40"_s);
    i.post();
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_EQ(linhas(), 2);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    EXPECT_EQ(i.fieldByName(u"Descricao do Item"_s).asString(), u"CORTE MDF 30X40"_s);
    EXPECT_NEAR(i.fieldByName(u"Quantidade"_s).asFloat(), 1, 1e-9);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 2));
    EXPECT_EQ(i.fieldByName(u"Descricao do Item"_s).asString(), u"ITEM 9000000006"_s);
    // The same description again joins its line.
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_EQ(linhas(), 2);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 2));
    EXPECT_NEAR(i.fieldByName(u"Quantidade"_s).asFloat(), 2, 1e-9);
    EXPECT_NEAR(i.fieldByName(u"Preco Total"_s).asFloat(), 14.00, 1e-9);
    m_regras->AbortaVenda();
}


// The balance of the order a line is billed from is weighed exactly. An order line of 0,3 m of
// item 9000000006 with 0,1 billed elsewhere: billing gives a line of 0,2 (the order billed 0,3);
// altered (Ctrl+Ins) down to 0,1 the order keeps 0,2 billed; raised back to 0,2 the balance is
// 0,3 − 0,2 + 0,1 − 0,2 = 0: accepted, the order billed 0,3 again. 0,3 is refused by 0,1.
TEST_P(RegrasCupomTest, SaldoDoPedidoPesadoExatamente)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    novaVenda();
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
            u"\"Codigo da Destinacao\") VALUES ('009003', '0004', 'ABERTO', '001')"_s);
    executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
            u"\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Quantidade\", \"Quantidade Faturada\", "
            u"\"Preco Unitario\", \"Preco Total\") VALUES ('009003', 1, '9000000006', 'P', 'ITEM 6', 'M', 0.3, 0.1, 7, 2.10)"_s);
    faturadoFora(u"009003"_s, 1, 0.1);
    m_dm->FaturaC->fieldByName(u"Numero do Pedido"_s).setAsString(u"009003"_s);
    m_regras->PedidoFaturado = u"009003"_s;
    m_regras->FaturaItensPedido();
    m_regras->Avisos.clear();
    db::Table& i = *m_dm->FaturaI;
    const auto faturada = [&] {
        return valor(u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\" = '009003'"_s)
            .toDouble();
    };
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    EXPECT_NEAR(i.fieldByName(u"Quantidade"_s).asFloat(), 0.2, 1e-9);
    EXPECT_NEAR(faturada(), 0.3, 1e-9);
    // Ctrl+Ins: the quantity typed, OK; the dialog's answer.
    const auto altera = [&](double quantidade) {
        m_regras->IniciaAlteracao(i);
        i.edit();
        TRegrasItem r(i);
        r.Inicia();
        i.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
        r.SaidaCampo(TCampoItem::Quantidade);
        TCampoItem foco = r.ChecaAntesDeAceitar();
        if (foco == TCampoItem::Nenhum) {
            foco = r.Aceita();
        }
        if (foco == TCampoItem::Nenhum) {
            m_regras->GravaLinha(i);
        } else {
            i.cancel();
        }
        m_regras->FimAlteracao();
        return foco;
    };
    EXPECT_EQ(altera(0.1), TCampoItem::Nenhum);
    EXPECT_NEAR(faturada(), 0.2, 1e-9);
    EXPECT_EQ(altera(0.2), TCampoItem::Nenhum);
    EXPECT_NEAR(faturada(), 0.3, 1e-9);
    EXPECT_NEAR(i.fieldByName(u"Preco Total"_s).asFloat(), 1.40, 1e-9);
    m_script.expect(u"Mensagens"_s, u"Saldo do Pedido Insuficiente em -0,1, Verificar !"_s).press(u"&Ok"_s);
    EXPECT_EQ(altera(0.3), TCampoItem::Quantidade);
    EXPECT_NEAR(faturada(), 0.3, 1e-9);
    m_regras->AbortaVenda();
}

// A billed line weighs its order line's discount as the order line gives it. An order line
// carries its rate, its "Valor Desconto Unitario" and its own total, not the kind of discount: one
// made from a discount of the line's total ("T") carries the whole line's discount as its value.
// Billing the whole pending quantity gives the order line's own total; a part, its share. Every
// order line is of 10 units; "fora" was billed by another program.
TEST_P(RegrasCupomTest, FaturaPedidoPeloDescontoDaLinhaDoPedido)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    struct Caso
    {
        const char* nome;
        double preco, taxa, valorUnitario, totalPedido, fora;
        double quantidade, descontoUnitario, descontoItem, total;
    };
    const Caso casos[] = {
        // 10 × 7,00 at 3 % of the total: 2,10 off, 67,90. A unit's 3 % is 0,21: 10 × 6,79 = 67,90.
        {"T por taxa, inteiro", 7.00, 3, 2.10, 67.90, 0, 10, 0.21, 2.10, 67.90},
        // 6 pending: 6 × 6,79 = 40,74 (its share of 67,90); 6 × 0,21 = 1,26.
        {"T por taxa, parte", 7.00, 3, 2.10, 67.90, 4, 6, 0.21, 1.26, 40.74},
        // 10 × 32,03 at 3 % of the total: 9,61 off; a unit's 3 % is 0,9609, 0,96: 10 × 31,07 = 310,70.
        {"T 32,03, inteiro", 32.03, 3, 9.61, 310.70, 0, 10, 0.96, 9.60, 310.70},
        // 6 × 31,07 = 186,42; 6 × 0,96 = 5,76.
        {"T 32,03, parte", 32.03, 3, 9.61, 310.70, 4, 6, 0.96, 5.76, 186.42},
        // A unit discount by rate: 0,21 a unit, 6 × 6,79 = 40,74.
        {"U por taxa, parte", 7.00, 3, 0.21, 67.90, 4, 6, 0.21, 1.26, 40.74},
        // A unit discount typed as 0,50 (rate 7,14): the value stands, 6 × 6,50 = 39,00 (the rate
        // would give 0,49).
        {"U por valor, parte", 7.00, 7.14, 0.50, 65.00, 4, 6, 0.50, 3.00, 39.00},
        // A discount of the total typed by value: the item dialog made it 30 % and 21,00 off the
        // line, 10 × (7,00 − 2,10) = 49,00; 6 pending: 6 × 4,90 = 29,40; 6 × 2,10 = 12,60.
        {"T por valor, parte", 7.00, 30, 21.00, 49.00, 4, 6, 2.10, 12.60, 29.40},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString numPedido = u"0091%1"_s.arg(++n, 2, 10, QLatin1Char('0'));
        pedido(numPedido, {{1, "9000000006", "P", 10, c.fora, c.preco, c.taxa, c.valorUnitario, c.totalPedido}});
        novaVenda();
        m_dm->FaturaC->fieldByName(u"Numero do Pedido"_s).setAsString(numPedido);
        fatura(numPedido);
        m_regras->Avisos.clear();
        db::Query q(m_dm->sessao(), u"SELECT \"Quantidade\", \"Valor Desconto Unitario\", \"Valor Desconto Item\", "
                                    u"\"Preco Total\", \"Tipo Desconto Item\" FROM N_VENDAS.FATURAI "
                                    u"WHERE \"Numero da OF\" = :n AND \"Item da OF\" = 1"_s);
        q.setParam(u"n"_s, numero());
        q.open();
        ASSERT_FALSE(q.isEmpty());
        EXPECT_NEAR(q.field(0).asFloat(), c.quantidade, 1e-9);
        EXPECT_NEAR(q.field(1).asFloat(), c.descontoUnitario, 1e-9);
        EXPECT_NEAR(q.field(2).asFloat(), c.descontoItem, 1e-9);
        EXPECT_NEAR(q.field(3).asFloat(), c.total, 1e-9);
        EXPECT_EQ(q.field(4).asString(), u"U"_s);
        EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), c.total, 1e-9);
        EXPECT_NEAR(faturadaPedido(numPedido, 1), 10, 1e-9);
        m_regras->AbortaVenda();
        EXPECT_NEAR(faturadaPedido(numPedido, 1), c.fora, 1e-9);
    }
}

// Ctrl+Ins on a line billed from a further order (F8) weighs that line's own order line, not the
// header's order. 009201: 1 unit of item 6; 009202: 10 of item 6 and 5 of item 5.
TEST_P(RegrasCupomTest, AlteracaoPesaOPedidoDaPropriaLinha)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    pedido(u"009201"_s, {{1, "9000000006", "P", 1, 0, 7, 0, 0, 7}});
    pedido(u"009202"_s, {{1, "9000000006", "P", 10, 0, 7, 0, 0, 70}, {2, "9000000005", "P", 5, 0, 5, 0, 0, 25}});
    novaVenda();
    m_dm->FaturaC->fieldByName(u"Numero do Pedido"_s).setAsString(u"009201"_s);
    fatura(u"009201"_s);   // F1: line 1
    fatura(u"009202"_s);   // F8: lines 2 and 3
    ASSERT_EQ(linhas(), 3);
    EXPECT_NEAR(ficha(u"9000000005"_s).saldo, 95, 1e-9);

    // Line 3 (009202/2, 5 units) raised to 20: 5 − 5 + 5 − 20 = −15.
    m_script.expect(u"Mensagens"_s, u"Saldo do Pedido Insuficiente em -15, Verificar !"_s).press(u"&Ok"_s);
    EXPECT_EQ(alteraLinha(3, 20), TCampoItem::Quantidade);
    EXPECT_NEAR(faturadaPedido(u"009202"_s, 2), 5, 1e-9);
    EXPECT_EQ(valor(u"SELECT \"Situacao do Pedido\" FROM N_VENDAS.PEDIDOC WHERE \"Numero do Pedido\" = '009202'"_s)
                  .toString(),
              u"FATURADO"_s);
    EXPECT_NEAR(ficha(u"9000000005"_s).saldo, 95, 1e-9);

    // Line 2 (009202/1, 10 units) lowered to 9 and raised back to 10: 10 − 9 + 9 − 10 = 0.
    EXPECT_EQ(alteraLinha(2, 9), TCampoItem::Nenhum);
    EXPECT_NEAR(faturadaPedido(u"009202"_s, 1), 9, 1e-9);
    EXPECT_EQ(alteraLinha(2, 10), TCampoItem::Nenhum);
    EXPECT_NEAR(faturadaPedido(u"009202"_s, 1), 10, 1e-9);
    EXPECT_NEAR(faturadaPedido(u"009201"_s, 1), 1, 1e-9);
    // And beyond it, 11: 10 − 10 + 10 − 11 = −1.
    m_script.expect(u"Mensagens"_s, u"Saldo do Pedido Insuficiente em -1, Verificar !"_s).press(u"&Ok"_s);
    EXPECT_EQ(alteraLinha(2, 11), TCampoItem::Quantidade);
    EXPECT_NEAR(faturadaPedido(u"009202"_s, 1), 10, 1e-9);
    m_regras->AbortaVenda();
}

// Two stations on one order of 30: station A bills it, lowers its line to 20 and raises it again
// to 30 (the dialog weighs 30 − 20 + 20 − 30 = 0); meanwhile station B bills the remaining 10. A's
// store weighs the balance again under the lock: 30 − (30 − 20 + 30) = −10, refused, nothing
// stored.
TEST_P(RegrasCupomTest, DuasEstacoesNaoFaturamAlemDoPedido)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    pedido(u"009301"_s, {{1, "9000000006", "P", 30, 0, 7, 0, 0, 210}});
    novaVenda();
    m_dm->FaturaC->fieldByName(u"Numero do Pedido"_s).setAsString(u"009301"_s);
    fatura(u"009301"_s);
    ASSERT_EQ(alteraLinha(1, 20), TCampoItem::Nenhum);
    EXPECT_NEAR(faturadaPedido(u"009301"_s, 1), 20, 1e-9);
    EXPECT_NEAR(ficha(u"9000000006"_s).saldo, 30, 1e-9);

    db::Table& i = *m_dm->FaturaI;
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    m_regras->IniciaAlteracao(i);
    i.edit();
    TRegrasItem r(i);
    r.Inicia();
    i.fieldByName(u"Quantidade"_s).setAsFloat(30);
    r.SaidaCampo(TCampoItem::Quantidade);
    ASSERT_EQ(r.ChecaAntesDeAceitar(), TCampoItem::Nenhum);
    ASSERT_EQ(r.Aceita(), TCampoItem::Nenhum);
    {
        // Station B: a sale line of 10 billing the same order line, and the order line billed.
        const std::unique_ptr<db::Connection> b = outraEstacao();
        b->execute(u"INSERT INTO N_VENDAS.FATURAI (\"Numero da OF\", \"Item da OF\", \"Codigo do Item\", \"Tipo do Item\", "
                   u"\"Quantidade\", \"Preco Unitario\", \"Preco Total\", \"Numero Pedido_Orcamento\", "
                   u"\"Item Pedido_Orcamento\") VALUES ('999999', 1, '9000000006', 'P', 10, 7, 70, '009301', 1)"_s,
                   {});
        b->execute(u"UPDATE N_VENDAS.PEDIDOI SET \"Quantidade Faturada\" = 30 WHERE \"Numero do Pedido\" = '009301'"_s, {});
    }
    try {
        m_regras->GravaLinha(i);
        ADD_FAILURE() << "a linha além do saldo foi gravada";
    } catch (const ERecusaVenda& e) {
        EXPECT_EQ(e.mensagem(), u"Saldo do Pedido Insuficiente em -10, Verificar !"_s);
    }
    m_regras->FimAlteracao();
    EXPECT_NEAR(faturadaPedido(u"009301"_s, 1), 30, 1e-9);
    EXPECT_NEAR(valor(u"SELECT \"Quantidade\" FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = :n"_s,
                      {{u"n"_s, numero()}})
                    .toDouble(),
                20, 1e-9);
    EXPECT_NEAR(ficha(u"9000000006"_s).saldo, 30, 1e-9);
    m_regras->AbortaVenda();
    executa(u"DELETE FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = '999999'"_s);
    faturadoFora(u"009301"_s, 1, 10);
}

// Lines of kinds that never move stock (a service "C", made-to-measure goods "D") are billed
// whatever the balance, with "Bloqueia_Estoque_Negativo" on: none of them has a month row.
TEST_P(RegrasCupomTest, FaturaServicoESobMedidaSemEstoque)
{
    Param.Bloqueia_Estoque_Negativo = u"S"_s;
    pedido(u"009401"_s, {{1, "9000000007", "C", 1, 0, 40, 0, 0, 40},
                         {2, "9000000008", "D", 2, 0, 15, 0, 0, 30},
                         {3, "9000000006", "P", 3, 0, 7, 0, 0, 21}});
    novaVenda();
    m_dm->FaturaC->fieldByName(u"Numero do Pedido"_s).setAsString(u"009401"_s);
    fatura(u"009401"_s);
    EXPECT_TRUE(m_regras->Avisos.isEmpty()) << m_regras->Avisos.join(u'\n').toStdString();
    ASSERT_EQ(linhas(), 3);
    EXPECT_NEAR(faturadaPedido(u"009401"_s, 1), 1, 1e-9);
    EXPECT_NEAR(faturadaPedido(u"009401"_s, 2), 2, 1e-9);
    EXPECT_NEAR(faturadaPedido(u"009401"_s, 3), 3, 1e-9);
    EXPECT_EQ(valor(u"SELECT \"Situacao do Pedido\" FROM N_VENDAS.PEDIDOC WHERE \"Numero do Pedido\" = '009401'"_s)
                  .toString(),
              u"FATURADO"_s);
    EXPECT_NEAR(ficha(u"9000000006"_s).saldo, 47, 1e-9);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_ESTOQUE.SDESTQ WHERE \"Codigo do Item\" IN ('9000000007', '9000000008')"_s), 0);
    // Services 40,00; goods 30,00 + 21,00.
    EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Servico"_s).asFloat(), 40.00, 1e-9);
    EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 51.00, 1e-9);
    m_regras->AbortaVenda();
}

// Merged readings: the header's total is the lines' own. Three readings of 0,3351 merged into one
// line of 3: 1,0053, 1,01 (not 3 × 0,34 = 1,02).
TEST_P(RegrasCupomTest, LeiturasAgrupadasTotalizamComoAsLinhas)
{
    Param.Agrupa_Itens = u"S"_s;
    novaVenda();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(le(u"7890000000028"_s), QString());
    }
    ASSERT_EQ(linhas(), 1);
    EXPECT_NEAR(m_dm->FaturaI->fieldByName(u"Preco Total"_s).asFloat(), 1.01, 1e-9);
    EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 1.01, 1e-9);
    m_regras->AbortaVenda();
}

// Readings of one item in different units are different amounts: they stay apart.
TEST_P(RegrasCupomTest, AgrupaSoLinhasDaMesmaUnidade)
{
    Param.Agrupa_Itens = u"S"_s;
    novaVenda();
    db::Table& i = *m_dm->FaturaI;
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    i.edit();
    i.fieldByName(u"Unidade Fiscal"_s).setAsString(u"CX"_s);
    i.post();
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_EQ(linhas(), 2);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 1));
    EXPECT_EQ(i.fieldByName(u"Unidade Fiscal"_s).asString(), u"CX"_s);
    EXPECT_NEAR(i.fieldByName(u"Quantidade"_s).asFloat(), 1, 1e-9);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 2));
    EXPECT_EQ(i.fieldByName(u"Unidade Fiscal"_s).asString(), u"UN"_s);
    // The same unit again joins its line.
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    ASSERT_EQ(linhas(), 2);
    ASSERT_TRUE(i.locate(u"Item da OF"_s, 2));
    EXPECT_NEAR(i.fieldByName(u"Quantidade"_s).asFloat(), 2, 1e-9);
    m_regras->AbortaVenda();
}

// A reading takes the line's CFOP from the header's as the item dialog does: 5102 for goods,
// 5403 for goods under ICMS substitution, 5949 for a service.
TEST_P(RegrasCupomTest, LeituraTomaOCfopDaLinha)
{
    executa(u"UPDATE N_ESTOQUE.ITENS SET \"Tributacao de ICMS\" = 'S' WHERE \"Codigo do Item\" = '9000000005'"_s);
    executa(u"UPDATE N_ESTOQUE.ITENS SET \"Tipo do Item\" = 'C' WHERE \"Codigo do Item\" = '9000000002'"_s);
    novaVenda();
    m_dm->FaturaC->fieldByName(u"CFO"_s).setAsString(u"5102"_s);
    EXPECT_EQ(le(u"7890000000066"_s), QString());
    EXPECT_EQ(le(u"12*7890000000059"_s), QString());
    EXPECT_EQ(le(u"7890000000028"_s), QString());
    const char* const esperados[] = {"5102", "5403", "5949"};
    for (int item = 1; item <= 3; ++item) {
        EXPECT_EQ(valor(u"SELECT \"CFO\" FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = :n AND \"Item da OF\" = :i"_s,
                        {{u"n"_s, numero()}, {u"i"_s, item}})
                      .toString(),
                  s(esperados[item - 1]))
            << item;
    }
    m_regras->AbortaVenda();
}

// A line billed from an order line of 10 × 32,03 at 3 % of the total (rate 3, value 9,61, total
// 310,70) keeps its unit discount of 0,96 through Ctrl+Ins: 6 units 6 × 31,07 = 186,42, back to
// 10, 310,70; Ctrl+Del and F3 give the order back exactly what the line took.
TEST_P(RegrasCupomTest, LinhaFaturadaDeDescontoDoTotalAlteradaECancelada)
{
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    pedido(u"009501"_s, {{1, "9000000006", "P", 10, 0, 32.03, 3, 9.61, 310.70}});
    const auto linha = [this](const char* coluna) {
        return valor(u"SELECT \"%1\" FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = :n AND \"Item da OF\" = 1"_s
                         .arg(QString::fromLatin1(coluna)),
                     {{u"n"_s, numero()}})
            .toDouble();
    };
    for (const bool aborta : {false, true}) {
        SCOPED_TRACE(aborta ? "F3" : "Ctrl+Del");
        novaVenda();
        m_dm->FaturaC->fieldByName(u"Numero do Pedido"_s).setAsString(u"009501"_s);
        fatura(u"009501"_s);
        m_regras->Avisos.clear();
        EXPECT_NEAR(linha("Preco Total"), 310.70, 1e-9);
        ASSERT_EQ(alteraLinha(1, 6), TCampoItem::Nenhum);
        EXPECT_NEAR(linha("Quantidade"), 6, 1e-9);
        EXPECT_NEAR(linha("Valor Desconto Unitario"), 0.96, 1e-9);
        EXPECT_NEAR(linha("Preco Total"), 186.42, 1e-9);
        EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 186.42, 1e-9);
        EXPECT_NEAR(faturadaPedido(u"009501"_s, 1), 6, 1e-9);
        ASSERT_EQ(alteraLinha(1, 10), TCampoItem::Nenhum);
        EXPECT_NEAR(linha("Preco Total"), 310.70, 1e-9);
        EXPECT_NEAR(faturadaPedido(u"009501"_s, 1), 10, 1e-9);
        ASSERT_EQ(alteraLinha(1, 7), TCampoItem::Nenhum);
        EXPECT_NEAR(linha("Preco Total"), 217.49, 1e-9);
        EXPECT_NEAR(faturadaPedido(u"009501"_s, 1), 7, 1e-9);
        if (aborta) {
            m_regras->AbortaVenda();
        } else {
            ASSERT_TRUE(m_dm->FaturaI->locate(u"Item da OF"_s, 1));
            m_regras->CancelaItem();
            EXPECT_NEAR(faturadaPedido(u"009501"_s, 1), 0, 1e-9);
            m_regras->AbortaVenda();
        }
        EXPECT_NEAR(faturadaPedido(u"009501"_s, 1), 0, 1e-9);
        EXPECT_EQ(valor(u"SELECT \"Situacao do Pedido\" FROM N_VENDAS.PEDIDOC WHERE \"Numero do Pedido\" = '009501'"_s)
                      .toString(),
                  u"ABERTO"_s);
        EXPECT_NEAR(ficha(u"9000000006"_s).saldo, 50, 1e-9);
    }
}

// An order line of 10 × 32,03 at 3 % of the total billed in two parts (4 in stock, then the rest
// by F8 when stock came in): 4 × 31,07 = 124,28 and 6 × 31,07 = 186,42. A reading merges the two
// lines of the one order line into one of 10, the order line's own 310,70, and the header follows.
TEST_P(RegrasCupomTest, FaturaEmPartesEAgrupa)
{
    Param.Bloqueia_Estoque_Negativo = u"S"_s;
    Param.Agrupa_Itens = u"S"_s;
    pedido(u"009601"_s, {{1, "9000000006", "P", 10, 0, 32.03, 3, 9.61, 310.70}});
    const auto poeSaldo = [&](double saldo) {
        executa(u"UPDATE N_ESTOQUE.SDESTQ SET \"Saldo Atual\" = :s WHERE \"Codigo do Item\" = '9000000006'"_s,
                {{u"s"_s, saldo}});
        m_dm->Sdestq->close();
    };
    poeSaldo(4);
    novaVenda();
    m_dm->FaturaC->fieldByName(u"Numero do Pedido"_s).setAsString(u"009601"_s);
    fatura(u"009601"_s);
    m_regras->Avisos.clear();
    ASSERT_EQ(linhas(), 1);
    EXPECT_NEAR(m_dm->FaturaI->fieldByName(u"Preco Total"_s).asFloat(), 124.28, 1e-9);
    EXPECT_NEAR(faturadaPedido(u"009601"_s, 1), 4, 1e-9);
    poeSaldo(50);
    fatura(u"009601"_s);
    m_regras->Avisos.clear();
    ASSERT_EQ(linhas(), 2);
    EXPECT_NEAR(faturadaPedido(u"009601"_s, 1), 10, 1e-9);
    EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 310.70, 1e-9);
    EXPECT_EQ(le(u"7890000000028"_s), QString());
    ASSERT_EQ(linhas(), 2);
    ASSERT_TRUE(m_dm->FaturaI->locate(u"Codigo do Item"_s, u"9000000006"_s));
    EXPECT_NEAR(m_dm->FaturaI->fieldByName(u"Quantidade"_s).asFloat(), 10, 1e-9);
    EXPECT_NEAR(m_dm->FaturaI->fieldByName(u"Preco Total"_s).asFloat(), 310.70, 1e-9);
    // 310,70 and a reading of 0,3351: 0,34.
    EXPECT_NEAR(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 311.04, 1e-9);
    EXPECT_NEAR(faturadaPedido(u"009601"_s, 1), 10, 1e-9);
    ASSERT_TRUE(m_dm->FaturaI->locate(u"Codigo do Item"_s, u"9000000006"_s));
    m_regras->CancelaItem();
    EXPECT_NEAR(faturadaPedido(u"009601"_s, 1), 0, 1e-9);
    m_regras->AbortaVenda();
}

INSTANTIATE_TEST_SUITE_P(Motores, RegrasCupomTest, sarveltest::motores(), sarveltest::nomeMotor);

