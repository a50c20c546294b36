#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace os {

// A settings file of sections and string keys, read and written as the Windows profile functions did.
//
// Every call opens the file, reads or writes one key and lets it go: several processes share the
// file, and each sees the others' writes at its next call. The text on disk is UTF-8 when the file
// starts with the UTF-8 mark or its bytes are well-formed UTF-8 with characters beyond ASCII (as
// every Linux editor saves it, with or without the mark); otherwise Windows-1252 (as Windows
// editors save it; a new file, or one of plain ASCII, is written so). Sections, keys and values
// are read and written in the file's encoding: a write keeps it.
//
// readString(): sections and keys are matched without regard to case; a missing file, section or
// key gives the default, while a key present with nothing after "=" gives an empty text. Blanks
// around a value are not part of it, and a value written between double quotes is read without them.
// When a key appears twice, the first one counts.
//
// writeString(): sets the key in the first section of that name (its first occurrence when repeated),
// adding the key at the end of the section's keys, or a new section at the end of the file. Every
// other line stays as it was, byte for byte, in its order: comments, blank lines, spacing, and the
// file's line ends (CR LF in a file written on Windows; "\n" in a new file). The file is created when
// missing, its folder is not. The new content replaces the file in one step, so a reader never sees
// half of it.
// Returns false and changes nothing when the file cannot be read or written, for a value that the
// start-up check of the file would refuse (storableValue() false), or for a name that cannot be
// stored: an empty section or key, a section containing "]", a key containing "=" or
// starting with "[", ";" or "#", blanks around a name, or a line break (CR or LF) or a NUL in any
// of the three. A file holding a NUL byte is not written either (the reader stops there, so a
// key after it could be written but never read back), nor one holding bytes that are not text
// (unreadableReason()), which the start refuses whatever is written. Ctrl+Z bytes ending the file
// (an old DOS editor's end-of-file mark) stay at its end, after any key added.
// Whatever writeString() accepts, readString() gives back (up to the blanks and quotes below):
// both cut the file into lines at CR LF, LF and a lone CR alike, and a write that the reader would
// not find as written (broken lines of a hand-edited file hiding the key) is refused.
//
// Notes:
// - Case is folded for A-Z only (accented letters in section or key names must match exactly).
// - A value with blanks at either end comes back without them, as on Windows.
// - Two processes writing at the same instant may lose one write (the last replacement wins).
// - In a Windows-1252 file, characters outside the code page are stored as "?".
// - A Windows-1252 file whose accented bytes happen to form UTF-8 (such as "Ã©") reads as UTF-8.
class IniFile
{
public:
    explicit IniFile(QString path);

    // The longest value a settings file may hold for any key (blanks around it aside); far above
    // every value the programs write or read (paths, server names, commands), far below what
    // would stall the start.
    static constexpr qsizetype MaxValueChars = 2048;
    // Whether writeString() stores `value`: at most MaxValueChars characters once written (blanks
    // around it aside) and no byte that unreadableReason() refuses (a control character other than
    // tab, a line break, NUL, DEL). What it stores, the programs' start-up check takes.
    static bool storableValue(QStringView value);

    const QString& path() const { return m_path; }

    QString readString(QStringView section, QStringView key, const QString& defaultValue = {}) const;

    // The first key of the file (in file order) whose value is longer than `maxChars` characters:
    // its section, its name and the value's length. Nothing when every value fits, or when the
    // file is missing or unreadable. The value itself is not kept (it may be megabytes long): a
    // message about it names the key, never echoes the value.
    struct LongValue
    {
        QString section;
        QString key;
        qsizetype length = 0;
    };
    std::optional<LongValue> firstLongValue(qsizetype maxChars) const;
    bool writeString(QStringView section, QStringView key, QStringView value) const;

    // Why the file cannot be taken as a settings file, in Portuguese, or empty when it can (an
    // absent file can: every key reads as its default). Refused: a file that cannot be opened; a
    // file saved as UTF-16; a NUL byte or a control character other than tab, CR and LF (not text:
    // random bytes, a binary file), naming the line. Every file of text lines is taken, whatever
    // its lines hold: CR LF or LF or CR ends, a UTF-8 mark, Windows-1252 accents, blanks, comments,
    // keys without "=", a Ctrl+Z after the last line.
    QString unreadableReason() const;

private:
    QString m_path;
};

} // namespace os
