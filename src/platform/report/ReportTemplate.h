#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace report {

enum class BandType {
    ReportTitle,   // once, at the top of the first page
    PageHeader,    // at the top of every page
    Header,        // before the rows of a data band (when it has rows)
    MasterData,    // once per row of its data set (once when it names none)
    DetailData,    // once per row of its data set, under each row of its master band
    Footer,        // after the rows of a data band (when it had rows)
    GroupHeader,   // when the value of its condition changes, before the rows of the group
    GroupFooter,   // after the last row of a group
    Summary,       // once, after everything else
    PageFooter,    // at the bottom of every page
};

enum class ObjectKind { Text, Line, Rect, Picture };

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

// Sides of a frame, as bits.
enum FrameSide { FrameNone = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double size = 10.0;   // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One object on a band. Geometry in millimetres from the band's top-left corner. For a line,
// (left, top) is one end and (left + width, top + height) the other.
struct ReportObject
{
    ObjectKind kind = ObjectKind::Text;
    QString name;
    double left = 0, top = 0, width = 0, height = 0;
    // Text: literal text with expressions in square brackets ("Pedido [P_PEDIDO]").
    QString text;
    FontSpec font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false;
    bool canGrow = false;   // the band grows so that the whole wrapped text shows
    QString format;         // display format of numbers and dates (",0.00", "dd/mm/yyyy")
    int frame = FrameNone;
    double lineWidth = 0.2;   // mm, for frames, lines and rectangles
    QColor color = Qt::black;
    QColor fill;              // invalid: no fill
    QString printIf;          // expression; empty means always
    // Picture: a file (relative to the template's folder) or data embedded in the template.
    QString pictureFile;
    QImage picture;
    bool keepAspect = true;
};

struct Band
{
    BandType type = BandType::MasterData;
    QString name;
    double height = 0;      // mm
    QString dataSet;        // MasterData, DetailData: the data set's name as bound to the report
    QString master;         // DetailData: the name of its master band
    QString data;           // Header, Footer: the data band they belong to
    QString condition;      // GroupHeader: the expression whose change starts a new group
    QString group;          // GroupFooter: the name of its group header
    QString printIf;        // expression; empty means always
    bool startNewPage = false;   // GroupHeader, MasterData: begin on a new page (not on the first)
    QList<ReportObject> objects;
};

struct PageSetup
{
    QString paper = QStringLiteral("A4");   // A4, A5, Letter, Legal, or Custom with size below
    bool landscape = false;
    QSizeF customSize;                      // mm, for "Custom"
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;

    // The sheet as printed (orientation applied), in mm.
    QSizeF pageSize() const;
};

// A report template: page set-up and bands, read from and written to our XML format (see
// docs/report-templates.md). A template holds no code: its expressions are evaluated by the
// engine against variables, data sets and registered functions only.
//
// Errors: load() and fromXml() raise ReportError naming the file (or "modelo" for text) when the
// file is missing, unreadable, malformed, in another report engine's format (an XML whose root is
// not ours, a binary file), or when a band or object is inconsistent (unknown type, a detail band
// whose master does not exist, a group footer without its group). Nothing is half-loaded: on error
// the target is untouched.
class ReportTemplate
{
public:
    static ReportTemplate load(const QString& filePath);
    static ReportTemplate fromXml(const QByteArray& xml, const QString& sourceName = QString());

    QByteArray toXml() const;
    // Writes the template; raises ReportError when the file cannot be written. A picture whose
    // file (relative to the template) is not beside the new file is embedded instead.
    void save(const QString& filePath) const;

    QString name;        // shown in the preview's title; the file's base name by default
    QString filePath;    // where it was loaded from (empty for a template built in code)
    PageSetup page;
    QList<Band> bands;

    // The band with that name (case-insensitive), or null.
    const Band* band(const QString& bandName) const;
    // Checks the band structure; raises ReportError with the source name.
    void validate(const QString& sourceName) const;
    // Gives every band and object a name (types numbered in order) where it has none.
    void assignNames();
};

QString bandTypeName(BandType type);
bool bandTypeFromName(const QString& name, BandType& type);

} // namespace report
