/*
 * Tests how the data module keeps the monthly stock ledger (SDESTQ rows keyed by company, item,
 * year and month): how inserting, removing or altering a sale line moves balance and total cost,
 * which lines and destinations move nothing, how a missing month row and its ESTQPRM parameter row
 * are created, and how a row held by another station is waited for or refused. EstoqueTest stores
 * the header of sale 900001 through FaturaC, then adds lines through FaturaI and plants or reads
 * ledger rows with plain SQL, so each test calls abreVenda before linha. TelaComAlteracao is
 * handed to the data module as FCupom. It supplies an altered line's previous values and reacts
 * when the destination type changes. Every parameterized test runs once per database engine.
 */
#include "SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include <QThread>

#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using sarveltest::SarvelMotorTest;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Key columns of a ledger row, in the same order as the values passed to locate.
const QString ChaveFicha = u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s;
// Item whose ledger row most tests plant; the loop tests build other codes with the same "00009"
// prefix.
const QString Item = u"0000900123"_s;

// A message as the message box shows it (line breaks as "\n").
QString naTela(QString texto)
{
    // Expected texts are written with "\r\n" as the data module builds them, but the script
    // compares against the box's text, which has only "\n".
    return texto.replace(u"\r\n"_s, u"\n"_s);
}

// The three ledger columns the tests check, filled by leFicha in this order.
struct Ficha
{
    double saldo = 0;
    double custoTotal = 0;
    double ultimoCusto = 0;
};

// The test sets quant, ctTotal and guardado before each call as the altered line's previous
// quantity, its previous total cost and whether that cost was kept.
class TelaComAlteracao : public TelaVenda
{
public:
    TTipoDestinacao TipoDestinacao() const override { return tipo; }
    void setTipoDestinacao(TTipoDestinacao novo) override
    {
        // The type is stored before aoMudar runs, so the callback already sees the new type; with
        // no callback set, a change only records the type.
        tipo = novo;
        if (aoMudar) {
            aoMudar();
        }
    }
    double QUANT() const override { return quant; }
    double CTTOTAL() const override { return ctTotal; }
    bool CTTOTALGuardado() const override { return guardado; }

    // Starts as a sale, so the refusal test can check that a failed destination change leaves it
    // untouched.
    TTipoDestinacao tipo = TTipoDestinacao::tdVenda;
    double quant = 0;
    double ctTotal = 0;
    bool guardado = true;
    std::function<void()> aoMudar;
};

