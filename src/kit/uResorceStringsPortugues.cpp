/*
 * Holds the Portuguese texts for grid, filter and editor strings and offers them in two ways.
 * TraduzDevExpress passes each pair of kTabela to ui::PackTexts::set, in table order.
 * tabelaTraduzDevExpress returns the same pairs as a list, so they can be inspected without
 * touching the catalogue. Both only read the fixed table, so they may be called in any order and
 * any number of times. Some entries keep the English text or an empty one, and the key
 * "dateEdit:Today" appears twice.
 */
#include "kit/uResorceStringsPortugues.h"

#include "platform/ui/PackTexts.h"

namespace kit {

namespace {

// One assignment: a catalogue key and the text it gets, both string literals that live for the
// whole program.
struct Traducao
{
    // A group prefix and the English text joined by ":", as in "grid:Columns".
    const char* chave;
    // The text shown in its place. Accented letters are stored as UTF-8 bytes, which is why both
    // readers decode with fromUtf8; some entries are empty.
    const char* texto;
};

// Spellings are the firm's own and are kept as they stand.
const Traducao kTabela[] = {
    // Filter builder and its dialogs.
    {"filterBuilder:AND", "E"},
    {"filterBuilder:OR", "OU"},
    {"filterBuilder:NOT AND", "NÃO E"},
    {"filterBuilder:NOT OR", "NÃO OU"},
    {"filterBuilder:Filter", "Filtro"},
    {"filterBuilder:Add &Condition", "inclui &Condição"},
    {"filterBuilder:Add &Group", "Inclui &Group0"},
    {"filterBuilder:&Remove Row", "&Remove linha"},
    {"filterBuilder:Clear &All", "Apaga &Todos"},
    {"filterBuilder:press the button to add a new condition", "Precione o botão <Incluir> p/ nova condição"},
    {"filterBuilder:applies to the following conditions", "aplica-se às seguintes condições"},
    {"filterBuilder:<root>", "<raiz>"},
    {"filterBuilder:<empty>", "<vazio>"},
    {"filterBuilder:Can't build filter from source", "Can't build filter from source"},
    {"customFilter:Custom Filter", "Configurar Filtro"},
    {"customFilter:Invalid value", "Valor inválido"},
    {"customFilter:Use", "Use"},
    {"customFilter:to represent any single character", "to represent any single character"},
    {"customFilter:to represent any series of characters", "to represent any series of characters"},
    {"customFilter:AND", "AND"},
    {"customFilter:OR", "OR"},
    {"customFilter:Show rows where:", "Criar filtro para:"},
    {"filterDialog:Filter builder", "Construtor de filtro"},
    {"filterDialog:untitled.flt", "untitled.flt"},
    {"filterDialog:Open an existing filter", "Open an existing filter"},
    {"filterDialog:Save the active filter to file", "Save the active filter to file"},
    {"filterDialog:&Save As...", "&Savar como..."},
    {"filterDialog:&Open...", "&Abrir..."},
    {"filterDialog:&Apply", "&Aplicar"},
    {"filterDialog:OK", "OK"},
    {"filterDialog:Cancel", "Cancelar"},
    {"filterDialog:flt", "flt"},
    {"filterDialog:Filters (*.flt)|*.flt", "Filters(*.flt)|*.flt"},
    {"filterDialog:You cannot create recursive levels", "You cannot create recursive levels"},
    {"filterDialog:Confirm", "Confirma"},
    // Grid.
    {"grid:Delete record?", "Delete registro?"},
    {"grid:Delete all selected records?", "Detele todos os registros selecionados?"},
    {"grid:Click here to define a filter", "Clique aqui para definir um filtro"},
    {"grid:Click here to add a new row", "Clique aqui para adicionar uma Coluna nova"},
    {"grid:<Filter is Empty>", "<O filtro está vazio>"},
    {"grid:Customization", "Configuraçao"},
    {"grid:Columns", "Colunas"},
    {"grid:Drag a column header here to group by that column", "Arraste o cabeçalho da coluna aqui para agrupar por ela"},
    {"grid:Customize...", "Configurar..."},
    {"grid:Bands", "Bandas"},
    {"grid:Missing an intermediary component", "Falta um componente intermediário"},
    {"grid:cxGrid does not exist", "cxGrid não existe"},
    {"grid:Component does not exist", "Componente não existe"},
    {"grid:Import error", "Erro de importação"},
    {"grid:Grid view does not exist", "Visão da grade não existe"},
    {"grid:Active grid level does not exist", "Nível ativo da grade não existe"},
    {"grid:Can't create the export output file", "Não foi possível criar o arquivo de exportação"},
    {"grid:Extended lookup combo box", "Combo de pesquisa com grade"},
    // Date ranges of the filter lists.
    {"dateRange:Yesterday", "Ontem"},
    {"dateRange:Today", "Hoje"},
    {"dateRange:Tomorrow", "Amanhã"},
    {"dateRange:Last 30 days", "Últimos 30 dias"},
    {"dateRange:Last 14 days", "Últimos 14 dias"},
    {"dateRange:Last 7 days", "Ultimos 07 dias"},
    {"dateRange:Next 7 days", "Proximos 07 dias"},
    {"dateRange:Next 14 days", "Próximos 14 dias"},
    {"dateRange:Next 30 days", "Próximos 30 dias"},
    {"dateRange:Last two weeks", "Ultimas 02 semanas"},
    {"dateRange:Last week", "Semana passada"},
    {"dateRange:This week", "Esta semana"},
    {"dateRange:Next week", "Próxima semana"},
    {"dateRange:Next two weeks", "Próximas 02 Semanas"},
    {"dateRange:Last month", "Mês passado"},
    {"dateRange:This month", "Este mês"},
    {"dateRange:Next month", "Próximo mês"},
    {"dateRange:Last year", "Ano passado"},
    {"dateRange:This year", "Este ano"},
    {"dateRange:Next year", "Próximo ano"},
    {"dateRange:Past", "Passado"},
    {"dateRange:Future", "Futuro"},
    // Editors.
    {"checkBox:True", "Verdadeiro"},
    {"checkBox:False", "Falso"},
    {"checkBox:Grayed", ""},
    {"boolean:Null", ""},
    {"boolean:True", "Verdadeiro"},
    {"boolean:False", "Falso"},
    {"editor:&OK", "&OK"},
    {"editor:&Cancel", "&Cancel"},
    {"editor:&Close", "&Close"},
    {"editor:(MEMO)", "(MEMO)"},
    {"editor:(memo)", "(memo)"},
    {"editor:(PICTURE)", "(PICTURE)"},
    {"editor:(picture)", "(picture)"},
    {"editor:Cu&t", "Cu&t"},
    {"editor:&Copy", "&Copy"},
    {"editor:&Paste", "&Paste"},
    {"editor:&Delete", "&Delete"},
    {"editor:&Load...", "&Load..."},
    {"editor:Save &As...", "Save &As..."},
    {"dateEdit:Today", "Hoje"},
    {"dateEdit:Today", "hoje"},
    {"dateEdit:Clear", "Apagar"},
    {"dateEdit:Invalid Date", "Data Invalida"},
    // Filter operators and the entries of the filter lists.
    {"filter:equals", "igual a"},
    {"filter:does not equal", "diferente de"},
    {"filter:is less than", "menor que"},
    {"filter:is less than or equal to", "menor ou igual a"},
    {"filter:is greater than", "maior que"},
    {"filter:is greater than or equal to", "maior ou igual a"},
    {"filter:like", "parece"},
    {"filter:not like", "não parece"},
    {"filter:between", "entre"},
    {"filter:not between", "não entre"},
    {"filter:in", "em"},
    {"filter:not in", "não em"},
    {"filter:is yesterday", "é ontem"},
    {"filter:is today", "é hoje"},
    {"filter:is tomorrow", "é amanhã"},
    {"filter:is last 7 days", "últimos 7 dias"},
    {"filter:is last week", "semana passada"},
    {"filter:is last 14 days", "últimos 14 dias"},
    {"filter:is last two weeks", "últimas 2 semanas"},
    {"filter:is last 30 days", "últimos 30 dias"},
    {"filter:is last month", "mês passado"},
    {"filter:is last year", "ano passado"},
    {"filter:is past", "is past"},
    {"filter:is this week", "esta semana"},
    {"filter:is this month", "este mês"},
    {"filter:is this year", "este ano"},
    {"filter:is next 7 days", "próximos 7 dias"},
    {"filter:is next week", "próxima semana"},
    {"filter:is next 14 days", "próximos 14 dias"},
    {"filter:is next two weeks", "próximas 2 semanas"},
    {"filter:is next 30 days", "próximos 30 dias"},
    {"filter:is next month", "próximo mês"},
    {"filter:is next year", "próximo ano"},
    {"filter:is future", "futuro"},
    {"filter:and", "e"},
    {"filter:or", "ou"},
    {"filter:not", "não"},
    {"filter:blank", "vazio"},
    {"filter:is blank", "é vazio"},
    {"filter:is not blank", "não é vazio"},
    {"filter:begins with", "começa com"},
    {"filter:does not begin with", "não começa com"},
    {"filter:ends with", "termina com"},
    {"filter:does not end with", "não termina com"},
    {"filter:contains", "contem"},
    {"filter:does not contain", "nao contem"},
    {"filterRow:(All)", "Tudo"},
    {"filterRow:(Custom...)", "(Modificar..)"},
    {"filterRow:(Blanks)", "(Brancos)"},
    {"filterRow:(NonBlanks)", "(Não Brancos)"},
};

} // namespace

// Builds a fresh list on each call, with one pair per table row in the same order and duplicates
// kept, so its size equals the number of rows.
QList<QPair<QString, QString>> tabelaTraduzDevExpress()
{
    QList<QPair<QString, QString>> tabela;
    for (const Traducao& linha : kTabela) {
        tabela.append({QString::fromUtf8(linha.chave), QString::fromUtf8(linha.texto)});
    }
    return tabela;
}

// Walks the same table in the same order as tabelaTraduzDevExpress, so that list matches the calls
// made here one for one; set is called twice for "dateEdit:Today".
void TraduzDevExpress()
{
    for (const Traducao& linha : kTabela) {
        // Key and text are converted to QString on each pass; nothing is cached between calls.
        ui::PackTexts::set(QString::fromUtf8(linha.chave), QString::fromUtf8(linha.texto));
    }
}

} // namespace kit
