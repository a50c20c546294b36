/*
 * Builds the kit's program profile for the counter program as one value returned by copy. Nothing
 * here reads data; the three SQL texts are only stored in the profile for the kit's loaders.
 */
#include "sarvel/core/PerfilSarvel.h"

namespace sarvel {

kit::PerfilPrograma PerfilSarvel()
{
    kit::PerfilPrograma perfil;
    perfil.nome = QStringLiteral("Sarvel");
    perfil.larguraMensagem = 380;
    perfil.botoesSupervisor = {kit::TBotoesMensagem::BtCancelar, kit::TBotoesMensagem::BtDesbloqueio};
    perfil.respostaListaVazia = QStringLiteral(" ");
    // The profile's own option-list prompt is emptied, so only the caller's prompt is shown.
    perfil.promptListaOpcoes.clear();
    perfil.usuariosNaJanelaAtiva = true;
    perfil.validaFocaSoQuandoPode = false;
    // Clients come sorted by Razao Social. The companies and families queries carry no ORDER BY
    // and arrive in the engine's order.
    perfil.sqlClientes = QStringLiteral("SELECT Destinat.\"Codigo\", Destinat.\"Razao Social\" FROM \":N_CADASTRO:Destinat\" "
                                        "Destinat ORDER BY Destinat.\"Razao Social\"");
    perfil.sqlEmpresas = QStringLiteral("SELECT Empresas.\"Codigo da Empresa\", Empresas.\"Razao Social Empresa\" "
                                        "FROM \":N_CADASTRO:Empresas\" Empresas");
    perfil.sqlFamilias = QStringLiteral("SELECT Familia.\"Codigo da Familia\", Familia.\"Descricao da Familia\" "
                                        "FROM \":N_ESTOQUE:Familia\" Familia");
    return perfil;
}

} // namespace sarvel
