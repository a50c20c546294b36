#pragma once

#include <cstdio>

#include "platform/db/FbConnection.h"
#include "platform/paradox/Paradox.h"

#include <QString>

namespace sarvel {

// Lays out the firm's data tree at a folder that stands for a data drive root: the nine alias
// folders "Sistemas/<FOLDER>" with their SQLite files, every table and index of the schema and,
// with demo true, the demo firm's rows (two companies, users, parameters, items with prices,
// clients, sellers...). The lock file at the root is created by the session itself.
//
// The schema and demo SQL are compiled into the program (resources/sarvel/datatree). Tables that
// exist already are kept (so are the NF-e templates, see CriaModelosNFe); demo rows are added only to a tree whose users table is empty, so that
// laying out twice never duplicates the firm.
//
// The tree is the group's: the folders get the group's rights and the set-group-id bit, the
// files are group-writable, and the process creates everything from then on with umask 002, so
// that every station of the firm's shared group can work on it.
//
// Errors: throws db::DbError when a folder cannot be created or given to the group, or a
// statement fails; a failed alias is rolled back whole.
void CriaArvoreDados(const QString& raiz, bool demo);

// Lays out the data drive's own files at a folder that stands for its root, without tables: the
// nine alias folders "Sistemas/<FOLDER>" (the access log goes to Sistemas/CADASTRO, the NF-e
// exports and mail files to Sistemas/VENDAS), the NF-e templates and, with demo true, the demo
// firm's mail settings (Sistemas/VENDAS/MAILSWIN.ini). The drive of a server installation: the
// tables are on the server, the files on the drive that every station maps. Files already there
// are kept; folders and files are the group's, as in CriaArvoreDados.
// Errors: throws db::DbError when a folder or file cannot be created or given to the group.
void CriaArquivosDrive(const QString& raiz, bool demo);

// Adds to a demo tree the example sales of the document printing (demo/vendas: invoiced sales
// 000501 and 000502 with their romaneios) and the firm's mail settings on the drive
// (Sistemas\VENDAS\MAILSWIN.ini, kept when present). Nothing happens when the sales are there.
// The tests' trees leave them out (a fresh firm without sales).
void CriaVendasExemplo(const QString& raiz);

// Lays out the same schema, and with demo true the same demo firm, into one Firebird database
// (on a server, or the embedded engine when settings.server is empty): every alias's tables
// named as db::FbSession names them ("VENDAS_FATURAC"), types as the data tree declares them
// (money NUMERIC(15,4), dates DATE, texts with their widths in WIN1252), key columns that take ''
// for a null, the tree's indexes. With cria true the database is created first when it does not
// exist (page size 8192, default character set WIN1252).
//
// Tables that exist already are kept; demo rows go only into a database whose users table is
// empty. The demo rows are made by laying out a SQLite tree in a temporary folder and copying it.
//
// Errors: throws db::DbError (Connection when the server does not answer); the rows of an alias
// are copied in one transaction, rolled back whole on a failure.
// A fingerprint of the schema and demo rows compiled into the program (hexadecimal SHA-1): two
// programs with the same one lay out the same tables and rows on the same day.
QString AssinaturaArvoreDados();

// What CriaArvoreDadosServidor did.
struct ArvoreServidorFeita
{
    bool baseCriada = false;      // the database did not exist and was created
    int tabelasCriadas = 0;
    int tabelasExistentes = 0;    // kept as they were
    bool demoGravado = false;     // the demo rows were written (the users table was empty)
};

// vendasExemplo: with the demo firm, also the example sales (CriaVendasExemplo).
// With cria true, only the engine's answer that the database does not exist makes it be created;
// any other failure to attach (server down, user or password refused) is thrown as it is.
ArvoreServidorFeita CriaArvoreDadosServidor(const db::FbConnection::Settings& servidor, bool demo, bool cria,
                                            bool vendasExemplo = false);

// "sarvel --arvore-dados PASTA --servidor HOST --base BASE [--usuario USUARIO] [--sem-demo]": lays
// the tables out on the server (the database created when the server answers that it does not
// exist, the demo firm and its example sales unless --sem-demo) and the data drive's files at
// `pasta`; says in Portuguese on `saida` what it did (database created or found, tables made and
// kept, demo rows, the drive's files), or on `erros` why it failed. The engine's own texts
// (warnings of the data layer) are not shown. Answers the exit status: 0 when all went well, 1
// otherwise.
int InstalaArvoreDadosServidor(const db::FbConnection::Settings& servidor, const QString& descricao, const QString& pasta,
                               bool demo, std::FILE* saida, std::FILE* erros);

// The field list of an NF-e template ("OF_NFEC", "OF_NFEH", "OF_NFEI", "OF_NFEV", "OF_NFED"): the
// fields of its source table (FATURAC, FATURACC, FATURAI, FATURAV, DESTINAT) in the same order,
// memos keeping one character in the record. Throws paradox::ParadoxError for another name.
QList<paradox::FieldDef> LayoutModeloNFe(const QString& modelo);

// Writes the five NF-e templates into a VENDAS folder as empty Paradox tables (code page 1252):
// OF_NFEx.DB, and OF_NFEC.MB and OF_NFEI.MB beside the two with a memo. A template whose .DB
// exists is kept (with its .MB); CriaArvoreDados calls it for the tree's VENDAS folder.
// Throws paradox::ParadoxError when a file cannot be written.
void CriaModelosNFe(const QString& pastaVendas);

} // namespace sarvel
