#include "quintor/app/Inicializacao.h"

#include "kit/IniciaPrograma.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kit::IniciaPrograma(kit::Programa::Quintor);
    return quintor::ExecutaQuintor();
}
