#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/PackTexts.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

class GridGrouping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::PackTexts::reset();
        vendas.addField("CODIGO", db::FieldType::Integer);
        vendas.addField("CIDADE", db::FieldType::String, 20);
        vendas.addField("VALOR", db::FieldType::Currency);
        vendas.createDataSet();
        vendas.appendRecord({1, "SANTOS", 10.0});
        vendas.appendRecord({2, "CAMPINAS", 20.0});
        vendas.appendRecord({3, "SANTOS", 30.0});
        vendas.appendRecord({4, QVariant(), 40.0});
        vendas.appendRecord({5, "SANTOS", 50.0});
        vendas.first();
        grid.resize(500, 300);
        grid.setDataSet(&vendas);
        grid.setColumnCaption("CIDADE", "Cidade");
        grid.show();
    }
    void TearDown() override { ui::PackTexts::reset(); }

    // The group rows' texts and, per group, the codes of its rows, as the tree shows them.
    QStringList shown() const
    {
        QStringList lines;
        const QAbstractItemModel* model = grid.groupView()->model();
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            QStringList codes;
            for (int r = 0; r < model->rowCount(group); ++r) {
                codes << model->index(r, 0, group).data().toString();
            }
            lines << group.data().toString() + QStringLiteral(" ") + codes.join(QLatin1Char(','));
        }
        return lines;
    }

    db::MemTable vendas{"VENDAS"};
    ui::DBGrid grid;
};

TEST_F(GridGrouping, GroupsByValueWithCountsAndFollowsTheData)
{
    grid.setGroupColumn("cidade");
    QAbstractItemModelTester tester(grid.groupView()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(grid.groupColumn(), QStringLiteral("CIDADE"));
    EXPECT_TRUE(grid.groupView()->isVisible());
    EXPECT_FALSE(grid.view()->isVisible());
    EXPECT_EQ(shown(), (QStringList{"Cidade:  (1) 4", "Cidade: CAMPINAS (1) 2", "Cidade: SANTOS (3) 1,3,5"}));
    ASSERT_EQ(grid.groups().size(), 3);
    EXPECT_EQ(grid.groups()[2].count, 3);
    EXPECT_EQ(grid.groups()[2].text, QStringLiteral("SANTOS"));

    // Edits show once posted; a row that changes its value moves to its new group.
    vendas.locate("CODIGO", 2);
    vendas.edit();
    vendas.fieldByName("CIDADE").setValue(QStringLiteral("SANTOS"));
    vendas.post();
    EXPECT_EQ(shown(), (QStringList{"Cidade:  (1) 4", "Cidade: SANTOS (4) 1,2,3,5"}));
    vendas.append();
    vendas.fieldByName("CODIGO").setValue(6);
    vendas.fieldByName("CIDADE").setValue(QStringLiteral("BAURU"));
    vendas.post();
    EXPECT_EQ(shown(), (QStringList{"Cidade:  (1) 4", "Cidade: BAURU (1) 6", "Cidade: SANTOS (4) 1,2,3,5"}));

    // Numbers group as numbers, not as text; blanks come first.
    grid.setGroupColumn("VALOR");
    ASSERT_EQ(grid.groups().size(), 6);
    EXPECT_TRUE(grid.groups()[0].value.isNull());
    EXPECT_EQ(grid.groups()[1].text, QStringLiteral("10,00"));
    EXPECT_EQ(grid.groups()[5].text, QStringLiteral("50,00"));

    grid.setGroupColumn(QString());
    EXPECT_TRUE(grid.groupColumn().isEmpty());
    EXPECT_TRUE(grid.groups().isEmpty());
    EXPECT_TRUE(grid.view()->isVisible());
    EXPECT_FALSE(grid.groupView()->isVisible());
    grid.setGroupColumn("NAO_EXISTE");
    EXPECT_TRUE(grid.groupColumn().isEmpty());
}

TEST_F(GridGrouping, CurrentRowIsTheDataSetsBothWays)
{
    grid.setGroupColumn("CIDADE");
    QTreeView* tree = grid.groupView();
    vendas.locate("CODIGO", 3);
    QModelIndex current = tree->currentIndex();
    ASSERT_TRUE(current.parent().isValid());
    EXPECT_EQ(current.siblingAtColumn(0).data().toString(), QStringLiteral("3"));

    const QModelIndex campinas = tree->model()->index(1, 0);
    tree->setCurrentIndex(tree->model()->index(0, 0, campinas));
    EXPECT_EQ(vendas.fieldValue("CODIGO").toInt(), 2);
    // A group row is not a row of the data set.
    tree->setCurrentIndex(campinas);
    EXPECT_EQ(vendas.fieldValue("CODIGO").toInt(), 2);
}

TEST_F(GridGrouping, PanelShowsTheCatalogueTextAndTakesADraggedHeader)
{
    grid.setGroupPanelVisible(true);
    EXPECT_EQ(grid.groupPanelText(), QStringLiteral("Drag a column header here to group by that column"));
    ui::PackTexts::set(ui::packkey::GroupByBox, QStringLiteral("Arraste o cabeçalho da coluna aqui para agrupar por ela"));
    grid.setGroupColumn(QString());
    EXPECT_EQ(grid.groupPanelText(), QStringLiteral("Arraste o cabeçalho da coluna aqui para agrupar por ela"));

    QHeaderView* header = grid.view()->horizontalHeader();
    const int column = grid.columnOf("CIDADE");
    const QPoint onHeader(header->sectionViewportPosition(column) + 5, header->height() / 2);
    QWidget* panel = grid.findChild<QWidget*>(QStringLiteral("painelGrupo"));
    ASSERT_NE(panel, nullptr);
    const QPoint onPanel = header->viewport()->mapFromGlobal(panel->mapToGlobal(panel->rect().center()));
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, onHeader);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, onPanel);
    EXPECT_EQ(grid.groupColumn(), QStringLiteral("CIDADE"));
    EXPECT_EQ(grid.groupPanelText(), QStringLiteral("Cidade"));

    // A press and release on the header itself only sorts nothing and groups nothing.
    grid.setGroupColumn(QString());
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, onHeader);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, onHeader);
    EXPECT_TRUE(grid.groupColumn().isEmpty());
}

} // namespace
