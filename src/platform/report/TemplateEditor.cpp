/*
 * A three-pane widget that edits an in-memory ReportTemplate: an outline tree of page, bands and
 * objects, a rendered design picture, and a two-column property table. The selection is the pair
 * m_band/m_object, where -1 stands for the page or the band itself. Tree items carry those indexes
 * in user-role data. The property table reads and writes through static tables of getter and
 * setter pairs, chosen by the selection. Every edit ends in changed(), which marks the template
 * modified, rebuilds the tree, reselects, repaints and emits templateChanged. m_updating keeps
 * tree and table signals from feeding back while they are refilled.
 */
#include "platform/report/TemplateEditor.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include "platform/ui/ModalRunner.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// One editable property: how to show it and how to set it from text (nullopt: bad value).
template <typename T>
struct Property
{
    // The label shown in the property table, which is also the key used to look the property up by
    // text.
    const char* name;
    std::function<QString(const T&)> get;
    // Parses the text into the target and returns false when the text is rejected. setProperty
    // passes a copy, so a partial write is thrown away.
    std::function<bool(T&, const QString&)> set;
};

// Accepts either a comma or a dot as the decimal separator, so "12,5" gives 12.5. Negative or
// non-numeric text fails and leaves the target unchanged.
bool toMm(const QString& text, double& target)
{
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok || value < 0) {
        return false;
    }
    target = value;
    return true;
}

// The display form that matches toMm: up to ten significant digits with a comma, so 12.5 shows as
// "12,5".
QString mm(double value)
{
    return QString::number(value, 'g', 10).replace(u'.', u',');
}

// Trimmed and lowercased first. Only the listed yes and no words and true/false are accepted;
// anything else fails and leaves the target as it is.
bool toFlag(const QString& text, bool& target)
{
    const QString t = text.trimmed().toLower();
    if (t == u"sim" || t == u"s" || t == u"true") {
        target = true;
        return true;
    }
    if (t == u"não" || t == u"nao" || t == u"n" || t == u"false") {
        target = false;
        return true;
    }
    return false;
}

QString flag(bool value)
{
    return value ? u"Sim"_s : u"Não"_s;
}

// The position of the name in the list becomes the enum value, so each list must follow enum
// order. For example, "Right" is index 2, which is HAlign::Right.
template <typename E>
bool toChoice(const QString& text, const QStringList& names, E& target)
{
    const qsizetype at = names.indexOf(text.trimmed().toLower());
    if (at < 0) {
        return false;
    }
    target = E(at);
    return true;
}

const QStringList kHAlign = {u"left"_s, u"center"_s, u"right"_s, u"justify"_s};
const QStringList kVAlign = {u"top"_s, u"center"_s, u"bottom"_s};

const std::vector<Property<PageSetup>>& pageProperties()
{
    // Paper names are compared exactly after trimming, so "a4" is rejected while " A4 " is stored
    // as "A4".
    static const std::vector<Property<PageSetup>> list = {
        {"papel", [](const PageSetup& p) { return p.paper; },
         [](PageSetup& p, const QString& v) {
             static const QStringList papers = {u"A4"_s, u"A5"_s, u"A3"_s, u"Letter"_s, u"Legal"_s};
             if (!papers.contains(v.trimmed())) {
                 return false;
             }
             p.paper = v.trimmed();
             return true;
         }},
        {"paisagem", [](const PageSetup& p) { return flag(p.landscape); }, [](PageSetup& p, const QString& v) { return toFlag(v, p.landscape); }},
        {"margem esquerda", [](const PageSetup& p) { return mm(p.marginLeft); }, [](PageSetup& p, const QString& v) { return toMm(v, p.marginLeft); }},
        {"margem superior", [](const PageSetup& p) { return mm(p.marginTop); }, [](PageSetup& p, const QString& v) { return toMm(v, p.marginTop); }},
        {"margem direita", [](const PageSetup& p) { return mm(p.marginRight); }, [](PageSetup& p, const QString& v) { return toMm(v, p.marginRight); }},
        {"margem inferior", [](const PageSetup& p) { return mm(p.marginBottom); }, [](PageSetup& p, const QString& v) { return toMm(v, p.marginBottom); }},
    };
    return list;
}

