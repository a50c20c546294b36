#pragma once

#include <QString>
#include <QStringList>

namespace db { class FbConnection; }

namespace quintor {

// What reading the head office's confirmation files gave.
struct ResultadoConfirmacoes
{
    QStringList pedidos;          // newly confirmed: "Pedido <number> de <date as written>", in reading order
    QStringList arquivosMantidos; // files kept for a later activation (a line not applied)
    QStringList arquivosApagados; // files whose every line applied (an empty file too): deleted
    int arquivosLidos = 0;
};

// Reads every "LOG*.txt" of the folder (name order): Windows-1252, or UTF-8 / UTF-16 after a
// byte-order mark; a line ends with CR LF, CR or LF. Each line "NUMERO;CGC;DD/MM/YYYY" (";" or
// blanks between the fields; a field may be empty: an order without CGC is written "NUMERO;;DATE"
// and matches an order whose CGC is empty or null) marks the exported order with those three
// values "IMPORTADO", through one UPDATE with bound values. A file whose lines all matched is
// deleted; only a line that really fails (an unknown order, a malformed line or a bad date)
// keeps the file (the other lines still apply); an unreadable file is kept and skipped. Empty
// lines are ignored. An order that may not be read as stored now (PodeLerPedido: being entered or
// altered on a station, or left so by a program that died and not yet put back) counts as not
// yet confirmed: its file is kept for a later activation. Each line is one transaction.
// Errors: a database failure raises DbError (what was marked stays marked).
ResultadoConfirmacoes ProcessaConfirmacoes(db::FbConnection& conexao, const QString& pasta);

} // namespace quintor
