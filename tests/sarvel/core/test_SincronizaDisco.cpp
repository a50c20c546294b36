// Sarvel.ini [BANCO] SINCRONIZA_DISCO chooses how the session's commits wait for the disk.
#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/U_CPR001.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;

namespace {

class SincronizaDiscoTest : public SarvelTest
{
};

TEST_F(SincronizaDiscoTest, ChaveDoIniEscolheASincronizacaoDeCadaArquivo)
{
    struct Caso
    {
        const char* valor; // nullptr: no key
        int pragma;        // the engine's synchronous: 1 normal, 2 full (also when the syncs are left out)
    };
    const Caso casos[] = {{nullptr, 2}, {"COMPLETA", 2}, {"normal", 1}, {"DESLIGADA", 2}, {"RAPIDA", 2}};
    for (const Caso& c : casos) {
        if (c.valor != nullptr) {
            sarvel::GravaIni(u"BANCO"_s, u"SINCRONIZA_DISCO"_s, QString::fromLatin1(c.valor));
        }
        m_dm->ConectaSessao(raiz());
        for (const QString& alias : {u"N_VENDAS"_s, u"N_ESTOQUE"_s, u"N_CADASTRO"_s}) {
            auto rs = m_dm->sessao().select(u"PRAGMA \""_s + alias + u"\".synchronous"_s);
            ASSERT_TRUE(rs->next());
            EXPECT_EQ(rs->value(0).toInt(), c.pragma) << (c.valor ? c.valor : "(sem chave)") << " " << alias.toStdString();
        }
    }
}

} // namespace
