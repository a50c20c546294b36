/*
 * Exercises the DataSet contract through MemTable: cursor moves and bof/eof, the Browse, Edit and
 * Insert states with post, cancel and posting on a move, before/after events and field change
 * handlers, typed conversion, filters, index order, ranges, locate, lookup and calculated fields,
 * bookmarks, observers and master/detail links. Most tests start from DataSetTest's three CLIENTES
 * rows (Ana, Bruno, Carla) on the first row, and MasterDetailTest builds its own PEDIDOS/ITENS
 * pair. Expected failures go through expectDbError, whose returned DbError the tests check by kind
 * or message.
 */
#include "platform/db/DataSet.h"

#include "DataSetFixture.h"
#include "platform/text/Currency.h"

#include <QDate>

#include <gtest/gtest.h>

using db::DataEvent;
using db::DataSet;
using db::DataSetState;
using db::DbError;
using db::ErrorKind;
using db::Field;
using db::FieldType;
using db::MemTable;
using dbtest::column;
using dbtest::expectDbError;

namespace {

// Builds a fresh CLIENTES table for each test. The rows follow the field order the tests below
// read: CODIGO, NOME, INATIVO, VALOR, DATA, ATIVO, QTD, then TOTAL.
class DataSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t = dbtest::makeClientes();
        t->createDataSet();
        t->appendRecord({1, "Ana", "N", 10.0, QDate(2020, 1, 1), true, 1, 0.0});
        t->appendRecord({2, "Bruno", "S", 20.0, QDate(2021, 1, 1), false, 2, 0.0});
        // Carla's INATIVO and DATA are null. The filter test keeps her under INATIVO<>'S', and
        // locate finds her by a null INATIVO.
        t->appendRecord({3, "Carla", QVariant(), 30.0, QVariant(), true, 3, 0.0});
        // Every test begins on Ana, the first row, with bof true.
        t->first();
    }

    // Reads NOME of the current row, and an empty set gives "".
    QString nome() const { return t->fieldByName(QStringLiteral("NOME")).asString(); }

    std::unique_ptr<MemTable> t;
};

// Observer that keeps each DataEvent in arrival order so tests can compare the sequence or tally
// one kind.
class Recorder : public db::DataSetObserver
{
public:
    void dataSetEvent(DataSet&, DataEvent event, Field*) override { events.push_back(event); }
    int count(DataEvent e) const { return int(std::count(events.begin(), events.end(), e)); }
    std::vector<DataEvent> events;
};

TEST_F(DataSetTest, BofEofFollowTheContract)
{
    EXPECT_TRUE(t->bof());
    EXPECT_FALSE(t->eof());
    EXPECT_EQ(nome(), "Ana");
    t->next();
    EXPECT_FALSE(t->bof());
    t->next();
    EXPECT_EQ(nome(), "Carla");
    EXPECT_FALSE(t->eof());
    t->next();
    EXPECT_TRUE(t->eof());
    // bof and eof are flags set by a move that hits an end; the cursor itself never leaves the
    // rows.
    EXPECT_EQ(nome(), "Carla") << "next() on the last row stays on it";
    t->prior();
    EXPECT_FALSE(t->eof());
    EXPECT_EQ(nome(), "Bruno");
    t->prior();
    t->prior();
    EXPECT_TRUE(t->bof());
    EXPECT_EQ(nome(), "Ana");
    t->last();
    EXPECT_TRUE(t->eof());
    EXPECT_FALSE(t->bof());
    EXPECT_EQ(nome(), "Carla");
    t->first();
    EXPECT_TRUE(t->bof());
    // From row 1 of 3 only two steps exist, so moveBy answers the 2 it made and sets eof.
    // moveBy(-1) then answers -1 and lands on Bruno.
    EXPECT_EQ(t->moveBy(5), 2);
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->moveBy(-1), -1);
    EXPECT_EQ(nome(), "Bruno");
}

TEST_F(DataSetTest, AnEmptyDataSetIsBofAndEof)
{
    t->emptyDataSet();
    EXPECT_TRUE(t->isEmpty());
    EXPECT_TRUE(t->bof());
    EXPECT_TRUE(t->eof());
    // With no rows, recNo is -1. next and last raise nothing, and fields read as blank.
    EXPECT_EQ(t->recNo(), -1);
    EXPECT_EQ(t->recordCount(), 0);
    t->next();
    t->last();
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(nome(), "");
    // remove needs a current row, so an empty set raises BadState.
    EXPECT_EQ(expectDbError([&] { t->remove(); }).kind(), ErrorKind::BadState);
}

TEST_F(DataSetTest, RecNoAndRecordCount)
{
    EXPECT_EQ(t->recordCount(), 3);
    EXPECT_EQ(t->recNo(), 1);
    t->setRecNo(3);
    EXPECT_EQ(nome(), "Carla");
    EXPECT_EQ(t->recNo(), 3);
    t->append();
    // The row being appended has no number yet. cancel returns to row 3, the row that was current.
    EXPECT_EQ(t->recNo(), -1);
    EXPECT_FALSE(t->isEmpty());
    t->cancel();
    EXPECT_EQ(t->recNo(), 3);
    t->close();
    // A closed set reports zero rows and counts as empty.
    EXPECT_EQ(t->recordCount(), 0);
    EXPECT_TRUE(t->isEmpty());
}