// Text properties accept any text, empty included, and never fail.
#define TEXT_PROPERTY(label, member)                                                                    \
    {label, [](const auto& x) { return x.member; }, [](auto& x, const QString& v) { x.member = v; return true; }}

const std::vector<Property<Band>>& bandProperties()
{
    // The band type goes through bandTypeFromName, which can reject the text. A rename does not
    // update bands that refer to this one through master, data or group.
    static const std::vector<Property<Band>> list = {
        {"tipo", [](const Band& b) { return bandTypeName(b.type); }, [](Band& b, const QString& v) { return bandTypeFromName(v.trimmed(), b.type); }},
        TEXT_PROPERTY("nome", name),
        {"altura", [](const Band& b) { return mm(b.height); }, [](Band& b, const QString& v) { return toMm(v, b.height); }},
        TEXT_PROPERTY("conjunto de dados", dataSet),
        TEXT_PROPERTY("banda mestre", master),
        TEXT_PROPERTY("banda de dados", data),
        TEXT_PROPERTY("condição", condition),
        TEXT_PROPERTY("grupo", group),
        TEXT_PROPERTY("imprimir se", printIf),
        {"nova página", [](const Band& b) { return flag(b.startNewPage); }, [](Band& b, const QString& v) { return toFlag(v, b.startNewPage); }},
    };
    return list;
}

const std::vector<Property<ReportObject>>& objectProperties()
{
    using O = ReportObject;
    // The size setter writes before it checks for a positive value. Because setProperty works on a
    // copy, a zero size is never kept. The frame shows "Sim" only when all four sides are set.
    static const std::vector<Property<O>> list = {
        TEXT_PROPERTY("nome", name),
        {"esquerda", [](const O& o) { return mm(o.left); }, [](O& o, const QString& v) { return toMm(v, o.left); }},
        {"topo", [](const O& o) { return mm(o.top); }, [](O& o, const QString& v) { return toMm(v, o.top); }},
        {"largura", [](const O& o) { return mm(o.width); }, [](O& o, const QString& v) { return toMm(v, o.width); }},
        {"altura", [](const O& o) { return mm(o.height); }, [](O& o, const QString& v) { return toMm(v, o.height); }},
        TEXT_PROPERTY("texto", text),
        {"fonte", [](const O& o) { return o.font.family; }, [](O& o, const QString& v) { o.font.family = v.trimmed(); return !v.trimmed().isEmpty(); }},
        {"tamanho", [](const O& o) { return mm(o.font.size); }, [](O& o, const QString& v) { return toMm(v, o.font.size) && o.font.size > 0; }},
        {"negrito", [](const O& o) { return flag(o.font.bold); }, [](O& o, const QString& v) { return toFlag(v, o.font.bold); }},
        {"itálico", [](const O& o) { return flag(o.font.italic); }, [](O& o, const QString& v) { return toFlag(v, o.font.italic); }},
        {"alinhamento", [](const O& o) { return kHAlign[int(o.hAlign)]; }, [](O& o, const QString& v) { return toChoice(v, kHAlign, o.hAlign); }},
        {"alinhamento vertical", [](const O& o) { return kVAlign[int(o.vAlign)]; }, [](O& o, const QString& v) { return toChoice(v, kVAlign, o.vAlign); }},
        {"quebra linhas", [](const O& o) { return flag(o.wordWrap); }, [](O& o, const QString& v) { return toFlag(v, o.wordWrap); }},
        {"cresce", [](const O& o) { return flag(o.canGrow); }, [](O& o, const QString& v) { return toFlag(v, o.canGrow); }},
        TEXT_PROPERTY("formato", format),
        {"moldura", [](const O& o) { return o.frame == FrameAll ? u"Sim"_s : u"Não"_s; },
         [](O& o, const QString& v) {
             // Yes sets all four sides and no clears them all, so one side cannot be set from
             // here.
             bool on = false;
             if (!toFlag(v, on)) {
                 return false;
             }
             o.frame = on ? FrameAll : FrameNone;
             return true;
         }},
        {"espessura", [](const O& o) { return mm(o.lineWidth); }, [](O& o, const QString& v) { return toMm(v, o.lineWidth); }},
        TEXT_PROPERTY("imprimir se", printIf),
        {"arquivo da figura", [](const O& o) { return o.pictureFile; },
         [](O& o, const QString& v) {
             // The picture is loaded now to check it. An empty path clears both the path and the
             // image, and a path that fails to load rejects the edit. A relative path is resolved
             // by QImage::load against the working directory.
             QImage image;
             if (!v.isEmpty() && !image.load(v)) {
                 return false;
             }
             o.pictureFile = v;
             o.picture = image;
             return true;
         }},
    };
    return list;
}

