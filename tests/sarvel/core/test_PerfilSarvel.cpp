#include "SarvelFixture.h"

#include "sarvel/core/PerfilSarvel.h"

#include "kit/Programa.h"
#include "kit/TComboBoxTolm.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/SqliteSession.h"

#include <QComboBox>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

TEST(PerfilSarvel, DiferencasDoBalcao)
{
    // The profile is built directly, with no fixture, so these values come from PerfilSarvel
    // alone.
    const kit::PerfilPrograma perfil = PerfilSarvel();
    EXPECT_EQ(perfil.nome, u"Sarvel"_s);
    EXPECT_EQ(perfil.larguraMensagem, 380);
    EXPECT_EQ(perfil.botoesSupervisor.bits(),
              kit::TMsgBotoes({kit::TBotoesMensagem::BtCancelar, kit::TBotoesMensagem::BtDesbloqueio}).bits());
    EXPECT_EQ(perfil.respostaListaVazia, u" "_s);
    EXPECT_TRUE(perfil.promptListaOpcoes.isEmpty());
    EXPECT_TRUE(perfil.usuariosNaJanelaAtiva);
    EXPECT_FALSE(perfil.validaFocaSoQuandoPode);
}

// The loaders' statements of the profile run on the firm's shared tables of the demo tree.
TEST_F(SarvelTest, CarregadoresDoPerfilNasTabelasDaFirma)
{
    ASSERT_EQ(kit::perfil().nome, u"Sarvel"_s) << "the fixture registers the program's profile";
    QComboBox combo;
    kit::TComboBoxTolm tolm(&combo);
    // The last argument picks the selected entry; Value() then reads back the code of the current
    // item, not its text.
    tolm.CarregaEmpresa(m_dm->sessao(), u"Padrao"_s, QString(), false, u"0002"_s);
    EXPECT_EQ(tolm.Items(), (QStringList{u"0001 FERRAGENS BOA VISTA COMERCIO LTDA"_s,
                                         u"0002 FERRAGENS BOA VISTA COM. LTDA - FILIAL"_s,
                                         u"9003 FERRAGENS BOA VISTA DEPOSITO LTDA"_s}));
    EXPECT_EQ(tolm.Value(), u"0002"_s);

    tolm.CarregaClientes(m_dm->sessao(), QString(), QString(), true);
    ASSERT_GT(tolm.Items().size(), 2);
    EXPECT_EQ(tolm.Items().first(), u"Todos"_s);
    EXPECT_TRUE(tolm.Values().contains(u"0003"_s));
    // Client items pad the name to 40 characters and append ' - ' and the code, while Values()
    // holds the bare code.
    EXPECT_TRUE(tolm.Items().contains(u"CONSTRUTORA CENTENÁRIO ENGENHARIA LTDA"_s.leftJustified(40) + u" - 0003"_s));

    tolm.CarregaFamilia(m_dm->sessao(), u"Todas"_s, QString(), true);
    ASSERT_FALSE(tolm.Items().isEmpty());
    EXPECT_EQ(tolm.Items().first(), u"Todas"_s);
    // The 'Todas' entry carries '%' as its value, the SQL pattern that matches anything.
    EXPECT_EQ(tolm.Value(), u"%"_s);
}
