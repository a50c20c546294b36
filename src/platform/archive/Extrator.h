#pragma once

#include "platform/archive/ArquivoInteiro.h"

#include <QString>

namespace archive {

// The outside archive program that unpacks the firm's data packages (".arj").
//
// extraiPacote() runs `programa` with the argument list "e", "-y", `pacote`, `pasta` + "/" (no
// shell: blanks and quotes in the names reach the program untouched), in `pasta`, with an empty
// standard input. While it runs the calling thread keeps delivering timer and paint events (not
// user input), so a window stays alive; the wait is bounded by `limiteMs`.
//
// Errors: ArchiveError with a Portuguese text that names the package, when the file is not an ARJ
// archive (it does not begin with the bytes 0x60 0xEA: the program is not started, and the text
// says what the file is instead: empty, ZIP, RAR, 7-Zip, GZIP), when the program cannot be
// started, does not end within the limit (it is then killed), ends by a signal or with an exit
// status other than 0 (the text says what arj's status means; the program's own output, in
// English, is not shown). What it unpacked before failing stays in `pasta`; the caller extracts
// into a folder of its own and removes it.
//
// Notes:
// - "-y" answers every question of the program with yes, so a file of the same name in `pasta`
//   is overwritten: never extract into a folder that holds files of other origin.
void extraiPacote(const QString& programa, const QString& pacote, const QString& pasta, int limiteMs = 300000);

} // namespace archive