TEST_F(DataSetTest, PostCancelAndAutoPost)
{
    Field& nomeField = t->fieldByName(QStringLiteral("NOME"));
    t->edit();
    EXPECT_EQ(t->state(), DataSetState::Edit);
    nomeField.setAsString(QStringLiteral("Ana Maria"));
    EXPECT_TRUE(t->isModified());
    // oldValue keeps the value the row had when edit began, until post or cancel.
    EXPECT_EQ(nomeField.oldValue().toString(), "Ana");
    t->cancel();
    EXPECT_EQ(t->state(), DataSetState::Browse);
    EXPECT_EQ(nome(), "Ana");

    t->edit();
    nomeField.setAsString(QStringLiteral("Ana Maria"));
    t->post();
    EXPECT_EQ(nome(), "Ana Maria");

    // A move posts the pending row first.
    t->append();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Davi"));
    // first() posts the Davi row before moving, so with no index it ends up last.
    t->first();
    EXPECT_EQ(t->state(), DataSetState::Browse);
    EXPECT_EQ(column(*t, QStringLiteral("NOME")), QStringList({"Ana Maria", "Bruno", "Carla", "Davi"}));

    // An untouched appended row is dropped on a move.
    t->append();
    // The appended row had no field assigned, so the move discards it instead of posting, and the
    // count stays at 4.
    t->next();
    EXPECT_EQ(t->recordCount(), 4);

    // close() drops pending changes.
    t->first();
    // The edit is pending when close() runs, and the set goes straight to Inactive.
    t->edit();
    nomeField.setAsString(QStringLiteral("Perdido"));
    t->close();
    EXPECT_EQ(t->state(), DataSetState::Inactive);
}

TEST_F(DataSetTest, OperationsInTheWrongStateRaiseAndChangeNothing)
{
    // In Browse both post and assigning a field raise BadState, while cancel does nothing and
    // keeps Ana.
    EXPECT_EQ(expectDbError([&] { t->post(); }).kind(), ErrorKind::BadState);
    EXPECT_EQ(expectDbError([&] { t->fieldByName(QStringLiteral("NOME")).setAsString("X"); }).kind(),
              ErrorKind::BadState);
    EXPECT_NO_THROW(t->cancel());
    EXPECT_EQ(nome(), "Ana");
    t->close();
    // A closed set refuses moves and edit with BadState.
    EXPECT_EQ(expectDbError([&] { t->next(); }).kind(), ErrorKind::BadState);
    EXPECT_EQ(expectDbError([&] { t->edit(); }).kind(), ErrorKind::BadState);
}

TEST_F(DataSetTest, EditOnAnEmptyDataSetAppends)
{
    t->emptyDataSet();
    // With no row to edit, edit starts an append instead.
    t->edit();
    EXPECT_EQ(t->state(), DataSetState::Insert);
}

