#include "platform/db/DataSetModel.h"

#include "DataSetFixture.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QSignalSpy>

#include <gtest/gtest.h>

using db::DataSetModel;
using db::DataSetState;
using db::FieldType;
using db::MemTable;

namespace {

class DataSetModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t = dbtest::makeClientes();
        t->createDataSet();
        t->disableControls();
        for (int i = 1; i <= rows; ++i) {
            t->appendRecord({i, QStringLiteral("Cliente %1").arg(i), "N", 1234.5 + i, QDate(2020, 12, 31), true,
                             i, 0.5});
        }
        t->enableControls();
        t->first();
        model = std::make_unique<DataSetModel>(t.get());
        model->setBatchSize(100);
        model->setDataSet(nullptr);
        model->setDataSet(t.get());
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override
    {
        tester.reset();
        model.reset();
    }

    int col(const char* name) const
    {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->fieldAt(c)->fieldName() == QLatin1String(name)) {
                return c;
            }
        }
        return -1;
    }

    QVariant cell(int row, const char* name, int role = Qt::DisplayRole) const
    {
        return model->data(model->index(row, col(name)), role);
    }

    static constexpr int rows = 250;
    std::unique_ptr<MemTable> t;
    std::unique_ptr<DataSetModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(DataSetModelTest, ColumnsAreTheVisibleFields)
{
    EXPECT_EQ(model->columnCount(), 8);
    t->fieldByName(QStringLiteral("TOTAL")).setVisible(false);
    t->fieldByName(QStringLiteral("NOME")).setDisplayLabel(QStringLiteral("Nome do cliente"));
    t->refresh();
    EXPECT_EQ(model->columnCount(), 7);
    EXPECT_EQ(model->headerData(col("NOME"), Qt::Horizontal).toString(), "Nome do cliente");
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toInt(), 1);
}

TEST_F(DataSetModelTest, RowsAreFetchedInBatchesAsTheViewScrolls)
{
    // Without a tester: QAbstractItemModelTester itself fetches everything it can.
    DataSetModel lazy(t.get());
    lazy.setBatchSize(100);
    lazy.setDataSet(nullptr);
    lazy.setDataSet(t.get());
    EXPECT_EQ(lazy.rowCount(), 100);
    ASSERT_TRUE(lazy.canFetchMore(QModelIndex()));
    lazy.fetchMore(QModelIndex());
    EXPECT_EQ(lazy.rowCount(), 200);
    lazy.fetchMore(QModelIndex());
    EXPECT_EQ(lazy.rowCount(), 250);
    EXPECT_FALSE(lazy.canFetchMore(QModelIndex()));
    EXPECT_EQ(lazy.data(lazy.index(249, 0)).toString(), "250");
    EXPECT_EQ(t->recNo(), 1) << "reading rows does not move the data set";
}

TEST_F(DataSetModelTest, TheViewsCurrentRowIsTheDataSetsCurrentRow)
{
    QSignalSpy spy(model.get(), &DataSetModel::currentRowChanged);
    EXPECT_EQ(model->currentRow(), 0);
    ASSERT_TRUE(model->setCurrentRow(5));
    EXPECT_EQ(t->recNo(), 6);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 5);

    t->last();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 249) << "further batches are read to find the row";
    EXPECT_EQ(model->rowCount(), 250);

    t->locate(QStringLiteral("CODIGO"), 10);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 9);
}

