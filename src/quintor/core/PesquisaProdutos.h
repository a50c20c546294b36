#pragma once

#include <QList>
#include <functional>
#include <QPair>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace db { class MemTable; }
namespace ui { class DBGrid; class StatusPanelBar; }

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

// What differs between the product query windows' layouts.
struct TextosTelaProdutos
{
    QString tituloBarra;    // the option bar in a box of this title; empty: no box
    QString vrPesquisa;     // caption of the search value
    QString agrupa;         // caption of the group-by check box
    QList<QPair<QString, QString>> dados;   // the details panel: field of cdsItens and caption, in order
};

// The window parts shared by the product queries: the option bar (company, price table, search
// option, value, "Detalhe", the group-by box, "Ir (F2)", "Fechar (Alt+F4)"), the product grid over
// cdsItens, the details panel "Dados" (hidden until "Detalhe" is ticked) and the status bar
// (panel 0: row number " de " row count). The settings live in Quintor.ini, section
// "CONSULTA_ITENS". Each window keeps its own filter, handlers and result.
struct TelaProdutos
{
    QComboBox* empresa = nullptr;
    QComboBox* tabela = nullptr;
    QComboBox* opcao = nullptr;
    QLineEdit* valor = nullptr;
    QCheckBox* detalhe = nullptr;
    QCheckBox* agrupa = nullptr;
    QPushButton* ir = nullptr;
    QPushButton* fechar = nullptr;
    ui::DBGrid* grade = nullptr;
    QGroupBox* dados = nullptr;
    ui::StatusPanelBar* status = nullptr;
    QList<QPair<QString, QLabel*>> rotulosDados;
    db::MemTable* cdsItens = nullptr;

    // Fills the company and price-table pickers (a failure shown), then puts the four settings
    // into the bar (the company defaults to the company parameter) and the focus in the value.
    void leConfiguracao();
    void gravaConfiguracao() const;
    // The four checks of a search in order ("Informe a Empresa!" ...); the first that fails is
    // shown, its box focused, and the result is false.
    bool confere() const;
    // The checks, then the search of the bar's option, value and table into the working sets
    // with the grid detached and set up again (a failure shown). True when the search ran.
    bool pesquisa(db::MemTable& cdsTbPrIte, const FiltroProdutos& filtro, bool utilizaGrade);
    void mostraPosicao();
    void mostraDados();
    // F2 (search, while "Ir" is shown) and F3 (to the value) on the window: true when handled.
    bool teclaJanela(QKeyEvent* tecla, const std::function<void()>& ir);
    // F1 released: to the value. True when handled.
    bool teclaSolta(QKeyEvent* tecla);
};

// Builds the parts on `janela` (its layout) over cdsItens; the window connects "Ir" and "Fechar".
TelaProdutos MontaTelaProdutos(QWidget& janela, db::MemTable& cdsItens, bool utilizaGrade,
                               const TextosTelaProdutos& textos);

} // namespace quintor
