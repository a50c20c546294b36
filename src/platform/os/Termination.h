#pragma once

namespace os {

// Makes SIGTERM, SIGINT and SIGHUP end the program the orderly way: every running event loop
// (the main one and those of open modal dialogs) is told to exit, so that main() returns and
// the data modules close their databases and remove their connection rows.
//
// Call it once, right after the application object exists and before any database is opened:
// an embedded database engine installs its own handlers for these signals when it finds the
// default ones, and with those a plain `kill` leaves the program running while it still holds
// the engine's shared lock files.
//
// Notes:
// - The signal handler only writes one byte to a pipe; the exit happens in the event loop.
// - A second call does nothing.
void installTerminationHandler();

} // namespace os
