#pragma once

#include <QString>

namespace os {

// Who and where the program runs, and which version it is.

// The login name of the user running the program, at most 21 characters (the longest name the
// programs store); empty only when the system knows no name for the user.
QString userName();
// The host name of the machine (the stand-in for the Windows computer name).
QString computerName();
// The program's version as "major.minor.patch.tweak", compiled in from the project's version.
QString programVersion();

} // namespace os