#undef TEXT_PROPERTY

// The text used for both the outline rows and the design's grey strips. The data set appears in
// parentheses and a group condition in brackets, each only when set.
QString bandLabel(const Band& band)
{
    QString label = bandTypeName(band.type) + u": "_s + band.name;
    if (!band.dataSet.isEmpty()) {
        label += u" ("_s + band.dataSet + u')';
    }
    if (!band.condition.isEmpty()) {
        label += u" ["_s + band.condition + u']';
    }
    return label;
}

QString objectLabel(const ReportObject& object)
{
    // Indexed by ObjectKind, whose order is Text, Line, Rect, Picture. A text object also shows
    // its first 30 characters.
    static const char* const kinds[] = {"Texto", "Linha", "Retângulo", "Figura"};
    QString label = QString::fromUtf8(kinds[int(object.kind)]) + u": "_s + object.name;
    if (object.kind == ObjectKind::Text) {
        label += u" \""_s + object.text.left(30) + u'"';
    }
    return label;
}

} // namespace

TemplateEditor::TemplateEditor(QWidget* parent)
    : QWidget(parent)
    , m_outline(new QTreeWidget(this))
    , m_design(new QLabel)
    , m_properties(new QTableWidget(this))
{
    setObjectName(u"frxDesignerForm"_s);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(u"tbEditor"_s);
    // Gives each toolbar action an object name next to its visible caption.
    auto add = [&](const QString& name, const QString& text, auto slot) {
        QAction* action = toolBar->addAction(text, this, slot);
        action->setObjectName(name);
        return action;
    };
    add(u"actNovo"_s, u"Novo"_s, [this] { newTemplate(); });
    add(u"actAbrir"_s, u"Abrir"_s, [this] {
        const QString path = askFile(false);
        if (!path.isEmpty()) {
            openFile(path);
        }
    });
    add(u"actSalvar"_s, u"Salvar"_s, [this] { save(); });
    add(u"actSalvarComo"_s, u"Salvar como"_s, [this] {
        const QString path = askFile(true);
        if (!path.isEmpty()) {
            saveAs(path);
        }
    });
    toolBar->addSeparator();
    auto* bandMenu = new QMenu(this);
    // The menu lists band types in page order, not enum order, and each action captures its own
    // type by value.
    static const std::pair<BandType, const char*> bandTypes[] = {
        {BandType::ReportTitle, "Título do relatório"}, {BandType::PageHeader, "Cabeçalho de página"},
        {BandType::GroupHeader, "Cabeçalho de grupo"},  {BandType::Header, "Cabeçalho de dados"},
        {BandType::MasterData, "Dados mestre"},         {BandType::DetailData, "Dados de detalhe"},
        {BandType::Footer, "Rodapé de dados"},          {BandType::GroupFooter, "Rodapé de grupo"},
        {BandType::Summary, "Resumo"},                  {BandType::PageFooter, "Rodapé de página"},
    };
    for (const auto& [type, text] : bandTypes) {
        bandMenu->addAction(QString::fromUtf8(text), this, [this, type = type] { addBand(type); });
    }
    auto* bandButton = new QToolButton(this);
    bandButton->setObjectName(u"btnNovaBanda"_s);
    bandButton->setText(u"Nova banda"_s);
    bandButton->setMenu(bandMenu);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    toolBar->addWidget(bandButton);
    add(u"actTexto"_s, u"Texto"_s, [this] { addObject(ObjectKind::Text); });
    add(u"actLinha"_s, u"Linha"_s, [this] { addObject(ObjectKind::Line); });
    add(u"actRetangulo"_s, u"Retângulo"_s, [this] { addObject(ObjectKind::Rect); });
    add(u"actFigura"_s, u"Figura"_s, [this] { addObject(ObjectKind::Picture); });
    add(u"actExcluir"_s, u"Excluir"_s, [this] { removeSelected(); });
    toolBar->addSeparator();
    add(u"actVisualizar"_s, u"Visualizar"_s, [this] { preview(); });

    m_outline->setObjectName(u"tvEstrutura"_s);
    m_outline->setHeaderLabel(u"Estrutura"_s);
    m_properties->setObjectName(u"tbPropriedades"_s);
    m_properties->setColumnCount(2);
    m_properties->setHorizontalHeaderLabels({u"Propriedade"_s, u"Valor"_s});
    m_properties->horizontalHeader()->setStretchLastSection(true);
    m_properties->verticalHeader()->hide();
    m_design->setObjectName(u"lblDesenho"_s);
    m_design->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_design);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_outline);
    splitter->addWidget(scroll);
    splitter->addWidget(m_properties);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 640, 300});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(splitter, 1);
    resize(1180, 760);

    // Item data holds the band index in UserRole and the object index in UserRole + 1. While
    // m_updating is set, tree changes made by code are ignored.
    connect(m_outline, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_updating || !item) {
            return;
        }
        select(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toInt());
    });
    // Only edits to the value column count. On rejection, showProperties refills the table so the
    // cell shows the stored value again; on success, changed() already refreshes it.
    connect(m_properties, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_updating || item->column() != 1) {
            return;
        }
        if (!setProperty(m_properties->item(item->row(), 0)->text(), item->text())) {
            showProperties();
        }
    });
    // Starts from an empty template so the panes have something to show.
    newTemplate();
}

