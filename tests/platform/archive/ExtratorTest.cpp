/*
 * Exercises the ARJ extractor with the real arj program. A helper packs files with it, and the
 * tests then extract into a folder whose name has blanks, feed damaged or foreign files, and run a
 * program that is missing or never finishes. Each failure is expected as archive::ArchiveError
 * with a Portuguese message. The foreign-file cases also require that nothing was written to the
 * destination.
 */
#include "platform/archive/Extrator.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString Arj = QStringLiteral("/usr/bin/arj");

// A failed ASSERT here returns only from this helper, so the calling test carries on with whatever
// was written.
void escreve(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns an empty array when the file cannot be opened, so a missing extracted file shows up as a
// content mismatch.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Packs the files of `origem` into `pacote` with the real arj.
void empacota(const QString& origem, const QString& pacote, const QStringList& arquivos)
{
    QProcess p;
    p.setWorkingDirectory(origem);
    p.start(Arj, QStringList{QStringLiteral("a"), QStringLiteral("-y"), pacote} + arquivos);
    // Waits up to 30 seconds; on a non-zero exit the process output is printed with the failure.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().constData();
}

TEST(Extrator, ExtraiEmPastaComBrancosNoNome)
{
    testsupport::TempDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("origem"));
    QDir(dir.path()).mkpath(QStringLiteral("pasta com brancos"));
    escreve(dir.file(QStringLiteral("origem/CAD_AREA.txt")), "01;NORTE\r\n");
    escreve(dir.file(QStringLiteral("origem/EST_ITENS.txt")), "0001;ITEM\r\n");
    // Blanks in both the folder and the file name are the point of this test: extraction must
    // still find the package and write both files.
    const QString pacote = dir.file(QStringLiteral("pasta com brancos/PCTSN 01.arj"));
    empacota(dir.file(QStringLiteral("origem")), pacote, {QStringLiteral("CAD_AREA.txt"), QStringLiteral("EST_ITENS.txt")});
    const QString destino = dir.file(QStringLiteral("pasta com brancos/extra"));
    QDir().mkpath(destino);
    archive::extraiPacote(Arj, pacote, destino);
    EXPECT_EQ(le(destino + QStringLiteral("/CAD_AREA.txt")), QByteArray("01;NORTE\r\n"));
    EXPECT_EQ(le(destino + QStringLiteral("/EST_ITENS.txt")), QByteArray("0001;ITEM\r\n"));
}

TEST(Extrator, PacoteCorrompidoFalhaComOCodigoDoPrograma)
{
    testsupport::TempDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("origem"));
    escreve(dir.file(QStringLiteral("origem/CAD_AREA.txt")), QByteArray(5000, 'a'));
    const QString pacote = dir.file(QStringLiteral("PCTSN01.arj"));
    empacota(dir.file(QStringLiteral("origem")), pacote, {QStringLiteral("CAD_AREA.txt")});
    // The copy keeps only the first 80 bytes of a package holding 5000 bytes of data. It starts
    // like an archive but is cut short, so the message must carry arj's exit code.
    escreve(dir.file(QStringLiteral("PCTSN02.arj")), le(pacote).left(80));
    QDir().mkpath(dir.file(QStringLiteral("x")));
    try {
        archive::extraiPacote(Arj, dir.file(QStringLiteral("PCTSN02.arj")), dir.file(QStringLiteral("x")));
        // FAIL returns from the test, so reaching it means extraction did not throw.
        FAIL() << "extraiu um pacote corrompido";
    } catch (const archive::ArchiveError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Falha na extração do pacote PCTSN02.arj (código"))) << e.what();
    }
}

// A file that is not an ARJ archive is refused before the program runs, in Portuguese, saying what
// it is; a damaged one by what arj's exit status means, never in the program's English.
TEST(Extrator, PacoteQueNaoEArjRecusadoEmPortugues)
{
    testsupport::TempDir dir;
    const struct
    {
        QByteArray bytes;
        const char* mensagem;
    } casos[] = {
        {QByteArray("PK\x03\x04\x14\x00", 6), "Falha na extração do pacote PCTSN01.arj: o arquivo não é um pacote ARJ (é um arquivo ZIP)."},
        {QByteArray("Rar!\x1A\x07", 6), "Falha na extração do pacote PCTSN01.arj: o arquivo não é um pacote ARJ (é um arquivo RAR)."},
        {QByteArray(), "Falha na extração do pacote PCTSN01.arj: o arquivo não é um pacote ARJ (o arquivo está vazio)."},
        {QByteArray("01;NORTE\r\n"),
         "Falha na extração do pacote PCTSN01.arj: o arquivo não é um pacote ARJ (não começa com a marca de um pacote ARJ)."},
        // The mark of ARJ and nothing after it: arj's status 9 ("not an ARJ archive").
        {QByteArray("\x60\xEA", 2) + QByteArray(60, 'x'),
         "Falha na extração do pacote PCTSN01.arj (código 9): o arquivo não é um pacote ARJ válido."},
    };
    QDir().mkpath(dir.file(QStringLiteral("x")));
    for (const auto& c : casos) {
        escreve(dir.file(QStringLiteral("PCTSN01.arj")), c.bytes);
        try {
            archive::extraiPacote(Arj, dir.file(QStringLiteral("PCTSN01.arj")), dir.file(QStringLiteral("x")));
            ADD_FAILURE() << "extraiu " << c.mensagem;
        } catch (const archive::ArchiveError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    // No case, whether refused early or by arj's status, may leave files in the destination.
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("x"))).isEmpty());
}

TEST(Extrator, ProgramaAusenteOuSemFimDentroDoPrazo)
{
    testsupport::TempDir dir;
    // A package that begins as ARJ does: the program is what fails.
    escreve(dir.file(QStringLiteral("p.arj")), QByteArray("\x60\xEA", 2) + QByteArray(60, 'x'));
    try {
        // A program path that does not exist must give the message for a program that could not be
        // run.
        archive::extraiPacote(dir.file(QStringLiteral("nao-existe")), dir.file(QStringLiteral("p.arj")), dir.path());
        ADD_FAILURE() << "executou um programa ausente";
    } catch (const archive::ArchiveError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível executar o extrator"))) << e.what();
    }
    const QString lento = dir.file(QStringLiteral("lento.sh"));
    // A script that sleeps 20 seconds is run with a limit of 300 as the fourth argument. It must
    // be cut off with a message saying it did not finish.
    escreve(lento, "#!/bin/sh\nsleep 20\n");
    QFile::setPermissions(lento, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    try {
        archive::extraiPacote(lento, dir.file(QStringLiteral("p.arj")), dir.path(), 300);
        FAIL() << "esperou sem limite";
    } catch (const archive::ArchiveError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("não terminou"))) << e.what();
    }
}

} // namespace
