#include "quintor/core/ComandoDaAtualizacao.h"

#include <utility>

namespace quintor {

namespace {

AoComandoDaAtualizacao& ouvinte()
{
    static AoComandoDaAtualizacao o;
    return o;
}

AoComandoDaAtualizacao& ouvintePorConfirmar()
{
    static AoComandoDaAtualizacao o;
    return o;
}

} // namespace

AoComandoDaAtualizacao DefineAoComandoDaAtualizacao(AoComandoDaAtualizacao novo)
{
    return std::exchange(ouvinte(), std::move(novo));
}

void ComandoDaAtualizacaoFeito()
{
    if (ouvinte()) {
        ouvinte()();
    }
}

AoComandoDaAtualizacao DefineAoComandoPorConfirmar(AoComandoDaAtualizacao novo)
{
    return std::exchange(ouvintePorConfirmar(), std::move(novo));
}

void ComandoDaAtualizacaoPorConfirmar()
{
    if (ouvintePorConfirmar()) {
        ouvintePorConfirmar()();
    }
}

} // namespace quintor
