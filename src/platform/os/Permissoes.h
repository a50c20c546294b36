#pragma once

#include <QString>

namespace os {

// Files and folders shared by the stations of a firm through one group of users.
//
// criaParaOGrupo() makes every file and folder the process creates from now on writable by its
// group (umask 002): the data tree's databases, their journals, the record-lock files, the access
// log. pastaDoGrupo() gives an existing folder the group's rights and the set-group-id bit, so
// that what is created in it belongs to the folder's group (the shared group) whoever creates it.
// arquivoDoGrupo() makes an existing file readable and writable by its group.
//
// Errors: the two last answer false when the rights cannot be changed (a folder of another
// owner); nothing is thrown.
void criaParaOGrupo();
bool pastaDoGrupo(const QString& pasta);
bool arquivoDoGrupo(const QString& arquivo);

} // namespace os
