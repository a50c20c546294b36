#pragma once

#include <QString>

namespace quintor {

// The password of Quintor's database user on a Firebird server (Quintor.ini [DADOS] "Server").
//
// It never stays in the settings file: it is kept in the desktop's secret store (service
// "Quintor", key "DADOS/Password"), written there by GravaSenhaBanco ("quintor --senha-servidor"
// reads it from the standard input). Where no store answers (a station without a desktop
// session), the Firebird client's own ISC_PASSWORD environment variable is read instead.
//
// A password still found in [DADOS] "Password" (an older installation, or one typed there by
// hand) is the one in force: LeSenhaBanco moves it into the store and empties the key; while no
// store answers it stays in the file and is used from there.
//
// The embedded engine (an empty "Server") checks no password: none is read for it (a password
// left in the file is still moved to the store).
//
// Notes:
// - The store is reached through CofreSenhaBanco; tests plug their own (defineCofreSenhaBanco).
class CofreSenhaBanco
{
public:
    virtual ~CofreSenhaBanco() = default;
    // The stored password; `respondeu` false when there is no store to ask (then the answer is
    // empty). A store that answers without the entry gives an empty text with `respondeu` true.
    virtual QString le(bool& respondeu) = 0;
    // False when the store did not take it.
    virtual bool grava(const QString& senha) = 0;
};

// Plugs a store in (not owned); null returns to the desktop's secret store.
void defineCofreSenhaBanco(CofreSenhaBanco* cofre);

// The password for the connection of the settings file (see above); empty when none is known.
QString LeSenhaBanco();
// Keeps `senha` in the store; false when the store did not take it.
bool GravaSenhaBanco(const QString& senha);

} // namespace quintor
