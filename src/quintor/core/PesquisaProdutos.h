#pragma once

#include <QString>
#include <QStringList>

namespace db { class MemTable; }
namespace ui { class DBGrid; }

namespace quintor {

// The product search shared by the program's product queries (the main window's and the order
// screen's): the eleven search options, the LIKE pattern of a typed value, the search itself into
// the two working sets, and the product grid's columns. Each caller keeps its own type filter,
// INATIVO test, settings and result.

// The option texts ("1 - Descrição" ... "11 - Grupo"), in order.
QStringList OpcoesPesquisaProdutos();
// The EST_ITENS column searched by an option (its position from 0); "" outside 0..10.
QString CampoPesquisaProdutos(int opcao);
// The LIKE pattern of a typed value (ValorPesquisa): the value split into words at blanks and
// commas (a part in double quotes stays one word), "%" before each word and after the last:
// CAMISA AZUL -> %CAMISA%AZUL%. The pattern travels as a bound parameter (cast to a long text,
// since the engine would type it as the searched column), never quoted into SQL.
QString ValorPesquisa(const QString& valor);

// What a caller puts before the search condition (each ends with " AND ").
struct FiltroProdutos
{
    QString tipo;      // e.g. "(EST_ITENS.TIPO_DO_ITEM = 'D')  AND "
    QString inativo;   // e.g. "((EST_ITENS.INATIVO = 'N') OR (EST_ITENS.INATIVO IS NULL)) AND "
};

// Declares the fields of the two working sets (cdsItens: the thirteen product columns and
// Preco_unitario; cdsTbPrIte: Codigo_do_Item and Preco_Unitario); call once, before the first
// search.
void DeclaraConjuntosProdutos(db::MemTable& cdsItens, db::MemTable& cdsTbPrIte);
// The statement of the product search for an option, with the parameter :pPadrao.
QString SqlPesquisaProdutos(int opcao, const FiltroProdutos& filtro);
// Runs the search: both working sets recreated empty, the products of the option and pattern
// copied into cdsItens (ordered by description), the prices of the table into cdsTbPrIte, and
// each product's Preco_unitario its price in the table (null without one). Raises DbError when a
// statement fails (the working sets stay as far as they were filled).
void PesquisaProdutos(db::MemTable& cdsItens, db::MemTable& cdsTbPrIte, int opcao, const QString& valor,
                      const FiltroProdutos& filtro, const QString& tabelaPreco);

// The product grid over cdsItens: read only, captions "Código Raiz", "Referência", "Descrição do
// Item", "Descrição Complementar" (hidden), "Família", "Un", "Vr Unitário" (",0.00"), filter row,
// navigator; "Referência" shown only with sizes (utilizaGrade) and "Código Raiz" only without.
void ConfiguraGradeProdutos(ui::DBGrid& grade, bool utilizaGrade);

} // namespace quintor
