#include "platform/os/IniFile.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

// Debian builds the library with its own conversion layer; the char-only classes used here need none.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <optional>
#include <utility>

namespace os {

namespace {

// One line of the file: its text and its own line end ("\r\n", "\n", or empty on an unended last line).
struct Line
{
    QByteArray text;
    QByteArray end;
};

enum class LineKind { Other, Section, Key };

struct ParsedLine
{
    LineKind kind = LineKind::Other;
    QByteArray name;
    qsizetype valueStart = 0; // for a key: where its value starts (after "=" and the blanks after it)
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A byte of a line of text: no control character but tab, no DEL (what unreadableReason() takes).
bool isTextByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x20 || b == '\t') && b != 0x7F;
}

QByteArray trimBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin).toByteArray();
}

// The same folding as the parser's: A-Z only, so that writes find exactly what reads find.
bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Classifies a line the way the parser reads it: "[name]" (anything after "]" ignored), comments
// starting with ";" or "#", and "key=value" with a non-empty key.
ParsedLine parseLine(const QByteArray& text)
{
    ParsedLine parsed;
    qsizetype first = 0;
    while (first < text.size() && isBlank(text[first])) {
        ++first;
    }
    if (first == text.size() || text[first] == ';' || text[first] == '#') {
        return parsed;
    }
    if (text[first] == '[') {
        const qsizetype close = text.indexOf(']', first);
        if (close >= 0) {
            parsed.kind = LineKind::Section;
            parsed.name = trimBlanks(QByteArrayView(text).sliced(first + 1, close - first - 1));
        }
        return parsed;
    }
    const qsizetype equals = text.indexOf('=', first);
    if (equals < 0) {
        return parsed;
    }
    parsed.name = trimBlanks(QByteArrayView(text).sliced(first, equals - first));
    if (parsed.name.isEmpty()) {
        return parsed;
    }
    parsed.kind = LineKind::Key;
    parsed.valueStart = equals + 1;
    while (parsed.valueStart < text.size() && isBlank(text[parsed.valueStart])) {
        ++parsed.valueStart;
    }
    return parsed;
}

// Cuts the file where the parser does: "\r\n", "\n", and a lone "\r" each end a line.
QList<Line> splitLines(const QByteArray& data)
{
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\n' && data[end] != '\r') {
            ++end;
        }
        if (end == n) {
            lines.append(Line{data.mid(start), {}});
            break;
        }
        qsizetype next = end + 1;
        if (data[end] == '\r' && next < n && data[next] == '\n') {
            ++next;
        }
        lines.append(Line{data.mid(start, end - start), data.mid(end, next - end)});
        start = next;
    }
    return lines;
}

// The Ctrl+Z bytes that end the file (the end-of-file mark of old DOS editors): no fault there,
// and only there.
qsizetype endOfFileMarks(const QByteArray& data)
{
    qsizetype n = 0;
    while (n < data.size() && data.at(data.size() - 1 - n) == '\x1A') {
        ++n;
    }
    return n;
}

// The first line (from 1) of the file's bytes holding a byte that is not text, the end-of-file
// marks aside; 0 when there is none.
qsizetype firstLineNotText(const QByteArray& data)
{
    const QList<Line> lines = splitLines(data.left(data.size() - endOfFileMarks(data)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const char c : std::as_const(lines[i].text)) {
            if (!isTextByte(c)) {
                return i + 1;
            }
        }
    }
    return 0;
}

// A line break, or a NUL, where the parser would stop reading the value.
bool hasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(u'\0'));
}