TEST_F(DataSetTest, EventsRunInOrder)
{
    QStringList log;
    auto record = [&log](const char* name) { return [&log, name](DataSet&) { log << QString::fromLatin1(name); }; };
    t->close();
    t->beforeOpen += record("beforeOpen");
    t->afterOpen += record("afterOpen");
    t->beforeClose += record("beforeClose");
    t->afterClose += record("afterClose");
    t->beforeInsert += record("beforeInsert");
    t->afterInsert += record("afterInsert");
    t->onNewRecord += record("onNewRecord");
    t->beforeEdit += record("beforeEdit");
    t->afterEdit += record("afterEdit");
    t->beforePost += record("beforePost");
    t->afterPost += record("afterPost");
    t->beforeCancel += record("beforeCancel");
    t->afterCancel += record("afterCancel");
    t->beforeDelete += record("beforeDelete");
    t->afterDelete += record("afterDelete");
    t->beforeScroll += record("beforeScroll");
    t->afterScroll += record("afterScroll");

    struct Step
    {
        const char* what;
        std::function<void()> action;
        QStringList expected;
    };
    // Each step clears the log first, so expected lists only that action's events. Opening ends
    // with afterScroll for the first row. Assigning CODIGO and then moving posts before scrolling.
    // remove fires beforeScroll before afterDelete because deleting moves the cursor.
    const std::vector<Step> steps = {
        {"open", [&] { t->open(); }, {"beforeOpen", "afterOpen", "afterScroll"}},
        {"append", [&] { t->append(); }, {"beforeInsert", "onNewRecord", "afterInsert"}},
        {"assign+next",
         [&] {
             t->fieldByName("CODIGO").setAsInteger(9);
             t->next();
         },
         {"beforePost", "afterPost", "beforeScroll", "afterScroll"}},
        {"edit+cancel",
         [&] {
             t->edit();
             t->cancel();
         },
         {"beforeEdit", "afterEdit", "beforeCancel", "afterCancel"}},
        {"remove", [&] { t->remove(); }, {"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}},
        {"close", [&] { t->close(); }, {"beforeClose", "afterClose"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        log.clear();
        step.action();
        EXPECT_EQ(log, step.expected);
    }
}

TEST_F(DataSetTest, ABeforeHandlerThatRaisesStopsTheOperation)
{
    t->beforePost += [](DataSet&) { throw DbError(ErrorKind::Other, QStringLiteral("Informe o nome.")); };
    t->append();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Eva"));
    EXPECT_EQ(expectDbError([&] { t->post(); }).message(), "Informe o nome.");
    // The raising beforePost leaves the set in Insert with "Eva" still assigned, and no row is
    // added, so the count stays at 3.
    EXPECT_EQ(t->state(), DataSetState::Insert);
    EXPECT_EQ(nome(), "Eva");
    EXPECT_EQ(t->recordCount(), 3);

    t->cancel();
    t->beforeDelete += [](DataSet&) { throw DbError(ErrorKind::Other, QStringLiteral("Não pode.")); };
    // A raising beforeDelete keeps the row as well.
    EXPECT_THROW(t->remove(), DbError);
    EXPECT_EQ(t->recordCount(), 3);
}

TEST_F(DataSetTest, RequiredFieldsMustHaveAValueOnPost)
{
    t->fieldByName(QStringLiteral("NOME")).setRequired(true);
    t->append();
    // post checks required fields and raises with the field's name while the appended row stays
    // pending.
    EXPECT_EQ(expectDbError([&] { t->post(); }).message(), "O campo 'NOME' precisa ser preenchido.");
    EXPECT_EQ(t->state(), DataSetState::Insert);
}

TEST_F(DataSetTest, ChangeHandlersRunOnAssignmentAndMayAssignOtherFields)
{
    Field& qtd = t->fieldByName(QStringLiteral("QTD"));
    Field& valor = t->fieldByName(QStringLiteral("VALOR"));
    Field& total = t->fieldByName(QStringLiteral("TOTAL"));
    QStringList order;
    const auto recalc = [&](Field&) {
        order << QStringLiteral("total");
        total.setAsFloat(qtd.asInteger() * valor.asFloat());
    };
    qtd.addChangeHandler(recalc);
    const int second = qtd.addChangeHandler([&](Field&) { order << QStringLiteral("second"); });
    valor.addChangeHandler(recalc);

    t->edit();
    qtd.setAsInteger(4);
    // Handlers run in the order they were added, so recalc runs first and sets total = 4 × 10.0 =
    // 40.
    EXPECT_EQ(order, QStringList({"total", "second"}));
    EXPECT_DOUBLE_EQ(total.asFloat(), 40.0);
    qtd.removeChangeHandler(second);
    // With the second handler removed, setting valor fires recalc: 4 × 2.5 = 10.
    valor.setAsFloat(2.5);
    EXPECT_DOUBLE_EQ(total.asFloat(), 10.0);

    // A handler that raises: the exception reaches the assigner, the value stays assigned.
    qtd.addChangeHandler([](Field&) { throw DbError(ErrorKind::Other, QStringLiteral("Quantidade inválida.")); });
    // qtd keeps 7, and recalc, added before the raising handler, has already set total = 7 × 2.5 =
    // 17.5.
    EXPECT_THROW(qtd.setAsInteger(7), DbError);
    EXPECT_EQ(qtd.asInteger(), 7);
    EXPECT_DOUBLE_EQ(total.asFloat(), 17.5);
}

// Each event takes any number of handlers: they run in the order they were added, one may be
// removed, and one added while the event runs waits for the next time.
TEST_F(DataSetTest, EventsRunEveryHandlerInOrder)
{
    QStringList order;
    t->afterPost += [&](DataSet&) { order << QStringLiteral("modulo"); };
    const int tela = t->afterPost.add([&](DataSet&) { order << QStringLiteral("tela"); });
    t->afterPost += [&](DataSet& ds) {
        order << QStringLiteral("grade");
        // The handler added here during afterPost is not called on this post, only on the next
        // one.
        ds.afterPost.add([&](DataSet&) { order << QStringLiteral("nova"); });
    };
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Ana Maria"));
    t->post();
    EXPECT_EQ(order, QStringList({"modulo", "tela", "grade"}));

    order.clear();
    t->afterPost.remove(tela);
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Ana"));
    t->post();
    EXPECT_EQ(order, QStringList({"modulo", "grade", "nova"}));

    // A handler that raises stops the ones after it.
    order.clear();
    // The three handlers run in order, and the raise stops "depois" and the post, leaving the set
    // in Edit.
    t->beforePost += [&](DataSet&) { order << QStringLiteral("primeiro"); };
    t->beforePost += [](DataSet&) { throw DbError(ErrorKind::Other, QStringLiteral("Recusado.")); };
    t->beforePost += [&](DataSet&) { order << QStringLiteral("depois"); };
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("X"));
    EXPECT_THROW(t->post(), DbError);
    EXPECT_EQ(order, QStringList({"primeiro"}));
    EXPECT_EQ(t->state(), DataSetState::Edit);
    t->beforePost.clear();
    // After clear() the event tests false, which shows it holds no handlers.
    EXPECT_FALSE(t->beforePost);
    t->cancel();
}

// A field handler bound by name holds before the first opening and across reopenings, runs after
// the Field's own handlers, and several may share one field.
TEST_F(DataSetTest, FieldChangeByNameSurvivesReopening)
{
    auto clientes = dbtest::makeClientes();
    QStringList heard;
    // Names are matched ignoring case, so "nome" binds to NOME. A name with no field is accepted
    // and never fires.
    clientes->onFieldChange(QStringLiteral("nome"), [&](Field& f) { heard << QStringLiteral("a:") + f.asString(); });
    const int b = clientes->onFieldChange(QStringLiteral("NOME"), [&](Field& f) { heard << QStringLiteral("b:") + f.asString(); });
    clientes->onFieldChange(QStringLiteral("SEM_CAMPO"), [&](Field&) { heard << QStringLiteral("nunca"); });
    clientes->createDataSet();
    clientes->fieldByName(QStringLiteral("NOME")).addChangeHandler([&](Field&) { heard << QStringLiteral("campo"); });
    clientes->append();
    clientes->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Ana"));
    clientes->fieldByName(QStringLiteral("CODIGO")).setAsInteger(1);
    clientes->post();
    // The Field's own handler runs first, then the by-name ones in the order they were bound.
    EXPECT_EQ(heard, QStringList({"campo", "a:Ana", "b:Ana"}));

    heard.clear();
    clientes->close();
    // The binding removed while closed stays gone after reopening, and "a" still fires on the new
    // Field state.
    clientes->removeFieldChange(b);
    clientes->open();
    clientes->append();
    clientes->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bia"));
    EXPECT_EQ(heard, QStringList({"campo", "a:Bia"}));
    clientes->cancel();
}

TEST_F(DataSetTest, AChangeHandlerMayDeleteRowsOfAnotherDataSet)
{
    auto itens = dbtest::makeClientes();
    itens->createDataSet();
    itens->appendRecord({1, "item a"});
    itens->appendRecord({2, "item b"});
    // The loop relies on remove() making the next row current, and it ends once itens has no rows.
    t->fieldByName(QStringLiteral("ATIVO")).addChangeHandler([&](Field& f) {
        if (!f.asBoolean()) {
            itens->first();
            while (!itens->isEmpty()) {
                itens->remove();
            }
        }
    });
    t->edit();
    t->fieldByName(QStringLiteral("ATIVO")).setAsBoolean(false);
    EXPECT_TRUE(itens->isEmpty());
}

// One conversion check: the value assigned, the value the field stores, and what asString then
// reads.
struct TypedCase
{
    const char* field;
    QVariant assigned;
    QVariant stored;
    const char* text;
};

TEST_F(DataSetTest, TypedAccessConvertsCutsAndRounds)
{
    // NOME is cut to ten characters. INATIVO turns "Sim" into "S". CODIGO trims " 0042 " to 42 and
    // rounds 7.6 to 8. VALOR keeps four places, 1.234567 → 1.2346, and reads "1.234,5" with a dot
    // for thousands and a comma for decimals. TOTAL accepts "2.5". Dates accept dd/mm/yyyy and ISO
    // and read back as dd/mm/yyyy. Booleans accept S/N and read True/False. An empty string makes
    // CODIGO null.
    const TypedCase cases[] = {
        {"NOME", QStringLiteral("Nome muito comprido"), QStringLiteral("Nome muito"), "Nome muito"},
        {"INATIVO", QStringLiteral("Sim"), QStringLiteral("S"), "S"},
        {"CODIGO", QStringLiteral(" 0042 "), 42, "42"},
        {"CODIGO", 7.6, 8, "8"},
        {"VALOR", 1.234567, 1.2346, "1,2346"},
        {"VALOR", QStringLiteral("1.234,5"), 1234.5, "1234,5"},
        {"TOTAL", QStringLiteral("2.5"), 2.5, "2,5"},
        {"DATA", QStringLiteral("31/12/2020"), QDate(2020, 12, 31), "31/12/2020"},
        {"DATA", QStringLiteral("2020-02-29"), QDate(2020, 2, 29), "29/02/2020"},
        {"ATIVO", QStringLiteral("S"), true, "True"},
        {"ATIVO", QStringLiteral("N"), false, "False"},
        {"CODIGO", QStringLiteral(""), QVariant(), ""},
    };
    // All cases assign to the same row in one edit, each overwriting its field.
    t->edit();
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.assigned.toString().toStdString());
        Field& f = t->fieldByName(QString::fromLatin1(c.field));
        f.setValue(c.assigned);
        EXPECT_EQ(f.value(), c.stored);
        EXPECT_EQ(f.asString(), QString::fromUtf8(c.text));
    }
}

TEST_F(DataSetTest, ANullReadsAsBlankOrZero)
{
    t->append();
    const auto f = [&](const char* name) -> Field& { return t->fieldByName(QString::fromLatin1(name)); };
    EXPECT_TRUE(f("NOME").isNull());
    EXPECT_EQ(f("NOME").asString(), "");
    EXPECT_EQ(f("CODIGO").asInteger(), 0);
    // A null integer reads 0 through asInteger but "" through asString.
    EXPECT_EQ(f("CODIGO").asString(), "");
    EXPECT_EQ(f("VALOR").asFloat(), 0.0);
    EXPECT_FALSE(f("DATA").asDate().isValid());
    EXPECT_FALSE(f("ATIVO").asBoolean());
}

TEST_F(DataSetTest, AnUnreadableValueRaisesAndKeepsTheOldValue)
{
    t->edit();
    Field& codigo = t->fieldByName(QStringLiteral("CODIGO"));
    const DbError e = expectDbError([&] { codigo.setAsString(QStringLiteral("abc")); });
    EXPECT_EQ(e.message(), "'abc' não é um valor inteiro válido para o campo 'CODIGO'.");
    // The failed conversion leaves Ana's CODIGO at 1.
    EXPECT_EQ(codigo.asInteger(), 1);
    // 30/02/2020 is not a real date, so the conversion raises instead of rolling over.
    EXPECT_THROW(t->fieldByName(QStringLiteral("DATA")).setAsString(QStringLiteral("30/02/2020")), DbError);
}

TEST_F(DataSetTest, ReadOnlyDataSetsAndFieldsRefuseChanges)
{
    t->setReadOnly(true);
    EXPECT_FALSE(t->canModify());
    // Each action raises the same read-only BadState and leaves the state and the three rows
    // unchanged.
    for (const auto& action : std::vector<std::function<void()>>{[&] { t->edit(); }, [&] { t->append(); },
                                                                  [&] { t->insert(); }, [&] { t->remove(); }}) {
        const DbError e = expectDbError(action);
        EXPECT_EQ(e.kind(), ErrorKind::BadState);
        EXPECT_EQ(e.message(), "Não é possível modificar CLIENTES: somente leitura.");
    }
    EXPECT_EQ(t->state(), DataSetState::Browse);
    EXPECT_EQ(t->recordCount(), 3);

    t->setReadOnly(false);
    // A read-only field still lets the row enter Edit, and only assigning that field raises.
    t->fieldByName(QStringLiteral("CODIGO")).setReadOnly(true);
    t->edit();
    EXPECT_EQ(expectDbError([&] { t->fieldByName(QStringLiteral("CODIGO")).setAsInteger(5); }).message(),
              "O campo 'CODIGO' não pode ser modificado.");
}

TEST_F(DataSetTest, FieldNamesIgnoreCaseAndUnknownNamesRaise)
{
    MemTable of(QStringLiteral("OFS"));
    of.addField(QStringLiteral("Numero da OF"), FieldType::Integer);
    of.createDataSet();
    // Matching ignores case even in names with spaces, and both spellings reach the same Field
    // object.
    EXPECT_EQ(&of.fieldByName(QStringLiteral("Numero da Of")), &of.fieldByName(QStringLiteral("NUMERO DA OF")));
    const DbError e = expectDbError([&] { t->fieldByName(QStringLiteral("SALDO")); });
    EXPECT_EQ(e.kind(), ErrorKind::UnknownField);
    EXPECT_EQ(e.message(), "Campo 'SALDO' não encontrado em CLIENTES");
    // findField answers null where fieldByName raises UnknownField.
    EXPECT_EQ(t->findField(QStringLiteral("SALDO")), nullptr);
    // The list is split on ';' and the blank after it is ignored, so two fields come back.
    EXPECT_EQ(t->fieldsByNames(QStringLiteral("codigo; nome")).size(), 2);
}

TEST_F(DataSetTest, FieldObjectsSurviveReopening)
{
    Field* nomeField = &t->fieldByName(QStringLiteral("NOME"));
    t->close();
    t->open();
    // Field objects are kept across close and open, so a held Field pointer stays usable.
    EXPECT_EQ(&t->fieldByName(QStringLiteral("NOME")), nomeField);
}

TEST_F(DataSetTest, FilterKeepsMatchingRowsAndABadFilterChangesNothing)
{
    t->setFilter(QStringLiteral("INATIVO<>'S'"));
    t->setFiltered(true);
    // Carla's null INATIVO passes INATIVO<>'S', and only Bruno ('S') is dropped.
    EXPECT_EQ(column(*t, QStringLiteral("NOME")), QStringList({"Ana", "Carla"}));
    EXPECT_EQ(t->recordCount(), 2);

    struct Bad
    {
        const char* text;
        ErrorKind kind;
    };
    // An unterminated quote and comparing integer CODIGO with 'x' are BadFilter, and an unknown
    // field is UnknownField. Each leaves the old filter, the current row (recNo 2 under the filter
    // is Carla) and the visible rows unchanged.
    for (const Bad& bad : {Bad{"INATIVO = 'S", ErrorKind::BadFilter}, Bad{"SALDO > 0", ErrorKind::UnknownField},
                           Bad{"CODIGO = 'x'", ErrorKind::BadFilter}}) {
        SCOPED_TRACE(bad.text);
        t->setRecNo(2);
        EXPECT_EQ(expectDbError([&] { t->setFilter(QString::fromUtf8(bad.text)); }).kind(), bad.kind);
        EXPECT_EQ(t->filter(), "INATIVO<>'S'");
        EXPECT_EQ(nome(), "Carla");
        EXPECT_EQ(column(*t, QStringLiteral("NOME")), QStringList({"Ana", "Carla"}));
    }

    t->setFiltered(false);
    EXPECT_EQ(t->recordCount(), 3);
    // An empty filter with filtering on lets every row through.
    t->setFilter(QString());
    t->setFiltered(true);
    EXPECT_EQ(t->recordCount(), 3);
}

TEST_F(DataSetTest, ARowPostedOutOfTheFilterStaysCurrentUntilTheNextMove)
{
    t->setFilter(QStringLiteral("INATIVO='N'"));
    t->setFiltered(true);
    t->edit();
    t->fieldByName(QStringLiteral("INATIVO")).setAsString(QStringLiteral("S"));
    t->post();
    // Only Ana has INATIVO 'N'. After she is posted as 'S' she stays current, and first()
    // re-applies the filter and finds no row.
    EXPECT_EQ(nome(), "Ana");
    t->first();
    EXPECT_TRUE(t->isEmpty());
}

TEST_F(DataSetTest, CalculatedFieldsAreFilledForEachRow)
{
    t->close();
    // The calculated field is added while the set is closed, and onCalcFields fills it for each
    // row.
    t->addCalculatedField(QStringLiteral("DOBRO"), FieldType::Float);
    t->onCalcFields += [](DataSet& ds) {
        ds.fieldByName(QStringLiteral("DOBRO")).setAsFloat(ds.fieldByName(QStringLiteral("VALOR")).asFloat() * 2);
    };
    t->open();
    // The reopened MemTable has no rows, so these two are all of them: DOBRO = 10 × 2 and 15 × 2.
    t->appendRecord({1, "Ana", "N", 10.0});
    t->appendRecord({2, "Bia", "N", 15.0});
    EXPECT_EQ(column(*t, QStringLiteral("DOBRO")), QStringList({"20", "30"}));
    t->edit();
    t->fieldByName(QStringLiteral("VALOR")).setAsFloat(1.5);
    // Changing VALOR in Edit recomputes DOBRO at once: 1.5 × 2 = 3. Assigning DOBRO directly
    // raises.
    EXPECT_DOUBLE_EQ(t->fieldByName(QStringLiteral("DOBRO")).asFloat(), 3.0);
    EXPECT_THROW(t->fieldByName(QStringLiteral("DOBRO")).setAsFloat(1), DbError);
    t->cancel();
    // rowValues computes them for a row read elsewhere, leaving the current row alone.
    const QVariantList values = t->rowValues({9, "X", "N", 4.0});
    // rowValues runs the calculation on the given values, 4.0 × 2 = 8, placed at DOBRO's field
    // index. The current row keeps its own 30.
    EXPECT_DOUBLE_EQ(values.at(t->fieldByName(QStringLiteral("DOBRO")).index()).toDouble(), 8.0);
    EXPECT_DOUBLE_EQ(t->fieldByName(QStringLiteral("DOBRO")).asFloat(), 30.0);
}

TEST_F(DataSetTest, LookupFieldsReadWithoutMovingTheLookupDataSet)
{
    MemTable cidades(QStringLiteral("CIDADES"));
    cidades.addField(QStringLiteral("COD"), FieldType::Integer);
    cidades.addField(QStringLiteral("NOME"), FieldType::String, 30);
    cidades.createDataSet();
    cidades.appendRecord({1, "Campinas"});
    cidades.appendRecord({2, "Santos"});
    cidades.appendRecord({3, "Sorocaba"});
    cidades.first();

    t->close();
    // CIDADE takes each row's QTD, finds that value in cidades.COD and shows the matching NOME: 2
    // → Santos, 3 → Sorocaba. 9 has no match, and Davi's null QTD gives "".
    t->addLookupField(QStringLiteral("CIDADE"), FieldType::String, 30,
                      db::LookupDef{&cidades, QStringLiteral("QTD"), QStringLiteral("COD"), QStringLiteral("NOME")});
    t->open();
    t->appendRecord({1, "Ana", "N", 1.0, QVariant(), true, 2});
    t->appendRecord({2, "Bia", "N", 1.0, QVariant(), true, 3});
    t->appendRecord({3, "Caio", "N", 1.0, QVariant(), true, 9});
    t->appendRecord({4, "Davi"});
    EXPECT_EQ(column(*t, QStringLiteral("CIDADE")), QStringList({"Santos", "Sorocaba", "", ""}));
    // Resolving lookups leaves cidades on the row it was on.
    EXPECT_EQ(cidades.recNo(), 1);
    // lookupValue finds the row whose NOME is "Bia" and answers that row's CIDADE.
    EXPECT_EQ(t->lookupValue(QStringLiteral("NOME"), {"Bia"}, QStringLiteral("CIDADE")).toString(), "Sorocaba");
}

TEST_F(DataSetTest, DisableControlsSendsOneDataSetChangedAtTheEnd)
{
    Recorder recorder;
    t->addObserver(&recorder);
    t->disableControls();
    // Calls nest: two disables need two enables before observers hear anything.
    t->disableControls();
    t->next();
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bruna"));
    t->post();
    t->last();
    t->enableControls();
    // The first enable only lowers the count, so the move, edit, post and last stay silent.
    EXPECT_TRUE(recorder.events.empty());
    t->enableControls();
    // The final enable replaces everything held back with a single DataSetChanged, and later moves
    // report Scrolled as usual.
    EXPECT_EQ(recorder.events, std::vector<DataEvent>({DataEvent::DataSetChanged}));
    recorder.events.clear();
    t->first();
    EXPECT_EQ(recorder.events, std::vector<DataEvent>({DataEvent::Scrolled}));
    t->removeObserver(&recorder);
}

TEST_F(DataSetTest, ObserversAreToldOfEdits)
{
    Recorder recorder;
    t->addObserver(&recorder);
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bruna"));
    t->post();
    // These counts pin what an observer sees for one edit, assign and post cycle, and closing ends
    // with Closed.
    EXPECT_EQ(recorder.count(DataEvent::StateChanged), 2);
    EXPECT_EQ(recorder.count(DataEvent::RecordChanged), 2);
    EXPECT_EQ(recorder.count(DataEvent::DataSetChanged), 1);
    t->close();
    EXPECT_EQ(recorder.events.back(), DataEvent::Closed);
    t->removeObserver(&recorder);
}

TEST_F(DataSetTest, BookmarksAreStableAcrossInsertsAndDeletes)
{
    t->setRecNo(2);
    const db::Bookmark bruno = t->bookmark();
    t->last();
    const db::Bookmark carla = t->bookmark();
    t->first();
    // insert() places the new row before the current row, Ana, so Zeca becomes the first row.
    t->insert();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Zeca"));
    t->post();
    t->first();
    EXPECT_EQ(nome(), "Zeca") << "insert() puts the row before the current one";
    // Bookmarks keep pointing at their row after a row is inserted before them.
    EXPECT_TRUE(t->gotoBookmark(bruno));
    EXPECT_EQ(nome(), "Bruno");
    t->remove();
    EXPECT_EQ(nome(), "Carla") << "the next row becomes current";
    EXPECT_FALSE(t->bookmarkValid(bruno));
    // A bookmark of a deleted row is invalid, and going to it fails and leaves the cursor where it
    // was.
    EXPECT_FALSE(t->gotoBookmark(bruno));
    EXPECT_EQ(nome(), "Carla");
    t->first();
    EXPECT_TRUE(t->gotoBookmark(carla));
    EXPECT_EQ(nome(), "Carla");
}

TEST_F(DataSetTest, RemovingInALoopVisitsEveryRow)
{
    t->appendRecord({4, "Dora", "S"});
    t->appendRecord({5, "Eva", "S"});
    t->first();
    // remove() moves to the next row, so the loop advances only when it keeps a row. Removing the
    // last row, Eva, ends with eof. Carla's null INATIVO reads "" and is kept.
    while (!t->eof()) {
        if (t->fieldByName(QStringLiteral("INATIVO")).asString() == QLatin1String("S")) {
            t->remove();
        } else {
            t->next();
        }
    }
    EXPECT_EQ(column(*t, QStringLiteral("NOME")), QStringList({"Ana", "Carla"}));
}

TEST_F(DataSetTest, RefreshKeepsTheCurrentRowAndPostsPendingChanges)
{
    t->setRecNo(2);
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bruna"));
    // refresh posts the pending edit, then stays on row 2 with the posted value.
    t->refresh();
    EXPECT_EQ(t->state(), DataSetState::Browse);
    EXPECT_EQ(nome(), "Bruna");
    EXPECT_EQ(t->recNo(), 2);
}

TEST_F(DataSetTest, IndexOrderFindKeyFindNearestAndRanges)
{
    t->appendRecord({4, "Beatriz", "N"});
    t->setIndexFieldNames(QStringLiteral("INATIVO;NOME"));
    // Rows sort by INATIVO and then NOME, with Carla's null INATIVO first, then Ana and Beatriz
    // ('N'), then Bruno ('S').
    EXPECT_EQ(column(*t, QStringLiteral("NOME")), QStringList({"Carla", "Ana", "Beatriz", "Bruno"}));

    EXPECT_TRUE(t->findKey({"N", "Beatriz"}));
    EXPECT_EQ(nome(), "Beatriz");
    // A key shorter than the index matches on its leading fields only, and the first 'S' row is
    // Bruno.
    EXPECT_TRUE(t->findKey({"S"}));
    EXPECT_EQ(nome(), "Bruno");
    EXPECT_FALSE(t->findKey({"N", "Zeca"}));
    EXPECT_EQ(nome(), "Bruno") << "a failed FindKey stays";
    // findNearest goes to the first row at or after the key: ("N","B") lands on Beatriz, and "Z"
    // passes every row and sets eof.
    t->findNearest({"N", "B"});
    EXPECT_EQ(nome(), "Beatriz");
    t->findNearest({"Z"});
    EXPECT_TRUE(t->eof());

    t->setRange({"N"}, {"N"});
    EXPECT_EQ(column(*t, QStringLiteral("NOME")), QStringList({"Ana", "Beatriz"}));
    // A range from ("N","B") to ("S") drops Ana, which sorts before "B", and keeps every 'S' row
    // because the end key is partial.
    t->setRange({"N", "B"}, {"S"});
    EXPECT_EQ(column(*t, QStringLiteral("NOME")), QStringList({"Beatriz", "Bruno"}));
    t->cancelRange();
    EXPECT_EQ(t->recordCount(), 4);

    t->setIndexFieldNames(QString());
    // Without index fields findKey raises BadState, and naming an unknown index field raises
    // UnknownField.
    EXPECT_EQ(expectDbError([&] { t->findKey({1}); }).kind(), ErrorKind::BadState);
    EXPECT_EQ(expectDbError([&] { t->setIndexFieldNames(QStringLiteral("SALDO")); }).kind(), ErrorKind::UnknownField);
}

TEST_F(DataSetTest, AppendingRowByRowKeepsOrderFilterAndPositions)
{
    // Rows appended one by one go straight into their place in the row set (no rebuild per row):
    // in index order, after the rows with an equal key, and only when they pass the filter.
    t->setIndexFieldNames(QStringLiteral("INATIVO;NOME"));
    // The filter is set along with the index, so each appended row is both placed in order and
    // checked against the filter.
    t->setFilter(QStringLiteral("NOME <> 'Fora'"));
    t->setFiltered(true);
    t->appendRecord({4, "Beatriz", "N"});
    t->appendRecord({5, "Fora", "N"});
    t->appendRecord({6, "Ana", "N"});
    t->appendRecord({7, "Zeca", "S"});
    // The order is Carla (null), then the 'N' rows Ana 1, Ana 6 and Beatriz 4, then the 'S' rows
    // Bruno 2 and Zeca 7. Ana 6 goes after Ana 1, which has an equal key, and Fora is kept out by
    // the filter.
    EXPECT_EQ(column(*t, QStringLiteral("CODIGO")), QStringList({"3", "1", "6", "4", "2", "7"}));
    ASSERT_TRUE(t->locate(QStringLiteral("CODIGO"), 6));
    EXPECT_EQ(t->recNo(), 3);
    t->setFiltered(false);
    // Turning the filter off shows Fora too, giving 3 + 4 = 7 rows.
    EXPECT_EQ(t->recordCount(), 7);
}

TEST_F(DataSetTest, LocateExactCaseInsensitiveAndPartial)
{
    struct Case
    {
        const char* fields;
        QVariantList values;
        db::LocateOptions options;
        const char* found;   // null: not found
    };
    // Each case starts from Ana. A failed locate stays on Ana, and without PartialKey or
    // CaseInsensitive only a whole, exactly cased value matches. "3" is converted for integer
    // CODIGO, a null value finds Carla's null INATIVO, and "x" for CODIGO is simply not found.
    const Case cases[] = {
        {"NOME", {"Bruno"}, 0, "Bruno"},
        {"NOME", {"bruno"}, 0, nullptr},
        {"NOME", {"bruno"}, int(db::LocateOption::CaseInsensitive), "Bruno"},
        {"NOME", {"Car"}, 0, nullptr},
        {"NOME", {"Car"}, int(db::LocateOption::PartialKey), "Carla"},
        {"NOME", {"car"}, int(db::LocateOption::PartialKey) | int(db::LocateOption::CaseInsensitive), "Carla"},
        {"INATIVO;ATIVO", {"N", true}, 0, "Ana"},
        {"CODIGO", {"3"}, 0, "Carla"},
        {"INATIVO", {QVariant()}, 0, "Carla"},
        {"DATA", {QDate(2021, 1, 1)}, 0, "Bruno"},
        {"CODIGO", {"x"}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " " + c.values.first().toString().toStdString());
        t->first();
        const bool found = t->locate(QString::fromLatin1(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.found != nullptr);
        EXPECT_EQ(nome(), c.found ? QString::fromLatin1(c.found) : QStringLiteral("Ana"));
    }
    // Naming two fields with one value raises instead of answering false.
    EXPECT_THROW(t->locate(QStringLiteral("NOME;CODIGO"), QVariantList{"Ana"}), DbError);
}

class MasterDetailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pedidos.addField(QStringLiteral("EMPRESA"), FieldType::String, 4);
        pedidos.addField(QStringLiteral("NUMERO"), FieldType::Integer);
        pedidos.createDataSet();
        pedidos.appendRecord({"0001", 10});
        pedidos.appendRecord({"0001", 11});
        pedidos.appendRecord({"0002", 10});
        itens.addField(QStringLiteral("Cod_Empresa"), FieldType::String, 4);
        itens.addField(QStringLiteral("PEDIDO"), FieldType::Integer);
        itens.addField(QStringLiteral("PRODUTO"), FieldType::String, 20);
        itens.createDataSet();
        itens.appendRecord({"0001", 10, "parafuso"});
        itens.appendRecord({"0001", 10, "porca"});
        itens.appendRecord({"0002", 10, "arruela"});
        itens.appendRecord({"0001", 11, "prego"});
        pedidos.first();
        // The detail's fields are matched without regard to case, so "cod_empresa" links to
        // Cod_Empresa. itens then shows only rows whose link columns equal the current pedidos
        // row, starting on 0001/10.
        itens.setMasterSource(&pedidos, QStringLiteral("EMPRESA;NUMERO"), QStringLiteral("cod_empresa;PEDIDO"));
    }

    QStringList produtos() { return column(itens, QStringLiteral("PRODUTO")); }

    MemTable pedidos{QStringLiteral("PEDIDOS")};
    MemTable itens{QStringLiteral("ITENS")};
};

