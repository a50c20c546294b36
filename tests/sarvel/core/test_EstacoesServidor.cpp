// Stations on the firm's tables on the Firebird server: a station killed in the middle of a sale's
// write (header, line and stock ledger under one transaction) leaves nothing of it behind, and
// its locks go with it.

#include "SarvelFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/FbSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;
using sarveltest::Motor;
using sarveltest::SarvelBase;

namespace {

const char* const BaseDaEstacao = "TOLM_TEST_SARVEL_ESTACAO_BASE";
const char* const ItemDaEstacao = "TOLM_TEST_SARVEL_ESTACAO_ITEM";

class EstacaoServidorTest : public SarvelBase<::testing::Test>
{
protected:
    Motor motor() const override { return Motor::Firebird; }

    void SetUp() override
    {
        if (testsupport::fbServer().isEmpty()) {
            GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
        }
        SarvelBase::SetUp();
    }

    QVariant valor(const QString& sql, const db::Params& p = {})
    {
        auto r = m_dm->sessao().select(sql, p);
        return r->next() ? r->value(0) : QVariant();
    }
};

} // namespace

// The station the test below starts and kills: writes a sale's rows in one transaction, says so,
// and waits to be killed.
TEST(EstacaoServidor, PapelDaEstacaoMorta)
{
    const QString base = qEnvironmentVariable(BaseDaEstacao);
    if (base.isEmpty()) {
        GTEST_SKIP() << "helper of EstacaoServidorTest.EstacaoMortaNoMeioDaGravacaoNaoDeixaNada";
    }
    db::FbSession::Options opcoes;
    opcoes.settings.database = base;
    opcoes.settings.server = testsupport::fbServer();
    opcoes.settings.user = testsupport::fbUser();
    opcoes.settings.password = testsupport::fbPassword();
    db::FbSession sessao(opcoes);
    const std::unique_ptr<db::Connection> vendas = sessao.onAlias(u"N_VENDAS"_s);
    db::TransactionGuard transacao(*vendas, {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
    vendas->execute(uR"(INSERT INTO FaturaC ("Numero da OF", "Codigo da Empresa") VALUES ('990001', '0001'))"_s);
    vendas->execute(uR"(INSERT INTO FaturaI ("Numero da OF", "Item da OF", "Codigo do Item", "Quantidade")
                        VALUES ('990001', 1, :i, 3))"_s,
                    {{u"i"_s, qEnvironmentVariable(ItemDaEstacao)}});
    vendas->execute(uR"(UPDATE ":N_ESTOQUE:Sdestq" SET "Saldo Atual" = "Saldo Atual" - 3
                        WHERE "Codigo do Item" = :i)"_s,
                    {{u"i"_s, qEnvironmentVariable(ItemDaEstacao)}});
    std::fputs("PRONTO\n", stdout);
    std::fflush(stdout);
    for (;;) {
        QThread::sleep(1);
    }
}

TEST_F(EstacaoServidorTest, EstacaoMortaNoMeioDaGravacaoNaoDeixaNada)
{
    const QString item = valor(u"SELECT MIN(\"Codigo do Item\") FROM N_ESTOQUE.SDESTQ"_s).toString();
    ASSERT_FALSE(item.isEmpty());
    const double saldo =
        valor(u"SELECT SUM(\"Saldo Atual\") FROM N_ESTOQUE.SDESTQ WHERE \"Codigo do Item\" = :i"_s, {{u"i"_s, item}})
            .toDouble();

    testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess estacao;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    testsupport::pastasDoFilho(ambiente, pastasDoFilho);
    ambiente.insert(QString::fromLatin1(BaseDaEstacao), m_base);
    ambiente.insert(QString::fromLatin1(ItemDaEstacao), item);
    estacao.setProcessEnvironment(ambiente);
    estacao.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=EstacaoServidor.PapelDaEstacaoMorta"_s});
    QByteArray saida;
    while (!saida.contains("PRONTO") && estacao.waitForReadyRead(30000)) {
        saida += estacao.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("PRONTO")) << saida.constData() << estacao.readAllStandardError().constData();

    // While it lives, its ledger rows are held: another station is refused at once.
    db::Table ficha(m_dm->conexao(sarvel::TPathDirBDE::N_ESTOQUE), u"SDESTQ"_s);
    ficha.open();
    ficha.setFilter(u"[Codigo do Item]='"_s + item + u"'"_s);
    ficha.setFiltered(true);
    ficha.first();
    ASSERT_FALSE(ficha.eof());
    try {
        ficha.edit();
        ADD_FAILURE() << "a ficha da estação viva foi editada";
    } catch (const db::DbError& e) {
        EXPECT_EQ(int(e.kind()), int(db::ErrorKind::RecordLocked)) << e.message().toStdString();
    }

    estacao.kill();
    estacao.waitForFinished(30000);

    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '990001'"_s).toLongLong(), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = '990001'"_s).toLongLong(), 0);
    EXPECT_DOUBLE_EQ(
        valor(u"SELECT SUM(\"Saldo Atual\") FROM N_ESTOQUE.SDESTQ WHERE \"Codigo do Item\" = :i"_s, {{u"i"_s, item}})
            .toDouble(),
        saldo);
    // The server ends the dead station's attachment when it sees its connection closed; its lock
    // goes with it.
    bool editou = false;
    for (int tentativa = 0; tentativa < 300 && !editou; ++tentativa) {
        try {
            ficha.refresh();
            ficha.edit();
            editou = true;
        } catch (const db::DbError& e) {
            ASSERT_EQ(int(e.kind()), int(db::ErrorKind::RecordLocked)) << e.message().toStdString();
            QThread::msleep(100);
        }
    }
    EXPECT_TRUE(editou);
    ficha.cancel();
}

namespace {

class LognetTest : public sarveltest::SarvelMotorTest
{
};

} // namespace

// The station's connection row: written at login, the number moving past the rows another
// station of the same user left, removed when the data module ends.
TEST_P(LognetTest, LinhaDaConexaoEntraESaiComOModulo)
{
    sarvel::Sys.Chapa_Usuario = u"0002"_s;
    sarvel::Sys.Estacao = u"caixa1"_s;
    sarvel::Sys.NConexao = 1;
    {
        const std::unique_ptr<db::Connection> outra = outraEstacao();
        outra->execute(u"INSERT INTO N_CADASTRO.LOGNET (Chapa, NConexao, Estacao) VALUES ('0002', 1, 'caixa2')"_s);
    }
    ASSERT_TRUE(m_dm->Grava_Log());
    EXPECT_EQ(sarvel::Sys.NConexao, 2);
    auto conta = [this] {
        const std::unique_ptr<db::Connection> outra = outraEstacao();
        auto r = outra->select(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa = '0002'"_s);
        return r->next() ? r->value(0).toLongLong() : -1;
    };
    EXPECT_EQ(conta(), 2);
    m_dm.reset();
    EXPECT_EQ(conta(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, LognetTest, sarveltest::motores(), sarveltest::nomeMotor);