// A sale of company 0001 dated 15/03/2021 with the stock ledger rows of its items.
class EstoqueTest : public SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        // Param is shared state the data module reads; it is rebuilt for every test with company
        // 0001 and negative stock blocked ("S").
        Param = TParametrosBalcao();
        Param.Codigo_Empresa = u"0001"_s;
        Param.Bloqueia_Estoque_Negativo = u"S"_s;
    }

    void TearDown() override
    {
        // FCupom may point at a TelaComAlteracao on the finished test's stack. Clearing it leaves
        // no pointer to a destroyed screen, and resetting Param keeps one test's settings out of
        // the next.
        m_dm->FCupom = nullptr;
        Param = TParametrosBalcao();
        SarvelMotorTest::TearDown();
    }

    // Header of sale 900001, stored; its lines table open.
    void abreVenda(const QString& destino = u"001"_s, const QString& atualiza = u"S"_s,
                   const QString& movimento = u"S"_s)
    {
        db::Table& c = *m_dm->FaturaC;
        c.open();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(u"900001"_s);
        c.fieldByName(u"Codigo da Empresa"_s).setAsString(u"0001"_s);
        c.fieldByName(u"Data de Emissao"_s).setAsDate(QDate(2021, 3, 10));
        c.fieldByName(u"Data de Saida"_s).setAsDate(QDate(2021, 3, 15));
        // Emission 10/03 and exit 15/03/2021, so movements land on the March 2021 row that ficha
        // plants by default.
        c.post();
        // Written straight into the row: the destination's handler is tested on its own.
        m_dm->sessao().execute(u"UPDATE N_VENDAS.FATURAC SET \"Codigo da Destinacao\" = :d, \"Atualiza Estoque\" = :a, "
                               u"\"Tipo Movimento Estoque\" = :m WHERE \"Numero da OF\" = '900001'"_s,
                               {{u"d"_s, destino}, {u"a"_s, atualiza}, {u"m"_s, movimento}});
        // Refreshed so the current header row shows the destination, update flag and movement
        // written by SQL behind the table.
        c.refresh();
        m_dm->FaturaI->open();
    }

    void linha(int itemDaOf, const QString& item, double quantidade, const QString& tipo = u"P"_s,
               std::optional<double> custo = std::nullopt)
    {
        db::Table& i = *m_dm->FaturaI;
        i.append();
        i.fieldByName(u"Item da OF"_s).setAsInteger(itemDaOf);
        i.fieldByName(u"Codigo do Item"_s).setAsString(item);
        i.fieldByName(u"Descricao do Item"_s).setAsString(u"PARAFUSO SEXTAVADO 1/4"_s);
        i.fieldByName(u"Tipo do Item"_s).setAsString(tipo);
        i.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
        // Without a cost the column is left unset; the "alteracao de linha sem custo" case depends
        // on that.
        if (custo) {
            i.fieldByName(u"Custo Medio Unitario"_s).setAsFloat(*custo);
        }
        i.post();
    }

    void ficha(const QString& item, double saldo, double custoTotal, double ultimoCusto,
               const QString& mes = u"03"_s)
    {
        // Every planted row is for company 0001 and year 2021; the month defaults to "03",
        // matching the header's exit date.
        m_dm->sessao().execute(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", "
                               u"\"Ano Referencia\", \"Mes Referencia\", \"Saldo Atual\", \"Custo Total Atual\", "
                               u"\"Ultimo Custo Atual\") VALUES ('0001', :i, '2021', :m, :s, :c, :u)"_s,
                               {{u"i"_s, item}, {u"m"_s, mes}, {u"s"_s, saldo}, {u"c"_s, custoTotal},
                                {u"u"_s, ultimoCusto}});
    }

    std::optional<Ficha> leFicha(const QString& item, const QString& mes = u"03"_s)
    {
        std::unique_ptr<db::ResultSet> r = m_dm->sessao().select(
            u"SELECT \"Saldo Atual\", \"Custo Total Atual\", \"Ultimo Custo Atual\" FROM N_ESTOQUE.SDESTQ "
            u"WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Item\" = :i AND \"Ano Referencia\" = '2021' "
            u"AND \"Mes Referencia\" = :m"_s,
            {{u"i"_s, item}, {u"m"_s, mes}});
        // No row gives nullopt, which tests use to check that a row was not created.
        if (!r->next()) {
            return std::nullopt;
        }
        return Ficha{r->value(0).toDouble(), r->value(1).toDouble(), r->value(2).toDouble()};
    }

    qint64 conta(const QString& sql)
    {
        std::unique_ptr<db::ResultSet> r = m_dm->sessao().select(sql);
        // -1 when the query returns no row, so it can never match an expected count.
        return r->next() ? r->value(0).toLongLong() : -1;
    }
};

QString textoEmUso(const QString& item)
{
    // Text carried by EEstoque when the item's ledger row is held by another station.
    return u"Estoque do Item "_s + item + u"\r\nem uso por outra estação.\r\nOperação não realizada, tente novamente !"_s;
}

} // namespace

