/*
 * Applies the group sharing rules to new and existing files and folders through POSIX umask, stat
 * and chmod.
 */
#include "platform/os/Permissoes.h"

#include <QFile>

#include <sys/stat.h>

namespace os {

void criaParaOGrupo()
{
    ::umask(002);
}

bool pastaDoGrupo(const QString& pasta)
{
    struct stat info {};
    const QByteArray caminho = QFile::encodeName(pasta);
    if (::stat(caminho.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    // The existing permission bits are kept and only the missing ones are added; chmod runs only
    // when a bit is missing, so a folder that already has them succeeds without being owned.
    const mode_t modo = (info.st_mode & 07777) | S_IRWXU | S_IRWXG | S_ISGID;
    return modo == (info.st_mode & 07777) || ::chmod(caminho.constData(), modo) == 0;
}

bool arquivoDoGrupo(const QString& arquivo)
{
    struct stat info {};
    const QByteArray caminho = QFile::encodeName(arquivo);
    if (::stat(caminho.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    const mode_t modo = (info.st_mode & 07777) | S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
    return modo == (info.st_mode & 07777) || ::chmod(caminho.constData(), modo) == 0;
}

} // namespace os
