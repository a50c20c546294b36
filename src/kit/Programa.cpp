/*
 * One function-local profile, built with defaults on first use, until definePerfil overwrites it.
 */
#include "kit/Programa.h"

namespace kit {

namespace {

PerfilPrograma& perfilAtual()
{
    static PerfilPrograma atual;
    return atual;
}

} // namespace

void definePerfil(const PerfilPrograma& perfil)
{
    perfilAtual() = perfil;
}

const PerfilPrograma& perfil()
{
    return perfilAtual();
}

} // namespace kit