bool hasOuterBlanks(QStringView text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

bool validSection(QStringView section)
{
    return !section.isEmpty() && !hasLineBreak(section) && !hasOuterBlanks(section) && !section.contains(u']');
}

bool validKey(QStringView key)
{
    return !key.isEmpty() && !hasLineBreak(key) && !hasOuterBlanks(key) && !key.contains(u'=')
        && !key.startsWith(u'[') && !key.startsWith(u';') && !key.startsWith(u'#');
}

std::optional<QByteArray> readAll(const QString& path, bool& exists)
{
    QFile file(path);
    exists = file.exists();
    if (!exists) {
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// The value the parser reads for the key from a whole file's bytes, as readString() reads it.
std::optional<QByteArray> parsedValue(const QByteArray& content, const QByteArray& section, const QByteArray& key)
{
    CSimpleIniA ini(false, true, false);
    ini.SetQuotes(true);
    if (ini.LoadData(content.constData(), static_cast<size_t>(content.size())) < 0) {
        return std::nullopt;
    }
    const char* value = ini.GetValue(section.constData(), key.constData(), nullptr);
    return value ? std::optional<QByteArray>(QByteArray(value)) : std::nullopt;
}

// The encoding the file was written in: UTF-8 when its bytes start with the UTF-8 mark or are
// well-formed UTF-8 beyond ASCII (what every Linux editor saves), Windows-1252 otherwise (what
// Windows editors save, and what a new or all-ASCII file is written in).
bool fileInUtf8(QByteArrayView data)
{
    const text::TextEncoding encoding = text::detectEncoding(data);
    return encoding == text::TextEncoding::Utf8 || encoding == text::TextEncoding::Utf8WithMark;
}

QByteArray encodeAs(bool utf8, QStringView chars)
{
    return utf8 ? chars.toUtf8() : text::toWindows1252(chars);
}

QString decodeAs(bool utf8, QByteArrayView bytes)
{
    return utf8 ? QString::fromUtf8(bytes) : text::fromWindows1252(bytes);
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::readString(QStringView section, QStringView key, const QString& defaultValue) const
{
    if (!validSection(section) || !validKey(key)) {
        return defaultValue;
    }
    bool exists = false;
    const std::optional<QByteArray> data = readAll(m_path, exists);
    if (!exists || !data) {
        return defaultValue;
    }
    // Multi-key mode keeps every repeated key so that the first one is found, as Windows reads them.
    CSimpleIniA ini(false, true, false);
    ini.SetQuotes(true);
    if (ini.LoadData(data->constData(), static_cast<size_t>(data->size())) < 0) {
        return defaultValue;
    }
    const bool utf8 = fileInUtf8(*data);
    const char* value = ini.GetValue(encodeAs(utf8, section).constData(), encodeAs(utf8, key).constData(), nullptr);
    return value ? decodeAs(utf8, value) : defaultValue;
}

std::optional<IniFile::LongValue> IniFile::firstLongValue(qsizetype maxChars) const
{
    bool exists = false;
    const std::optional<QByteArray> data = readAll(m_path, exists);
    if (!exists || !data) {
        return std::nullopt;
    }
    // One pass over the bytes, line by line, as the parser cuts them; a value is measured from
    // its first non-blank character to the end of its line, NUL (where the reader stops) aside.
    const QByteArray& bytes = *data;
    const bool utf8 = fileInUtf8(bytes);
    const qsizetype nul = bytes.indexOf('\0');
    const qsizetype n = nul < 0 ? bytes.size() : nul;
    QByteArray section;
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r') {
            ++end;
        }
        qsizetype first = start;
        while (first < end && isBlank(bytes[first])) {
            ++first;
        }
        if (end - start > maxChars && first < end && bytes[first] != '[') {
            // Only a long line can hold a long value: parse its head alone (the name and "=").
            // Looked for within the line only: a search that ran on to the end of the file for
            // each long line without "=" would make many such lines cost their square.
            const qsizetype inLine = QByteArrayView(bytes).sliced(start, end - start).indexOf('=');
            const qsizetype equals = inLine < 0 ? -1 : start + inLine;
            if (equals >= 0) {
                const ParsedLine head = parseLine(bytes.mid(start, equals - start + 1));
                if (head.kind == LineKind::Key) {
                    qsizetype valueStart = equals + 1;
                    while (valueStart < end && isBlank(bytes[valueStart])) {
                        ++valueStart;
                    }
                    qsizetype valueEnd = end;
                    while (valueEnd > valueStart && isBlank(bytes[valueEnd - 1])) {
                        --valueEnd;
                    }
                    if (valueEnd - valueStart > maxChars) {
                        return LongValue{decodeAs(utf8, section), decodeAs(utf8, head.name),
                                         valueEnd - valueStart};
                    }
                }
            }
        } else {
            const ParsedLine parsed = parseLine(bytes.mid(start, end - start));
            if (parsed.kind == LineKind::Section) {
                section = parsed.name;
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

QString IniFile::unreadableReason() const
{
    bool exists = false;
    const std::optional<QByteArray> data = readAll(m_path, exists);
    if (!exists) {
        return {};
    }
    if (!data) {
        return QStringLiteral("o arquivo não pode ser aberto para leitura");
    }
    // Saved as UTF-16 ("Unicode" in Windows' editors): every other byte is NUL, and not a key
    // would be found. Said as such, so that it is saved again as ANSI text.
    if (data->startsWith("\xFF\xFE") || data->startsWith("\xFE\xFF")) {
        return QStringLiteral("o arquivo foi gravado em UTF-16 (Unicode); grave-o de novo como texto UTF-8 ou ANSI (Windows-1252)");
    }
    // A Ctrl+Z after the last line (the end-of-file mark of old DOS editors) is no fault.
    if (const qsizetype linha = firstLineNotText(*data); linha > 0) {
        return QStringLiteral("linha %1: contém bytes que não são texto (o arquivo está corrompido)").arg(linha);
    }
    // Any line of text is taken as the reader takes it: a line that is neither a section nor a
    // key (a key without "=", a section without "]") is skipped, as Windows skips it.
    return {};
}

bool IniFile::storableValue(QStringView value)
{
    const QByteArray bytes = text::toWindows1252(value);
    for (const char c : bytes) {
        if (!isTextByte(c)) {
            return false;
        }
    }
    return trimBlanks(bytes).size() <= MaxValueChars;
}

bool IniFile::writeString(QStringView section, QStringView key, QStringView value) const
{
    if (!validSection(section) || !validKey(key) || !storableValue(value)) {
        return false;
    }
    bool exists = false;
    const std::optional<QByteArray> data = readAll(m_path, exists);
    // The parser stops at a NUL byte: what follows one could be rewritten but never read.
    if (!data || data->contains('\0')) {
        return false;
    }
    // The end-of-file marks stay at the end: a key written after them would put them inside the
    // file, where the start refuses them.
    const qsizetype marks = endOfFileMarks(*data);
    const QByteArray endMarks = data->right(marks);
    // The file keeps the encoding it was written in.
    const bool utf8 = fileInUtf8(*data);
    const QByteArray sectionName = encodeAs(utf8, section);
    const QByteArray keyName = encodeAs(utf8, key);
    const QByteArray valueBytes = encodeAs(utf8, value);

    QList<Line> lines = splitLines(data->left(data->size() - marks));
    QByteArray newline = "\n";
    for (const Line& line : std::as_const(lines)) {
        if (!line.end.isEmpty()) {
            newline = line.end;
            break;
        }
    }

    // A repeated section is one section to the parser: the key is looked for in all of them, and a
    // new key goes after the last key of the first one.
    qsizetype insertAfter = -1;
    qsizetype keyLine = -1;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The parser skips a byte-order mark left by an editor; a first line is never a key we edit.
        const bool bom = i == 0 && lines[i].text.startsWith("\xEF\xBB\xBF");
        const ParsedLine parsed = parseLine(bom ? lines[i].text.mid(3) : lines[i].text);
        if (parsed.kind == LineKind::Section) {
            inSection = sameName(parsed.name, sectionName);
            inFirstSection = inSection && insertAfter < 0;
            if (inFirstSection) {
                insertAfter = i;
            }
        } else if (parsed.kind == LineKind::Key && inSection) {
            if (sameName(parsed.name, keyName)) {
                keyLine = i;
                break;
            }
            if (inFirstSection) {
                insertAfter = i;
            }
        }
    }

    if (keyLine >= 0) {
        Line& line = lines[keyLine];
        line.text = line.text.left(parseLine(line.text).valueStart) + valueBytes;
    } else {
        const Line added{keyName + '=' + valueBytes, newline};
        if (insertAfter >= 0) {
            if (lines[insertAfter].end.isEmpty()) {
                lines[insertAfter].end = newline;
            }
            lines.insert(insertAfter + 1, added);
        } else {
            if (!lines.isEmpty()) {
                if (lines.last().end.isEmpty()) {
                    lines.last().end = newline;
                }
                if (!trimBlanks(lines.last().text).isEmpty()) {
                    lines.append(Line{{}, newline});
                }
            }
            lines.append(Line{'[' + sectionName + ']', newline});
            lines.append(added);
        }
    }

    QByteArray content;
    content.reserve(data->size() + keyName.size() + valueBytes.size() + sectionName.size() + 8);
    for (const Line& line : std::as_const(lines)) {
        content += line.text;
        content += line.end;
    }
    if (!endMarks.isEmpty()) {
        if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r')) {
            content += newline;
        }
        content += endMarks;
    }
    // What the start would refuse is not written (a file it already refuses stays as it is).
    if (firstLineNotText(content) > 0) {
        return false;
    }
    // Broken lines of a hand-edited file (a lone "[" before the section, say) can hide the key
    // from the parser: a write it would not read back as written is refused.
    const std::optional<QByteArray> written = parsedValue(content, sectionName, keyName);
    const std::optional<QByteArray> alone =
        parsedValue('[' + sectionName + "]\n" + keyName + '=' + valueBytes + '\n', sectionName, keyName);
    if (!written || written != alone) {
        return false;
    }
    QSaveFile file(m_path);
    // A folder the program may not create files in still lets it rewrite its own settings file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace os
