/*
 * A gtest fixture writes a sale header and its lines straight into FATURAC and FATURAI through the
 * data module's session, then reopens the header table, finds the sale and locks it for editing.
 * After that, the closing code under test reads and writes it through FaturaC and FaturaI. SetUp
 * resets the shared Param and Sys globals to company 0002 and document NF1 before each test, and
 * TearDown resets Param again. A test calls criaVenda, or insere and executa followed by
 * abreVenda, then reads results with cab, cabNulo or linhaGravada. VendaMotorTest runs the same
 * fixture on the engine given as the test parameter.
 */
#pragma once

#include "sarvel/core/SarvelFixture.h"
#include "CabecalhoVenda.h"

#include "sarvel/closing/CalculoNota.h"
#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"

#include <QStringList>
#include <QVariantMap>

#include <ostream>

namespace text {
// gtest finds this PrintTo by argument-dependent lookup in namespace text, so a failed comparison
// of two Currency values prints their text instead of raw bytes.
inline void PrintTo(const Currency& valor, std::ostream* os)
{
    *os << valor.toString().toStdString();
}
} // namespace text

namespace sarveltest {

using namespace Qt::StringLiterals;

// One sale line as the tests write it.
struct LinhaVenda
{
    // Written as "Item da OF" and, zero-padded to ten digits, as "Codigo do Item": item 7 gives
    // "0000000007" and the description "ITEM 7".
    int item = 0;
    QString tipo = u"P"_s;              // "C" service
    double total = 0;
    double icms = 0;
    double reduzida = 0;
    double ipi = 0;
    double pis = 0;
    double cofins = 0;
    double issqn = 0;
    double st = 0;
    double mva = 0;
    QString cfo = u"5102"_s;
    QString cst = u"000"_s;
    // Left empty unless a test sets it, and written as the line's CSOSN.
    QString csosn = {};
    QString tributacaoIcms = u"T"_s;
    double icmsBc = 0;
    double ii = 0;
    // Divides the total to give the unit price: 0 or less writes the total itself as the unit
    // price.
    double quantidade = 1;
    double precoTabela = 0;             // unit table price (0: the line total)
};

// Builds a Currency from a literal written like "234.56" through fromC and dereferences the
// result; every caller here passes such a literal.
inline text::Currency R(const char* valor)
{
    return *text::Currency::fromC(QString::fromLatin1(valor));
}

// A sale written straight into the demo tree, then opened on the data module's header and lines.
class VendaTest : public SarvelTest
{
protected:
    // The base setup runs first. Param is then replaced by a default TParametrosBalcao before the
    // fields are set, so nothing a previous test changed in the global carries over.
    void SetUp() override
    {
        SarvelTest::SetUp();
        sarvel::Param = sarvel::TParametrosBalcao();
        sarvel::Param.Utiliza_Comissao_Vendedor = u"N"_s;
        sarvel::Param.Utiliza_Comissao_VendReal = u"N"_s;
        sarvel::Param.Not_Codigo_do_Documento = u"NF1"_s;
        // Matches Sys.Cod_Empresa below and the "Codigo da Empresa" of cabecalho().
        sarvel::Param.Codigo_Empresa = u"0002"_s;
        sarvel::Sys.Diretorio = u"X:\\"_s;
        sarvel::Sys.Cod_Empresa = u"0002"_s;
    }

    void TearDown() override
    {
        // Param is a global shared by every test, so it is put back to defaults before the base
        // teardown.
        sarvel::Param = sarvel::TParametrosBalcao();
        SarvelTest::TearDown();
    }

    void executa(const QString& sql, const db::Params& params = {}) { m_dm->sessao().execute(sql, params); }

    // Writes through the same session FaturaC and FaturaI read, so abreVenda sees the rows.
    void insere(const QString& tabela, const QVariantMap& valores) { sarveltest::insereLinha(m_dm->sessao(), tabela, valores); }

    // The header of sale 000001: company 0002, destination 001 (VENDA), not a final consumer.
    QVariantMap cabecalho() const
    {
        // A test may change entries of this map before passing it to criaVenda, which takes its
        // own copy.
        return {{u"Numero da OF"_s, u"000001"_s},
                {u"Codigo da Empresa"_s, u"0002"_s},
                {u"Nome Fantasia Empresa"_s, u"BOA VISTA SUMARE"_s},
                {u"Codigo"_s, u"0002"_s},
                {u"Nome Fantasia EmitDest"_s, u"CLIENTE TESTE"_s},
                {u"Consumidor Final"_s, u"N"_s},
                {u"Codigo da Destinacao"_s, u"001"_s},
                {u"Descricao da Destinacao"_s, u"VENDA"_s},
                {u"Tipo Movimento Estoque"_s, u"S"_s},
                {u"Tipo de Pagamento"_s, u"V"_s},
                {u"Codigo da Tabela"_s, u"00001"_s},
                {u"Codigo do Representante"_s, u"0004"_s},
                {u"Composicao de Dias"_s, u"0"_s},
                {u"Frete Incluso na Nota"_s, u"+"_s}};
    }

