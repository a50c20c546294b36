/*
 * Turns a report template, a list of named data sets, variables and functions into prepared pages.
 * Report keeps the template and a case-insensitive list of data sets; prepare() builds a one-off
 * Run, which compiles first and then walks the data. Compiling links each header, footer, group
 * and detail band to its data band, then compiles print conditions, group conditions and the
 * bracketed expressions in texts; totals met in that pass become slots. The walk prints master
 * data bands row by row, stacking bands down the page and breaking before the page footer. Data
 * set positions are saved by bookmark before the walk and restored after it, and total-page
 * markers are filled in last.
 */
#include "platform/report/Report.h"

#include "platform/report/Expression.h"
#include "platform/report/FontMap.h"
#include "platform/report/ReportError.h"

#include "platform/db/DataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// A text object's content: literal pieces and expressions in square brackets. "[[" is a literal
// bracket.
struct Segment
{
    // The literal is used only when expression is null; renderText checks the expression first.
    QString literal;
    std::unique_ptr<Expression> expression;
};

// Points into the template's band objects, so it stays valid only while the template does;
// hasExpressions is set once any bracket segment has been compiled.
struct CompiledObject
{
    const ReportObject* object = nullptr;
    std::vector<Segment> segments;
    std::unique_ptr<Expression> printIf;
    bool hasExpressions = false;
};

// One per template band, at the same index as in m_template.bands, so a band index means the same
// thing in m_bands and in fail().
struct CompiledBand
{
    const Band* band = nullptr;
    std::vector<CompiledObject> objects;
    std::unique_ptr<Expression> printIf;
    std::unique_ptr<Expression> condition;   // group headers
    db::DataSet* dataSet = nullptr;          // data bands
    // Data bands: their header and footer, groups (outer first) with their footers, details.
    int header = -1;
    int footer = -1;
    std::vector<int> groups;
    std::vector<int> groupFooters;
    std::vector<int> details;
    // Row counter of this data band, reset on each printDataBand call, so a detail band's lines
    // restart under every master row.
    int line = 0;
    bool isData() const { return band->type == BandType::MasterData || band->type == BandType::DetailData; }
};

// One per total found in any expression: dataBand is the band whose printed rows feed it,
// displayBand the band whose expression shows it.
struct AggregateSlot
{
    AggregateKind kind = AggregateKind::Sum;
    // Null when the total has no argument; then only count moves.
    std::shared_ptr<const Expression> argument;
    int dataBand = -1;
    int displayBand = -1;
    double sum = 0;
    qlonglong count = 0;
    // Stay invalid until the first non-null value, so Min and Max over no values answer an invalid
    // QVariant.
    QVariant minimum;
    QVariant maximum;

    // Called after the display band is printed, so the next group or page starts again from zero.
    void reset()
    {
        sum = 0;
        count = 0;
        minimum = QVariant();
        maximum = QVariant();
    }
};

// Serves as Scope while expressions compile (names to fields, functions and totals) and as Context
// while they evaluate (page, line, totals). Holds references to its arguments and is meant for one
// run() call.
class Run : public Expression::Scope, public Expression::Context
{
public:
    Run(const ReportTemplate& reportTemplate, const QList<QPair<QString, db::DataSet*>>& dataSets,
        const ReportVariables& variables, const FunctionRegistry& functions)
        : m_template(reportTemplate)
        , m_dataSets(dataSets)
        , m_variables(variables)
        , m_functions(functions)
    {
    }

    // Steps must keep this order: compiling may throw before any data set moves, and the page
    // footer and total-page replacement need every page in place.
    PreparedReport run()
    {
        compile();
        PreparedReport result;
        result.title = m_template.name;
        result.pageSetup = m_template.page;
        // Points at the local result, valid only during this call; page() counts its pages.
        m_result = &result;
        const QSizeF size = m_template.page.pageSize();
        // Height between the top and bottom margins, e.g. page height 297 with margins 10 and 10
        // gives 277.
        m_contentHeight = size.height() - m_template.page.marginTop - m_template.page.marginBottom;
        // Top of the page footer in content coordinates: with content height 277 and a footer 15
        // high, bands must end by 262.
        m_footerTop = m_contentHeight - (m_pageFooter >= 0 ? m_bands[m_pageFooter].band->height : 0);

        // The destructor puts the bookmarks back on return and also when a ReportError leaves
        // run().
        Positions positions(m_dataSets);
        // The first page also gets the report title before the page header.
        newPage();
        for (int master : m_masters) {
            printDataBand(master);
        }
        if (m_summary >= 0) {
            printBand(m_summary);
        }
        // newPage only prints the footer of a page it leaves, so the last page gets its footer
        // here.
        printPageFooter();
        replaceTotalPages(result);
        return result;
    }

