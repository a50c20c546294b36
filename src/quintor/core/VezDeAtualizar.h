#pragma once

#include "platform/db/FbConnection.h"

#include <memory>

namespace quintor {

// The turn of one station to run the start-up's scripts and upgrade on a database that several
// stations open (a Firebird server): while one holds it, the others wait.
//
// The turn is the row of CAD_SYSTABLE (a table every version of the schema has) whose ID is
// ChaveDaVez, written by "UPDATE OR INSERT ... MATCHING (ID)" in a transaction of a connection of
// its own and never committed: the engine holds the row for that transaction, and another
// station's write of the same key is refused at once (the connections do not wait) until the
// holder's transaction ends: libera(), the destructor, or the end of a station that dies (the
// server ends its transaction with its connection). Nothing is created, dropped or committed, so
// a hundred starts leave the database exactly as one start does; readers never see the row.
//
// tenta() answers:
// - Tomada: this station holds the turn until libera();
// - Ocupada: another station holds it now: try again after a pause;
// - SemVez: the turn cannot be taken here at all (no CAD_SYSTABLE, no right to write it): the
//   caller goes on without it.
//
// Notes:
// - Only the holder's own connection may write that row; the upgrade runs on the program's main
//   connection and never touches it.
class VezDeAtualizar
{
public:
    enum class Resultado { Tomada, Ocupada, SemVez };

    // Opens the turn's own connection; throws DbError when it cannot attach.
    explicit VezDeAtualizar(const db::FbConnection::Settings& ajustes);
    ~VezDeAtualizar();
    VezDeAtualizar(const VezDeAtualizar&) = delete;
    VezDeAtualizar& operator=(const VezDeAtualizar&) = delete;

    Resultado tenta();
    bool tomada() const { return m_tomada; }
    // Ends the turn (rolls its transaction back); nothing when it is not held.
    void libera();

    // The key of the turn's row: no generator hands out a negative ID.
    static constexpr int ChaveDaVez = -1;

private:
    std::unique_ptr<db::FbConnection> m_conexao;
    bool m_tomada = false;
};

} // namespace quintor
