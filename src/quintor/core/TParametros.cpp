/*
 * A function-local static gives the single process-wide parameters record, built on first use.
 */
#include "quintor/core/TParametros.h"

namespace quintor {

TParametros& Parametros()
{
    static TParametros parametros;
    return parametros;
}

} // namespace quintor