TEST_P(EstoqueTest, MovimentosDaFichaDoMes)
{
    // One movement: operation and movement ("S" exit, "E" entry), ledger before, the line's
    // quantity, the altered line's previous quantity and total (used by toAlterar), and the ledger
    // expected after.
    struct Caso
    {
        const char* nome;
        TTipoOperacao operacao;
        const char* movimento;
        double saldo, custoTotal, ultimoCusto;   // before
        double quantidade, quantAnterior, ctTotalAnterior;
        Ficha esperado;
        std::optional<double> custoDaLinha = std::nullopt; // the line's "Custo Medio Unitario"
        bool custoGuardado = true;                         // the altered line kept its cost
    };
    // The first case has 10 units at 55,00, so the average is 5,5. An exit of 2 takes 11,00,
    // leaving 8 and 44,00, and the last cost becomes 44 / 8 = 5,5. In "custo cortado", 2 × 10 / 3
    // = 6,666… is cut to 6,66, leaving 3,34, where rounding would give 6,67 and 3,33. In the exit
    // altered from 5 to 3, the line first gives back 5 and 25,00 (15 and 75,00), then takes 3 ×
    // 5,00, leaving 12 and 60,00.
    const Caso casos[] = {
        {"saida de 2 de 10 / 55,00", TTipoOperacao::toInserir, "S", 10, 55.00, 5.0, 2, 0, 0, {8, 44.00, 5.5}},
        {"saida de 3 sem saldo", TTipoOperacao::toInserir, "S", 0, 0, 4.00, 3, 0, 0, {-3, -12.00, 4.00}},
        {"entrada de 2", TTipoOperacao::toInserir, "E", 8, 44.00, 5.5, 2, 0, 0, {10, 55.00, 5.5}},
        {"custo cortado, nao arredondado", TTipoOperacao::toInserir, "S", 3, 10.00, 0, 2, 0, 0, {1, 3.34, 3.34}},
        {"exclusao de saida devolve", TTipoOperacao::toExcluir, "S", 8, 44.00, 5.5, 2, 0, 0, {10, 55.00, 5.5}},
        {"exclusao de entrada retira", TTipoOperacao::toExcluir, "E", 10, 55.00, 5.5, 2, 0, 0, {8, 44.00, 5.5}},
        {"alteracao de saida de 5 para 3", TTipoOperacao::toAlterar, "S", 10, 50.00, 5.0, 3, 5, 25.00, {12, 60.00, 5.0}},
        {"alteracao de entrada de 5 para 3", TTipoOperacao::toAlterar, "E", 10, 50.00, 5.0, 3, 5, 25.00, {8, 40.00, 5.0}},
        // The line took T2(3 × 2,6666) = 7,99 from 30 / 80,00; removed, it gives back 7,99, not
        // T2(3 × T5(72,01 / 27) = 2,66703) = 8,00. "Ultimo Custo Atual" T5(80 / 30) = 2,66666 is
        // kept in the column's four places.
        {"exclusao devolve o que a linha tomou", TTipoOperacao::toExcluir, "S", 27, 72.01, 2.66703, 3, 0, 0,
         {30, 80.00, 2.6667}, 2.6666},
        {"exclusao de entrada retira o que a linha trouxe", TTipoOperacao::toExcluir, "E", 33, 87.99, 2.66636, 3, 0, 0,
         {30, 80.00, 2.6667}, 2.6666},
        // A line without its cost gives back its old quantity at the average: 3 × T5(81 / 27) =
        // 9,00, never 0,00; then takes 1 × 3,00: 81 + 9 - 3.
        {"alteracao de linha sem custo", TTipoOperacao::toAlterar, "S", 27, 81.00, 3.0, 1, 3, 0, {29, 87.00, 3.0},
         std::nullopt, false},
    };
    TelaComAlteracao tela;
    m_dm->FCupom = &tela;
    abreVenda();
    int n = 0;
    for (const Caso& caso : casos) {
        // n = 1 gives "0000900001". Each case gets its own item and row, so no case inherits
        // another's balance; n is also the line's "Item da OF".
        const QString item = u"00009%1"_s.arg(++n, 5, 10, QChar(u'0'));
        ficha(item, caso.saldo, caso.custoTotal, caso.ultimoCusto);
        linha(n, item, caso.quantidade, u"P"_s, caso.custoDaLinha);
        // Set before every call, even for inserts and removals, where the cases hold 0.
        tela.quant = caso.quantAnterior;
        tela.ctTotal = caso.ctTotalAnterior;
        tela.guardado = caso.custoGuardado;
        // FaturaI's current row is the line linha just posted.
        m_dm->Atualiza_Estoque(*m_dm->FaturaI, caso.operacao, QString::fromLatin1(caso.movimento));
        const std::optional<Ficha> f = leFicha(item);
        ASSERT_TRUE(f) << caso.nome;
        EXPECT_DOUBLE_EQ(f->saldo, caso.esperado.saldo) << caso.nome;
        EXPECT_DOUBLE_EQ(f->custoTotal, caso.esperado.custoTotal) << caso.nome;
        EXPECT_DOUBLE_EQ(f->ultimoCusto, caso.esperado.ultimoCusto) << caso.nome;
    }
    // Even the exit into -3 queued no warning; only undoing an entry into a negative balance
    // queues one, as SaldoNegativoAoDesfazerEntradaAvisaDepoisDeGravar shows.
    EXPECT_TRUE(m_dm->AvisosEstoque.isEmpty());
    // Each call committed its own transaction on the stock connection and left none open.
    EXPECT_FALSE(m_dm->conexao(TPathDirBDE::N_ESTOQUE).inTransaction());
}

