#pragma once

#include <QString>

namespace sarvel {

// Lays out the firm's data tree at a folder that stands for a data drive root: the nine alias
// folders "Sistemas/<FOLDER>" with their SQLite files, every table and index of the schema and,
// with demo true, the demo firm's rows (two companies, users, parameters, items with prices,
// clients, sellers...). The lock file at the root is created by the session itself.
//
// The schema and demo SQL are compiled into the program (resources/sarvel/datatree). Tables that
// exist already are kept; demo rows are added only to a tree whose users table is empty, so that
// laying out twice never duplicates the firm.
//
// The tree is the group's: the folders get the group's rights and the set-group-id bit, the
// files are group-writable, and the process creates everything from then on with umask 002, so
// that every station of the firm's shared group can work on it.
//
// Errors: throws db::DbError when a folder cannot be created or given to the group, or a
// statement fails; a failed alias is rolled back whole.
void CriaArvoreDados(const QString& raiz, bool demo);

} // namespace sarvel