TemplateEditor::~TemplateEditor() = default;

void TemplateEditor::newTemplate()
{
    m_template = ReportTemplate();
    m_template.name = u"Novo relatório"_s;
    m_filePath.clear();
    m_modified = false;
    m_band = -1;
    m_object = -1;
    rebuild();
}

bool TemplateEditor::openFile(const QString& filePath)
{
    try {
        // The assignment happens only if load returns, so on error the current template and
        // selection stay as they were.
        m_template = ReportTemplate::load(filePath);
    } catch (const ReportError& error) {
        showError(error.message());
        return false;
    }
    m_filePath = filePath;
    m_modified = false;
    m_band = -1;
    m_object = -1;
    rebuild();
    return true;
}

bool TemplateEditor::save()
{
    // A template that has never been saved asks for a path, and a cancelled dialog returns false.
    if (m_filePath.isEmpty()) {
        const QString path = askFile(true);
        return !path.isEmpty() && saveAs(path);
    }
    return saveAs(m_filePath);
}

bool TemplateEditor::saveAs(const QString& filePath)
{
    try {
        // A template whose bands are inconsistent is never written. On failure the paths and the
        // modified flag stay unchanged.
        m_template.validate(filePath);
        m_template.save(filePath);
    } catch (const ReportError& error) {
        showError(error.message());
        return false;
    }
    m_template.filePath = filePath;
    m_filePath = filePath;
    m_modified = false;
    // The rebuild refreshes the window title, dropping the " *" marker.
    rebuild();
    return true;
}

void TemplateEditor::select(int band, int object)
{
    // Clamps stale indexes. A band out of range falls back to the page, and an object out of range
    // falls back to its band.
    if (band < 0 || band >= m_template.bands.size()) {
        band = -1;
        object = -1;
    } else if (object >= m_template.bands[band].objects.size()) {
        object = -1;
    }
    m_band = band;
    m_object = object;
    m_updating = true;
    // Visits every tree item and makes the one matching the pair current. m_updating stops that
    // change from calling select again.
    for (QTreeWidgetItemIterator it(m_outline); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == band && (*it)->data(0, Qt::UserRole + 1).toInt() == object) {
            m_outline->setCurrentItem(*it);
        }
    }
    m_updating = false;
    showProperties();
    refreshDesign();
}

