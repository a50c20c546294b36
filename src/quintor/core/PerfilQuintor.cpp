#include "quintor/core/PerfilQuintor.h"

namespace quintor {

kit::PerfilPrograma PerfilQuintor()
{
    kit::PerfilPrograma perfil;
    perfil.nome = QStringLiteral("Quintor");
    perfil.larguraMensagem = 365;
    perfil.botoesSupervisor = {kit::TBotoesMensagem::BtOk, kit::TBotoesMensagem::BtDesbloqueio};
    perfil.respostaListaVazia = QStringLiteral("Z");
    perfil.promptListaOpcoes = QStringLiteral("Opções para Seleção !");
    perfil.usuariosNaJanelaAtiva = false;
    perfil.validaFocaSoQuandoPode = true;
    perfil.cadastroComTitulo = false;
    perfil.pesquisaComEdit = false;
    perfil.pesquisaColunaEntreAspas = false;
    perfil.sqlClientes = QStringLiteral("SELECT CAD_DESTINAT.CODIGO, CAD_DESTINAT.RAZAO_SOCIAL FROM CAD_DESTINAT "
                                        "ORDER BY CAD_DESTINAT.RAZAO_SOCIAL");
    perfil.sqlEmpresas = QStringLiteral(
        "SELECT CAD_EMPRESAS.CODIGO_DA_EMPRESA, CAD_EMPRESAS.RAZAO_SOCIAL_EMPRESA FROM CAD_EMPRESAS ");
    perfil.sqlFamilias = QStringLiteral(
        "SELECT EST_FAMILIA.CODIGO_DA_FAMILIA, EST_FAMILIA.DESCRICAO_DA_FAMILIA FROM EST_FAMILIA ");
    return perfil;
}

} // namespace quintor
