#pragma once

#include <QString>

namespace quintor {

// The synchronised folder shared with the head office ([DADOS] DropBox of Quintor.ini) as a folder
// of this station: every reader and writer of the exchange (order file and its summary, the PDF of
// "Enviar Email", the confirmations, the packages) goes through here, so that all of them use the
// same folder.
//
// The setting is kept as the user or the installation wrote it: a drive letter ("X:\Sinc") names
// the folder under the drive map, a relative name ("Sinc", "..\Sinc") stands under the program
// folder, an absolute path stays as it is (see os::localPath). Empty when the key is empty or
// holds only blanks.
QString PastaSincronizada();

} // namespace quintor
