#pragma once

#include "platform/db/MemTable.h"

namespace report {

class Report;

// Demonstration data for the sample template (Relatorios/EXEMPLO.fr3): orders of a few
// customers ("qryPedidos", ordered by customer and number) and their items ("qryItens", linked
// to the order through Numero). The page-picture tool, the benchmark and the template editor's
// preview use it when no data of a program is at hand.
//
// Values are fixed (no clock, no random numbers), so two runs print the same pages. One
// customer's name holds a quote ("Padaria D'Ávila").
class SampleData
{
public:
    explicit SampleData(int orders = 9, int itemsPerOrder = 4);

    db::MemTable& pedidos() { return m_pedidos; }
    db::MemTable& itens() { return m_itens; }
    // Binds both data sets and sets P_EMPRESA and P_NOME_USUARIO (category "Parametros").
    void bind(Report& report);

private:
    db::MemTable m_pedidos;
    db::MemTable m_itens;
};

} // namespace report