TEST_F(MasterDetailTest, TheDetailFollowsTheMastersCurrentRow)
{
    EXPECT_EQ(produtos(), QStringList({"parafuso", "porca"}));
    pedidos.next();
    EXPECT_EQ(produtos(), QStringList({"prego"}));
    // When the master moves, the detail reopens its view on the first matching row.
    EXPECT_TRUE(itens.bof());
    pedidos.next();
    EXPECT_EQ(produtos(), QStringList({"arruela"}));
    EXPECT_TRUE(pedidos.locate(QStringLiteral("EMPRESA;NUMERO"), {"0001", 11}));
    EXPECT_EQ(produtos(), QStringList({"prego"}));
}

TEST_F(MasterDetailTest, ADetailAppendFillsTheLinkColumns)
{
    pedidos.next();
    itens.append();
    EXPECT_EQ(itens.fieldByName(QStringLiteral("COD_EMPRESA")).asString(), "0001");
    EXPECT_EQ(itens.fieldByName(QStringLiteral("PEDIDO")).asInteger(), 11);
    // append copies the master's link values (0001, 11) into the new row without counting them as
    // a change.
    EXPECT_FALSE(itens.isModified());
    itens.fieldByName(QStringLiteral("PRODUTO")).setAsString(QStringLiteral("prego 2"));
    itens.post();
    EXPECT_EQ(produtos(), QStringList({"prego", "prego 2"}));
}

