#pragma once

#include "platform/archive/ArquivoInteiro.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace archive {

// A zip archive of whole files, through libzip.
//
// criaZip() packs `arquivos` (each stored under its file name alone, without folders, deflated)
// into `destino`: the archive is written under its temporary name (nomeTemporario) and renamed
// when complete, so that no reader ever sees half an archive. `progresso` (optional) hears the
// total progress from 0 to 100.
//
// Errors: ArchiveError with libzip's text (a missing source file, a folder that cannot be
// written); nothing is left under the destination's name nor the temporary one.
void criaZip(const QString& destino, const QStringList& arquivos, const std::function<void(int)>& progresso = {});

// The names of the entries of an archive and their contents (tests, checks); ArchiveError when it
// cannot be read.
struct EntradaZip
{
    QString nome;
    QByteArray conteudo;
};
QList<EntradaZip> leZip(const QString& arquivo);

} // namespace archive
