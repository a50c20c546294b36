#include "kit/Programa.h"

namespace kit {

namespace {
Programa g_programa = Programa::Sarvel;
}

Programa programa()
{
    return g_programa;
}

void definePrograma(Programa programa)
{
    g_programa = programa;
}

} // namespace kit