TEST_P(EstoqueTest, LinhasQueNaoMovemEstoque)
{
    abreVenda();
    int n = 0;
    // Each type, including the empty one, gets its own item with 10 units; the balance must stay
    // at 10 after an exit of 2.
    for (const char* tipo : {"C", "D", "F", "G", "H", "I", ""}) {
        ++n;
        const QString item = u"00009%1"_s.arg(n, 5, 10, QChar(u'0'));
        ficha(item, 10, 50, 5);
        linha(n, item, 2, QString::fromLatin1(tipo));
        m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
        EXPECT_DOUBLE_EQ(leFicha(item)->saldo, 10) << "tipo " << tipo;
    }
    // Line 0, and a movement that is neither entry nor exit.
    ficha(Item, 10, 50, 5);
    linha(0, Item, 2);
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
    linha(20, Item, 2);
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"X"_s);
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 10);
    // A line without a month row that moves nothing creates none.
    linha(21, u"0000900999"_s, 1, u"C"_s);
    // Type "C" moves nothing, so no March row is created for an item that has none.
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
    EXPECT_FALSE(leFicha(u"0000900999"_s));
}

TEST_P(EstoqueTest, VendaQueNaoAtualizaEstoqueNaoMove)
{
    // Destination 003 with update flag "N": neither an exit nor an entry touches the row.
    abreVenda(u"003"_s, u"N"_s, u"S"_s);
    ficha(Item, 10, 50, 5);
    linha(1, Item, 2);
    for (const char* movimento : {"S", "E"}) {
        m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, QString::fromLatin1(movimento));
    }
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 10);
}

TEST_P(EstoqueTest, FichaQueFaltaECriadaComSeusParametros)
{
    abreVenda();
    linha(1, Item, 2);
    // No row is planted. The movement creates the month row, starting at 0 with no cost, so an
    // exit of 2 leaves -2 and 0,00, and it stores one ESTQPRM parameter row.
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
    const std::optional<Ficha> f = leFicha(Item);
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->saldo, -2);
    EXPECT_DOUBLE_EQ(f->custoTotal, 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_ESTOQUE.ESTQPRM WHERE \"Codigo da Empresa\"='0001' "
                    u"AND \"Codigo do Item\"='0000900123'"_s),
              1);
    // The month is the header's exit date; without it, its emission date.
    m_dm->sessao().execute(u"UPDATE N_VENDAS.FATURAC SET \"Data de Saida\" = NULL, \"Data de Emissao\" = '2021-02-27'"_s);
    m_dm->FaturaC->refresh();
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
    EXPECT_DOUBLE_EQ(leFicha(Item, u"02"_s)->saldo, -2);
    // ESTQPRM holds one row per company and item, not per month: the February row reuses the
    // existing one.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_ESTOQUE.ESTQPRM WHERE \"Codigo do Item\"='0000900123'"_s), 1);
}

TEST_P(EstoqueTest, CriaFichaQuandoOutraEstacaoGravaAntes)
{
    abreVenda();
    int gravacoesDaOutra = 0;
    // The hook fires when Cria_Ficha posts the new row. Its first run inserts the same key with
    // balance 7 through another connection, so this post meets a duplicate key; later runs return
    // at once.
    m_dm->Sdestq->beforePost += [&](db::DataSet&) {
        if (gravacoesDaOutra++ > 0) {
            return;
        }
        const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
        db::Connection& outra = *outraEstacao_;
        outra.execute(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
                      u"\"Mes Referencia\", \"Saldo Atual\") VALUES ('0001', '0000900123', '2021', '03', 7)"_s);
    };
    // false, false: no message is scripted, so none may be shown.
    EXPECT_TRUE(m_dm->Cria_Ficha(u"0001"_s, Item, false, false));
    m_dm->Sdestq->beforePost.clear();
    // The hook ran once: after the duplicate key, Cria_Ficha did not post again but ended in
    // Browse on the other station's row, with its balance 7.
    EXPECT_EQ(gravacoesDaOutra, 1);
    EXPECT_EQ(m_dm->Sdestq->state(), db::DataSetState::Browse);
    EXPECT_DOUBLE_EQ(m_dm->Sdestq->fieldByName(u"Saldo Atual"_s).asFloat(), 7);
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 7);
}

