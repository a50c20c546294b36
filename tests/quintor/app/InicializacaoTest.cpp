/*
 * Runs ExecutaQuintor against three start-up failures and checks the exit code and the message
 * shown. The failures are a database path that does not exist, a second start while another
 * SingleInstance named Quintor holds the lock, and an oversized Server value in Quintor.ini. Each
 * message is answered by a ModalScript. Afterwards the script must have no steps left and no
 * errors.
 */
#include "quintor/core/QuintorFixture.h"

#include "quintor/app/Inicializacao.h"

#include "platform/os/SingleInstance.h"

#include <QDialog>

using namespace quintortest;
using namespace quintor;

TEST_F(QuintorTest, InicioSemBancoTerminaComAMensagem)
{
    // The database file lies under a directory that does not exist, so the connection at start-up
    // must fail.
    escreve(m_dir.file(QStringLiteral("Quintor.ini")),
            QStringLiteral("[DADOS]\nDatabase=%1/nao-existe/DBTOLM.FDB\nExtrator=/bin/sh\n").arg(m_dir.path()));
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Não foi possível conectar ao Banco de Dados"))
        .press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        // The failed connection ends the start with exit code 1 after the message is confirmed.
        EXPECT_EQ(ExecutaQuintor(), 1);
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QuintorTest, SegundaInstanciaDoQuintorRecusada)
{
    os::SingleInstance primeira(QStringLiteral("Quintor"));
    // This object holds the instance lock for the whole test, so the start below finds it taken.
    ASSERT_TRUE(primeira.tryAcquire());
    ui::ModalScript s;
    s.expect({}, QStringLiteral("Uma instância do Quintor já se encontra aberta!")).run([](QDialog& d) { d.accept(); });
    {
        ui::ScriptScope scope(s);
        // The refused second instance returns 0, unlike the failures above.
        EXPECT_EQ(ExecutaQuintor(), 0);
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

// The same refusal in Quintor, through the same piece: a 100 KB server name in Quintor.ini.
TEST_F(QuintorTest, ValorEnormeNoQuintorIniRecusadoNaPartida)
{
    escreve(m_dir.file(QStringLiteral("Quintor.ini")),
            QStringLiteral("[DADOS]\nDatabase=%1/DBTOLM.FDB\nServer=%2\n").arg(m_dir.path(), QString(100 * 1024, QLatin1Char('s'))));
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"),
             QStringLiteral("O valor da chave Server da seção [DADOS] do arquivo Quintor.ini é longo demais: 102400 "
                            "caracteres (o máximo é 2048)."))
        .run([](QDialog& d) { EXPECT_FALSE(d.property("tolmText").toString().contains(QStringLiteral("ssssssssss"))); })
        .press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        EXPECT_EQ(ExecutaQuintor(), 1);
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}
