#include "platform/archive/Extrator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

namespace archive {

namespace {

QString ultimasLinhas(const QByteArray& saida)
{
    QString texto = QString::fromLocal8Bit(saida).trimmed();
    QStringList linhas = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (linhas.size() > 6) {
        linhas.removeFirst();
    }
    for (QString& l : linhas) {
        l = l.trimmed();
    }
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

void extraiPacote(const QString& programa, const QString& pacote, const QString& pasta, int limiteMs)
{
    const QString nome = QFileInfo(pacote).fileName();
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setWorkingDirectory(pasta);
    QString destino = pasta;
    if (!destino.endsWith(QLatin1Char('/'))) {
        destino += QLatin1Char('/');
    }
    processo.start(programa, {QStringLiteral("e"), QStringLiteral("-y"), pacote, destino});
    if (!processo.waitForStarted(10000)) {
        throw ArchiveError(QStringLiteral("Não foi possível executar o extrator \"%1\": %2").arg(programa, processo.errorString()));
    }
    QByteArray saida;
    const QDeadlineTimer prazo(limiteMs);
    while (processo.state() != QProcess::NotRunning) {
        if (prazo.hasExpired()) {
            processo.kill();
            processo.waitForFinished(5000);
            throw ArchiveError(QStringLiteral("O extrator não terminou a extração do pacote %1 em %2 segundos.")
                                   .arg(nome).arg(limiteMs / 1000));
        }
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        }
        processo.waitForFinished(30);
        saida += processo.readAll();
    }
    saida += processo.readAll();
    if (processo.exitStatus() != QProcess::NormalExit) {
        throw ArchiveError(QStringLiteral("O extrator foi interrompido durante a extração do pacote %1.").arg(nome));
    }
    if (processo.exitCode() != 0) {
        QString texto = QStringLiteral("Falha na extração do pacote %1 (código %2).").arg(nome).arg(processo.exitCode());
        const QString detalhe = ultimasLinhas(saida);
        if (!detalhe.isEmpty()) {
            texto += QLatin1Char('\n') + detalhe;
        }
        throw ArchiveError(texto);
    }
}

} // namespace archive