TEST_F(MasterDetailTest, AMasterThatIsClosedOrEmptyLeavesTheDetailEmpty)
{
    pedidos.close();
    EXPECT_TRUE(itens.isEmpty());
    pedidos.open();
    EXPECT_TRUE(itens.isEmpty()) << "the reopened client data set has no rows";
    pedidos.appendRecord({"0002", 10});
    // The row appended to the master becomes its current row, so the detail shows the 0002/10
    // item.
    EXPECT_EQ(produtos(), QStringList({"arruela"}));
    pedidos.emptyDataSet();
    EXPECT_TRUE(itens.isEmpty());
}

TEST_F(MasterDetailTest, TheMasterMovingPostsThePendingDetailRow)
{
    itens.append();
    itens.fieldByName(QStringLiteral("PRODUTO")).setAsString(QStringLiteral("bucha"));
    // Moving the master posts the pending detail row with the link values it got from 0001/10.
    pedidos.next();
    EXPECT_EQ(itens.state(), DataSetState::Browse);
    pedidos.first();
    EXPECT_EQ(produtos(), QStringList({"parafuso", "porca", "bucha"}));
}

TEST_F(MasterDetailTest, DisableControlsOnTheMasterHoldsTheDetailUntilEnabled)
{
    pedidos.disableControls();
    pedidos.next();
    // While the master's controls are disabled the detail keeps its old rows, and enableControls
    // brings it up to date.
    EXPECT_EQ(produtos(), QStringList({"parafuso", "porca"}));
    pedidos.enableControls();
    EXPECT_EQ(produtos(), QStringList({"prego"}));
}

