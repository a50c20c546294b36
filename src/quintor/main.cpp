#include "quintor/app/Inicializacao.h"
#include "quintor/core/PerfilQuintor.h"
#include "quintor/core/SenhaBanco.h"

#include "kit/IniciaPrograma.h"
#include "kit/TAplicacao.h"
#include "platform/ui/Translations.h"

#include <QCoreApplication>

#include <cstdio>

// "quintor" starts the program; "quintor --senha-servidor" keeps the password of the database
// user on the Firebird server, read from the standard input, in the desktop's secret store.
int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--senha-servidor") {
        QCoreApplication app(argc, argv);
        return quintor::SenhaServidorPelaEntrada(stdin, stdout, stderr);
    }
    ui::preparaLocalePortugues();
    kit::TAplicacao app(argc, argv);
    kit::IniciaPrograma(quintor::PerfilQuintor());
    return quintor::ExecutaQuintor();
}