TEST_P(EstoqueTest, CriaFichaDesisteDeFalhaQueNaoEChaveDuplicada)
{
    abreVenda();
    int tentativas = 0;
    m_dm->Sdestq->beforePost += [&](db::DataSet&) {
        ++tentativas;
        // Every post fails with an error that is not a duplicate key.
        throw db::DbError(db::ErrorKind::Other, u"disco cheio"_s);
    };
    EXPECT_FALSE(m_dm->Cria_Ficha(u"0001"_s, Item, false, false));
    m_dm->Sdestq->beforePost.clear();
    // One attempt only: this kind of failure is not retried.
    EXPECT_EQ(tentativas, 1);
    EXPECT_FALSE(leFicha(Item));
    // The parameter row was stored on its own: it stays, and the next call finds it.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_ESTOQUE.ESTQPRM WHERE \"Codigo do Item\"='0000900123'"_s), 1);
    // The movement of a line is refused with the text of a missing month row, and what it
    // wrote is undone.
    linha(1, u"0000900125"_s, 2);
    m_dm->Sdestq->beforePost += [&](db::DataSet&) { throw db::DbError(db::ErrorKind::Other, u"disco cheio"_s); };
    try {
        m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
        ADD_FAILURE() << "EEstoque esperada";
    } catch (const EEstoque& e) {
        EXPECT_EQ(e.mensagem(), u"Não foi possível criar a ficha desse item tente criar pelo sistema retaguarda !\r\n"
                                u"Se o erro persistir entre em contato com o suporte Tolm"_s);
    }
    m_dm->Sdestq->beforePost.clear();
    // Unlike the direct Cria_Ficha call, the movement's parameter row for 0000900125 was rolled
    // back with the refused movement.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_ESTOQUE.ESTQPRM WHERE \"Codigo do Item\"='0000900125'"_s), 0);
}

TEST_P(EstoqueTest, CriaFichaComAvisoOuPergunta)
{
    abreVenda();
    const QString inicio = u"Não foi encontrada a ficha de estoque referente a 03/2021 !\r\n\r\n"
                           u"Empresa | Item       \r\n0001    | 0000900123 \r\nObservações:\r\n"
                           u"1. Talvez não foi executada a transferlncia de saldos do mes anterior; \r\n"_s;
    // Third argument true asks a question; answered No, nothing is stored, not even the parameter
    // row.
    m_script.expect(u"Mensagens"_s, naTela(inicio + u"2. Se for criada agora o saldo inicial deste item será\u00A0 igual a 0."
                                             u"\r\n\r\nDeseja cria-la agora ?"_s))
        .press(u"&Não"_s);
    EXPECT_FALSE(m_dm->Cria_Ficha(u"0001"_s, Item, true, true));
    EXPECT_FALSE(leFicha(Item));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_ESTOQUE.ESTQPRM WHERE \"Codigo do Item\"='0000900123'"_s), 0);

    m_script.expect(u"Mensagens"_s, naTela(inicio + u"2. A ficha do item será criada com o saldo inicial igual a 0. "_s))
        .press(u"&Ok"_s);
    // Third argument false with fourth true shows only a notice; after Ok the row is created.
    EXPECT_TRUE(m_dm->Cria_Ficha(u"0001"_s, Item, false, true));
    EXPECT_TRUE(leFicha(Item));
}

TEST_P(EstoqueTest, FichaPresaPorOutraEstacaoRecusaSemGravar)
{
    abreVenda();
    ficha(Item, 10, 55, 5.5);
    linha(1, Item, 2);
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Connection& outra = *outraEstacao_;
    // Editing the row on another connection holds it until presa.cancel.
    db::Table presa(outra, u":N_ESTOQUE:SDESTQ"_s);
    presa.open();
    ASSERT_TRUE(presa.locate(ChaveFicha, {u"0001"_s, Item, u"2021"_s, u"03"_s}));
    presa.edit();

    try {
        m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
        ADD_FAILURE() << "EEstoque esperada";
    } catch (const EEstoque& e) {
        EXPECT_EQ(e.mensagem(), textoEmUso(Item));
    }
    // The movement retried with six 100 ms waits, recorded by the test's clock, then gave up
    // without showing a message. The balance stays at 10 and no transaction is left open.
    EXPECT_EQ(m_relogio.waits(), QList<int>({100, 100, 100, 100, 100, 100}));
    EXPECT_TRUE(mostradas().isEmpty());
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 10);
    EXPECT_FALSE(m_dm->conexao(TPathDirBDE::N_ESTOQUE).inTransaction());

    presa.cancel();
    // Once the row is released, the same line moves normally: 10 - 2 = 8.
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 8);
}

