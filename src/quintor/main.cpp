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
        char linha[512] = {};
        if (std::fgets(linha, sizeof linha, stdin) == nullptr) {
            std::fputs("Informe a senha do servidor na entrada padrão.\n", stderr);
            return 2;
        }
        const QString senha = QString::fromLocal8Bit(linha).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        if (!quintor::GravaSenhaBanco(senha)) {
            std::fputs("O cofre de senhas do sistema não aceitou a senha.\n", stderr);
            return 1;
        }
        return 0;
    }
    ui::preparaLocalePortugues();
    kit::TAplicacao app(argc, argv);
    kit::IniciaPrograma(quintor::PerfilQuintor());
    return quintor::ExecutaQuintor();
}
