#include "platform/db/FieldType.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The editors over a table of a real data tree: typed text reaches the file through post().
TEST(RealTableEditors, EditTypePostRunsTheChangeHandlerAndReachesTheFile)
{
    testsupport::TempDir dir;
    const QString alias = QStringLiteral("N_CADASTRO");
    QDir().mkpath(QFileInfo(db::SqliteSession::aliasFilePath(dir.path(), alias)).path());
    db::SqliteSession::Options options;
    options.root = dir.path();
    options.aliases = {alias};
    db::SqliteSession session(options);
    db::ColumnInfo codigo;
    codigo.name = QStringLiteral("Codigo");
    codigo.type = db::FieldType::String;
    codigo.size = 4;
    db::ColumnInfo nome = codigo;
    nome.name = QStringLiteral("Nome");
    nome.size = 20;
    db::ColumnInfo limite;
    limite.name = QStringLiteral("Limite");
    limite.type = db::FieldType::Currency;
    session.execute(db::SqliteSession::createTableSql(QStringLiteral(":N_CADASTRO:Clientes"), {codigo, nome, limite},
                                                      {codigo.name}));
    session.execute(QStringLiteral("INSERT INTO \":N_CADASTRO:Clientes\" (\"Codigo\", \"Nome\", \"Limite\") "
                                   "VALUES (:c, :n, :l)"),
                    {{QStringLiteral("c"), QStringLiteral("0001")}, {QStringLiteral("n"), QStringLiteral("ANA")},
                     {QStringLiteral("l"), 100.0}});

    db::Table clientes(session, QStringLiteral(":N_CADASTRO:Clientes"));
    clientes.open();
    QStringList changed;
    clientes.fieldByName(QStringLiteral("Nome")).addChangeHandler([&](db::Field& f) { changed << f.asString(); });

    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* edNome = new ui::DBTextEdit(&form);
    auto* edLimite = new ui::DBCalcEdit(&form);
    auto* gravar = new QPushButton(QStringLiteral("&Gravar"), &form);
    layout->addWidget(edNome);
    layout->addWidget(edLimite);
    layout->addWidget(gravar);
    edNome->setDataField(&clientes, QStringLiteral("Nome"));
    edNome->setUpperCase(true);
    edLimite->setDataField(&clientes, QStringLiteral("Limite"));
    form.show();
    QApplication::setActiveWindow(&form);

    EXPECT_EQ(edNome->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(edNome->isReadOnly()) << "browse state";
    EXPECT_TRUE(edLimite->isReadOnly());

    clientes.edit();
    EXPECT_FALSE(edNome->isReadOnly());
    edNome->setFocus();
    edNome->selectAll();
    QTest::keyClicks(edNome, "ana paula");
    edLimite->setFocus();
    EXPECT_EQ(changed, QStringList{QStringLiteral("ANA PAULA")});
    edLimite->selectAll();
    QTest::keyClicks(edLimite, "1.250,75");
    gravar->setFocus();
    clientes.post();
    EXPECT_TRUE(edNome->isReadOnly());

    auto linha = session.select(QStringLiteral("SELECT \"Nome\", \"Limite\" FROM \":N_CADASTRO:Clientes\" WHERE \"Codigo\" = :c"),
                                {{QStringLiteral("c"), QStringLiteral("0001")}});
    ASSERT_TRUE(linha->next());
    EXPECT_EQ(linha->value(0).toString(), QStringLiteral("ANA PAULA"));
    EXPECT_DOUBLE_EQ(linha->value(1).toDouble(), 1250.75);
}

} // namespace
