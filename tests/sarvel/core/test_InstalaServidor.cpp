// "sarvel --arvore-dados PASTA --servidor HOST --base BASE": the tables laid out on the Firebird
// server of the run (TOLM_FB_SERVER), said in Portuguese, with an exit status that tells.

#include "SarvelFixture.h"

#include "sarvel/core/ArvoreDados.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// What a FILE* written by the command holds.
QString conteudo(std::FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    QByteArray bytes;
    char bloco[4096];
    size_t n;
    while ((n = std::fread(bloco, 1, sizeof bloco, f)) > 0) {
        bytes.append(bloco, qsizetype(n));
    }
    std::fclose(f);
    return QString::fromUtf8(bytes);
}

struct Execucao
{
    int status = -1;
    QString saida;
    QString erros;
    QStringList avisos;   // what reached Qt's message handler meanwhile
};

QStringList g_avisos;

void guardaAviso(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    g_avisos << texto;
}

Execucao instala(const db::FbConnection::Settings& s, const QString& pasta, bool demo)
{
    std::FILE* saida = std::tmpfile();
    std::FILE* erros = std::tmpfile();
    g_avisos.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(&guardaAviso);
    Execucao e;
    e.status = sarvel::InstalaArvoreDadosServidor(s, s.server + u":"_s + s.database, pasta, demo, saida, erros);
    qInstallMessageHandler(anterior);
    e.saida = conteudo(saida);
    e.erros = conteudo(erros);
    e.avisos = g_avisos;
    return e;
}

// The tables of the data tree's schema: the CREATE TABLE statements of its eight files.
int tabelasDoEsquema()
{
    int n = 0;
    const QDir pasta(qEnvironmentVariable("TOLM_SOURCE_DIR") + u"/resources/sarvel/datatree/schema"_s);
    for (const QString& nome : pasta.entryList({u"*.sql"_s}, QDir::Files)) {
        QFile f(pasta.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) {
            n += int(QString::fromUtf8(f.readAll()).count(QRegularExpression(u"CREATE TABLE"_s)));
        }
    }
    return n;
}

} // namespace

// Regression: on a database that did not exist yet the command printed the engine's English
// "I/O error during "open" operation ... No such file or directory" and nothing else, and ended
// with 0 whatever happened. It says in Portuguese what it did and ends with 0; run again it says
// the database was found and its tables kept; a failure says why with status 1.
TEST(ArvoreDados, InstalacaoNoServidorDizOQueFez)
{
    if (testsupport::fbServer().isEmpty()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    testsupport::TempDir dir(testsupport::TempDir::Servidor);
    // The server's own user makes the database: it passes through the folder and writes in base/.
    const QString base = dir.path() + u"/base"_s;
    ASSERT_TRUE(QDir().mkpath(base));
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7711));
    QFile::setPermissions(base, QFileDevice::Permissions(0x7777));
    db::FbConnection::Settings s;
    s.server = testsupport::fbServer();
    s.database = base + u"/SARVEL.FDB"_s;
    s.user = testsupport::fbUser();
    s.password = testsupport::fbPassword();
    const QString drive = dir.path() + u"/X"_s;
    const int tabelas = tabelasDoEsquema();
    ASSERT_GT(tabelas, 90);

    const Execucao primeira = instala(s, drive, true);
    EXPECT_EQ(primeira.status, 0) << primeira.erros.toStdString();
    EXPECT_EQ(primeira.erros, QString());
    EXPECT_TRUE(primeira.avisos.isEmpty()) << primeira.avisos.join(u'\n').toStdString();
    EXPECT_EQ(primeira.saida.toStdString(),
              (u"Base de Dados criada: %1:%2.\n"_s.arg(s.server, s.database)
               + u"Tabelas: %1 criada(s), 0 já existente(s) mantida(s).\n"_s.arg(tabelas)
               + u"Dados de demonstração gravados.\n"_s
               + u"Arquivos do drive de dados gravados em %1.\n"_s.arg(drive))
                  .toStdString());
    EXPECT_TRUE(QFileInfo::exists(drive + u"/Sistemas/VENDAS"_s));

    const Execucao segunda = instala(s, drive, true);
    EXPECT_EQ(segunda.status, 0) << segunda.erros.toStdString();
    EXPECT_EQ(segunda.saida.toStdString(),
              (u"Base de Dados encontrada: %1:%2 (já existia).\n"_s.arg(s.server, s.database)
               + u"Tabelas: 0 criada(s), %1 já existente(s) mantida(s).\n"_s.arg(tabelas)
               + u"Dados de demonstração não gravados: a base já tem usuários.\n"_s
               + u"Arquivos do drive de dados gravados em %1.\n"_s.arg(drive))
                  .toStdString());

    const struct
    {
        const char* caso;
        QString base;
        QString senha;
        QString motivo;
    } falhas[] = {
        {"senha recusada", base + u"/OUTRA.FDB"_s, u"errada"_s, u"recusou o usuário ou a senha"_s},
        {"pasta que o servidor não tem", dir.path() + u"/nao/existe/SARVEL.FDB"_s, testsupport::fbPassword(), QString()},
    };
    for (const auto& f : falhas) {
        SCOPED_TRACE(f.caso);
        db::FbConnection::Settings t = s;
        t.database = f.base;
        t.password = f.senha;
        const Execucao e = instala(t, drive, true);
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.saida, QString());
        EXPECT_TRUE(e.erros.startsWith(u"Erro ao criar a árvore de dados no servidor %1:%2: "_s.arg(t.server, t.database)))
            << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(f.motivo)) << e.erros.toStdString();
        EXPECT_TRUE(e.avisos.isEmpty()) << e.avisos.join(u'\n').toStdString();
        EXPECT_FALSE(QFile::exists(f.base));
    }
}
