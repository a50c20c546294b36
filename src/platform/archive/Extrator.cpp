/*
 * Unpacks an ARJ package by running an outside program. extraiPacote first reads the file's
 * leading bytes through naoEhArj and refuses anything that is not ARJ without starting the
 * program. Otherwise it starts the program and polls it while letting the event loop run, draining
 * its merged output as it goes. A timeout, a crash or a non-zero exit status becomes an
 * ArchiveError, with motivoDoCodigo wording the status.
 */
#include "platform/archive/Extrator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace archive {

namespace {

// What an exit status of the extractor means (arj's error levels).
QString motivoDoCodigo(int codigo)
{
    // Status 10 and any status above 11 get the general text; 0 never arrives here, since only a
    // non-zero status is reported.
    switch (codigo) {
    case 1: return QStringLiteral("o extrator avisou que nem todos os arquivos do pacote foram extraídos");
    case 2: return QStringLiteral("o pacote está danificado ou incompleto");
    case 3: return QStringLiteral("o pacote está danificado (erro de CRC)");
    case 4: return QStringLiteral("o pacote tem uma proteção que o extrator recusou");
    case 5: return QStringLiteral("disco cheio ou erro de gravação na pasta de extração");
    case 6: return QStringLiteral("não foi possível abrir o pacote ou um dos seus arquivos");
    case 7: return QStringLiteral("o extrator recusou os parâmetros");
    case 8: return QStringLiteral("memória insuficiente para o extrator");
    case 9: return QStringLiteral("o arquivo não é um pacote ARJ válido");
    case 11: return QStringLiteral("a extração foi interrompida");
    default: return QStringLiteral("erro do extrator");
    }
}

// An ARJ archive begins with the bytes 0x60 0xEA. For a file that does not, what it is instead
// (empty when the file is an ARJ archive).
QString naoEhArj(const QString& pacote)
{
    QFile f(pacote);
    // A file that cannot be opened is reported as such, and the program is then not started.
    if (!f.open(QIODevice::ReadOnly)) {
        return QStringLiteral("não foi possível abrir o arquivo do pacote");
    }
    // Eight bytes cover every mark tested below. A shorter file simply gives fewer bytes, and zero
    // bytes means the file is empty.
    const QByteArray inicio = f.read(8);
    // An empty answer tells extraiPacote the file is ARJ. A file starting with "PK" instead gives
    // "o arquivo não é um pacote ARJ (é um arquivo ZIP)".
    if (inicio.startsWith("\x60\xEA")) {
        return QString();
    }
    QString tipo;
    if (inicio.isEmpty()) {
        tipo = QStringLiteral("o arquivo está vazio");
    } else if (inicio.startsWith("PK")) {
        tipo = QStringLiteral("é um arquivo ZIP");
    } else if (inicio.startsWith("Rar!")) {
        tipo = QStringLiteral("é um arquivo RAR");
    } else if (inicio.startsWith("7z\xBC\xAF")) {
        tipo = QStringLiteral("é um arquivo 7-Zip");
    } else if (inicio.startsWith("\x1F\x8B")) {
        tipo = QStringLiteral("é um arquivo GZIP");
    } else {
        tipo = QStringLiteral("não começa com a marca de um pacote ARJ");
    }
    return QStringLiteral("o arquivo não é um pacote ARJ (%1)").arg(tipo);
}

} // namespace

void extraiPacote(const QString& programa, const QString& pacote, const QString& pasta, int limiteMs)
{
    const QString nome = QFileInfo(pacote).fileName();
    const QString formato = naoEhArj(pacote);
    if (!formato.isEmpty()) {
        throw ArchiveError(QStringLiteral("Falha na extração do pacote %1: %2.").arg(nome, formato));
    }
    QProcess processo;
    // Output and errors share one channel, so a single readAll drains both.
    processo.setProcessChannelMode(QProcess::MergedChannels);
    // With standard input at the null device, a question the program still asks reads end of file
    // instead of waiting.
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setWorkingDirectory(pasta);
    // Example: "/tmp/x" becomes "/tmp/x/"; a folder name already ending in "/" is kept as it is.
    QString destino = pasta;
    if (!destino.endsWith(QLatin1Char('/'))) {
        destino += QLatin1Char('/');
    }
    processo.start(programa, {QStringLiteral("e"), QStringLiteral("-y"), pacote, destino});
    if (!processo.waitForStarted(10000)) {
        throw ArchiveError(QStringLiteral("Não foi possível executar o extrator \"%1\": o programa não existe ou não pode ser executado.")
                               .arg(programa));
    }
    QByteArray saida;   // read so that the program never waits on a full pipe; not shown
    // The deadline starts only once the program is running, so the up to ten seconds of start-up
    // do not count against limiteMs.
    const QDeadlineTimer prazo(limiteMs);
    while (processo.state() != QProcess::NotRunning) {
        if (prazo.hasExpired()) {
            processo.kill();
            processo.waitForFinished(5000);
            throw ArchiveError(QStringLiteral("O extrator não terminou a extração do pacote %1 em %2 segundos.")
                                   .arg(nome).arg(limiteMs / 1000));
        }
        // Without an application object there is no event loop to serve, and the loop only waits
        // and reads.
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        }
        // Each pass waits at most 30 ms for the end and then drains the output, so the deadline is
        // checked roughly every 50 ms or sooner.
        processo.waitForFinished(30);
        saida += processo.readAll();
    }
    // Picks up what arrived between the last pass and the end.
    saida += processo.readAll();
    // After a crash the exit code means nothing, so this is reported before the code is looked at.
    if (processo.exitStatus() != QProcess::NormalExit) {
        throw ArchiveError(QStringLiteral("O extrator foi interrompido durante a extração do pacote %1.").arg(nome));
    }
    if (processo.exitCode() != 0) {
        // The program's own output is in English: the reason is said from its exit status.
        throw ArchiveError(QStringLiteral("Falha na extração do pacote %1 (código %2): %3.")
                               .arg(nome)
                               .arg(processo.exitCode())
                               .arg(motivoDoCodigo(processo.exitCode())));
    }
}

} // namespace archive
