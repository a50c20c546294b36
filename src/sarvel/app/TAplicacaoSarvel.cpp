/*
 * Passes each event delivery to kit::EntregaProtegida and answers its result.
 */
#include "sarvel/app/TAplicacaoSarvel.h"

namespace sarvel {

bool ApplicationEvents1Exception(const std::function<bool()>& entrega)
{
    return kit::EntregaProtegida(entrega);
}

} // namespace sarvel