TEST_F(MasterDetailTest, EditingTheMastersLinkFieldMovesTheDetail)
{
    pedidos.edit();
    pedidos.fieldByName(QStringLiteral("NUMERO")).setAsInteger(11);
    // Assigning a link field in the master moves the detail at once, and cancel restores both.
    EXPECT_EQ(produtos(), QStringList({"prego"}));
    pedidos.cancel();
    EXPECT_EQ(produtos(), QStringList({"parafuso", "porca"}));
}

TEST_F(MasterDetailTest, ADetailOutlivesItsMaster)
{
    auto master = dbtest::makeClientes();
    master->createDataSet();
    MemTable detail;
    detail.addField(QStringLiteral("CODIGO"), FieldType::Integer);
    detail.createDataSet();
    detail.setMasterSource(master.get(), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    // Destroying the master clears the detail's link, so the detail keeps working on its own rows.
    master.reset();
    EXPECT_EQ(detail.masterSource(), nullptr);
    EXPECT_NO_THROW(detail.first());
}

} // namespace

namespace {

TEST_F(DataSetTest, CurrencyFieldsHoldFourPlacesAndReadExactly)
{
    Field& valor = t->fieldByName(QStringLiteral("VALOR"));
    t->edit();
    // fromUnits counts ten-thousandths, so 1234567 units hold 123,4567 exactly.
    valor.setAsCurrency(text::Currency::fromUnits(1234567));   // 123,4567
    EXPECT_EQ(valor.asCurrency(), text::Currency::fromUnits(1234567));
    valor.setAsFloat(0.1 + 0.2);
    // The float sum 0.1 + 0.2 is stored at four places and reads back as exactly 3000 units (0,3).
    EXPECT_EQ(valor.asCurrency(), text::Currency::fromUnits(3000));
    valor.setAsFloat(1.00005);
    // The stored value keeps four places, and Currency's toString writes a dot.
    EXPECT_EQ(valor.asCurrency().toString(), "1.0001");
    valor.clear();
    // A cleared field reads as a zero currency.
    EXPECT_TRUE(valor.asCurrency().isZero());
}

} // namespace

