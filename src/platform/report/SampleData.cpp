/*
 * Builds two in-memory tables, orders and their items, from arithmetic on the loop counters alone,
 * so every run yields the same rows. The constructor declares fields, creates both data sets,
 * fills them, and then sets the sort orders and the master link. bind() hands both tables to a
 * report under fixed names and adds two quoted text parameters.
 */
#include "platform/report/SampleData.h"

#include "platform/report/Report.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace report {

SampleData::SampleData(int orders, int itemsPerOrder)
    : m_pedidos(u"qryPedidos"_s)
    , m_itens(u"qryItens"_s)
{
    m_pedidos.addField(u"Numero"_s, db::FieldType::String, 6);
    m_pedidos.addField(u"Data"_s, db::FieldType::Date);
    m_pedidos.addField(u"Cliente"_s, db::FieldType::String, 40);
    m_pedidos.addField(u"Valor"_s, db::FieldType::Currency);
    m_itens.addField(u"Numero"_s, db::FieldType::String, 6);
    m_itens.addField(u"Item"_s, db::FieldType::String, 3);
    m_itens.addField(u"Codigo"_s, db::FieldType::String, 10);
    m_itens.addField(u"Descricao do Item"_s, db::FieldType::String, 60);
    m_itens.addField(u"Quantidade"_s, db::FieldType::Float);
    m_itens.addField(u"Preco Unitario"_s, db::FieldType::Currency);
    m_itens.addField(u"Total"_s, db::FieldType::Currency);
    m_pedidos.createDataSet();
    m_itens.createDataSet();

    static const QString customers[] = {u"Armazém São João Ltda"_s, u"Comercial Boa Vista"_s,
                                        u"Padaria D'Ávila"_s, u"Supermercado Irmãos Souza"_s};
    static const QString products[] = {u"Farinha de trigo especial 5 kg"_s, u"Açúcar cristal 1 kg"_s,
                                       u"Café torrado e moído 500 g"_s, u"Óleo de soja 900 ml"_s,
                                       u"Feijão carioca tipo 1 1 kg"_s, u"Arroz agulhinha 5 kg"_s,
                                       u"Macarrão espaguete 500 g"_s};
    const QDate firstDay(2024, 3, 4);
    for (int order = 1; order <= orders; ++order) {
        // Order numbers are zero-padded to six digits to fit the six-character Numero field. Order
        // 7 becomes "000007".
        const QString number = u"%1"_s.arg(order, 6, 10, QLatin1Char('0'));
        double orderTotal = 0;
        for (int line = 1; line <= itemsPerOrder; ++line) {
            const int product = (order * 3 + line) % 7;
            const double quantity = double((order + line) % 9 + 1) * (line % 3 == 0 ? 1.5 : 1.0);
            // For product 4 in order 1: 3.49 + 4 × 2.75 + 1 × 0.1 = 14.59.
            const double price = 3.49 + product * 2.75 + (order % 4) * 0.1;
            // Rounded to cents before it is added up, so an order's total equals the sum of its
            // item totals. For example, 3 × 14.59 = 43.77.
            const double total = qRound64(quantity * price * 100) / 100.0;
            orderTotal += total;
            // The item number is padded to three digits. The code is 1000 + product × 17 padded to
            // six digits, so product 4 gives "001068".
            m_itens.appendRecord({number, u"%1"_s.arg(line, 3, 10, QLatin1Char('0')),
                                  u"%1"_s.arg(1000 + product * 17, 6, 10, QLatin1Char('0')), products[product],
                                  quantity, price, total});
        }
        // The date moves one day every two orders (integer division), and the customer cycles
        // through the four names by order % 4.
        m_pedidos.appendRecord({number, firstDay.addDays(order / 2), customers[order % 4], orderTotal});
    }
    // Orders are sorted by customer and then number, and items by number and then item. Items are
    // linked to orders through Numero on both sides.
    m_pedidos.setIndexFieldNames(u"Cliente;Numero"_s);
    m_itens.setIndexFieldNames(u"Numero;Item"_s);
    m_itens.setMasterSource(&m_pedidos, u"Numero"_s, u"Numero"_s);
    m_pedidos.first();
}

void SampleData::bind(Report& report)
{
    report.setDataSet(u"qryPedidos"_s, &m_pedidos);
    report.setDataSet(u"qryItens"_s, &m_itens);
    // Values are wrapped by quotedToFR, so ReportVariables::value returns them as plain text
    // without the quotes. The first call creates the "Parametros" category marker.
    report.variables().setFRVariable(u"P_EMPRESA"_s, ReportVariables::quotedToFR(u"Distribuidora Exemplo S.A."_s),
                                     u"Parametros"_s);
    report.variables().setFRVariable(u"P_NOME_USUARIO"_s, ReportVariables::quotedToFR(u"MARIA"_s), u"Parametros"_s);
}

} // namespace report
