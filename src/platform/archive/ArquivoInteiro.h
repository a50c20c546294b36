#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace archive {

// A file failure, with a Portuguese text naming the file and the system's reason.
class ArchiveError : public std::runtime_error
{
public:
    explicit ArchiveError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The name under which a file is written before it gets its own: "~" + name + ".tmp" in the same
// folder. No reader of the exchanged files ("PCTNS*.txt", "*.zip", "*.pdf", "LOG*.txt") matches it.
QString nomeTemporario(const QString& destino);

// Writes `conteudo` whole under the temporary name, flushes it to the disk and then renames it to
// `destino` (replacing a file of that name). On any failure the temporary file is removed, the
// destination is left as it was and ArchiveError is raised.
void gravaInteiro(const QString& destino, const QByteArray& conteudo);

// Renames a file written under its temporary name to its own (replacing one of that name);
// ArchiveError when it cannot (the temporary file is then removed).
void publica(const QString& temporario, const QString& destino);

} // namespace archive
