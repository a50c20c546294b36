#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace db { class Table; }

namespace sarvel {

// The registrations' data module: the tables of the client, city and seller windows on the data
// module's aliases (cities, states and countries for the city lists). Created by the start-up
// after TDM_Cupom, one instance per process (Dm), alive to the end.
class TDm
{
public:
    TDm();
    ~TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    db::Table *tbCidades = nullptr, *tbEstados = nullptr, *tbPaises = nullptr, *tbDestinat = nullptr,
              *tbFichaCli = nullptr;
    // The lists of the client window's classification (cost centres, activities, areas, routes,
    // collectors, representatives, carriers).
    db::Table *tbCCusto = nullptr, *tbAtividade = nullptr, *tbArea = nullptr, *tbRota = nullptr,
              *tbCobrador = nullptr, *tbRepresent = nullptr, *tbTransport = nullptr;
    // The client's detail tables, one row per client except DESTAUT (authorised persons, keyed by
    // "Codigo" and "Sequencia"); the client window keeps them on the current client's code.
    db::Table *tbDestAut = nullptr, *tbDestInfo = nullptr, *tbDestMsg = nullptr, *tbDestObs = nullptr,
              *tbEndCob = nullptr;

    // The code of the client being deleted.
    QString Codigo_Cliente;

    // Deletes client `codigo` and every row of that code in its detail tables (DESTOBS, FICHACLI,
    // DESTMSG, DESTAUT, END_COB, DESTINFO) through the record-lock gateway (LockRecord), in one
    // transaction: a row another station holds (or any failure) rolls all of it back and answers
    // false, the gateway's messages shown; the caller says the deletion failed. The client and
    // detail tables are left on the client's code (ranges), refreshed.
    bool ExcluiCliente(const QString& codigo);

private:
    std::vector<std::unique_ptr<db::Table>> m_tabelas;
};

// The instance while it lives, or null.
extern TDm* Dm;

} // namespace sarvel
