#include "sarvel/core/SarvelFixture.h"

#include "sarvel/app/Inicializacao.h"
#include "sarvel/app/TAplicacaoSarvel.h"

#include "platform/db/DbError.h"
#include "platform/os/SingleInstance.h"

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
