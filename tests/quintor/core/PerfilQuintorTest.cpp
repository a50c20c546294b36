/*
 * Checks the profile PerfilQuintor builds, field by field, and then checks that the kit uses it
 * once a started data module is running. The message boxes are answered by a ModalScript, and the
 * company combo is loaded from the fixture's database.
 */
#include "QuintorFixture.h"

#include "quintor/core/PerfilQuintor.h"

#include "kit/Programa.h"
#include "kit/TComboBoxTolm.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"

#include <QComboBox>

using namespace quintortest;
using namespace quintor;

TEST(PerfilQuintor, DiferencasDosPedidos)
{
    // The profile is read through its kit::PerfilPrograma base, so only the fields the kit itself
    // uses are compared.
    const kit::PerfilPrograma perfil = PerfilQuintor();
    EXPECT_EQ(perfil.nome, QStringLiteral("Quintor"));
    EXPECT_EQ(perfil.larguraMensagem, 365);
    EXPECT_EQ(perfil.botoesSupervisor.bits(),
              kit::TMsgBotoes({kit::TBotoesMensagem::BtOk, kit::TBotoesMensagem::BtDesbloqueio}).bits());
    EXPECT_EQ(perfil.respostaListaVazia, QStringLiteral("Z"));
    EXPECT_EQ(perfil.promptListaOpcoes, QStringLiteral("Opções para Seleção !"));
    EXPECT_FALSE(perfil.usuariosNaJanelaAtiva);
    EXPECT_TRUE(perfil.validaFocaSoQuandoPode);
}

// With the program's profile registered the kit answers as Quintor's copy did, and the loaders'
// statements run on Quintor's own database.
TEST_F(QuintorTest, KitComOPerfilDoQuintor)
{
    inicia();
    dadosBasicos();
    ui::ModalScript s;
    // Steps are consumed in order: the empty-list message comes first, then the supervisor
    // confirmation, each answered with &Ok.
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Lista de Opções sem Itens !")).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Liberar?")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        // An empty option list shows the message and returns the profile's respostaListaVazia,
        // "Z", in place of a choice.
        EXPECT_EQ(kit::TMensagens::MSG_ListaOpcoes({}, QStringLiteral("Destino"), 0), QStringLiteral("Z"));
        EXPECT_FALSE(kit::TMensagens::MSG_Conf_Supervisor(QStringLiteral("Liberar?"), true));
    }
    // No steps left proves that both expected messages were really shown.
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();

    QComboBox combo;
    kit::TComboBoxTolm tolm(&combo);
    tolm.CarregaEmpresa(m_dm->IBCConnection(), QStringLiteral("Padrao"), QString(), true, QStringLiteral("0001"));
    EXPECT_EQ(tolm.Items(), (QStringList{QStringLiteral("Todos"), QStringLiteral("0001 TECIDOS MATRIZ LTDA"),
                                         QStringLiteral("0002 TECIDOS FILIAL LTDA")}));
    EXPECT_EQ(tolm.Value(), QStringLiteral("0001"));
    // These two loads are only checked for running their statements without throwing on this
    // database.
    tolm.CarregaFamilia(m_dm->IBCConnection(), QStringLiteral("Todas"), QString(), true);
    tolm.CarregaClientes(m_dm->IBCConnection(), QString(), QString(), false);
}
