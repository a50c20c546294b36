#pragma once

#include "kit/Programa.h"

namespace kittest {

// The kit's own defaults (no program registered).
inline kit::PerfilPrograma perfilPadrao()
{
    return kit::PerfilPrograma();
}

// A profile with every difference the order-taking program registers, without its statements.
inline kit::PerfilPrograma perfilComDiferencas()
{
    kit::PerfilPrograma perfil;
    perfil.nome = QStringLiteral("Pedidos");
    perfil.larguraMensagem = 365;
    perfil.botoesSupervisor = {kit::TBotoesMensagem::BtOk, kit::TBotoesMensagem::BtDesbloqueio};
    perfil.respostaListaVazia = QStringLiteral("Z");
    perfil.promptListaOpcoes = QStringLiteral("Opções para Seleção !");
    perfil.usuariosNaJanelaAtiva = false;
    perfil.validaFocaSoQuandoPode = true;
    return perfil;
}

} // namespace kittest
