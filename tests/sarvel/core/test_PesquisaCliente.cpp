/*
 * Tests the client search window over the demo firm on each database engine. A typed prefix is
 * upper-cased, gets a trailing '%' and is bound as pVrPesquisa, then the codes found are compared
 * case by case. The fixture installs the program's registration gateway after the engine setup and
 * clears it before teardown. Further tests check that the client-name indexes are built on
 * upper-cased text and that SQLite's plan for the search walks one of them.
 */
#include "SarvelFixture.h"

#include "kit/GatewayCadastro.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "sarvel/core/GatewaySarvel.h"
#include "sarvel/core/UPesquisaCliente.h"

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// The client search over the demo firm, on the SQLite tree and on the Firebird server.
class PesquisaCliente : public sarveltest::SarvelMotorTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first so the gateway is registered on a ready tree, and TearDown
        // undoes the two steps in reverse order.
        SarvelMotorTest::SetUp();
        sarvel::RegistraGatewayCadastro();
    }
    void TearDown() override
    {
        kit::defineGatewayCadastro(nullptr);
        SarvelMotorTest::TearDown();
    }
    // The codes found, in code order (the two engines order accented names apart).
    static QStringList codigos(db::DataSet& ds)
    {
        QStringList lista;
        for (ds.first(); !ds.eof(); ds.next()) {
            lista << ds.fieldByName(u"Codigo"_s).asString();
        }
        // Sorting gives a fixed order, so one expected list fits both engines whatever order each
        // returns.
        std::sort(lista.begin(), lista.end());
        return lista;
    }
};

TEST_P(PesquisaCliente, PrefixCasesFindTheSameClientsOnBothEngines)
{
    struct Caso
    {
        const char* descricao;
        QString coluna; // empty: the default column, "Razao Social"
        QString valor;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"accented prefix typed in lower case", {}, u"natá"_s, {u"0010"_s, u"0023"_s}},
        {"the accent is part of the prefix", {}, u"nata"_s, {}},
        {"plain prefix", {}, u"marc"_s,
         {u"0009"_s, u"0014"_s, u"0021"_s, u"0022"_s, u"0027"_s, u"0030"_s, u"0036"_s}},
        {"accented capital only finds the accented name", {}, u"márc"_s, {u"0019"_s}},
        {"a typed % is a wildcard at the start", {}, u"%rocha"_s, {u"0007"_s, u"0010"_s}},
        {"a typed _ stands for one letter, accented too", {}, u"nat_lia f"_s, {u"0023"_s}},
        {"an inactive client is not found", {}, u"odair"_s, {}},
        {"apostrophe is only looked for", {}, u"d'"_s, {}},
        {"another column focused", u"Nome Fantasia EmitDest"_s, u"constr."_s, {u"0035"_s}},
    };
    for (const Caso& caso : casos) {
        sarvel::TfrmPesquisaCliente form;
        form.show();
        if (!caso.coluna.isEmpty()) {
            // Focusing a grid column makes the search run on that column instead of the default
            // one.
            form.cxGrid->setFocusedField(caso.coluna);
        }
        form.Localiza()->SetVrPesquisa(caso.valor);
        ASSERT_NO_THROW(form.Localiza()->Localiza()) << caso.descricao;
        db::Query& q = *form.Consulta();
        EXPECT_EQ(codigos(q), caso.esperados) << caso.descricao;
        // For example 'natá' is bound as 'NATÁ%': upper-cased and made a prefix, so a typed '%' or
        // '_' inside it still acts as a wildcard.
        EXPECT_EQ(q.param(u"pVrPesquisa"_s).toString(), caso.valor.toUpper() + u'%') << caso.descricao;
        EXPECT_EQ(q.recordCount(), caso.esperados.size()) << caso.descricao;
    }
}

// The layout of the firm's tables gives the client names an index on their upper-cased text.
TEST_P(PesquisaCliente, ClientNamesHaveAnIndexOnTheirUpperCasedText)
{
    const std::unique_ptr<db::Connection> estacao = outraEstacao();
    for (const QString& nome : {u"DESTINAT_IX4"_s, u"DESTINAT_IX5"_s}) {
        const std::unique_ptr<db::ResultSet> r =
            ehFirebird() ? estacao->selectNative(u"SELECT RDB$EXPRESSION_SOURCE FROM RDB$INDICES "
                                                 "WHERE RDB$INDEX_NAME = :n"_s,
                                                 {{u"n"_s, u"CADASTRO_"_s + nome}})
                         : estacao->selectNative(u"SELECT sql FROM N_CADASTRO.sqlite_master WHERE name = :n"_s,
                                                 {{u"n"_s, nome}});
        ASSERT_TRUE(r->next()) << nome.toStdString();
        EXPECT_TRUE(r->value(0).toString().contains(u"upper("_s, Qt::CaseInsensitive))
            << r->value(0).toString().toStdString();
    }
}

TEST_F(PesquisaCliente, SqliteSearchWalksTheIndexOnTheUpperCasedName)
{
    sarvel::TfrmPesquisaCliente form;
    form.show();
    form.Localiza()->SetVrPesquisa(u"natá"_s);
    ASSERT_TRUE(form.Localiza()->Localiza());
    const std::unique_ptr<db::ResultSet> plano = m_dm->GQuery->connection().select(
        u"EXPLAIN QUERY PLAN "_s + form.Localiza()->ComandoPesquisa(), {{u"pVrPesquisa"_s, u"NATÁ%"_s}});
    QStringList passos;
    while (plano->next()) {
        // Column 3 of an EXPLAIN QUERY PLAN row is the step's text, where SQLite names the index
        // it walks.
        passos << plano->value(3).toString();
    }
    EXPECT_TRUE(passos.join(u'\n').contains(u"USING INDEX DESTINAT_IX4"_s)) << passos.join(u'\n').toStdString();
}

// Runs each TEST_P once per engine that motores() lists, naming each run with nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, PesquisaCliente, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
