#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace os {

// Where the programs find their files.
//
// The program folder is the folder of the running executable; files the programs ship or keep
// beside themselves ("Dados\DBTOLM.sql", "Sarvel.ini") are named relative to it, with Windows
// separators as the programs write them.
//
// A data drive letter "X:\" names the folder <drive map>/X. The drive map is the folder "drives"
// in the program folder, unless the environment variable TOLM_DRIVES names another folder (read on
// every call) or a test set one with setDriveMapFolder(). An entry of the map may be a folder or a
// symbolic link to one (a link counts only while its target exists).
//
// All returned paths use "/" and have no trailing separator unless said otherwise. Nothing here
// creates or changes files.
//
// Notes:
// - The files of the original lived on a case-insensitive file system: the programs name the same
//   folder "Sistemas\CADASTRO" in one place and "Sistemas\Cadastro" in another. programPath() and
//   localPath() therefore match each component that exists on disk without regard to case (an exact
//   match wins); components that do not exist yet are kept as written.
// - Overrides are process-wide and meant for tests and start-up; they are not thread-safe.

// Folder of the running executable, or the folder set with setProgramFolder().
QString programFolder();
// The program folder with a trailing "/", for callers that append file names to it.
QString programFolderWithSeparator();
// Replaces the program folder (tests); an empty text returns to the executable's folder.
void setProgramFolder(const QString& folder);
// A name relative to the program folder, "\" or "/" separated: "Dados\DBTOLM.sql" ->
// "<program folder>/Dados/DBTOLM.sql". An empty name gives the program folder.
QString programPath(QStringView relative);

// The folder that holds one entry per drive letter.
QString driveMapFolder();
// Replaces the drive map (tests); an empty text returns to TOLM_DRIVES or "drives" beside the program.
void setDriveMapFolder(const QString& folder);
// The folder that stands for "<letter>:\" (the letter is taken without regard to case; the entry
// "X" is preferred, a lower-case "x" is used when only it exists). The folder may not exist.
QString driveRoot(QChar letter);
// True when the drive's folder exists (through a symbolic link, when its target exists).
bool driveExists(QChar letter);
// A Windows path as the programs build it, as a local path: "X:\Sistemas\VENDAS" ->
// "<drive map>/X/Sistemas/VENDAS"; "X:\" -> "<drive map>/X/" (a trailing separator is kept);
// a path without a drive letter is taken relative to the program folder; a path that already starts
// with "/" is only cleaned of backslashes.
QString localPath(QStringView windowsPath);
// The reverse, for messages: a path under the drive map becomes "X:\..." with backslashes; any other
// path is returned unchanged.
QString displayPath(QStringView localPath);

} // namespace os
