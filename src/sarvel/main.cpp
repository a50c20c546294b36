#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/PerfilSarvel.h"
#include "sarvel/app/Inicializacao.h"
#include "sarvel/app/TAplicacaoSarvel.h"

#include "kit/IniciaPrograma.h"
#include "platform/db/DbError.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

// "sarvel [letra]" starts the program on a data drive; "sarvel --arvore-dados PASTA [--sem-demo]"
// lays out the firm's data tree at a folder (with the demo firm unless --sem-demo) and ends.
int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--arvore-dados") {
        QCoreApplication app(argc, argv);
        const QStringList argumentos = QCoreApplication::arguments();
        if (argumentos.size() < 3) {
            std::fputs("Uso: sarvel --arvore-dados PASTA [--sem-demo]\n", stderr);
            return 2;
        }
        try {
            sarvel::CriaArvoreDados(argumentos.at(2), !argumentos.contains(u"--sem-demo"_s));
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "Erro ao criar a árvore de dados: %s\n", e.message().toUtf8().constData());
            return 1;
        }
        return 0;
    }
    sarvel::TAplicacaoSarvel app(argc, argv);
    kit::IniciaPrograma(sarvel::PerfilSarvel());
    return sarvel::ExecutaSarvel(QApplication::arguments());
}
