// The grid model over real tables (a SQLite data tree and embedded Firebird): a post, a delete, an
// insert begun or cancelled changes only that row of the model, and the rows shown stay those
// of the data set, in its order, under its filter and master link, with the current row right.

#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "support/DuasBases.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ModeloAlteracoes : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        try {
            base = testsupport::criaBase(GetParam());
            base->criaTabela(QStringLiteral("Linhas"),
                             {{QStringLiteral("Codigo"), 6}, {QStringLiteral("Pedido"), 6}, {QStringLiteral("Nome"), 20}});
            base->criaTabela(QStringLiteral("Pedidos"), {{QStringLiteral("Pedido"), 6}});
            for (const char* p : {"000001", "000002"}) {
                base->conexao().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (:p)").arg(sql("Pedidos"), col("Pedido")),
                                        {{QStringLiteral("p"), QString::fromLatin1(p)}});
            }
            // Codes 000010, 000020, ... 000100; order 000001 holds the even tens, 000002 the odd.
            for (int i = 1; i <= 10; ++i) {
                insere(QStringLiteral("%1").arg(i * 10, 6, 10, QLatin1Char('0')), i % 2 == 0 ? "000001" : "000002",
                       QStringLiteral("NOME %1").arg(QChar(u'A' + (10 - i))));
            }
        } catch (const db::DbError& e) {
            FAIL() << "DbError: " << e.message().toStdString() << "\nSQL: " << e.sql().toStdString();
        }
        linhas = std::make_unique<db::Table>(base->conexao(), base->tabela(QStringLiteral("Linhas")));
    }

    void TearDown() override
    {
        tester.reset();
        modelo.reset();
        if (linhas && linhas->isActive()) {
            linhas->cancel();
            linhas->close();
        }
    }

    QString col(const char* nome) const { return base->colunaSql(QString::fromUtf8(nome)); }
    QString campo(const char* nome) const { return base->coluna(QString::fromUtf8(nome)); }
    QString sql(const char* tabela) const
    {
        const QString t = base->tabela(QString::fromUtf8(tabela));
        return base->ehFirebird() ? t : QLatin1Char('"') + t + QLatin1Char('"');
    }
    void insere(const QString& codigo, const char* pedido, const QString& nome)
    {
        base->conexao().execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (:c, :p, :n)")
                                    .arg(sql("Linhas"), col("Codigo"), col("Pedido"), col("Nome")),
                                {{QStringLiteral("c"), codigo}, {QStringLiteral("p"), QString::fromLatin1(pedido)},
                                 {QStringLiteral("n"), nome}});
    }

    // The model tester reads every batch: a model that must keep rows unread goes without it.
    void abreModelo(int lote = 100, bool comTester = true)
    {
        modelo = std::make_unique<db::DataSetModel>();
        modelo->setBatchSize(lote);
        modelo->setDataSet(linhas.get());
        if (!comTester) {
            return;
        }
        tester = std::make_unique<QAbstractItemModelTester>(modelo.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    int coluna(const char* nome) const
    {
        for (int c = 0; c < modelo->columnCount(); ++c) {
            if (modelo->fieldAt(c)->fieldName().compare(campo(nome), Qt::CaseInsensitive) == 0) {
                return c;
            }
        }
        return -1;
    }
    // The codes the model shows, every row read.
    QStringList mostrados(const char* nome = "Codigo")
    {
        while (modelo->canFetchMore(QModelIndex())) {
            modelo->fetchMore(QModelIndex());
        }
        QStringList codigos;
        for (int r = 0; r < modelo->rowCount(); ++r) {
            codigos << modelo->data(modelo->index(r, coluna(nome))).toString();
        }
        return codigos;
    }
    // The codes of the data set, read as a freshly opened grid reads them.
    QStringList esperados()
    {
        QStringList codigos;
        auto leitor = linhas->openReader();
        const int indice = linhas->fieldByName(campo("Codigo")).index();
        while (leitor->next()) {
            codigos << leitor->values().value(indice).toString();
        }
        return codigos;
    }
    QString codigoAtual() const { return modelo->data(modelo->index(modelo->currentRow(), coluna("Codigo"))).toString(); }
    void grava(const QString& codigo, const char* pedido, const QString& nome)
    {
        linhas->append();
        linhas->fieldByName(campo("Codigo")).setAsString(codigo);
        if (pedido != nullptr) {
            linhas->fieldByName(campo("Pedido")).setAsString(QString::fromLatin1(pedido));
        }
        linhas->fieldByName(campo("Nome")).setAsString(nome);
        linhas->post();
    }

    std::unique_ptr<testsupport::Base> base;
    std::unique_ptr<db::Table> linhas;
    std::unique_ptr<db::DataSetModel> modelo;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

QStringList codigos(std::initializer_list<int> dezenas)
{
    QStringList lista;
    for (int d : dezenas) {
        lista << QStringLiteral("%1").arg(d, 6, 10, QLatin1Char('0'));
    }
    return lista;
}

TEST_P(ModeloAlteracoes, AppendInsertEditDeleteChangeOneRowInKeyOrder)
{
    linhas->open();
    abreModelo();
    QSignalSpy resets(modelo.get(), &QAbstractItemModel::modelReset);

    // A new row between two others, one at the end.
    grava(QStringLiteral("000055"), "000001", QStringLiteral("NOVA"));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000055"));
    grava(QStringLiteral("000500"), "000001", QStringLiteral("ULTIMA"));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000500"));
    EXPECT_EQ(mostrados(), esperados());
    EXPECT_EQ(mostrados(), codigos({10, 20, 30, 40, 50, 55, 60, 70, 80, 90, 100, 500}));

    // An edit of the current row shows at once and stays in place.
    ASSERT_TRUE(linhas->locate(campo("Codigo"), QStringLiteral("000030")));
    linhas->edit();
    linhas->fieldByName(campo("Nome")).setAsString(QStringLiteral("ALTERADA"));
    linhas->post();
    EXPECT_EQ(modelo->data(modelo->index(2, coluna("Nome"))).toString(), QStringLiteral("ALTERADA"));
    EXPECT_EQ(modelo->currentRow(), 2);
    // ... and is kept when the data set moves on.
    linhas->next();
    EXPECT_EQ(modelo->data(modelo->index(2, coluna("Nome"))).toString(), QStringLiteral("ALTERADA"));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000040"));

    // A delete takes the row out; the next one is current.
    linhas->remove();
    EXPECT_EQ(codigoAtual(), QStringLiteral("000050"));
    EXPECT_EQ(mostrados(), esperados());
    EXPECT_EQ(mostrados(), codigos({10, 20, 30, 50, 55, 60, 70, 80, 90, 100, 500}));
    // Deleting the last row leaves the new last one current.
    linhas->last();
    linhas->remove();
    EXPECT_EQ(codigoAtual(), QStringLiteral("000100"));
    EXPECT_EQ(resets.count(), 0) << "one row changed: the model is not read again";
}

TEST_P(ModeloAlteracoes, PostMovesTheRowToItsPlaceInTheIndexOrder)
{
    linhas->setIndexFieldNames(campo("Nome"));
    linhas->open();
    abreModelo();
    QSignalSpy resets(modelo.get(), &QAbstractItemModel::modelReset);
    // By name: NOME A (000100), NOME B (000090), ... NOME J (000010).
    EXPECT_EQ(mostrados(), codigos({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));

    ASSERT_TRUE(linhas->locate(campo("Codigo"), QStringLiteral("000020")));
    linhas->edit();
    linhas->fieldByName(campo("Nome")).setAsString(QStringLiteral("NOME AA"));
    linhas->post();
    EXPECT_EQ(mostrados(), codigos({100, 20, 90, 80, 70, 60, 50, 40, 30, 10}));
    EXPECT_EQ(modelo->currentRow(), 1);
    EXPECT_EQ(codigoAtual(), QStringLiteral("000020"));

    // Moved down past the others, to the end.
    linhas->edit();
    linhas->fieldByName(campo("Nome")).setAsString(QStringLiteral("ZZ"));
    linhas->post();
    EXPECT_EQ(mostrados(), codigos({100, 90, 80, 70, 60, 50, 40, 30, 10, 20}));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000020"));

    // A new row by its name, not where append() showed it.
    grava(QStringLiteral("000001"), "000001", QStringLiteral("NOME C1"));
    EXPECT_EQ(mostrados(), codigos({100, 90, 80, 1, 70, 60, 50, 40, 30, 10, 20}));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000001"));
    EXPECT_EQ(mostrados(), esperados());
    EXPECT_EQ(resets.count(), 0);
}

TEST_P(ModeloAlteracoes, FilterKeepsOutARowPostedOrEditedOutsideIt)
{
    linhas->setFilter(QStringLiteral("%1 = '000001'").arg(campo("Pedido")));
    linhas->setFiltered(true);
    linhas->open();
    abreModelo();
    EXPECT_EQ(mostrados(), codigos({20, 40, 60, 80, 100}));

    grava(QStringLiteral("000045"), "000001", QStringLiteral("DENTRO"));
    EXPECT_EQ(mostrados(), codigos({20, 40, 45, 60, 80, 100}));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000045"));
    grava(QStringLiteral("000046"), "000002", QStringLiteral("FORA"));
    EXPECT_EQ(mostrados(), codigos({20, 40, 45, 60, 80, 100}));

    ASSERT_TRUE(linhas->locate(campo("Codigo"), QStringLiteral("000060")));
    linhas->edit();
    linhas->fieldByName(campo("Pedido")).setAsString(QStringLiteral("000002"));
    linhas->post();
    EXPECT_EQ(mostrados(), codigos({20, 40, 45, 80, 100}));
    EXPECT_EQ(mostrados(), esperados());
    // The next move leaves the row that no longer fits; the grid follows.
    linhas->first();
    EXPECT_EQ(modelo->currentRow(), 0);
}

TEST_P(ModeloAlteracoes, DetailRowsFollowTheMasterAndTheirPosts)
{
    db::Table pedidos(base->conexao(), base->tabela(QStringLiteral("Pedidos")));
    pedidos.open();
    linhas->setMasterSource(&pedidos, campo("Pedido"), campo("Pedido"));
    linhas->open();
    abreModelo();
    EXPECT_EQ(mostrados(), codigos({20, 40, 60, 80, 100}));

    grava(QStringLiteral("000065"), nullptr, QStringLiteral("DO MESTRE"));
    EXPECT_EQ(linhas->fieldByName(campo("Pedido")).asString(), QStringLiteral("000001"));
    EXPECT_EQ(mostrados(), codigos({20, 40, 60, 65, 80, 100}));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000065"));

    pedidos.next();
    EXPECT_EQ(mostrados(), codigos({10, 30, 50, 70, 90}));
    grava(QStringLiteral("000005"), nullptr, QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(mostrados(), codigos({5, 10, 30, 50, 70, 90}));
    EXPECT_EQ(modelo->currentRow(), 0);
    linhas->remove();
    EXPECT_EQ(mostrados(), codigos({10, 30, 50, 70, 90}));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000010"));

    pedidos.first();
    EXPECT_EQ(mostrados(), codigos({20, 40, 60, 65, 80, 100}));
    EXPECT_EQ(mostrados(), esperados());
    linhas->close();
    linhas->setMasterSource(nullptr, QString(), QString());
}

TEST_P(ModeloAlteracoes, CancelDropsTheNewRowAndTheEdits)
{
    linhas->open();
    abreModelo();
    QSignalSpy resets(modelo.get(), &QAbstractItemModel::modelReset);
    ASSERT_TRUE(linhas->locate(campo("Codigo"), QStringLiteral("000040")));

    // insert() shows the new row before the current one; cancel() takes it away.
    linhas->insert();
    EXPECT_EQ(modelo->rowCount(), 11);
    EXPECT_EQ(modelo->currentRow(), 3);
    linhas->fieldByName(campo("Codigo")).setAsString(QStringLiteral("000035"));
    linhas->cancel();
    EXPECT_EQ(modelo->rowCount(), 10);
    EXPECT_EQ(codigoAtual(), QStringLiteral("000040"));

    // append() shows it after the rows; posting it puts it in its place.
    linhas->append();
    EXPECT_EQ(modelo->currentRow(), 10);
    linhas->fieldByName(campo("Codigo")).setAsString(QStringLiteral("000035"));
    linhas->fieldByName(campo("Nome")).setAsString(QStringLiteral("ENTRE"));
    linhas->post();
    EXPECT_EQ(mostrados(), codigos({10, 20, 30, 35, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(modelo->currentRow(), 3);

    linhas->edit();
    linhas->fieldByName(campo("Nome")).setAsString(QStringLiteral("DESFEITA"));
    EXPECT_EQ(modelo->data(modelo->index(3, coluna("Nome"))).toString(), QStringLiteral("DESFEITA"));
    linhas->cancel();
    EXPECT_EQ(modelo->data(modelo->index(3, coluna("Nome"))).toString(), QStringLiteral("ENTRE"));
    EXPECT_EQ(mostrados(), esperados());
    EXPECT_EQ(resets.count(), 0);
}

// The order screen stores a line between disableControls() and enableControls(): the grid is told
// once, and only of that line.
TEST_P(ModeloAlteracoes, LineStoredWithControlsDisabledIsToldAsOneRow)
{
    linhas->open();
    abreModelo();
    QSignalSpy resets(modelo.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inseridas(modelo.get(), &QAbstractItemModel::rowsInserted);
    linhas->disableControls();
    grava(QStringLiteral("000015"), "000001", QStringLiteral("UMA"));
    linhas->enableControls();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inseridas.count(), 1);
    EXPECT_EQ(mostrados(), codigos({10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(codigoAtual(), QStringLiteral("000015"));

    // Two lines at once are more than one row: the model reads them again.
    linhas->disableControls();
    grava(QStringLiteral("000016"), "000001", QStringLiteral("DUAS"));
    grava(QStringLiteral("000017"), "000001", QStringLiteral("TRES"));
    linhas->enableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(mostrados(), esperados());
    EXPECT_EQ(codigoAtual(), QStringLiteral("000017"));
}

// Rows not read yet are read from where the loaded rows end, after the rows changed.
TEST_P(ModeloAlteracoes, RowsReadLaterAfterAChangeAreNeitherLostNorDoubled)
{
    linhas->open();
    abreModelo(3, false);
    ASSERT_EQ(modelo->rowCount(), 3);
    grava(QStringLiteral("000025"), "000001", QStringLiteral("NO MEIO"));   // inside the rows read
    grava(QStringLiteral("000075"), "000001", QStringLiteral("ADIANTE"));   // past them
    EXPECT_EQ(codigoAtual(), QStringLiteral("000075"));
    ASSERT_TRUE(linhas->locate(campo("Codigo"), QStringLiteral("000020")));
    linhas->remove();
    EXPECT_EQ(mostrados(), codigos({10, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100}));
    EXPECT_EQ(mostrados(), esperados());
}

// A delete inside a transaction: the table counts the rows left in it, before and after commit.
TEST_P(ModeloAlteracoes, RecordCountAfterDeletesInsideATransaction)
{
    linhas->open();
    ASSERT_EQ(linhas->recordCount(), 10);
    {
        db::TransactionGuard guarda(base->conexao());
        ASSERT_TRUE(linhas->locate(campo("Codigo"), QStringLiteral("000030")));
        linhas->remove();
        linhas->remove();
        EXPECT_EQ(linhas->recordCount(), 8);
        linhas->refresh();
        EXPECT_EQ(linhas->recordCount(), 8);
        guarda.commit();
    }
    EXPECT_EQ(linhas->recordCount(), 8);
    linhas->refresh();
    EXPECT_EQ(linhas->recordCount(), 8);
    {
        db::TransactionGuard guarda(base->conexao());
        linhas->first();
        linhas->remove();
        EXPECT_EQ(linhas->recordCount(), 7);
        // Rolled back: the row is there again.
    }
    EXPECT_EQ(linhas->recordCount(), 8);
}

// The same on the lines of an order (a detail of its header) found by locate(), as the size grid
// replaces them: the count is of the lines left, with the grid open over them.
TEST_P(ModeloAlteracoes, DetailRecordCountAfterLocateAndRemoveInsideATransaction)
{
    db::Table pedidos(base->conexao(), base->tabela(QStringLiteral("Pedidos")));
    pedidos.open();
    linhas->setMasterSource(&pedidos, campo("Pedido"), campo("Pedido"));
    linhas->open();
    abreModelo();
    ASSERT_EQ(linhas->recordCount(), 5);
    {
        db::TransactionGuard guarda(base->conexao());
        for (const QString& codigo : codigos({40, 100})) {
            ASSERT_TRUE(linhas->locate(campo("Pedido") + QLatin1Char(';') + campo("Codigo"),
                                       {QStringLiteral("000001"), codigo}));
            linhas->remove();
        }
        EXPECT_EQ(linhas->recordCount(), 3);
        EXPECT_EQ(mostrados(), codigos({20, 60, 80}));
        grava(QStringLiteral("000041"), nullptr, QStringLiteral("SUBSTITUTA"));
        EXPECT_EQ(linhas->recordCount(), 4);
        guarda.commit();
    }
    linhas->refresh();
    EXPECT_EQ(linhas->recordCount(), 4);
    EXPECT_EQ(mostrados(), codigos({20, 41, 60, 80}));
    EXPECT_EQ(mostrados(), esperados());
    tester.reset();
    modelo.reset();
    linhas->close();
    linhas->setMasterSource(nullptr, QString(), QString());
}

// A search grid over a large register shows "n de total": the query counts its rows on the
// engine, without reading them, and counts what it shows where a filter or a row limit is in force.
TEST_P(ModeloAlteracoes, QueryCountsItsRowsWithoutReadingThem)
{
    const QString ordem = QStringLiteral(" ORDER BY %1").arg(col("Nome"));
    const QString tudo = QStringLiteral("SELECT %1, %2 FROM %3").arg(col("Codigo"), col("Nome"), sql("Linhas"));
    db::Query consulta(base->conexao());
    struct Caso
    {
        QString sql;
        int linhas;
    };
    const QString limite = base->ehFirebird() ? QStringLiteral(" ROWS 3") : QStringLiteral(" LIMIT 3");
    for (const Caso& caso : {Caso{tudo + ordem, 10}, Caso{tudo + ordem + QStringLiteral(";"), 10},
                             Caso{tudo + QStringLiteral(" WHERE %1 = :p").arg(col("Pedido")) + ordem, 5},
                             Caso{tudo + ordem + limite, 3}}) {
        SCOPED_TRACE(caso.sql.toStdString());
        consulta.close();
        consulta.setSql(caso.sql);
        if (consulta.paramNames().contains(QStringLiteral("p"))) {
            consulta.setParam(QStringLiteral("p"), QStringLiteral("000002"));
        }
        consulta.open();
        const qint64 lidas = consulta.rowsFetched();
        EXPECT_EQ(consulta.recordCount(), caso.linhas);
        if (caso.linhas > 3) {
            EXPECT_EQ(consulta.rowsFetched(), lidas) << "counted by the engine";
        }
        consulta.last();
        EXPECT_EQ(consulta.recNo(), caso.linhas);
        EXPECT_EQ(consulta.recordCount(), caso.linhas);
    }
    // A filter on the rows read: they are read and counted.
    consulta.close();
    consulta.setSql(tudo + ordem);
    consulta.setFilter(QStringLiteral("%1 = 'NOME A'").arg(campo("Nome")));
    consulta.setFiltered(true);
    consulta.open();
    EXPECT_EQ(consulta.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, ModeloAlteracoes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("FirebirdEmbutido") : std::string("ArvoreSqlite");
                         });

} // namespace
