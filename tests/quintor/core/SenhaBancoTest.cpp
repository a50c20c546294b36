// The database password out of Quintor.ini: kept in the secret store, moved there from the file
// on the next start, ISC_PASSWORD where no store answers, none for the embedded engine.
#include "QuintorFixture.h"

#include "quintor/core/SenhaBanco.h"
#include "quintor/core/U_CPR001.h"

#include <QFile>

using namespace quintortest;
using namespace quintor;

namespace {

// A store in memory; `responde` false stands for a station without one.
class CofreDeTeste : public CofreSenhaBanco
{
public:
    QString le(bool& respondeu) override
    {
        ++leituras;
        respondeu = responde;
        return responde ? guardada : QString();
    }
    bool grava(const QString& senha) override
    {
        if (responde) {
            guardada = senha;
        }
        return responde;
    }
    bool responde = true;
    QString guardada;
    int leituras = 0;
};

class SenhaBancoTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        defineCofreSenhaBanco(&m_cofre);
        m_isc = qgetenv("ISC_PASSWORD");
    }
    void TearDown() override
    {
        qputenv("ISC_PASSWORD", m_isc);
        defineCofreSenhaBanco(nullptr);
        QuintorTest::TearDown();
    }
    CofreDeTeste m_cofre;
    QByteArray m_isc;
};

} // namespace

TEST_F(SenhaBancoTest, DeOndeVemASenhaDoServidor)
{
    const struct
    {
        const char* nome;
        const char* servidor;
        const char* noArquivo;
        bool cofreResponde;
        const char* noCofre;
        const char* isc;
        const char* lida;
        const char* arquivoDepois;
        const char* cofreDepois;
    } casos[] = {
        {"arquivo vai para o cofre", "srv", "antiga", true, "", "", "antiga", "", "antiga"},
        {"arquivo vence o cofre e o substitui", "srv", "nova", true, "velha", "", "nova", "", "nova"},
        {"sem cofre o arquivo fica", "srv", "antiga", false, "", "", "antiga", "antiga", ""},
        {"do cofre", "srv", "", true, "guardada", "env", "guardada", "", "guardada"},
        {"sem cofre, ISC_PASSWORD", "srv", "", false, "", "env", "env", "", ""},
        {"cofre vazio, ISC_PASSWORD", "srv", "", true, "", "env", "env", "", ""},
        {"motor embutido: nenhuma", "", "", true, "guardada", "env", "", "", "guardada"},
        {"motor embutido: a do arquivo vai para o cofre", "", "antiga", true, "", "", "antiga", "", "antiga"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QString::fromLatin1(k.servidor));
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString::fromLatin1(k.noArquivo));
        m_cofre.responde = k.cofreResponde;
        m_cofre.guardada = QString::fromLatin1(k.noCofre);
        qputenv("ISC_PASSWORD", k.isc);
        EXPECT_EQ(LeSenhaBanco(), QString::fromLatin1(k.lida));
        EXPECT_EQ(LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")), QString::fromLatin1(k.arquivoDepois));
        EXPECT_EQ(m_cofre.guardada, QString::fromLatin1(k.cofreDepois));
    }
}

// The start-up moves the password of the file to the store and connects with it; the next start
// connects from the store alone.
TEST_F(SenhaBancoTest, PartidaMoveASenhaDoArquivoParaOCofre)
{
    const QString senha = LeIni(QStringLiteral("DADOS"), QStringLiteral("Password"));
    ASSERT_FALSE(senha.isEmpty());
    inicia();
    EXPECT_TRUE(m_dm->conectado());
    EXPECT_TRUE(LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")).isEmpty());
    EXPECT_EQ(m_cofre.guardada, senha);
    QFile ini(m_dir.file(QStringLiteral("Quintor.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains(senha.toUtf8()));
    finaliza();
    inicia();
    EXPECT_TRUE(m_dm->conectado());
}
