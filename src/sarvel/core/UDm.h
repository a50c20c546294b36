#pragma once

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

    db::Table *tbCidades = nullptr, *tbEstados = nullptr, *tbPaises = nullptr, *tbDestinat = nullptr;

private:
    std::vector<std::unique_ptr<db::Table>> m_tabelas;
};

// The instance while it lives, or null.
extern TDm* Dm;

} // namespace sarvel
