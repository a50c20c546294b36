// The numbers the order-taking program makes and stores as text, each against its column: a
// number that fits is stored as made; one that does not is refused with the table and the column
// named, never cut into another number. On a real Firebird database (embedded, or the server of
// TOLM_FB_SERVER).

#include "../core/QuintorFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/orders/FechamentoPedido.h"
#include "quintor/orders/RegrasFechamento.h"
#include "quintor/orders/RegrasPedido.h"

using namespace quintor;
using quintortest::QuintorTest;
using text::Currency;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

class CodigosGeradosTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, FORMA_DE_PAGAMENTO, VALOR_NOTA_FISCAL) VALUES (1, '000001', 'DN', 300)"));
        for (const char* seq : {"01", "02", "03"}) {
            exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES ('000001', :s, 100)"), {{u("s"), u(seq)}});
        }
        // The order is a holder of instalment numbers, not an order: its instalments of 1,00 each
        // do not add up to its note.
        m_pedidosIsentos << u("000001");
    }

    QStringList sequencias()
    {
        QStringList l;
        auto r = m_dm->IBCConnection().select(
            u("SELECT SEQUENCIA FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000001' ORDER BY SEQUENCIA"));
        while (r->next())
            l << r->value(0).toString();
        return l;
    }

    // The order's instalments made anew from `parcelas` instalments of 1,00 each, as F4 does.
    void gravaParcelas(int parcelas)
    {
        EntradaVencimentos e;
        e.valorNota = Currency(parcelas);
        e.numeroParcelas = parcelas;
        e.composicao = u("30");
        e.dataBase = QDate(2024, 3, 15);
        QString erro;
        // The generator itself makes at most 99; beyond that the list is the 99 and more of the
        // last, as a caller that skipped the generator's refusal would hand over.
        auto lista = GeraVencimentos(e, &erro);
        if (parcelas > 99) {
            ASSERT_FALSE(lista) << "o gerador fez mais de 99 parcelas";
            e.valorNota = Currency(99);
            e.numeroParcelas = 99;
            lista = GeraVencimentos(e, &erro);
            ASSERT_TRUE(lista) << erro.toStdString();
            while (int(lista->size()) < parcelas) {
                Vencimento v = lista->back();
                v.sequencia = QStringLiteral("%1").arg(int(lista->size()) + 1, 2, 10, QLatin1Char('0'));
                lista->push_back(v);
            }
        }
        ASSERT_TRUE(lista) << erro.toStdString();
        ASSERT_EQ(int(lista->size()), parcelas);
        db::Table& cab = m_dm->ibctbVEN_PedidoC();
        cab.open();
        ASSERT_TRUE(cab.locate(u("NUMERO_DO_PEDIDO"), u("000001")));
        GravaVencimentos(m_dm->ibctbVEN_PedidoV(), cab, *lista, QString(), QString());
    }
};

} // namespace

// Regression: the instalment's number is a text of two (VEN_PEDIDOV.SEQUENCIA) and the data layer
// cut "100" to "10": an order of 120 instalments was stored with 120 rows of 99 distinct numbers.
// 99 instalments fit ("01" to "99"); the 100th is refused with the table and the column named,
// and the order keeps the instalments it had.
TEST_F(CodigosGeradosTest, NumeroDaParcelaQueNaoCabeERecusadoSemCortar)
{
    gravaParcelas(99);
    const QStringList noventaENove = sequencias();
    ASSERT_EQ(noventaENove.size(), 99);
    EXPECT_EQ(noventaENove.first(), u("01"));
    EXPECT_EQ(noventaENove.last(), u("99"));
    EXPECT_EQ(QStringList(noventaENove).removeDuplicates(), 0);

    for (int parcelas : {100, 120}) {
        SCOPED_TRACE(parcelas);
        try {
            gravaParcelas(parcelas);
            ADD_FAILURE() << "o número 100 foi gravado numa coluna de 2";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(u("SEQUENCIA"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(u("VEN_PEDIDOV"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(u("\"100\""))) << e.message().toStdString();
        }
        EXPECT_EQ(sequencias(), noventaENove);
        EXPECT_FALSE(m_dm->ibctbVEN_PedidoV().isEditing());
    }
}

// The order number (VEN_PEDIDOC.NUMERO_DO_PEDIDO, six) up to its last value: 999999 is handed out,
// the next one refused, and a seventh digit put in the column is refused rather than cut.
TEST_F(CodigosGeradosTest, NumerosDePedidoAteOUltimoQueCabe)
{
    exec(u("ALTER SEQUENCE GEN_VEN_PEDIDOC_NUMERO RESTART WITH 999998"));
    EXPECT_EQ(ProximoNumeroPedido(m_dm->IBCConnection()), u("999999"));
    try {
        ProximoNumeroPedido(m_dm->IBCConnection());
        ADD_FAILURE() << "um número de sete algarismos foi dado";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(u("999999"))) << e.message().toStdString();
    }
    // Stored through the order table, a seventh digit is refused rather than cut to "100000".
    db::Table& cab = m_dm->ibctbVEN_PedidoC();
    cab.open();
    cab.append();
    try {
        cab.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("1000000"));
        ADD_FAILURE() << "\"1000000\" foi aceito numa coluna de 6";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(u("NUMERO_DO_PEDIDO"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(u("VEN_PEDIDOC"))) << e.message().toStdString();
    }
    cab.cancel();
}
