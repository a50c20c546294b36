/*
 * Reads, writes and checks report templates in an XML format whose root element is tolm-report.
 * load() and fromXml() first reject data that does not look like XML. The Reader then walks the
 * root, its <page> and <band> elements and their object children, throwing a ReportError that
 * names the source and line at the first problem. After reading, assignNames() fills empty band
 * and object names and validate() checks geometry and band references. toXml() writes the same
 * format, leaving out attributes at their reading default, and save() writes it through QSaveFile.
 * The kBandTypes and kPapers tables serve both reading and writing.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

const auto kRoot = u"tolm-report"_s;
// Written into every file. The reader refuses files that claim a higher version, and a missing
// version reads as 0 and is accepted.
constexpr int kFormatVersion = 1;
// Largest size, position or margin a template may give (10 m): beyond any paper or continuous form.
constexpr double kMaxMillimetres = 10000;

struct BandTypeEntry
{
    BandType type;
    const char* name;
};

// Maps each band type to its XML name, for bandTypeName, bandTypeFromName and the default band
// names made by assignNames.
constexpr BandTypeEntry kBandTypes[] = {
    {BandType::ReportTitle, "reportTitle"}, {BandType::PageHeader, "pageHeader"},
    {BandType::Header, "header"},           {BandType::MasterData, "masterData"},
    {BandType::DetailData, "detailData"},   {BandType::Footer, "footer"},
    {BandType::GroupHeader, "groupHeader"}, {BandType::GroupFooter, "groupFooter"},
    {BandType::Summary, "summary"},         {BandType::PageFooter, "pageFooter"},
};

struct PaperEntry
{
    const char* name;
    double width;
    double height;
};

// Paper sizes in millimetres, portrait. A paper name not listed here is only accepted as "Custom",
// which takes its size from the width and height attributes.
constexpr PaperEntry kPapers[] = {
    {"A4", 210, 297}, {"A5", 148, 210}, {"A3", 297, 420}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
};

// Turns frame bits into the comma list readFrame accepts: FrameAll as the word all, otherwise the
// set sides in left, top, right, bottom order, e.g. left and bottom give "left,bottom".
QString frameText(int frame)
{
    if (frame == FrameAll) {
        return u"all"_s;
    }
    QStringList sides;
    if (frame & FrameLeft) {
        sides << u"left"_s;
    }
    if (frame & FrameTop) {
        sides << u"top"_s;
    }
    if (frame & FrameRight) {
        sides << u"right"_s;
    }
    if (frame & FrameBottom) {
        sides << u"bottom"_s;
    }
    return sides.join(u',');
}

// Element name for each object kind, the inverse of the tests in readObject; also part of default
// object names.
QString objectElementName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Text:
        return u"text"_s;
    case ObjectKind::Line:
        return u"line"_s;
    case ObjectKind::Rect:
        return u"rect"_s;
    case ObjectKind::Picture:
        return u"picture"_s;
    }
    return {};
}

// Up to ten significant digits in shortest form, so 10 is written "10" and 215.9 "215.9", keeping
// files short for usual measures.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// Reads one file of our format; every error names the source.
class Reader
{
public:
    // folder is the directory that relative picture file names are looked up in.
    Reader(const QByteArray& xml, QString source, QString folder)
        : m_xml(xml)
        , m_source(std::move(source))
        , m_folder(std::move(folder))
    {
    }

    // Expects one root element, reads its version and name, then requires every child to be <page>
    // or <band>. A second <page> overwrites the fields of the first. Bands are kept in file order.
    ReportTemplate read()
    {
        ReportTemplate result;
        // False at the top means either a parse error or no element at all.
        if (!m_xml.readNextStartElement()) {
            fail(m_xml.hasError() ? m_xml.errorString() : u"arquivo vazio"_s);
        }
        if (m_xml.name() != kRoot) {
            throw ReportError(u"O arquivo \"%1\" não é um modelo de relatório deste sistema (elemento raiz \"%2\"; "
                              "esperado \"%3\"). Modelos de outros geradores de relatório precisam ser refeitos."_s
                                  .arg(m_source, m_xml.name().toString(), kRoot));
        }
        // A missing or non-numeric version gives 0, so only versions above kFormatVersion are
        // refused.
        const int version = m_xml.attributes().value(u"version"_s).toInt();
        if (version > kFormatVersion) {
            fail(u"versão %1 do formato não suportada (esta versão lê até a %2)"_s.arg(version).arg(kFormatVersion));
        }
        result.name = m_xml.attributes().value(u"name"_s).toString();
        bool sawPage = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"page") {
                readPage(result.page);
                sawPage = true;
            } else if (m_xml.name() == u"band") {
                result.bands.append(readBand());
            } else {
                fail(u"elemento desconhecido <%1>"_s.arg(m_xml.name().toString()));
            }
        }
        // The loop also stops on a parse error, so the error is checked once it ends.
        if (m_xml.hasError()) {
            fail(m_xml.errorString());
        }
        if (!sawPage) {
            fail(u"falta o elemento <page>"_s);
        }
        return result;
    }

private:
    // Every reader error goes through here, so each message carries the source and the reader's
    // current line.
    [[noreturn]] void fail(const QString& what)
    {
        throw ReportError(u"Modelo de relatório \"%1\" inválido (linha %2): %3."_s.arg(m_source).arg(m_xml.lineNumber()).arg(what));
    }

    QString attr(const QString& name) const { return m_xml.attributes().value(name).toString(); }

    // Reads a millimetre attribute. Absent gives fallback, or an error when required; present must
    // parse as a finite number from 0 to kMaxMillimetres, e.g. "12.5" gives 12.5 while "-1", "abc"
    // or "20000" fail.
    double mm(const QString& name, double fallback, bool required = false)
    {
        if (!m_xml.attributes().hasAttribute(name)) {
            if (required) {
                fail(u"falta o atributo \"%1\" em <%2>"_s.arg(name, m_xml.name().toString()));
            }
            return fallback;
        }
        bool ok = false;
        const double value = attr(name).toDouble(&ok);
        // "nan", "inf" and sizes past any paper read as numbers, but no page can be laid out with them.
        if (!ok || !std::isfinite(value) || value < 0 || value > kMaxMillimetres) {
            fail(u"valor \"%1\" inválido para \"%2\" em <%3>"_s.arg(attr(name), name, m_xml.name().toString()));
        }
        return value;
    }

    // Accepts only true, false, 1 or 0. Absent gives fallback; any other text, such as "yes",
    // fails.
    bool flag(const QString& name, bool fallback)
    {
        if (!m_xml.attributes().hasAttribute(name)) {
            return fallback;
        }
        const QString value = attr(name);
        if (value == u"true" || value == u"1") {
            return true;
        }
        if (value == u"false" || value == u"0") {
            return false;
        }
        // fail() never returns, so the function needs no final return.
        fail(u"valor \"%1\" inválido para \"%2\" (use true ou false)"_s.arg(value, name));
    }

    // An empty or absent paper means A4 and an absent orientation means portrait. Custom paper
    // requires width and height; any other name must appear in kPapers, matched with case. Each
    // margin defaults to 10 mm.
    void readPage(PageSetup& page)
    {
        page.paper = attr(u"paper"_s).isEmpty() ? u"A4"_s : attr(u"paper"_s);
        const QString orientation = attr(u"orientation"_s);
        if (!orientation.isEmpty() && orientation != u"portrait" && orientation != u"landscape") {
            fail(u"orientação \"%1\" inválida (use portrait ou landscape)"_s.arg(orientation));
        }
        page.landscape = orientation == u"landscape";
        if (page.paper == u"Custom") {
            page.customSize = QSizeF(mm(u"width"_s, 0, true), mm(u"height"_s, 0, true));
        } else {
            bool known = false;
            for (const auto& paper : kPapers) {
                known = known || page.paper == QLatin1StringView(paper.name);
            }
            if (!known) {
                fail(u"papel \"%1\" desconhecido (A4, A5, A3, Letter, Legal ou Custom)"_s.arg(page.paper));
            }
        }
        page.marginLeft = mm(u"margin-left"_s, 10);
        page.marginTop = mm(u"margin-top"_s, 10);
        page.marginRight = mm(u"margin-right"_s, 10);
        page.marginBottom = mm(u"margin-bottom"_s, 10);
        // Children of <page> are skipped so the next readNextStartElement continues at the page's
        // siblings.
        m_xml.skipCurrentElement();
    }

    // type must be a known band name and height is required. Reference attributes are kept as
    // plain text here and checked by validate(). Each child element becomes one object.
    Band readBand()
    {
        Band band;
        const QString type = attr(u"type"_s);
        if (!bandTypeFromName(type, band.type)) {
            fail(u"tipo de banda \"%1\" desconhecido"_s.arg(type));
        }
        band.name = attr(u"name"_s);
        band.height = mm(u"height"_s, 0, true);
        band.dataSet = attr(u"dataset"_s);
        band.master = attr(u"master"_s);
        band.data = attr(u"data"_s);
        band.condition = attr(u"condition"_s);
        band.group = attr(u"group"_s);
        band.printIf = attr(u"print-if"_s);
        band.startNewPage = flag(u"new-page"_s, false);
        // Each readObject consumes its element through readElementText, so this loop steps from
        // object to object and ends at </band>.
        while (m_xml.readNextStartElement()) {
            band.objects.append(readObject());
        }
        return band;
    }

    // The kind comes from the element name. Every attribute is read for every kind, so a line may
    // carry font or alignment attributes that are kept, though toXml writes them back only for
    // text objects.
    ReportObject readObject()
    {
        ReportObject object;
        const auto element = m_xml.name();
        if (element == u"text") {
            object.kind = ObjectKind::Text;
        } else if (element == u"line") {
            object.kind = ObjectKind::Line;
        } else if (element == u"rect") {
            object.kind = ObjectKind::Rect;
        } else if (element == u"picture") {
            object.kind = ObjectKind::Picture;
        } else {
            fail(u"objeto desconhecido <%1>"_s.arg(element.toString()));
        }
        object.name = attr(u"name"_s);
        object.left = mm(u"left"_s, 0);
        object.top = mm(u"top"_s, 0);
        object.width = mm(u"width"_s, 0);
        object.height = mm(u"height"_s, 0);
        // Without a font attribute the family keeps ReportObject's default; size likewise falls
        // back to a plain ReportObject's value.
        if (m_xml.attributes().hasAttribute(u"font"_s)) {
            object.font.family = attr(u"font"_s);
        }
        object.font.size = mm(u"size"_s, object.font.size);
        object.font.bold = flag(u"bold"_s, false);
        object.font.italic = flag(u"italic"_s, false);
        object.font.underline = flag(u"underline"_s, false);
        const QString align = attr(u"align"_s);
        if (align.isEmpty() || align == u"left") {
            object.hAlign = HAlign::Left;
        } else if (align == u"center") {
            object.hAlign = HAlign::Center;
        } else if (align == u"right") {
            object.hAlign = HAlign::Right;
        } else if (align == u"justify") {
            object.hAlign = HAlign::Justify;
        } else {
            fail(u"alinhamento \"%1\" inválido"_s.arg(align));
        }
        const QString valign = attr(u"valign"_s);
        if (valign.isEmpty() || valign == u"top") {
            object.vAlign = VAlign::Top;
        } else if (valign == u"center") {
            object.vAlign = VAlign::Center;
        } else if (valign == u"bottom") {
            object.vAlign = VAlign::Bottom;
        } else {
            fail(u"alinhamento vertical \"%1\" inválido"_s.arg(valign));
        }
        object.wordWrap = flag(u"wrap"_s, false);
        object.canGrow = flag(u"grow"_s, false);
        object.format = attr(u"format"_s);
        object.frame = readFrame(attr(u"frame"_s));
        object.lineWidth = mm(u"line-width"_s, object.lineWidth);
        object.color = readColor(u"color"_s, Qt::black);
        object.fill = readColor(u"fill"_s, QColor());
        object.printIf = attr(u"print-if"_s);
        // Defaults to true, matching toXml, which writes keep-aspect only when it is false.
        object.keepAspect = flag(u"keep-aspect"_s, true);
        object.pictureFile = attr(u"file"_s);
        // ErrorOnUnexpectedElement makes an element nested inside an object an error. The text is
        // the text object's content or embedded picture data; for lines and rectangles it is read
        // and dropped.
        const QString content = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError()) {
            fail(m_xml.errorString());
        }
        if (object.kind == ObjectKind::Text) {
            object.text = content;
        } else if (object.kind == ObjectKind::Picture) {
            readPicture(object, content);
        }
        return object;
    }

    // Empty or none gives no frame, all gives every side, otherwise a comma list of sides in any
    // order with spaces and empty items ignored, e.g. " top, ,left" gives FrameTop|FrameLeft. A
    // repeated side is harmless because the bits are OR-ed.
    int readFrame(const QString& text)
    {
        if (text.isEmpty() || text == u"none") {
            return FrameNone;
        }
        if (text == u"all") {
            return FrameAll;
        }
        int frame = FrameNone;
        for (const QString& side : text.split(u',', Qt::SkipEmptyParts)) {
            const QString s = side.trimmed();
            if (s == u"left") {
                frame |= FrameLeft;
            } else if (s == u"top") {
                frame |= FrameTop;
            } else if (s == u"right") {
                frame |= FrameRight;
            } else if (s == u"bottom") {
                frame |= FrameBottom;
            } else {
                fail(u"lado de moldura \"%1\" inválido"_s.arg(s));
            }
        }
        return frame;
    }

    // Absent gives fallback. Text QColor::fromString rejects, such as an unknown name, fails;
    // "#ff0000" or "red" are accepted.
    QColor readColor(const QString& name, const QColor& fallback)
    {
        if (!m_xml.attributes().hasAttribute(name)) {
            return fallback;
        }
        const QColor color = QColor::fromString(attr(name));
        if (!color.isValid()) {
            fail(u"cor \"%1\" inválida"_s.arg(attr(name)));
        }
        return color;
    }

    // Non-blank element text takes precedence over the file attribute and is read as base64 image
    // data; otherwise the file is loaded, a relative name against the template's folder. Either
    // way the image is decoded now, so a broken picture fails while reading.
    void readPicture(ReportObject& object, const QString& content)
    {
        if (!content.trimmed().isEmpty()) {
            object.picture.loadFromData(QByteArray::fromBase64(content.trimmed().toLatin1()));
            if (object.picture.isNull()) {
                fail(u"figura embutida ilegível"_s);
            }
            return;
        }
        if (object.pictureFile.isEmpty()) {
            fail(u"figura sem arquivo nem conteúdo"_s);
        }
        const QString path = QFileInfo(object.pictureFile).isAbsolute() ? object.pictureFile
                                                                        : m_folder + u'/' + object.pictureFile;
        if (!object.picture.load(path)) {
            fail(u"não foi possível ler a figura \"%1\""_s.arg(path));
        }
    }

    QXmlStreamReader m_xml;
    QString m_source;
    QString m_folder;
};

// Looks only at the first 512 bytes. After an optional UTF-8 byte-order mark they must hold no NUL
// byte and, past leading whitespace, begin with '<'. Files that are not XML thus get their own
// message instead of a parse error with a line number.
void checkNotBinary(const QByteArray& data, const QString& source)
{
    QByteArray head = data.left(512);
    if (head.startsWith("\xEF\xBB\xBF")) {
        head.remove(0, 3);
    }
    const QByteArray trimmed = head.trimmed();
    if (head.contains('\0') || !trimmed.startsWith('<')) {
        throw ReportError(u"O arquivo \"%1\" não é um modelo de relatório deste sistema (não é um arquivo XML). "
                          "Modelos de outros geradores de relatório precisam ser refeitos."_s.arg(source));
    }
}

} // namespace

// Size of a listed paper, or customSize for any other name, turned for landscape; e.g. A4
// landscape gives 297×210.
QSizeF PageSetup::pageSize() const
{
    QSizeF size = customSize;
    for (const auto& entry : kPapers) {
        if (paper == QLatin1StringView(entry.name)) {
            size = QSizeF(entry.width, entry.height);
        }
    }
    return landscape ? size.transposed() : size;
}

QString bandTypeName(BandType type)
{
    for (const auto& entry : kBandTypes) {
        if (entry.type == type) {
            return QString::fromLatin1(entry.name);
        }
    }
    return {};
}

// Exact, case-sensitive match against kBandTypes; type is left untouched when no name matches.
bool bandTypeFromName(const QString& name, BandType& type)
{
    for (const auto& entry : kBandTypes) {
        if (name == QLatin1StringView(entry.name)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// A missing file and an unreadable one get separate messages. The name falls back to the file's
// complete base name, so "a.b.xml" is named "a.b". Names are filled before validate(), whose
// duplicate check and messages work on band and object names.
ReportTemplate ReportTemplate::load(const QString& filePath)
{
    QFile file(filePath);
    if (!file.exists()) {
        throw ReportError(u"Modelo de relatório não encontrado: \"%1\"."_s.arg(filePath));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw ReportError(u"Não foi possível ler o modelo de relatório \"%1\": %2."_s.arg(filePath, file.errorString()));
    }
    const QByteArray data = file.readAll();
    checkNotBinary(data, filePath);
    Reader reader(data, filePath, QFileInfo(filePath).absolutePath());
    ReportTemplate result = reader.read();
    result.filePath = filePath;
    if (result.name.isEmpty()) {
        result.name = QFileInfo(filePath).completeBaseName();
    }
    result.assignNames();
    result.validate(filePath);
    return result;
}

// Same steps as load() for bytes held in memory: no file path is recorded, no folder is given for
// relative picture files, and an empty name attribute gets no fallback.
ReportTemplate ReportTemplate::fromXml(const QByteArray& xml, const QString& sourceName)
{
    const QString source = sourceName.isEmpty() ? u"modelo"_s : sourceName;
    checkNotBinary(xml, source);
    Reader reader(xml, source, QString());
    ReportTemplate result = reader.read();
    result.assignNames();
    result.validate(source);
    return result;
}

// Writes what the reader needs to rebuild the template. Attributes equal to the reader's defaults
// are left out, text attributes are written only for text objects, and a picture is written as its
// file name or, when it has none, as base64 PNG inside the element.
QByteArray ReportTemplate::toXml() const
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(kRoot);
    xml.writeAttribute(u"version"_s, QString::number(kFormatVersion));
    if (!name.isEmpty()) {
        xml.writeAttribute(u"name"_s, name);
    }
    xml.writeStartElement(u"page"_s);
    xml.writeAttribute(u"paper"_s, page.paper);
    xml.writeAttribute(u"orientation"_s, page.landscape ? u"landscape"_s : u"portrait"_s);
    if (page.paper == u"Custom") {
        xml.writeAttribute(u"width"_s, number(page.customSize.width()));
        xml.writeAttribute(u"height"_s, number(page.customSize.height()));
    }
    xml.writeAttribute(u"margin-left"_s, number(page.marginLeft));
    xml.writeAttribute(u"margin-top"_s, number(page.marginTop));
    xml.writeAttribute(u"margin-right"_s, number(page.marginRight));
    xml.writeAttribute(u"margin-bottom"_s, number(page.marginBottom));
    xml.writeEndElement();
    // A default ReportObject supplies the reference line width and colour, so only values that
    // differ from them are written.
    const ReportObject plain;
    for (const Band& band : bands) {
        xml.writeStartElement(u"band"_s);
        xml.writeAttribute(u"type"_s, bandTypeName(band.type));
        xml.writeAttribute(u"name"_s, band.name);
        xml.writeAttribute(u"height"_s, number(band.height));
        // Band references are written only when set; the reader takes absent ones as empty.
        const std::pair<const char*, const QString*> optional[] = {
            {"dataset", &band.dataSet}, {"master", &band.master},  {"data", &band.data},
            {"condition", &band.condition}, {"group", &band.group}, {"print-if", &band.printIf},
        };
        for (const auto& [key, value] : optional) {
            if (!value->isEmpty()) {
                xml.writeAttribute(QString::fromLatin1(key), *value);
            }
        }
        if (band.startNewPage) {
            xml.writeAttribute(u"new-page"_s, u"true"_s);
        }
        for (const ReportObject& object : band.objects) {
            xml.writeStartElement(objectElementName(object.kind));
            if (!object.name.isEmpty()) {
                xml.writeAttribute(u"name"_s, object.name);
            }
            xml.writeAttribute(u"left"_s, number(object.left));
            xml.writeAttribute(u"top"_s, number(object.top));
            xml.writeAttribute(u"width"_s, number(object.width));
            xml.writeAttribute(u"height"_s, number(object.height));
            if (object.kind == ObjectKind::Text) {
                // Font family and size are always written for text objects, even at their
                // defaults.
                xml.writeAttribute(u"font"_s, object.font.family);
                xml.writeAttribute(u"size"_s, number(object.font.size));
                if (object.font.bold) {
                    xml.writeAttribute(u"bold"_s, u"true"_s);
                }
                if (object.font.italic) {
                    xml.writeAttribute(u"italic"_s, u"true"_s);
                }
                if (object.font.underline) {
                    xml.writeAttribute(u"underline"_s, u"true"_s);
                }
                static const char* const hNames[] = {"left", "center", "right", "justify"};
                static const char* const vNames[] = {"top", "center", "bottom"};
                if (object.hAlign != HAlign::Left) {
                    xml.writeAttribute(u"align"_s, QString::fromLatin1(hNames[int(object.hAlign)]));
                }
                if (object.vAlign != VAlign::Top) {
                    xml.writeAttribute(u"valign"_s, QString::fromLatin1(vNames[int(object.vAlign)]));
                }
                if (object.wordWrap) {
                    xml.writeAttribute(u"wrap"_s, u"true"_s);
                }
                if (object.canGrow) {
                    xml.writeAttribute(u"grow"_s, u"true"_s);
                }
                if (!object.format.isEmpty()) {
                    xml.writeAttribute(u"format"_s, object.format);
                }
            }
            if (object.frame != FrameNone) {
                xml.writeAttribute(u"frame"_s, frameText(object.frame));
            }
            if (object.lineWidth != plain.lineWidth) {
                xml.writeAttribute(u"line-width"_s, number(object.lineWidth));
            }
            if (object.color != plain.color) {
                xml.writeAttribute(u"color"_s, object.color.name());
            }
            if (object.fill.isValid()) {
                xml.writeAttribute(u"fill"_s, object.fill.name());
            }
            if (!object.printIf.isEmpty()) {
                xml.writeAttribute(u"print-if"_s, object.printIf);
            }
            if (object.kind == ObjectKind::Picture) {
                if (!object.keepAspect) {
                    xml.writeAttribute(u"keep-aspect"_s, u"false"_s);
                }
                // A file name takes precedence over the loaded image; embedded data is written
                // only for pictures without a file.
                if (!object.pictureFile.isEmpty()) {
                    xml.writeAttribute(u"file"_s, object.pictureFile);
                } else if (!object.picture.isNull()) {
                    QByteArray png;
                    QBuffer pngBuffer(&png);
                    pngBuffer.open(QIODevice::WriteOnly);
                    object.picture.save(&pngBuffer, "PNG");
                    xml.writeCharacters(QString::fromLatin1(png.toBase64()));
                }
            }
            if (object.kind == ObjectKind::Text) {
                xml.writeCharacters(object.text);
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

void ReportTemplate::save(const QString& path) const
{
    // A picture named relative to the old folder and missing beside the new file travels inside it.
    ReportTemplate copy = *this;
    const QString folder = QFileInfo(path).absolutePath();
    for (Band& b : copy.bands) {
        for (ReportObject& object : b.objects) {
            if (object.kind == ObjectKind::Picture && !object.pictureFile.isEmpty() &&
                !QFileInfo(object.pictureFile).isAbsolute() && !QFileInfo::exists(folder + u'/' + object.pictureFile)) {
                // Clearing the name in the copy leaves this template unchanged, while toXml falls
                // back to embedding object.picture.
                object.pictureFile.clear();
            }
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(copy.toXml()) < 0 || !file.commit()) {
        throw ReportError(u"Não foi possível gravar o modelo de relatório \"%1\": %2."_s.arg(path, file.errorString()));
    }
}

// Case-insensitive lookup returning the first match; validate() refuses names that differ only in
// case, so a validated template has at most one.
const Band* ReportTemplate::band(const QString& bandName) const
{
    for (const Band& candidate : bands) {
        if (candidate.name.compare(bandName, Qt::CaseInsensitive) == 0) {
            return &candidate;
        }
    }
    return nullptr;
}

// An empty band name becomes the type name plus that type's running count in file order, e.g. the
// second pageHeader is pageHeader2 whether or not the first was named. An empty object name
// becomes band name, underscore, element name and the object's 1-based position, e.g.
// masterData1_text3. A generated name can equal one given in the file; validate() then reports the
// duplicate.
void ReportTemplate::assignNames()
{
    QHash<BandType, int> counts;
    for (Band& b : bands) {
        const int n = ++counts[b.type];
        if (b.name.isEmpty()) {
            b.name = bandTypeName(b.type) + QString::number(n);
        }
        int objectNumber = 0;
        for (ReportObject& object : b.objects) {
            ++objectNumber;
            if (object.name.isEmpty()) {
                object.name = b.name + u'_' + objectElementName(object.kind) + QString::number(objectNumber);
            }
        }
    }
}

// Checks, in order, the range of every measure, that the margins leave room on the page, that band
// names are unique regardless of case, the references of detail, header, footer and group bands,
// and that no band is taller than the page. The first problem found throws.
void ReportTemplate::validate(const QString& sourceName) const
{
    auto fail = [&](const QString& what) {
        throw ReportError(u"Modelo de relatório \"%1\" inválido: %2."_s.arg(sourceName, what));
    };
    // A template built or edited in code may hold geometry the reader would refuse.
    auto checkMm = [&](double value, const QString& what) {
        if (!std::isfinite(value) || value < 0 || value > kMaxMillimetres) {
            fail(u"medida %1 inválida em %2"_s.arg(QString::number(value), what));
        }
    };
    if (page.paper.compare(u"Custom"_s, Qt::CaseInsensitive) == 0) {
        checkMm(page.customSize.width(), u"largura do papel"_s);
        checkMm(page.customSize.height(), u"altura do papel"_s);
    }
    checkMm(page.marginLeft, u"margem"_s);
    checkMm(page.marginTop, u"margem"_s);
    checkMm(page.marginRight, u"margem"_s);
    checkMm(page.marginBottom, u"margem"_s);
    for (const Band& b : bands) {
        checkMm(b.height, u"banda \"%1\""_s.arg(b.name));
        for (const ReportObject& o : b.objects) {
            const QString where = u"objeto \"%1\""_s.arg(o.name);
            for (const double value : {o.left, o.top, o.width, o.height, o.lineWidth, o.font.size}) {
                checkMm(value, where);
            }
        }
    }
    const QSizeF size = page.pageSize();
    // Widths must exceed the margin sum strictly: A4 portrait with left and right margins of 105
    // mm gives 210 ≤ 210 and fails.
    if (size.width() <= page.marginLeft + page.marginRight || size.height() <= page.marginTop + page.marginBottom) {
        fail(u"as margens não deixam espaço na página"_s);
    }
    // Keys are lower-cased, and references are looked up lower-cased, so names match without
    // regard to case.
    QHash<QString, BandType> byName;
    for (const Band& b : bands) {
        const QString key = b.name.toLower();
        if (byName.contains(key)) {
            fail(u"há duas bandas com o nome \"%1\""_s.arg(b.name));
        }
        byName.insert(key, b.type);
    }
    auto isData = [](BandType t) { return t == BandType::MasterData || t == BandType::DetailData; };
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        switch (b.type) {
        case BandType::DetailData:
            if (b.dataSet.isEmpty()) {
                fail(u"a banda de detalhe \"%1\" não indica o conjunto de dados"_s.arg(b.name));
            }
            // Summary is the answer for a missing name. It is neither a data band nor a group
            // header, so an unknown reference fails the same test as one naming a band of the
            // wrong type.
            if (!b.master.isEmpty() && !isData(byName.value(b.master.toLower(), BandType::Summary))) {
                fail(u"a banda de detalhe \"%1\" indica a banda mestre \"%2\", que não existe"_s.arg(b.name, b.master));
            }
            break;
        case BandType::Header:
        case BandType::Footer:
            // A header or footer may name no data band; only a name that is given must refer to a
            // master or detail band.
            if (!b.data.isEmpty() && !isData(byName.value(b.data.toLower(), BandType::Summary))) {
                fail(u"a banda \"%1\" indica a banda de dados \"%2\", que não existe"_s.arg(b.name, b.data));
            }
            break;
        case BandType::GroupHeader:
            if (b.condition.trimmed().isEmpty()) {
                fail(u"o cabeçalho de grupo \"%1\" não tem condição"_s.arg(b.name));
            }
            break;
        case BandType::GroupFooter:
            if (b.group.isEmpty() || byName.value(b.group.toLower(), BandType::Summary) != BandType::GroupHeader) {
                fail(u"o rodapé de grupo \"%1\" não indica um cabeçalho de grupo existente"_s.arg(b.name));
            }
            break;
        default:
            break;
        }
        // Compared with the full page height, before margins are taken off.
        if (b.height > size.height()) {
            fail(u"a banda \"%1\" é mais alta que a página"_s.arg(b.name));
        }
    }
}

} // namespace report