void TemplateEditor::addBand(BandType type)
{
    Band band;
    band.type = type;
    // Data bands start 6 mm high and the others 10 mm. The new band goes right after the selected
    // band, or at the end when none is selected; with three bands and band 0 selected, it goes in
    // at index 1.
    band.height = type == BandType::DetailData || type == BandType::MasterData ? 6 : 10;
    const int at = m_band < 0 ? int(m_template.bands.size()) : m_band + 1;
    m_template.bands.insert(at, band);
    // assignNames gives the new band a name, and the new band becomes the selection.
    m_template.assignNames();
    m_band = at;
    m_object = -1;
    changed();
}

bool TemplateEditor::addObject(ObjectKind kind)
{
    // The object needs a band. When an object is selected, the new one still goes into that
    // object's band.
    if (m_band < 0) {
        showError(u"Escolha primeiro a banda onde o objeto será colocado."_s);
        return false;
    }
    ReportObject object;
    object.kind = kind;
    // A line starts horizontal, 50 mm long with zero height. The other kinds start at 40 × 5 mm.
    object.width = kind == ObjectKind::Line ? 50 : 40;
    object.height = kind == ObjectKind::Line ? 0 : 5;
    if (kind == ObjectKind::Text) {
        object.text = u"Texto"_s;
    }
    Band& band = m_template.bands[m_band];
    band.objects.append(object);
    m_template.assignNames();
    m_object = int(band.objects.size() - 1);
    changed();
    return true;
}

void TemplateEditor::removeSelected()
{
    if (m_band < 0) {
        return;
    }
    // With an object selected, only the object goes and its band stays selected. Otherwise the
    // band goes and the selection moves to the band now at that index, or the one before it. With
    // three bands, removing index 2 selects 1; removing the only band selects the page.
    if (m_object >= 0) {
        m_template.bands[m_band].objects.removeAt(m_object);
        m_object = -1;
    } else {
        m_template.bands.removeAt(m_band);
        m_band = std::min(m_band, int(m_template.bands.size()) - 1);
    }
    changed();
}

// Uses the same three-way choice as property() and setProperty(), so the names listed are the
// names those two accept.
QStringList TemplateEditor::propertyNames() const
{
    QStringList names;
    auto collect = [&names](const auto& list) {
        for (const auto& p : list) {
            names.append(QString::fromUtf8(p.name));
        }
    };
    if (m_band < 0) {
        collect(pageProperties());
    } else if (m_object < 0) {
        collect(bandProperties());
    } else {
        collect(objectProperties());
    }
    return names;
}

QString TemplateEditor::property(const QString& name) const
{
    // A linear search by label. An unknown name gives an empty string.
    auto find = [&name](const auto& list, const auto& target) -> QString {
        for (const auto& p : list) {
            if (QString::fromUtf8(p.name) == name) {
                return p.get(target);
            }
        }
        return {};
    };
    if (m_band < 0) {
        return find(pageProperties(), m_template.page);
    }
    const Band& band = m_template.bands[m_band];
    return m_object < 0 ? find(bandProperties(), band) : find(objectProperties(), band.objects[m_object]);
}

bool TemplateEditor::setProperty(const QString& name, const QString& value)
{
    // The setter runs on a copy, and the target is replaced only when the setter accepts the
    // value, so a rejected value leaves the template untouched. Both kinds of failure show a
    // message box.
    auto apply = [&](const auto& list, auto& target) -> bool {
        for (const auto& p : list) {
            if (QString::fromUtf8(p.name) != name) {
                continue;
            }
            auto copy = target;
            if (!p.set(copy, value)) {
                showError(u"Valor \"%1\" inválido para a propriedade \"%2\"."_s.arg(value, name));
                return false;
            }
            target = copy;
            return true;
        }
        showError(u"Propriedade \"%1\" desconhecida."_s.arg(name));
        return false;
    };
    bool ok = false;
    if (m_band < 0) {
        ok = apply(pageProperties(), m_template.page);
    } else if (m_object < 0) {
        ok = apply(bandProperties(), m_template.bands[m_band]);
    } else {
        ok = apply(objectProperties(), m_template.bands[m_band].objects[m_object]);
    }
    // changed() rebuilds everything, including the property table.
    if (ok) {
        changed();
    }
    return ok;
}