    // --- Scope ---------------------------------------------------------------------------------
    std::optional<QVariant> variable(const QString& name) const override
    {
        // Answers nullopt for unknown names so the expression can look elsewhere.
        if (m_variables.contains(name)) {
            return m_variables.value(name);
        }
        return std::nullopt;
    }

    bool isDataSet(const QString& name) const override { return findDataSet(name) != nullptr; }

    // Throws a bare ReportError; compileExpression or evaluate adds the report, band and
    // expression to the message.
    db::Field* field(const QString& dataSetName, const QString& fieldName) override
    {
        db::DataSet* dataSet = findDataSet(dataSetName);
        if (!dataSet) {
            throw ReportError(u"o conjunto de dados \"%1\" não foi associado ao relatório"_s.arg(dataSetName));
        }
        db::Field* field = dataSet->findField(fieldName);
        if (!field) {
            throw ReportError(u"o campo \"%1\" não existe no conjunto de dados \"%2\""_s.arg(fieldName, dataSetName));
        }
        return field;
    }

    const UserFunction* function(const QString& name) const override
    {
        // The report's own functions hide global ones of the same name.
        if (const UserFunction* own = m_functions.find(name)) {
            return own;
        }
        return FunctionRegistry::global().find(name);
    }

    // Called by Expression::compile when it meets a total, so only inside compile(), where
    // m_compiling names the band whose expression holds it. The answer is the slot index the
    // expression later passes to aggregateValue.
    int aggregate(AggregateKind kind, std::shared_ptr<const Expression> argument, const QString& bandName) override
    {
        AggregateSlot slot;
        slot.kind = kind;
        slot.argument = std::move(argument);
        slot.displayBand = m_compiling;
        if (!bandName.isEmpty()) {
            slot.dataBand = bandIndex(bandName);
            // A named band must exist and be a master or detail data band.
            if (slot.dataBand < 0 || !m_bands[size_t(slot.dataBand)].isData()) {
                throw ReportError(u"\"%1\" não é uma banda de dados deste relatório"_s.arg(bandName));
            }
        } else {
            slot.dataBand = defaultDataBand(m_compiling);
            if (slot.dataBand < 0) {
                throw ReportError(u"o total não indica a banda de dados que soma"_s);
            }
        }
        m_aggregates.push_back(std::move(slot));
        return int(m_aggregates.size() - 1);
    }

    // --- Context -------------------------------------------------------------------------------
    int page() const override { return int(m_result->pages.size()); }
    // Row number of the data band being printed; 0 outside any data band row.
    int line() const override { return m_currentLine; }

    QVariant aggregateValue(int slotIndex) const override
    {
        const AggregateSlot& slot = m_aggregates[size_t(slotIndex)];
        switch (slot.kind) {
        case AggregateKind::Sum:
            return slot.sum;
        case AggregateKind::Count:
            return slot.count;
        case AggregateKind::Avg:
            // Avg over no rows answers 0.0 instead of dividing by zero.
            return slot.count ? slot.sum / double(slot.count) : 0.0;
        case AggregateKind::Min:
            return slot.minimum;
        case AggregateKind::Max:
            return slot.maximum;
        }
        return {};
    }

private:
    // Puts the data sets back where they stood. Their controls are not disabled during the walk:
    // that would also stop the detail data sets from following their masters.
    class Positions
    {
    public:
        // Inactive data sets are skipped; empty ones are saved with an invalid bookmark and not
        // moved back.
        explicit Positions(const QList<QPair<QString, db::DataSet*>>& dataSets)
        {
            for (const auto& entry : dataSets) {
                db::DataSet* dataSet = entry.second;
                if (!dataSet->isActive()) {
                    continue;
                }
                dataSet->checkBrowseMode();
                m_saved.push_back({dataSet, dataSet->isEmpty() ? QVariant() : dataSet->bookmark()});
            }
        }
        ~Positions()
        {
            // Errors are swallowed because a destructor that throws while a ReportError unwinds
            // would end the program.
            for (auto& [dataSet, bookmark] : m_saved) {
                try {
                    if (bookmark.isValid()) {
                        dataSet->gotoBookmark(bookmark);
                    }
                } catch (const db::DbError&) {
                    // The row may have gone meanwhile; the data set stays where the walk left it.
                }
            }
        }
        Positions(const Positions&) = delete;
        Positions& operator=(const Positions&) = delete;