// Regression: on the Firebird server a line was refused ("Estoque do Item ... em uso por outra
// estação") while another station's movement of the same item was being stored, where the SQLite
// tree waits for it. Now the movement waits for the row as long as a write waits
// (ESPERA_GRAVACAO_MS, 5000 ms by default) and then moves what the other station left: 10 - 1 - 2
// units, 55,00 - 5,50 - 2 x T5(49,50 / 9 = 5,5) = 38,50.
TEST_P(EstoqueTest, FichaPresaPelaGravacaoBreveDeOutraEstacaoEsperaEMove)
{
    if (!ehFirebird()) {
        GTEST_SKIP() << "a station of the SQLite tree that stores waits at the start of its transaction";
    }
    abreVenda();
    ficha(Item, 10, 55, 5.5);
    linha(1, Item, 2);
    const std::unique_ptr<db::Connection> outra = outraEstacao();
    // The open transaction holds the updated row until the thread commits it.
    outra->beginTransaction();
    // One unit out at 5,50: 9 and 49,50 left.
    outra->execute(u"UPDATE N_ESTOQUE.SDESTQ SET \"Saldo Atual\" = 9, \"Custo Total Atual\" = 49.50 WHERE \"Codigo do Item\" = :i"_s,
                   {{u"i"_s, Item}});
    // Stored a moment later: far less than the wait.
    std::thread grava([&outra] {
        QThread::msleep(700);
        outra->commit();
    });
    try {
        m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
    } catch (const EEstoque& e) {
        ADD_FAILURE() << e.mensagem().toStdString();
    }
    // Joined before reading, so the commit has happened and the thread no longer uses outra.
    grava.join();
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 7);
    EXPECT_DOUBLE_EQ(leFicha(Item)->custoTotal, 38.50);
    EXPECT_TRUE(mostradas().isEmpty());
}

TEST_P(EstoqueTest, MovimentoDentroDaTransacaoDoChamadorVoltaComEla)
{
    abreVenda();
    ficha(Item, 10, 55, 5.5);
    linha(1, Item, 2);
    {
        // A guard on the sales connection that is never committed: when it goes out of scope its
        // work is undone.
        db::TransactionGuard guarda(m_dm->conexao(TPathDirBDE::N_VENDAS));
        m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
        // While the guard lives, the movement is expected to run inside a transaction on the stock
        // connection rather than commit on its own.
        EXPECT_TRUE(m_dm->conexao(TPathDirBDE::N_ESTOQUE).inTransaction());
    }
    // The guard ended without a commit, so the exit of 2 is gone and the balance is back at 10.
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 10);
}

TEST_P(EstoqueTest, SaldoNegativoAoDesfazerEntradaAvisaDepoisDeGravar)
{
    abreVenda();
    ficha(Item, 1, 5.50, 5.5);
    linha(1, Item, 3);
    // Undoing an entry of 3 from 1 unit: 1 - 3 = -2 and 5,50 - 3 × 5,5 = -11,00, with the last
    // cost kept at 5,5.
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toExcluir, u"E"_s);
    // The warning is only queued while the movement is stored; nothing is shown yet.
    EXPECT_TRUE(mostradas().isEmpty());
    const std::optional<Ficha> f = leFicha(Item);
    EXPECT_DOUBLE_EQ(f->saldo, -2);
    EXPECT_DOUBLE_EQ(f->custoTotal, -11.00);
    EXPECT_DOUBLE_EQ(f->ultimoCusto, 5.5);
    const QString aviso = u"Esta operação fez com que o Item 0000900123\r\nfique com o saldo negativo de -2.\r\n\r\n"
                          u"Você está desfazendo uma entrada \r\nque já foi utilizada em outra operação\r\n\r\n"
                          u"Guarde o código do Item \r\nSerá necessário corrigir o saldo do estoque manualmente !"_s;
    ASSERT_EQ(m_dm->AvisosEstoque, QStringList{aviso});
    m_script.expect(u"Mensagens"_s, naTela(aviso)).press(u"&Ok"_s);
    // Shows each queued warning and empties the list.
    m_dm->MostraAvisosEstoque();
    EXPECT_TRUE(m_dm->AvisosEstoque.isEmpty());
    // Taking back an exit into a negative balance is no warning.
    m_dm->Atualiza_Estoque(*m_dm->FaturaI, TTipoOperacao::toInserir, u"S"_s);
    EXPECT_TRUE(m_dm->AvisosEstoque.isEmpty());
}

TEST_P(EstoqueTest, GetAtualizaEstoqueDestin)
{
    // The code's apostrophe is doubled in the SQL literal; the lookup of "O'1" must still find the
    // row.
    m_dm->sessao().execute(u"INSERT INTO N_VENDAS.DESTIN (\"Codigo da Destinacao\", \"Atualiza Estoque\", "
                           u"\"Tipo Movimento Estoque\") VALUES ('O''1', 'S', 'S')"_s);
    // Only 001 and the row above update stock; 999 has no row at all and gives false.
    const struct { const char* codigo; bool esperado; } casos[] = {
        {"001", true}, {"003", false}, {"004", false}, {"007", false}, {"999", false}, {"O'1", true},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(m_dm->GetAtualizaEstoqueDestin(QString::fromLatin1(caso.codigo)), caso.esperado) << caso.codigo;
    }
}