TEST_F(DataSetModelTest, DisplayIsPtBrAndEditIsRaw)
{
    t->fieldByName(QStringLiteral("QTD")).setDisplayFormat(QStringLiteral("000"));
    struct Case
    {
        const char* field;
        const char* display;
        QVariant edit;
    };
    const Case cases[] = {
        {"NOME", "Cliente 1", QStringLiteral("Cliente 1")},
        {"VALOR", "1.235,50", 1235.5},
        {"TOTAL", "0,50", 0.5},
        {"DATA", "31/12/2020", QDate(2020, 12, 31)},
        {"QTD", "001", 1},
        {"CODIGO", "1", 1},
        {"ATIVO", "True", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(cell(0, c.field).toString(), QString::fromUtf8(c.display));
        EXPECT_EQ(cell(0, c.field, Qt::EditRole), c.edit);
    }
    EXPECT_EQ(cell(0, "VALOR", Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    t->edit();
    t->fieldByName(QStringLiteral("INATIVO")).clear();
    EXPECT_EQ(cell(0, "INATIVO").toString(), "");
}

TEST_F(DataSetModelTest, SetDataWritesThroughTheDataSet)
{
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model->flags(model->index(3, col("NOME"))) & Qt::ItemIsEditable);
    ASSERT_TRUE(model->setData(model->index(3, col("NOME")), QStringLiteral("Novo nome")));
    EXPECT_EQ(t->state(), DataSetState::Edit);
    EXPECT_EQ(t->recNo(), 4);
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), "Novo nome");
    EXPECT_EQ(cell(3, "NOME").toString(), "Novo nome");
    EXPECT_GE(changed.count(), 1);
    // Writing on another row posts this one first.
    ASSERT_TRUE(model->setData(model->index(4, col("QTD")), 99));
    EXPECT_EQ(t->recNo(), 5);
    t->post();
    EXPECT_EQ(cell(3, "NOME").toString(), "Novo nome");
    EXPECT_EQ(cell(4, "QTD").toInt(), 99);
}

TEST_F(DataSetModelTest, ReadOnlyCellsAndBadValuesAreRefused)
{
    QSignalSpy errors(model.get(), &DataSetModel::errorOccurred);
    ASSERT_FALSE(model->setData(model->index(0, col("CODIGO")), QStringLiteral("abc")));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.takeFirst().at(0).toString(), "'abc' não é um valor inteiro válido para o campo 'CODIGO'.");
    EXPECT_EQ(cell(0, "CODIGO").toInt(), 1);
    t->cancel();

    t->fieldByName(QStringLiteral("CODIGO")).setReadOnly(true);
    EXPECT_FALSE(model->flags(model->index(0, col("CODIGO"))) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(model->index(0, col("CODIGO")), 5));
    t->setReadOnly(true);
    EXPECT_FALSE(model->setData(model->index(0, col("NOME")), QStringLiteral("x")));
    EXPECT_EQ(t->state(), DataSetState::Browse);
}

TEST_F(DataSetModelTest, TheRowBeingInsertedShowsAsAnExtraRow)
{
    t->append();
    EXPECT_EQ(model->currentRow(), model->rowCount() - 1) << "after the loaded rows";
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Novo"));
    EXPECT_EQ(model->currentRow(), model->rowCount() - 1);
    EXPECT_EQ(cell(model->currentRow(), "NOME").toString(), "Novo");
    t->post();
    EXPECT_EQ(model->currentRow(), rows) << "rows are read until the posted row is loaded";
    EXPECT_EQ(cell(rows, "NOME").toString(), "Novo");

    t->setRecNo(3);
    t->insert();
    EXPECT_EQ(model->currentRow(), 2);
    EXPECT_EQ(cell(2, "NOME").toString(), "");
    EXPECT_EQ(cell(3, "NOME").toString(), "Cliente 3");
    t->cancel();
    EXPECT_EQ(cell(2, "NOME").toString(), "Cliente 3");
    EXPECT_EQ(model->currentRow(), 2);
}

TEST_F(DataSetModelTest, ClosingEmptiesTheModelAndCalculatedFieldsShow)
{
    t->close();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->currentRow(), -1);
    t->addCalculatedField(QStringLiteral("DOBRO"), FieldType::Integer);
    t->onCalcFields += [](db::DataSet& ds) {
        ds.fieldByName(QStringLiteral("DOBRO")).setAsInteger(ds.fieldByName(QStringLiteral("CODIGO")).asInteger() * 2);
    };
    t->open();
    t->appendRecord({21});
    t->appendRecord({22});
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(cell(0, "DOBRO").toInt(), 42);
    EXPECT_EQ(cell(1, "DOBRO").toInt(), 44);
    EXPECT_FALSE(model->flags(model->index(0, col("DOBRO"))) & Qt::ItemIsEditable);
}

} // namespace