// The pointers are kept as given and used only when preview() runs; the editor does not delete
// them.
void TemplateEditor::setPreviewSource(Report* report, ui::MainWindowShell* shell, const PreviewHooks& hooks)
{
    m_previewReport = report;
    m_previewShell = shell;
    m_previewHooks = hooks;
}

PreviewWindow* TemplateEditor::preview()
{
    // Without a source report, a local Report with nothing bound is used. The report's own
    // template is saved and put back on both the error path and the success path, so previewing
    // leaves it as it was.
    Report fallback;
    Report& report = m_previewReport ? *m_previewReport : fallback;
    const ReportTemplate saved = report.reportTemplate();
    PreparedReport prepared;
    try {
        // Errors name the template's display name, since the edited template may not have a file
        // yet.
        m_template.validate(m_template.name);
        report.setTemplate(m_template);
        prepared = report.prepare();
    } catch (const ReportError& error) {
        report.setTemplate(saved);
        showError(error.message());
        return nullptr;
    }
    report.setTemplate(saved);
    // With a shell, the preview opens through PreviewWindow::open with the hooks. Otherwise it is
    // a standalone window that deletes itself when closed. Errors return null.
    if (m_previewShell) {
        return PreviewWindow::open(*m_previewShell, std::move(prepared), m_previewHooks);
    }
    auto* window = new PreviewWindow(std::move(prepared));
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->show();
    return window;
}

QImage TemplateEditor::designImage() const
{
    // The bands one under the other, each under a grey label strip, at the page's width.
    constexpr double labelHeight = 4.5;
    // Builds one page from the template without evaluating anything: texts are drawn as written,
    // brackets included, and printIf and canGrow play no part.
    PreparedPage page;
    const QSizeF size = m_template.page.pageSize();
    const double left = m_template.page.marginLeft;
    const double width = size.width() - left - m_template.page.marginRight;
    // y runs down in mm from the top margin. Each band takes a 4.5 mm strip, its own height and a
    // 1.5 mm gap, so a 6 mm band at y = 10 puts the next strip at 22.
    double y = m_template.page.marginTop;
    for (int b = 0; b < m_template.bands.size(); ++b) {
        const Band& band = m_template.bands[b];
        PreparedItem label;
        label.rect = QRectF(left, y, width, labelHeight);
        label.text = bandLabel(band);
        label.font.size = 7;
        // The selected band's strip gets its own fill colour, and its text is bold only when the
        // band itself, not one of its objects, is selected.
        label.font.bold = b == m_band && m_object < 0;
        label.fill = b == m_band ? QColor(0xff, 0xd5, 0xaa) : QColor(0xdd, 0xe3, 0xec);
        label.color = QColor(0x33, 0x33, 0x55);
        page.items.append(label);
        y += labelHeight;
        PreparedItem area;
        area.kind = ObjectKind::Rect;
        area.rect = QRectF(left, y, width, band.height);
        area.color = QColor(0xbb, 0xbb, 0xcc);
        area.lineWidth = 0.1;
        page.items.append(area);
        for (int o = 0; o < band.objects.size(); ++o) {
            const ReportObject& object = band.objects[o];
            PreparedItem item;
            item.kind = object.kind;
            item.rect = QRectF(left + object.left, y + object.top, object.width, object.height);
            // The line's far end is the top-left corner plus (width, height), following the line
            // rule of ReportObject.
            item.line = QLineF(item.rect.topLeft(), QPointF(item.rect.left() + object.width, item.rect.top() + object.height));
            item.text = object.text;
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
            page.items.append(item);
            // The selected object gets an outline drawn 0.6 mm outside its rectangle on every
            // side.
            if (b == m_band && o == m_object) {
                PreparedItem mark;
                mark.kind = ObjectKind::Rect;
                mark.rect = item.rect.adjusted(-0.6, -0.6, 0.6, 0.6);
                mark.color = QColor(0xff, 0x80, 0x00);
                mark.lineWidth = 0.4;
                page.items.append(mark);
            }
        }
        y += band.height + 1.5;
    }
    // The page grows taller than the sheet when the bands run past it, so every band stays
    // visible.
    page.size = QSizeF(size.width(), std::max(size.height(), y + m_template.page.marginBottom));
    return PageRenderer::toImage(page, 96);
}

