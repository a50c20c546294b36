#include "sarvel/core/SarvelFixture.h"

#include "sarvel/app/Inicializacao.h"
#include "sarvel/app/TAplicacaoSarvel.h"

#include "platform/db/DbError.h"
#include "platform/os/SingleInstance.h"
#include "support/CofreDeTeste.h"

#include <QDialog>
#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

TEST_F(SarvelTest, EscolhaDaUnidade)
{
    EXPECT_EQ(EscolheDrive(u"xyz"_s), u"X"_s);
    esperaMensagem(u"Não foi encontrado o diretório F:\\ especificado no Atalho"_s);
    EXPECT_EQ(EscolheDrive(u"F"_s), QString());
    EXPECT_EQ(EscolheDrive(QString()), u"X"_s);
    EXPECT_FALSE(QFile::exists(os::programPath(u"M.sh")));
    m_dm.reset();
    QDir(m_dir.path() + u"/drives"_s).rename(u"X"_s, u"guardada"_s);
    esperaMensagem(u"Não foi encontrado o diretório X:\\"_s);
    EXPECT_EQ(EscolheDrive(QString()), QString());
    // A mapping command that maps another drive still ends without X.
    GravaIni(u"MAPEAMENTO"_s, u"COMANDO"_s, u"ln -s \""_s + m_dir.path() + u"/drives/guardada\" \""_s + m_dir.path()
                                                  + u"/drives/Y\""_s);
    esperaMensagem(u"Não foi encontrado o diretório X:\\"_s);
    EXPECT_EQ(EscolheDrive(QString()), QString());
    EXPECT_TRUE(QFile::exists(os::programPath(u"M.sh")));
    EXPECT_TRUE(m_relogio.waits().contains(1000));
    QDir(m_dir.path() + u"/drives"_s).rename(u"guardada"_s, u"X"_s);
    m_dm = std::make_unique<TDM_Cupom>();
    m_dm->ConectaSessao(raiz());
}

TEST_F(SarvelTest, ErroNaoTratadoVaiParaMensagem)
{
    EXPECT_TRUE(ApplicationEvents1Exception([] { return true; }));
    esperaMensagem(u"Falha inesperada"_s);
    EXPECT_FALSE(ApplicationEvents1Exception([]() -> bool { throw std::runtime_error("Falha inesperada"); }));
    esperaMensagem(u"Registro travado por outra estação"_s);
    EXPECT_FALSE(ApplicationEvents1Exception([]() -> bool {
        throw db::DbError(db::ErrorKind::RecordLocked, u"Registro travado por outra estação"_s);
    }));
}

TEST_F(SarvelTest, SegundaInstanciaRecusada)
{
    os::SingleInstance primeira(u"Sarvel"_s);
    ASSERT_TRUE(primeira.tryAcquire());
    m_script.expect({}, u"Uma instância do Sarvel já se encontra aberta!"_s).run([](QDialog& d) { d.accept(); });
    EXPECT_EQ(ExecutaSarvel({u"sarvel"_s, u"X"_s}), 0);
}

// A settings value far beyond any sane length (10 MB of server name) is refused at start with a
// message that names the key and its length and does not echo the value; nothing else runs.
TEST_F(SarvelTest, ValorEnormeNoSarvelIniRecusadoNaPartida)
{
    const QString ini = os::programPath(u"Sarvel.ini");
    {
        QFile arquivo(ini);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("[BANCO]\r\nSERVIDOR=");
        arquivo.write(QByteArray(10 * 1024 * 1024, 'a'));
        arquivo.write("\r\nBASE=tolm\r\n");
    }
    ui::ModalRunner::clearRecords();
    esperaMensagem(u"O valor da chave SERVIDOR da seção [BANCO] do arquivo Sarvel.ini é longo demais: 10485760 "
                   "caracteres (o máximo é 2048)."_s);
    EXPECT_EQ(ExecutaSarvel({u"sarvel"_s, u"X"_s}), 1);
    EXPECT_FALSE(m_script.hasSteps());
    const QStringList textos = mostradas();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_LT(textos[0].size(), 300) << "the value is not echoed";
}

