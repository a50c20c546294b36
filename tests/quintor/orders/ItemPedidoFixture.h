#pragma once

#include "../core/QuintorFixture.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace db { class Table; }

namespace quintortest {

// An order "000001" of customer C001 on table 00001 with the items, colours, grades and prices of
// the item dialog and of the size-by-colour grid; the data module's header stands on it and its
// line table is open.
class ItemPedidoFixture : public QuintorTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    std::function<void(const QString&)> m_mostraErro;

    // A new line of the order in insert state (number and item 99 written).
    db::Table& novaLinha();
    // A stored line of the order with the quantities of the first sizes.
    void linhaExistente(int item, const QString& referencia, const QString& cor, const QList<int>& qtds);

    struct Linha
    {
        int item = 0;
        QString referencia;
        QString cor;
        QString descricao;
        double quantidade = 0;
        double total = 0;
        int qtd1 = 0;
    };
    // The order's stored lines by item number.
    std::vector<Linha> linhas();

    int m_id = 500;
};

} // namespace quintortest
