// The grid over a table in name order, on a SQLite data tree and embedded Firebird: a row saved
// in the grid's window stays the current row, wherever its name puts it.

#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "support/DuasBases.h"

#include <QApplication>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

class GradeGravacao : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        try {
            base = testsupport::criaBase(GetParam());
            base->criaTabela(u"Cidades"_s, {{u"Codigo"_s, 6}, {u"Nome"_s, 20}});
            const QString tabela = base->ehFirebird() ? base->tabela(u"Cidades"_s)
                                                      : u'"' + base->tabela(u"Cidades"_s) + u'"';
            for (int i = 1; i <= 8; ++i) {
                base->conexao().execute(u"INSERT INTO %1 (%2, %3) VALUES (:c, :n)"_s.arg(
                                            tabela, base->colunaSql(u"Codigo"_s), base->colunaSql(u"Nome"_s)),
                                        {{u"c"_s, u"%1"_s.arg(i, 6, 10, QLatin1Char('0'))},
                                         {u"n"_s, u"CIDADE %1"_s.arg(QChar(u'A' + i))}});
            }
        } catch (const db::DbError& e) {
            FAIL() << "DbError: " << e.message().toStdString();
        }
        cidades = std::make_unique<db::Table>(base->conexao(), base->tabela(u"Cidades"_s));
        cidades->setIndexFieldNames(base->coluna(u"Nome"_s));
        cidades->open();
    }
    void TearDown() override
    {
        grade.reset();
        if (cidades && cidades->isActive()) {
            cidades->cancel();
            cidades->close();
        }
    }
    QString nomeAtual() const { return cidades->fieldValue(base->coluna(u"Nome"_s)).toString(); }

    std::unique_ptr<testsupport::Base> base;
    std::unique_ptr<db::Table> cidades;
    std::unique_ptr<ui::DBGrid> grade;
};

// The new row was shown last while typed; on its post it moves up to its place, and the view,
// whose cell was on the removed last row, must not drag the data set to the row left there.
TEST_P(GradeGravacao, NewRowSavedInTheMiddleStaysTheCurrentRow)
{
    grade = std::make_unique<ui::DBGrid>();
    grade->setDataSet(cidades.get());
    grade->show();
    QApplication::processEvents();
    cidades->append();
    cidades->fieldByName(base->coluna(u"Codigo"_s)).setAsString(u"000099"_s);
    cidades->fieldByName(base->coluna(u"Nome"_s)).setAsString(u"CIDADE CC"_s);
    cidades->post();
    QApplication::processEvents();
    EXPECT_EQ(nomeAtual(), u"CIDADE CC"_s);
    // B, C, then the new one.
    EXPECT_EQ(grade->view()->currentIndex().row(), 2);

    // An edit that moves the row to the end keeps it current too.
    cidades->edit();
    cidades->fieldByName(base->coluna(u"Nome"_s)).setAsString(u"CIDADE ZZ"_s);
    cidades->post();
    QApplication::processEvents();
    EXPECT_EQ(nomeAtual(), u"CIDADE ZZ"_s);
    EXPECT_EQ(grade->view()->currentIndex().row(), 8);
}

INSTANTIATE_TEST_SUITE_P(Motores, GradeGravacao, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Firebird") : std::string("Sqlite");
                         });

} // namespace