    // The header goes in first, then each line under the header's "Numero da OF". The map must
    // hold that key, because both the lines and abreVenda take the sale number from it.
    void criaVenda(QVariantMap cab, const QList<LinhaVenda>& linhas)
    {
        insere(u"FATURAC"_s, cab);
        for (const LinhaVenda& l : linhas) {
            // The unit price is the total over the quantity, rounded to four decimals: a total of
            // 100 on quantity 3 gives 100 / 3 × 10000 = 333333.33, rounded to 333333, so 33.3333.
            // Quantity 0 writes the total and avoids the division.
            insere(u"FATURAI"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                                  {u"Item da OF"_s, l.item},
                                  {u"Codigo do Item"_s, u"%1"_s.arg(l.item, 10, 10, QChar(u'0'))},
                                  {u"Descricao do Item"_s, u"ITEM %1"_s.arg(l.item)},
                                  {u"Tipo do Item"_s, l.tipo},
                                  {u"Quantidade"_s, l.quantidade},
                                  {u"Preco Unitario Tabela"_s, l.precoTabela > 0 ? l.precoTabela : l.total},
                                  {u"Preco Unitario"_s,
                                   l.quantidade > 0 ? std::round(l.total / l.quantidade * 10000) / 10000 : l.total},
                                  {u"Preco Total"_s, l.total},
                                  {u"CFO"_s, l.cfo},
                                  {u"Tipo Tributacao"_s, l.cst},
                                  {u"CSOSN"_s, l.csosn},
                                  {u"Tributacao de ICMS"_s, l.tributacaoIcms},
                                  {u"Aliquota de ICMS"_s, l.icms},
                                  {u"Aliquota Reduzida BCICMS"_s, l.reduzida},
                                  {u"Aliquota de IPI"_s, l.ipi},
                                  {u"PIS_Aliquota"_s, l.pis},
                                  {u"Cofins_Aliquota"_s, l.cofins},
                                  {u"Aliquota de ISSQN"_s, l.issqn},
                                  {u"ICMS_ST_Aliquota"_s, l.st},
                                  {u"MVA"_s, l.mva},
                                  {u"ICMS_BC"_s, l.icmsBc},
                                  {u"II_Valor Imposto"_s, l.ii}});
        }
        abreVenda(cab.value(u"Numero da OF"_s).toString());
    }

    // The header on the sale, in edit state as the closing screen holds it.
    void abreVenda(const QString& numero)
    {
        // Closed and reopened so the table rereads rows that went in straight through the session
        // rather than through it.
        db::Table& c = *m_dm->FaturaC;
        c.close();
        c.open();
        // ASSERT_TRUE in a void method only returns from it; the test goes on with the table not
        // on the sale.
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, numero));
        m_dm->FaturaI->open();
        // Leaves the header record locked in edit state, which the closing code expects to find.
        ASSERT_TRUE(m_dm->LockRecord(c, sarvel::TTipoNaveg::tnEditar, false));
    }

    // Reads the current FaturaC record, the one abreVenda located. cabNulo tells a null column
    // from a zero one, which cab alone does not.
    text::Currency cab(const QString& campo) const { return m_dm->FaturaC->fieldByName(campo).asCurrency(); }
    bool cabNulo(const QString& campo) const { return m_dm->FaturaC->fieldByName(campo).isNull(); }

    // A stored line's column, read again from the file.
    QVariant linhaGravada(int item, const QString& campo)
    {
        // The column name is quoted because the names hold spaces. The sale number is fixed to
        // 000001, the number in cabecalho(). The value comes straight from the table, not from the
        // open FaturaI.
        auto r = m_dm->sessao().select(
            u"SELECT \"%1\" FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = '000001' AND \"Item da OF\" = %2"_s
                .arg(campo)
                .arg(item));
        // No matching line gives an invalid QVariant.
        return r->next() ? r->value(0) : QVariant();
    }
};

// A VendaTest suite on both engines: TEST_P, instantiated with motores() (a TEST_F of it runs on
// the SQLite tree).
class VendaMotorTest : public VendaTest, public ::testing::WithParamInterface<Motor>
{
protected:
    // Only a TEST_P has a value parameter, and GetParam may not be called in a plain TEST_F, so
    // such a test falls back to SQLite.
    Motor motor() const override
    {
        const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        return teste != nullptr && teste->value_param() != nullptr ? GetParam() : Motor::Sqlite;
    }
};

} // namespace sarveltest
