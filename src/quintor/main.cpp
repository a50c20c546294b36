#include "quintor/app/Inicializacao.h"
#include "quintor/core/PerfilQuintor.h"

#include "kit/IniciaPrograma.h"
#include "kit/TAplicacao.h"

int main(int argc, char* argv[])
{
    kit::TAplicacao app(argc, argv);
    kit::IniciaPrograma(quintor::PerfilQuintor());
    return quintor::ExecutaQuintor();
}
