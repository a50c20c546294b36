#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace os {

// Outside programs, started and left to run on their own (the programs never wait for them).
//
// Both functions start the process detached: it outlives this program, is never waited for, and its
// standard input is empty. They return false, never throw, when the process cannot be started
// (missing or non-executable program, unwritable script file); true means only that it started.
// Where this program adopts orphans (the first process of a container, a subreaper), the started
// process becomes its child: it is then reaped from the event loop once it ends, never left defunct.

// Starts program with the arguments as given: no shell, so blanks, quotes and "$" reach the program
// untouched. An empty workingFolder keeps the current one.
bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {});

// Writes text as the whole content of scriptPath (Windows-1252, "\n" line ends, a final line end
// added) and runs it with /bin/sh in the script's folder, output discarded: the stand-in for writing
// a batch file and running it hidden. The file is replaced when it exists and left behind afterwards;
// its folder must exist.
bool runShellScript(const QString& scriptPath, QStringView text);

} // namespace os