// A Sarvel.ini of bytes that are not text (a file broken by a crash, random bytes) is reported as an unreadable settings file, with
// its path and line, and the start ends there instead of trying a connection with the defaults.
TEST_F(SarvelTest, ConfiguracaoIlegivelEhDitaAssim)
{
    const QString caminho = os::programPath(u"Sarvel.ini");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[BANCO]\r\nSERVIDOR=\r\n[MAP\0\0\0\x03\x91", 29));
    }
    esperaMensagem(u"Não foi possível ler o arquivo de configuração"_s);
    EXPECT_EQ(ExecutaSarvel({u"sarvel"_s, u"X"_s}), 1);
    const QStringList textos = mostradas();
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.last().contains(caminho)) << textos.last().toStdString();
    EXPECT_TRUE(textos.last().contains(u"linha 3"_s)) << textos.last().toStdString();
}

// A station on a server whose secret store does not answer (a prompt left open): no attachment is
// tried with a stand-in password; the box says why and where the password is given.
TEST_F(SarvelTest, ServidorComCofreSemRespostaDizPorQueENaoConecta)
{
    testsupport::CofreDeTeste cofre(testsupport::CofreDeTeste::Modo::Nunca);
    cofre.guardadas.insert(u"Sarvel/BANCO/Senha"_s, u"guardada"_s);
    const QByteArray isc = qgetenv("ISC_PASSWORD");
    qunsetenv("ISC_PASSWORD");
    GravaIni(u"BANCO"_s, u"SERVIDOR"_s, u"localhost"_s);
    GravaIni(u"BANCO"_s, u"BASE"_s, u"/nao/existe/SARVEL.FDB"_s);
    m_script.expect(u"Mensagens"_s, u"Não foi possível conectar ao servidor de Banco de Dados localhost:/nao/existe/SARVEL.FDB"_s)
        .run([](QDialog& caixa) {
            const QString texto = caixa.property("tolmText").toString();
            EXPECT_TRUE(texto.contains(u"não respondeu a tempo"_s)) << texto.toStdString();
            EXPECT_TRUE(texto.contains(u"\"sarvel --senha-servidor\""_s)) << texto.toStdString();
        })
        .press(u"&Ok"_s);
    EXPECT_EQ(ExecutaSarvel({u"sarvel"_s, u"X"_s}), 1);
    qputenv("ISC_PASSWORD", isc);
    cofre.respondePendentes();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cofre.guardadas.value(u"Sarvel/BANCO/Senha"_s), u"guardada"_s);
}

// The server refuses the stored password: the box gives the server's answer and names
// "sarvel --senha-servidor" (Sarvel.ini does not hold the password).
TEST_F(SarvelTest, SenhaRecusadaPeloServidorApontaSenhaServidor)
{
    const QString servidor = qEnvironmentVariable("TOLM_FB_SERVER");
    if (servidor.isEmpty()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    testsupport::CofreDeTeste cofre;
    cofre.guardadas.insert(u"Sarvel/BANCO/Senha"_s, u"errada-de-proposito"_s);
    GravaIni(u"BANCO"_s, u"SERVIDOR"_s, servidor);
    GravaIni(u"BANCO"_s, u"BASE"_s, m_dir.path() + u"/NAO_CRIADO.FDB"_s);
    m_script.expect(u"Mensagens"_s, u"Não foi possível conectar ao servidor de Banco de Dados"_s)
        .run([](QDialog& caixa) {
            const QString texto = caixa.property("tolmText").toString();
            EXPECT_TRUE(texto.contains(u"recusou o usuário ou a senha"_s)) << texto.toStdString();
            EXPECT_TRUE(texto.contains(u"\"sarvel --senha-servidor\""_s)) << texto.toStdString();
        })
        .press(u"&Ok"_s);
    EXPECT_EQ(ExecutaSarvel({u"sarvel"_s, u"X"_s}), 1);
}