void TemplateEditor::closeEvent(QCloseEvent* event)
{
    // Yes closes only after a successful save, and No closes without saving. Cancel, or closing
    // the box without a choice (NoButton), keeps the editor open.
    if (m_modified) {
        QMessageBox box(QMessageBox::Question, u"Editor de relatórios"_s,
                        u"O modelo foi alterado. Deseja salvar as alterações?"_s,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.setObjectName(u"msgSalvarModelo"_s);
        box.setProperty("tolmText", box.text());
        box.button(QMessageBox::Yes)->setText(u"&Sim"_s);
        box.button(QMessageBox::No)->setText(u"&Não"_s);
        box.button(QMessageBox::Cancel)->setText(u"&Cancelar"_s);
        ui::ModalRunner::exec(box);
        const auto answer = box.standardButton(box.clickedButton());
        if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton || (answer == QMessageBox::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void TemplateEditor::rebuild()
{
    // The tree is cleared and refilled under m_updating. The page row carries -1/-1, which
    // select() treats as the page.
    m_updating = true;
    m_outline->clear();
    auto* pageItem = new QTreeWidgetItem(m_outline, {u"Página ("_s + m_template.page.paper + u')'});
    pageItem->setData(0, Qt::UserRole, -1);
    pageItem->setData(0, Qt::UserRole + 1, -1);
    for (int b = 0; b < m_template.bands.size(); ++b) {
        const Band& band = m_template.bands[b];
        auto* bandItem = new QTreeWidgetItem(m_outline, {bandLabel(band)});
        bandItem->setData(0, Qt::UserRole, b);
        bandItem->setData(0, Qt::UserRole + 1, -1);
        for (int o = 0; o < band.objects.size(); ++o) {
            auto* objectItem = new QTreeWidgetItem(bandItem, {objectLabel(band.objects[o])});
            objectItem->setData(0, Qt::UserRole, b);
            objectItem->setData(0, Qt::UserRole + 1, o);
        }
    }
    m_outline->expandAll();
    m_updating = false;
    // The title shows the file path, or the template name before the first save, followed by " *"
    // while there are unsaved changes.
    setWindowTitle(u"Editor de relatórios - "_s + (m_filePath.isEmpty() ? m_template.name : m_filePath) +
                   (m_modified ? u" *"_s : QString()));
    // select() clamps indexes that may have gone stale and refreshes the property table and the
    // design picture, so every refresh passes through here.
    select(m_band, m_object);
}

void TemplateEditor::refreshDesign()
{
    m_design->setPixmap(QPixmap::fromImage(designImage()));
}

void TemplateEditor::showProperties()
{
    // m_updating keeps itemChanged from treating the refill as edits. The key column is enabled
    // but not editable.
    m_updating = true;
    const QStringList names = propertyNames();
    m_properties->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        auto* key = new QTableWidgetItem(names[row]);
        key->setFlags(Qt::ItemIsEnabled);
        m_properties->setItem(row, 0, key);
        m_properties->setItem(row, 1, new QTableWidgetItem(property(names[row])));
    }
    m_updating = false;
}

void TemplateEditor::showError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, u"Editor de relatórios"_s, message, QMessageBox::Ok, this);
    box.setObjectName(u"msgErroEditor"_s);
    box.setProperty("tolmText", message);
    ui::ModalRunner::exec(box);
}

void TemplateEditor::changed()
{
    // The flag is set before the rebuild so that the title shows " *". The signal is sent after
    // the panes match the template.
    m_modified = true;
    rebuild();
    emit templateChanged();
}

QString TemplateEditor::askFile(bool save)
{
    QFileDialog dialog(this, save ? u"Salvar modelo de relatório"_s : u"Abrir modelo de relatório"_s);
    dialog.setObjectName(u"dlgModelo"_s);
    // A non-native dialog filtered to .fr3 files, adding the .fr3 suffix when it is missing.
    // Cancelling returns an empty path.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(u"Modelos de relatório (*.fr3)"_s);
    dialog.setDefaultSuffix(u"fr3"_s);
    if (ui::ModalRunner::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

} // namespace report
