#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

const QString kCurta = QStringLiteral("PARAFUSO");
const QString kLonga = QStringLiteral("PARAFUSO SEXTAVADO ZINCADO COM PORCA E ARRUELA LISA PARA MADEIRA E METAL 10 MM");

class GridRowsFitText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        itens.addField("CODIGO", db::FieldType::Integer);
        itens.addField("DESCRICAO", db::FieldType::String, 120);
        itens.createDataSet();
        itens.appendRecord({1, kCurta});
        itens.appendRecord({2, kLonga});
        itens.appendRecord({3, kCurta});
        itens.first();
        grid.resize(400, 400);
        grid.setDataSet(&itens);
        grid.setColumnWidth("CODIGO", 60);
        grid.setColumnWidth("DESCRICAO", 150);
        grid.show();
        QApplication::processEvents();
    }

    int altura(int row) const { return grid.view()->rowHeight(row); }

    db::MemTable itens{"ITENS"};
    ui::DBGrid grid;
};

// Table of the states a grid goes through: the long description makes its row taller only while
// the option is on, and every row follows its text as it changes, as rows come and as the column
// is widened.
TEST_F(GridRowsFitText, RowsTakeTheHeightOfTheirText)
{
    const int fixa = altura(0);
    EXPECT_FALSE(grid.rowsFitText());
    EXPECT_EQ(altura(1), fixa) << "off: every row keeps the one fixed height";

    grid.setRowsFitText(true);
    EXPECT_TRUE(grid.view()->wordWrap());
    const int longa = altura(1);
    EXPECT_GT(longa, altura(0)) << "the long description wraps onto more lines";
    EXPECT_EQ(altura(0), altura(2));

    // A row whose text grows grows with it; one that shrinks shrinks back.
    itens.locate("CODIGO", 3);
    itens.edit();
    itens.fieldByName("DESCRICAO").setValue(kLonga);
    itens.post();
    EXPECT_EQ(altura(2), longa);
    itens.locate("CODIGO", 2);
    itens.edit();
    itens.fieldByName("DESCRICAO").setValue(kCurta);
    itens.post();
    EXPECT_EQ(altura(1), altura(0));

    // A new row is measured as it comes.
    itens.append();
    itens.fieldByName("CODIGO").setValue(4);
    itens.fieldByName("DESCRICAO").setValue(kLonga);
    itens.post();
    ASSERT_EQ(grid.view()->model()->rowCount(), 4);
    EXPECT_EQ(altura(3), longa);

    // Widening the column gives the long text fewer lines.
    grid.setColumnWidth("DESCRICAO", 380);
    QApplication::processEvents();
    EXPECT_LT(altura(3), longa);

    grid.setRowsFitText(false);
    EXPECT_FALSE(grid.view()->wordWrap());
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(altura(row), fixa) << row;
    }
}

} // namespace