TEST_P(EstoqueTest, ChecaEstoque)
{
    // 010: does not move stock, entry; 011: does not move stock, exit.
    m_dm->sessao().execute(u"INSERT INTO N_VENDAS.DESTIN (\"Codigo da Destinacao\", \"Atualiza Estoque\", "
                           u"\"Tipo Movimento Estoque\") VALUES ('010', 'N', 'E')"_s);
    // One check: new and old destination, the item's balance with the sale's lines already moved
    // by the old one, the blocking flag, the expected answer, and the value the report shows when
    // refused.
    struct Caso
    {
        const char* nome;
        const char* nova;
        const char* antiga;
        double saldo;            // current balance (the lines of the sale already moved by the old one)
        const char* bloqueia;
        bool esperado;
        const char* valor;       // the report's value, when refused
    };
    // In "de devolucao para venda" the old 004 had brought in 3 units, so without them 5 becomes
    // 2, and the new exit of 3 leaves -1. In "de destino sem estoque de saida" 003 moved nothing,
    // so 1 - 3 = -2.
    const Caso casos[] = {
        {"para entrada", "004", "001", -50, "S", true, nullptr},
        {"para destino sem estoque", "003", "001", -50, "S", true, nullptr},
        {"de venda para venda: nada muda", "005", "001", 0, "S", true, nullptr},
        {"de venda para venda com saldo ja negativo", "005", "001", -3, "S", false, "-3,00"},
        {"de destino sem estoque de entrada", "001", "010", 1, "S", false, "-2,00"},
        {"de destino sem estoque de saida", "001", "003", 1, "S", false, "-2,00"},
        {"de destino sem estoque, saldo suficiente", "001", "003", 3, "S", true, nullptr},
        {"de devolucao para venda", "001", "004", 5, "S", false, "-1,00"},
        {"negativo sem bloqueio", "001", "004", 5, "N", true, nullptr},
    };
    abreVenda();
    // Two lines of the item (3 in all) and one of another item with plenty of stock.
    linha(1, Item, 1);
    linha(2, Item, 2);
    linha(3, u"0000900124"_s, 1);
    // Item 0000900124 has 100 units, so it never shows in the loop's report.
    ficha(u"0000900124"_s, 100, 0, 0);
    for (const Caso& caso : casos) {
        // The item's row is replaced for each case with that case's balance and no cost.
        m_dm->sessao().execute(u"DELETE FROM N_ESTOQUE.SDESTQ WHERE \"Codigo do Item\" = '0000900123'"_s);
        ficha(Item, caso.saldo, 0, 0);
        Param.Bloqueia_Estoque_Negativo = QString::fromLatin1(caso.bloqueia);
        if (caso.valor != nullptr) {
            // The item has two lines, so its report line appears twice.
            const QString linhaItem = u"Negativo  - 0000900123 - PARAFUSO SEXTAVADO 1/4         - ["_s
                                      + FormataTexto(QString::fromLatin1(caso.valor), 9, u"P"_s) + u"]\r\n"_s;
            m_script.expect(u"Mensagens"_s, naTela(u"Situação do(s) item(s):\r\n\r\n"_s + linhaItem + linhaItem
                                                       + u"\r\nVerificar!"_s))
                .press(u"&Ok"_s);
        }
        EXPECT_EQ(m_dm->Checa_Estoque(QString::fromLatin1(caso.nova), QString::fromLatin1(caso.antiga)),
                  caso.esperado)
            << caso.nome;
        // The expected message, when there is one, was shown and answered.
        EXPECT_FALSE(m_script.hasSteps()) << caso.nome;
    }
    // Lines without a month row of the current month.
    Param.Bloqueia_Estoque_Negativo = u"S"_s;
    m_dm->sessao().execute(u"DELETE FROM N_ESTOQUE.SDESTQ WHERE \"Codigo do Item\" IN ('0000900123', '0000900124')"_s);
    ficha(Item, 100, 0, 0);
    // The line of 0000900124 has no row for the month: it is reported as "Sem Ficha" with 0.00,
    // and the check fails.
    m_script.expect(u"Mensagens"_s, u"Sem Ficha - 0000900124 - PARAFUSO SEXTAVADO 1/4         - [     0.00]\n"_s)
        .press(u"&Ok"_s);
    EXPECT_FALSE(m_dm->Checa_Estoque(u"001"_s, u"001"_s));
    // The line cursor is back where it was.
    EXPECT_EQ(m_dm->FaturaI->fieldByName(u"Item da OF"_s).asInteger(), 3);
}