    private:
        std::vector<std::pair<db::DataSet*, QVariant>> m_saved;
    };

    // Builds the message from the source, band, object and expression in that order, leaving out
    // the empty parts, then the cause and a full stop. bandIndex indexes the template bands,
    // matching m_bands.
    [[noreturn]] void fail(int bandIndex, const QString& objectName, const QString& expression, const QString& what) const
    {
        QString where = u"Erro no relatório \"%1\""_s.arg(sourceName());
        if (bandIndex >= 0) {
            where += u", banda \"%1\""_s.arg(m_template.bands[bandIndex].name);
        }
        if (!objectName.isEmpty()) {
            where += u", objeto \"%1\""_s.arg(objectName);
        }
        if (!expression.isEmpty()) {
            where += u", expressão [%1]"_s.arg(expression);
        }
        throw ReportError(where + u": "_s + what + u'.');
    }

    QString sourceName() const
    {
        // The file path when the template came from a file, otherwise its name.
        return m_template.filePath.isEmpty() ? m_template.name : m_template.filePath;
    }

    // Case-insensitive; the first matching entry wins.
    db::DataSet* findDataSet(const QString& name) const
    {
        for (const auto& entry : m_dataSets) {
            if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
                return entry.second;
            }
        }
        return nullptr;
    }

    // Case-insensitive; first match wins; -1 when no band has the name.
    int bandIndex(const QString& name) const
    {
        for (size_t i = 0; i < m_bands.size(); ++i) {
            if (m_bands[i].band->name.compare(name, Qt::CaseInsensitive) == 0) {
                return int(i);
            }
        }
        return -1;
    }

    // Picks the data band a total without a band name counts: a data band counts itself, a header
    // looks forward and a footer backward unless they name a band, a group footer looks forward
    // from its group header, a group header forward, and any other band takes the first data band
    // of the template. E.g. a footer at 5 after a data band at 3 gets 3.
    int defaultDataBand(int display) const
    {
        const CompiledBand& band = m_bands[size_t(display)];
        switch (band.band->type) {
        case BandType::MasterData:
        case BandType::DetailData:
            return display;
        case BandType::Footer:
        case BandType::Header:
            return dataBandOf(band.band->data, display, band.band->type == BandType::Header);
        case BandType::GroupFooter: {
            const int group = bandIndex(band.band->group);
            return group >= 0 ? dataBandOf(QString(), group, true) : -1;
        }
        case BandType::GroupHeader:
            return dataBandOf(QString(), display, true);
        default:
            return m_firstDataBand;
        }
    }

    // The named data band, or the nearest one after (or before) the band at `from`.
    int dataBandOf(const QString& name, int from, bool after) const
    {
        if (!name.isEmpty()) {
            return bandIndex(name);
        }
        if (after) {
            for (size_t i = size_t(from) + 1; i < m_bands.size(); ++i) {
                if (m_bands[i].isData()) {
                    return int(i);
                }
            }
            return -1;
        }
        for (int i = from - 1; i >= 0; --i) {
            if (m_bands[size_t(i)].isData()) {
                return i;
            }
        }
        return -1;
    }

    // fail() never returns, so the function either answers a compiled expression or throws with
    // the location added.
    std::unique_ptr<Expression> compileExpression(const QString& text, int bandIndex, const QString& objectName)
    {
        try {
            return std::make_unique<Expression>(Expression::compile(text, *this));
        } catch (const ReportError& error) {
            fail(bandIndex, objectName, text, error.message());
        }
    }

    // Splits the text into literal and expression segments. E.g. "Total: [Sum(x)] [[a]" gives
    // literal "Total: ", expression Sum(x), then literal " [a]", since a lone ']' outside brackets
    // is plain text.
    void compileText(CompiledObject& compiled, int bandIndex)
    {
        const QString& text = compiled.object->text;
        QString literal;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            // The doubled bracket is checked first so it never opens an expression.
            if (c == u'[' && i + 1 < text.size() && text[i + 1] == u'[') {
                literal += u'[';
                i += 2;
                continue;
            }
            if (c != u'[') {
                literal += c;
                ++i;
                continue;
            }
            // Find the closing bracket, skipping quoted text and nested brackets.
            qsizetype depth = 0;
            qsizetype j = i;
            QChar quote;
            for (; j < text.size(); ++j) {
                const QChar d = text[j];
                if (!quote.isNull()) {
                    if (d == quote) {
                        quote = QChar();
                    }
                } else if (d == u'\'' || d == u'"') {
                    quote = d;
                } else if (d == u'[') {
                    ++depth;
                } else if (d == u']' && --depth == 0) {
                    break;
                }
            }
            // An unclosed bracket fails, showing the text after it as the expression.
            if (j >= text.size()) {
                fail(bandIndex, compiled.object->name, text.mid(i + 1), u"falta \"]\" no fim da expressão"_s);
            }
            // The pending literal is flushed first so segments keep the order of the text.
            if (!literal.isEmpty()) {
                compiled.segments.push_back(Segment{literal, nullptr});
                literal.clear();
            }
            const QString expression = text.mid(i + 1, j - i - 1);
            compiled.segments.push_back(Segment{QString(), compileExpression(expression, bandIndex, compiled.object->name)});
            compiled.hasExpressions = true;
            // Continues after the closing bracket.
            i = j + 1;
        }
        if (!literal.isEmpty()) {
            compiled.segments.push_back(Segment{literal, nullptr});
        }
    }

    // Two passes: structure first, then expressions, because totals resolve their data bands from
    // the structure while they compile.
    void compile()
    {
        const QList<Band>& bands = m_template.bands;
        m_bands.resize(size_t(bands.size()));
        for (qsizetype i = 0; i < bands.size(); ++i) {
            m_bands[size_t(i)].band = &bands[i];
        }
        // The first data band is the default for totals in bands with no data band of their own,
        // such as the summary.
        for (size_t i = 0; i < m_bands.size(); ++i) {
            if (m_bands[i].isData() && m_firstDataBand < 0) {
                m_firstDataBand = int(i);
            }
        }
        // Structure first, so that totals can find their data bands while objects compile.
        std::vector<int> pendingGroups;
        // Group headers and an unnamed header wait for the next data band; groups stay outer first
        // in template order.
        int pendingHeader = -1;
        int lastData = -1;
        for (size_t i = 0; i < m_bands.size(); ++i) {
            CompiledBand& band = m_bands[i];
            const Band& b = *band.band;
            switch (b.type) {
            case BandType::ReportTitle:
                m_title = int(i);
                break;
            case BandType::PageHeader:
                m_pageHeader = int(i);
                break;
            case BandType::PageFooter:
                m_pageFooter = int(i);
                break;
            case BandType::Summary:
                m_summary = int(i);
                break;
            case BandType::GroupHeader:
                pendingGroups.push_back(int(i));
                break;
            case BandType::Header:
                // A header naming its data band attaches at once; an unnamed one goes to the next
                // data band.
                if (!b.data.isEmpty()) {
                    m_bands[size_t(bandIndex(b.data))].header = int(i);
                } else {
                    pendingHeader = int(i);
                }
                break;
            case BandType::MasterData:
            case BandType::DetailData: {
                // A data band with no data set prints a single pass.
                if (!b.dataSet.isEmpty()) {
                    band.dataSet = findDataSet(b.dataSet);
                    if (!band.dataSet) {
                        fail(int(i), QString(), QString(),
                             u"o conjunto de dados \"%1\" não foi associado ao relatório"_s.arg(b.dataSet));
                    }
                    if (!band.dataSet->isActive()) {
                        fail(int(i), QString(), QString(), u"o conjunto de dados \"%1\" não está aberto"_s.arg(b.dataSet));
                    }
                }
                if (b.type == BandType::MasterData) {
                    m_masters.push_back(int(i));
                } else {
                    // A detail band takes its named master, otherwise the nearest master band
                    // before it.
                    int master = b.master.isEmpty() ? -1 : bandIndex(b.master);
                    if (master < 0) {
                        for (int k = int(i) - 1; k >= 0 && master < 0; --k) {
                            if (m_bands[size_t(k)].band->type == BandType::MasterData) {
                                master = k;
                            }
                        }
                    }
                    if (master < 0) {
                        fail(int(i), QString(), QString(), u"a banda de detalhe não tem banda mestre"_s);
                    }
                    m_bands[size_t(master)].details.push_back(int(i));
                }
                band.groups = pendingGroups;
                band.groupFooters.assign(pendingGroups.size(), -1);
                pendingGroups.clear();
                // A header already attached by name wins over a pending unnamed one.
                if (pendingHeader >= 0 && band.header < 0) {
                    band.header = pendingHeader;
                }
                pendingHeader = -1;
                lastData = int(i);
                break;
            }
            case BandType::Footer: {
                // A footer without a name belongs to the last data band above it.
                const int data = b.data.isEmpty() ? lastData : bandIndex(b.data);
                if (data < 0) {
                    fail(int(i), QString(), QString(), u"o rodapé não tem banda de dados"_s);
                }
                m_bands[size_t(data)].footer = int(i);
                break;
            }
            case BandType::GroupFooter: {
                // The footer attaches to every data band that already holds its group header, so a
                // group footer placed above its data band finds none and fails.
                const int group = bandIndex(b.group);
                bool attached = false;
                for (CompiledBand& data : m_bands) {
                    for (size_t g = 0; g < data.groups.size(); ++g) {
                        if (data.groups[g] == group) {
                            data.groupFooters[g] = int(i);
                            attached = true;
                        }
                    }
                }
                if (!attached) {
                    fail(int(i), QString(), QString(), u"o grupo \"%1\" não precede uma banda de dados"_s.arg(b.group));
                }
                break;
            }
            }
        }
        // Group headers after the last data band have no band to group.
        if (!pendingGroups.empty()) {
            fail(pendingGroups.front(), QString(), QString(), u"o cabeçalho de grupo não precede uma banda de dados"_s);
        }
        for (size_t i = 0; i < m_bands.size(); ++i) {
            CompiledBand& band = m_bands[i];
            // Tells aggregate() which band the totals compiled now are shown in.
            m_compiling = int(i);
            if (!band.band->printIf.isEmpty()) {
                band.printIf = compileExpression(band.band->printIf, int(i), QString());
            }
            if (band.band->type == BandType::GroupHeader) {
                band.condition = compileExpression(band.band->condition, int(i), QString());
            }
            for (const ReportObject& object : band.band->objects) {
                CompiledObject compiled;
                compiled.object = &object;
                if (object.kind == ObjectKind::Text) {
                    compileText(compiled, int(i));
                }
                if (!object.printIf.isEmpty()) {
                    compiled.printIf = compileExpression(object.printIf, int(i), object.name);
                }
                band.objects.push_back(std::move(compiled));
            }
        }
        // Outside this pass no band is compiling.
        m_compiling = -1;
    }

    // Both report and database errors are rethrown through fail() with the band, object and
    // expression text.
    QVariant evaluate(const Expression& expression, int bandIndex, const QString& objectName) const
    {
        try {
            return expression.evaluate(*this);
        } catch (const ReportError& error) {
            fail(bandIndex, objectName, expression.text(), error.message());
        } catch (const db::DbError& error) {
            fail(bandIndex, objectName, expression.text(), error.message());
        }
    }

    // Each expression's value is formatted with the object's format, or when that is empty and the
    // expression is a single field, with the field's display format.
    QString renderText(const CompiledObject& compiled, int bandIndex) const
    {
        QString result;
        for (const Segment& segment : compiled.segments) {
            if (!segment.expression) {
                result += segment.literal;
                continue;
            }
            const QVariant value = evaluate(*segment.expression, bandIndex, compiled.object->name);
            QString pattern = compiled.object->format;
            if (pattern.isEmpty()) {
                if (const db::Field* field = segment.expression->singleField()) {
                    pattern = field->displayFormat();
                }
            }
            result += values::format(value, pattern);
        }
        return result;
    }

    // Evaluates the band's objects into items placed at the band's top (0) and answers the band's
    // height (grown for texts that need it).
    double layoutBand(int index, std::vector<PreparedItem>& items)
    {
        const CompiledBand& band = m_bands[size_t(index)];
        double height = band.band->height;
        items.clear();
        for (const CompiledObject& compiled : band.objects) {
            const ReportObject& object = *compiled.object;
            // An object whose condition is false is left out and does not affect the band height.
            if (compiled.printIf && !values::toBool(evaluate(*compiled.printIf, index, object.name))) {
                continue;
            }
            PreparedItem item;
            item.kind = object.kind;
            item.rect = QRectF(object.left, object.top, object.width, object.height);
            item.font = object.font;
            item.hAlign = object.hAlign;
            item.vAlign = object.vAlign;
            item.wordWrap = object.wordWrap;
            item.frame = object.frame;
            item.lineWidth = object.lineWidth;
            item.color = object.color;
            item.fill = object.fill;
            item.picture = object.picture;
            item.keepAspect = object.keepAspect;
            item.bandName = band.band->name;
            item.objectName = object.name;
            if (object.kind == ObjectKind::Line) {
                // The line runs from the rectangle's top-left to its bottom-right corner, so width
                // or height may be zero.
                item.line = QLineF(object.left, object.top, object.left + object.width, object.top + object.height);
            }
            if (object.kind == ObjectKind::Text) {
                item.text = renderText(compiled, index);
                if (object.canGrow && !item.text.isEmpty()) {
                    // Measured one unit narrower than the object, with 0.4 added to the height.
                    const double needed = FontMap::textHeight(object.font, item.text, object.width - 1.0, object.wordWrap) + 0.4;
                    if (needed > object.height) {
                        item.rect.setHeight(needed);
                        height = std::max(height, object.top + needed);
                    }
                }
            }
            items.push_back(std::move(item));
        }
        return height;
    }

    bool visible(int index)
    {
        const CompiledBand& band = m_bands[size_t(index)];
        // A band without a condition is always visible.
        return !band.printIf || values::toBool(evaluate(*band.printIf, index, QString()));
    }

    // Moves band-relative items to page coordinates by the left margin and by top margin plus the
    // band's top, appending them to the last page.
    void place(const std::vector<PreparedItem>& items, double top)
    {
        PreparedPage& page = m_result->pages.last();
        const double left = m_template.page.marginLeft;
        const double pageTop = m_template.page.marginTop + top;
        for (PreparedItem item : items) {
            item.rect.translate(left, pageTop);
            item.line.translate(left, pageTop);
            page.items.append(std::move(item));
        }
    }

    // Every printed row of the data band adds one to count, including rows with a null argument;
    // Sum and Avg add the number, Min and Max skip invalid and null values.
    void accumulate(int dataBand)
    {
        for (AggregateSlot& slot : m_aggregates) {
            if (slot.dataBand != dataBand) {
                continue;
            }
            ++slot.count;
            if (!slot.argument) {
                continue;
            }
            const QVariant value = evaluate(*slot.argument, slot.displayBand, QString());
            if (slot.kind == AggregateKind::Sum || slot.kind == AggregateKind::Avg) {
                try {
                    // A value that is not a number stops the run with the total's display band and
                    // argument in the message.
                    slot.sum += values::toNumber(value);
                } catch (const ReportError& error) {
                    fail(slot.displayBand, QString(), slot.argument->text(), error.message());
                }
            } else if (value.isValid() && !value.isNull()) {
                if (!slot.minimum.isValid() || compareForTotals(value, slot.minimum) < 0) {
                    slot.minimum = value;
                }
                if (!slot.maximum.isValid() || compareForTotals(value, slot.maximum) > 0) {
                    slot.maximum = value;
                }
            }
        }
    }

    // Two numbers compare as doubles, so int 2 is below double 10.5; anything else goes through
    // QVariant::compare, and an unordered pair counts as equal, so the current minimum or maximum
    // is kept.
    static int compareForTotals(const QVariant& a, const QVariant& b)
    {
        if (values::isNumber(a) && values::isNumber(b)) {
            return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
        }
        return QVariant::compare(a, b) == QPartialOrdering::Less ? -1 : (QVariant::compare(a, b) == QPartialOrdering::Greater ? 1 : 0);
    }

    void resetTotalsShownBy(int displayBand)
    {
        for (AggregateSlot& slot : m_aggregates) {
            if (slot.displayBand == displayBand) {
                slot.reset();
            }
        }
    }

    // Order: condition, layout, page break, count the row, place, move down, reset totals shown
    // here.
    void printBand(int index)
    {
        if (index < 0 || !visible(index)) {
            return;
        }
        const CompiledBand& band = m_bands[size_t(index)];
        std::vector<PreparedItem>& items = m_items;
        double height = layoutBand(index, items);
        const bool pageBand = band.band->type == BandType::PageHeader || band.band->type == BandType::ReportTitle;
        // Breaks only when something other than title or page header is already on the page, so a
        // band taller than the free space goes onto a fresh page instead of breaking forever; 1e-6
        // absorbs rounding.
        if (!pageBand && m_y + height > m_footerTop + 1e-6 && m_contentOnPage) {
            newPage();
            // Laid out again because newPage printed bands that refilled the shared m_items, and
            // the page number in the texts changed.
            height = layoutBand(index, items);
        }
        if (band.isData()) {
            // The row is counted after its texts were evaluated, and once even when it was laid
            // out twice.
            accumulate(index);
        }
        place(items, m_y);
        m_y += height;
        if (!pageBand) {
            m_contentOnPage = true;
        }
        // Totals shown by this band restart, e.g. a group footer's sum begins again for the next
        // group.
        resetTotalsShownBy(index);
    }

    // The page being left gets its footer first; the title prints only on the first page, the page
    // header on each, and neither counts as content.
    void newPage()
    {
        if (!m_result->pages.isEmpty()) {
            printPageFooter();
        }
        PreparedPage page;
        page.size = m_template.page.pageSize();
        m_result->pages.append(page);
        m_y = 0;
        m_contentOnPage = false;
        if (m_result->pages.size() == 1) {
            printBand(m_title);
        }
        printBand(m_pageHeader);
    }

    // Placed at the fixed footer top whatever m_y is, using its own item vector; its totals reset,
    // so they cover one page.
    void printPageFooter()
    {
        if (m_pageFooter < 0 || !visible(m_pageFooter)) {
            return;
        }
        std::vector<PreparedItem> items;
        layoutBand(m_pageFooter, items);
        place(items, m_footerTop);
        resetTotalsShownBy(m_pageFooter);
    }

    // Evaluates the group conditions on the current row, outer group first.
    QVariantList groupValues(const CompiledBand& band)
    {
        QVariantList result;
        for (int group : band.groups) {
            result.append(evaluate(*m_bands[size_t(group)].condition, group, QString()));
        }
        return result;
    }

    // A group header marked startNewPage begins a new page unless the page holds no content yet.
    void printGroupHeaders(const CompiledBand& band, size_t from)
    {
        for (size_t g = from; g < band.groups.size(); ++g) {
            const int group = band.groups[g];
            if (m_bands[size_t(group)].band->startNewPage && m_contentOnPage) {
                newPage();
            }
            printBand(group);
        }
    }

    // Prints footers innermost first down to index downTo; e.g. with 3 groups and downTo 1,
    // footers of groups 2 then 1.
    void printGroupFooters(const CompiledBand& band, size_t downTo)
    {
        for (size_t g = band.groups.size(); g > downTo; --g) {
            printBand(band.groupFooters[g - 1]);
        }
    }

    // Walks one data band: header, group headers, each row with its details, group changes, then
    // footers.
    void printDataBand(int index)
    {
        CompiledBand& band = m_bands[size_t(index)];
        // A hidden band without a data set is skipped; with a data set the walk still runs, and
        // the condition is checked again per row in printBand.
        if (!visible(index) && !band.dataSet) {
            return;
        }
        db::DataSet* dataSet = band.dataSet;
        try {
            if (dataSet) {
                dataSet->first();
                // An empty data set prints nothing, not even its header or footer.
                if (dataSet->eof() && dataSet->bof() && dataSet->isEmpty()) {
                    return;
                }
            }
            printBand(band.header);
            QVariantList current = groupValues(band);
            printGroupHeaders(band, 0);
            band.line = 0;
            for (;;) {
                ++band.line;
                // startNewPage puts each row after the first on a new page when the page already
                // has content.
                if (band.band->startNewPage && band.line > 1 && m_contentOnPage) {
                    newPage();
                }
                // The outer line is restored before details run, so bands printed after the row
                // see the enclosing band's line again.
                const int outerLine = m_currentLine;
                m_currentLine = band.line;
                printBand(index);
                m_currentLine = outerLine;
                for (int detail : band.details) {
                    printDataBand(detail);
                }
                // Without a data set the band prints once.
                if (!dataSet) {
                    break;
                }
                dataSet->next();
                if (dataSet->eof()) {
                    break;
                }
                if (!band.groups.empty()) {
                    const QVariantList next = groupValues(band);
                    size_t changed = 0;
                    // changed becomes the first group whose value differs; every group inside it
                    // restarts too, e.g. with 2 groups a change in the outer one gives 0, closing
                    // and reopening both.
                    while (changed < band.groups.size() && next[qsizetype(changed)] == current[qsizetype(changed)]) {
                        ++changed;
                    }
                    if (changed < band.groups.size()) {
                        // The footers show the group that ends: step back onto its last row.
                        dataSet->prior();
                        printGroupFooters(band, changed);
                        dataSet->next();
                        printGroupHeaders(band, changed);
                        current = next;
                    }
                }
            }
            // At the end every group closes, innermost first, before the footer.
            printGroupFooters(band, 0);
            printBand(band.footer);
        } catch (const db::DbError& error) {
            // A database error during the walk stops the run with this band named.
            fail(index, QString(), QString(), error.message());
        }
    }

    // Texts carry a marker for the total page count until every page exists; e.g. with 3 pages
    // each marker becomes "3".
    void replaceTotalPages(PreparedReport& result) const
    {
        const QString marker = Expression::totalPagesMarker();
        const QString count = QString::number(result.pages.size());
        for (PreparedPage& page : result.pages) {
            for (PreparedItem& item : page.items) {
                if (item.kind == ObjectKind::Text && item.text.contains(marker)) {
                    item.text.replace(marker, count);
                }
            }
        }
    }

    // References to the caller's objects; the Run must not outlive them.
    const ReportTemplate& m_template;
    const QList<QPair<QString, db::DataSet*>>& m_dataSets;
    const ReportVariables& m_variables;
    const FunctionRegistry& m_functions;

    std::vector<CompiledBand> m_bands;
    std::vector<int> m_masters;
    std::vector<AggregateSlot> m_aggregates;
    // Shared by printBand for layouts; layoutBand clears it each time.
    std::vector<PreparedItem> m_items;
    // Indices of the single bands of their kind, -1 when absent; a later band of the same kind
    // replaces an earlier one.
    int m_title = -1, m_pageHeader = -1, m_pageFooter = -1, m_summary = -1;
    int m_firstDataBand = -1;
    int m_compiling = -1;
    int m_currentLine = 0;

    PreparedReport* m_result = nullptr;
    double m_contentHeight = 0;
    // Both in content coordinates, measured from the top margin.
    double m_footerTop = 0;
    // Next free height on the current page, in content coordinates.
    double m_y = 0;
    // True once a band other than title or page header is on the page; page breaks need it.
    bool m_contentOnPage = false;
};

} // namespace

Report::Report() = default;

Report::Report(ReportTemplate reportTemplate)
    : m_template(std::move(reportTemplate))
{
}

void Report::loadFromFile(const QString& filePath)
{
    m_template = ReportTemplate::load(filePath);
}

// Replaces any data set with the same name, ignoring case; a null pointer only removes it.
void Report::setDataSet(const QString& name, db::DataSet* dataSet)
{
    removeDataSet(name);
    if (dataSet) {
        m_dataSets.append({name, dataSet});
    }
}

void Report::removeDataSet(const QString& name)
{
    m_dataSets.removeIf([&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
}

db::DataSet* Report::dataSet(const QString& name) const
{
    for (const auto& entry : m_dataSets) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            return entry.second;
        }
    }
    return nullptr;
}

QStringList Report::dataSetNames() const
{
    QStringList names;
    for (const auto& entry : m_dataSets) {
        names.append(entry.first);
    }
    return names;
}

// Each call compiles afresh with new totals; data sets move during the walk and go back to their
// bookmarks afterwards.
PreparedReport Report::prepare()
{
    Run run(m_template, m_dataSets, m_variables, m_functions);
    return run.run();
}

} // namespace report
