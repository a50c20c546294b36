#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Table;
}

namespace kit {

// Stores a one-row companion of a client card (the client's row of a table keyed by the client's
// code, such as his credit file), inside the caller's open transaction, so that a client keeps
// one such row whatever else wrote it meanwhile.
//
// - A row the card edits (Edit state) is posted as it is.
// - A row the card appended (Insert state: none existed when the card was opened) that holds
//   nothing the card typed (no field but `fixos` given a value) is not written: it is dropped.
// - A row the card appended for a stored client (`clienteGuardado`) is inserted only while the
//   client has none: when one was appended meanwhile (this station's or another station's order
//   closing writes the credit file too), the fields the card typed are written onto that row
//   instead, taken through `edita` (the program's record-lock gateway: false when the row cannot be
//   taken, which raises db::DbError RecordLocked).
// - For a client not stored yet, the row is inserted under `codigo`; a row already there under
//   that code is another client's, and the engine refuses the insert where the code is the key.
//
// `fixos` names the code column and the columns the table fills itself (a generated ID): never
// copied, never counted as typed. Raises db::DbError as the data layer does; the caller's
// transaction then rolls the whole save back.
void GravaFichaDoCliente(db::Table& tabela, const QString& campoCodigo, const QString& codigo, bool clienteGuardado,
                         const QStringList& fixos, const std::function<bool(db::Table&)>& edita);

} // namespace kit
