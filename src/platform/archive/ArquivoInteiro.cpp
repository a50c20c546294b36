/*
 * Writes files so that a reader never sees a half-written one. gravaInteiro writes and syncs the
 * bytes under the name from nomeTemporario, then publica renames that file over the destination;
 * both remove the temporary file and raise ArchiveError on failure.
 */
#include "platform/archive/ArquivoInteiro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace archive {

// The std::runtime_error part holds the text as a UTF-8 std::string for what(); m_message keeps
// the QString.
ArchiveError::ArchiveError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QString nomeTemporario(const QString& destino)
{
    const QFileInfo info(destino);
    // Example: "/dados/PCTNS01.txt" gives "/dados/~PCTNS01.txt.tmp". Keeping it in the same folder
    // keeps the later rename within one file system.
    return info.absoluteDir().filePath(QStringLiteral("~") + info.fileName() + QStringLiteral(".tmp"));
}

void gravaInteiro(const QString& destino, const QByteArray& conteudo)
{
    const QString temporario = nomeTemporario(destino);
    QFile arquivo(temporario);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw ArchiveError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(destino, arquivo.errorString()));
    }
    // The && chain stops at the first failure, so fsync runs only after a complete write and
    // flush. The error text is read before close.
    const bool escreveu = arquivo.write(conteudo) == conteudo.size() && arquivo.flush() && ::fsync(arquivo.handle()) == 0;
    const QString erro = arquivo.errorString();
    arquivo.close();
    if (!escreveu) {
        QFile::remove(temporario);
        throw ArchiveError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, erro));
    }
    publica(temporario, destino);
}

void publica(const QString& temporario, const QString& destino)
{
    // rename() replaces the destination in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(destino).constData()) != 0) {
        const QString erro = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporario);
        throw ArchiveError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, erro));
    }
}

} // namespace archive