namespace {

TEST_F(DataSetTest, OnNewRecordDefaultsDoNotCountAsChanges)
{
    t->onNewRecord += [](DataSet& ds) { ds.fieldByName(QStringLiteral("INATIVO")).setAsString(QStringLiteral("N")); };
    t->append();
    EXPECT_EQ(t->fieldByName(QStringLiteral("INATIVO")).asString(), "N");
    // Values set in onNewRecord do not mark the row modified, so a move drops it like an untouched
    // append.
    EXPECT_FALSE(t->isModified());
    t->first();
    EXPECT_EQ(t->recordCount(), 3) << "a row with defaults only is dropped on a move";

    t->append();
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Davi"));
    t->post();
    // Once another field is assigned and the row posted, the default from onNewRecord is stored
    // with it.
    EXPECT_EQ(t->fieldByName(QStringLiteral("INATIVO")).asString(), "N");
    EXPECT_EQ(t->recordCount(), 4);
}

TEST_F(DataSetTest, AMalformedFilterSetWhileClosedFailsTheOpen)
{
    t->close();
    t->setFilter(QStringLiteral("SALDO > 0"));
    t->setFiltered(true);
    // A filter set while closed is only checked at open, which raises UnknownField and leaves the
    // set inactive until the filter is cleared.
    EXPECT_EQ(expectDbError([&] { t->open(); }).kind(), ErrorKind::UnknownField);
    EXPECT_FALSE(t->isActive());
    t->setFilter(QString());
    EXPECT_NO_THROW(t->open());
}

} // namespace
