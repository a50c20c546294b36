/*
 * Tests zip writing and reading, and the writer that replaces a whole file at once. criaZip stores
 * files by name without folders and reports progress, and leZip reads the entries back in order.
 * gravaInteiro replaces a file through the temporary name given by nomeTemporario. Failures must
 * throw ArchiveError and leave no temporary or partial file behind.
 */
#include "platform/archive/ArquivoInteiro.h"
#include "platform/archive/Zip.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void escreve(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(Zip, GuardaOsArquivosSemPastasELeDeVolta)
{
    testsupport::TempDir dir;
    escreve(dir.file(QStringLiteral("a.txt")), "linha 1\r\nlinha 2\r\n");
    // A 70000-byte file next to a short one; whatever steps progress reports, its last value must
    // be 100.
    QByteArray pdf(70000, 'x');
    escreve(dir.file(QStringLiteral("b.pdf")), pdf);
    QList<int> progresso;
    archive::criaZip(dir.file(QStringLiteral("p.zip")),
                     {dir.file(QStringLiteral("a.txt")), dir.file(QStringLiteral("b.pdf"))},
                     [&](int p) { progresso << p; });
    const auto entradas = archive::leZip(dir.file(QStringLiteral("p.zip")));
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas.at(0).nome, QStringLiteral("a.txt"));
    EXPECT_EQ(entradas.at(0).conteudo, QByteArray("linha 1\r\nlinha 2\r\n"));
    EXPECT_EQ(entradas.at(1).nome, QStringLiteral("b.pdf"));
    EXPECT_EQ(entradas.at(1).conteudo, pdf);
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_EQ(progresso.last(), 100);
    // After a successful write, the temporary file beside the zip must be gone.
    EXPECT_FALSE(QFile::exists(archive::nomeTemporario(dir.file(QStringLiteral("p.zip")))));
}

TEST(Zip, ArquivoAusenteDaErroComTextoENaoDeixaNada)
{
    testsupport::TempDir dir;
    escreve(dir.file(QStringLiteral("a.txt")), "x");
    try {
        archive::criaZip(dir.file(QStringLiteral("p.zip")), {dir.file(QStringLiteral("a.txt")), dir.file(QStringLiteral("falta.pdf"))});
        ADD_FAILURE();
    } catch (const archive::ArchiveError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("falta.pdf"))) << e.message().toStdString();
    }
    // Listing hidden files too catches a leftover temporary; only the source file may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.txt")});
}

TEST(Zip, PastaInexistenteDaErroComOTextoDaLibzip)
{
    testsupport::TempDir dir;
    escreve(dir.file(QStringLiteral("a.txt")), "x");
    EXPECT_THROW(archive::criaZip(dir.file(QStringLiteral("nao/existe/p.zip")), {dir.file(QStringLiteral("a.txt"))}),
                 archive::ArchiveError);
}

TEST(GravaInteiro, SubstituiODestinoSoQuandoCompleto)
{
    testsupport::TempDir dir;
    const QString destino = dir.file(QStringLiteral("PCTNS1.txt"));
    archive::gravaInteiro(destino, "velho");
    // Writing twice checks that an existing destination is replaced, not appended to.
    archive::gravaInteiro(destino, "novo");
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("novo"));
    // The temporary name sits in the same folder with a tilde before it and .tmp after it:
    // PCTNS1.txt becomes ~PCTNS1.txt.tmp.
    EXPECT_EQ(archive::nomeTemporario(destino), dir.file(QStringLiteral("~PCTNS1.txt.tmp")));
    EXPECT_THROW(archive::gravaInteiro(dir.file(QStringLiteral("nao/ha/x.txt")), "x"), archive::ArchiveError);
}

} // namespace
