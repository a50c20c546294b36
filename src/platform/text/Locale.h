#pragma once

#include <QLocale>

namespace text {

// The locale of every text a user sees: Portuguese as spoken in Brazil. Number and date texts
// of the programs go through Format.h and Parse.h, which never depend on the process's default
// locale; this is for anything else that needs a QLocale (collation, Qt widgets' own texts).
QLocale ptBR();

} // namespace text
