#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/PerfilSarvel.h"
#include "sarvel/core/ServidorBanco.h"
#include "sarvel/app/Inicializacao.h"
#include "sarvel/app/TAplicacaoSarvel.h"

#include "kit/IniciaPrograma.h"
#include "platform/db/DbError.h"
#include "platform/ui/Translations.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

// "sarvel [letra]" starts the program on a data drive; "sarvel --arvore-dados PASTA [--sem-demo]"
// lays out the firm's data tree at a folder (with the demo firm unless --sem-demo) and ends;
// "sarvel --arvore-dados PASTA --servidor HOST --base BASE [--usuario USUARIO] [--sem-demo]" lays
// the same tables out in a Firebird database on a server (created when missing), with the password
// of the secret store or ISC_PASSWORD, and the data drive's own files (access log folder, NF-e
// templates, mail files) at the folder; "sarvel --senha-servidor" keeps the server password read
// from the standard input in the secret store.
int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--senha-servidor") {
        QCoreApplication app(argc, argv);
        return sarvel::SenhaServidorPelaEntrada(stdin, stdout, stderr);
    }
    if (argc > 1 && QByteArray(argv[1]) == "--arvore-dados") {
        QCoreApplication app(argc, argv);
        const QStringList argumentos = QCoreApplication::arguments();
        const auto valor = [&argumentos](const QString& opcao) {
            const qsizetype i = argumentos.indexOf(opcao);
            return i > 0 && i + 1 < argumentos.size() ? argumentos.at(i + 1) : QString();
        };
        const bool servidor = argumentos.contains(u"--servidor"_s);
        const QString pasta = argumentos.value(2);
        if (pasta.isEmpty() || pasta.startsWith(u"--"_s)
            || (servidor && (valor(u"--servidor"_s).isEmpty() || valor(u"--base"_s).isEmpty()))) {
            std::fputs("Uso: sarvel --arvore-dados PASTA [--sem-demo]\n"
                       "     sarvel --arvore-dados PASTA --servidor HOST --base BASE [--usuario USUARIO] [--sem-demo]\n",
                       stderr);
            return 2;
        }
        try {
            if (servidor) {
                sarvel::ServidorBanco banco;
                banco.servidor = valor(u"--servidor"_s);
                banco.base = valor(u"--base"_s);
                banco.usuario = valor(u"--usuario"_s);
                return sarvel::InstalaArvoreDadosServidor(banco.settings(), banco.descricao(), pasta,
                                                          !argumentos.contains(u"--sem-demo"_s), stdout, stderr);
            } else {
                sarvel::CriaArvoreDados(argumentos.at(2), !argumentos.contains(u"--sem-demo"_s));
                if (!argumentos.contains(u"--sem-demo"_s)) {
                    sarvel::CriaVendasExemplo(argumentos.at(2));
                }
            }
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "Erro ao criar a árvore de dados: %s\n", e.message().toUtf8().constData());
            return 1;
        }
        return 0;
    }
    ui::preparaLocalePortugues();
    sarvel::TAplicacaoSarvel app(argc, argv);
    kit::IniciaPrograma(sarvel::PerfilSarvel());
    return sarvel::ExecutaSarvel(QApplication::arguments());
}