TEST_P(EstoqueTest, HandlerDaDestinacaoDesfazEReaplicaAsLinhas)
{
    TelaComAlteracao tela;
    m_dm->FCupom = &tela;
    abreVenda();
    ficha(Item, 8, 44.00, 5.5);
    linha(1, Item, 2);
    db::Table& c = *m_dm->FaturaC;
    db::Table& i = *m_dm->FaturaI;
    // The screen puts every line again under the new movement.
    tela.aoMudar = [&] {
        for (i.first(); !i.eof(); i.next()) {
            m_dm->Atualiza_Estoque(i, TTipoOperacao::toInserir,
                                   c.fieldByName(u"Tipo Movimento Estoque"_s).asString());
        }
    };
    c.edit();
    // The destination handler takes back the exit of 2 (10), sets the screen's type to devolution,
    // and aoMudar re-applies the line as an entry.
    c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"004"_s);
    EXPECT_EQ(tela.tipo, TTipoDestinacao::tdDevolucao);
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 12);   // 8 + 2 given back + 2 entering
    c.post();

    // Without the sale screen the handler only takes the lines back.
    m_dm->FCupom = nullptr;
    c.edit();
    // With no screen the handler only undoes the entry of 2: 12 - 2 = 10.
    c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"001"_s);
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 10);
    c.post();
}

TEST_P(EstoqueTest, HandlerDaDestinacaoDeixaPassarARecusaDoEstoque)
{
    TelaComAlteracao tela;
    m_dm->FCupom = &tela;
    abreVenda();
    ficha(Item, 8, 44.00, 5.5);
    ficha(u"0000900124"_s, 5, 0, 0);
    linha(1, u"0000900124"_s, 1);
    linha(2, Item, 2);
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Connection& outra = *outraEstacao_;
    db::Table presa(outra, u":N_ESTOQUE:SDESTQ"_s);
    presa.open();
    ASSERT_TRUE(presa.locate(ChaveFicha, {u"0001"_s, Item, u"2021"_s, u"03"_s}));
    presa.edit();

    db::Table& c = *m_dm->FaturaC;
    c.edit();
    try {
        // The handler lets the EEstoque escape from setAsString.
        c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"004"_s);
        ADD_FAILURE() << "EEstoque esperada";
    } catch (const EEstoque& e) {
        EXPECT_EQ(e.mensagem(), textoEmUso(Item));
    }
    // The header edit is cancelled before the lock is released.
    c.cancel();
    presa.cancel();
    // The first line's return was undone with the refusal.
    EXPECT_DOUBLE_EQ(leFicha(u"0000900124"_s)->saldo, 5);
    EXPECT_DOUBLE_EQ(leFicha(Item)->saldo, 8);
    // The refusal came before the type changed, so setTipoDestinacao was never called.
    EXPECT_EQ(tela.tipo, TTipoDestinacao::tdVenda);
    EXPECT_TRUE(mostradas().isEmpty());
}

TEST_F(SarvelTest, LockRecordGuardaOTipoDaUltimaFalha)
{
    db::Table& t = *m_dm->Usuarios;
    t.open();
    t.append();
    t.fieldByName(u"Chapa"_s).setAsString(u"0001"_s);
    // Chapa 0001 is expected to exist already, so saving fails and the failure is recorded as a
    // duplicate key.
    EXPECT_FALSE(m_dm->LockRecord(t, TTipoNaveg::tnSalvar, false));
    EXPECT_TRUE(m_dm->FalhouPorChaveDuplicada());
    t.fieldByName(u"Chapa"_s).setAsString(u"0999"_s);
    // A successful save clears the recorded failure.
    EXPECT_TRUE(m_dm->LockRecord(t, TTipoNaveg::tnSalvar, false));
    EXPECT_FALSE(m_dm->FalhaLockRecord.has_value());
    EXPECT_FALSE(m_dm->FalhouPorChaveDuplicada());
}

// Runs each EstoqueTest case once per engine given by motores(), each named by nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, EstoqueTest, sarveltest::motores(), sarveltest::nomeMotor);
