#pragma once

#include <QString>

#include <exception>
#include <string>

namespace db {

// What went wrong, as far as the lock gateways and the forms need to tell errors apart.
// The numeric codes are those the firm's engine reported, kept because callers compare them.
enum class ErrorKind {
    KeyViolation,   // 0x2601: a row with the same key already exists
    LookupError,    // 0x2608: a value is not in the table it must come from
    RecordLocked,   // 0x2801 / 0x2807: another session holds the row
    Busy,           // the data files are briefly taken by another station (its commit); nothing was
                    // changed by the failed call, and the same operation may be tried again
    UnknownField,   // a field name the data set does not have
    BadFilter,      // a filter text that cannot be parsed
    BadState,       // an operation not allowed in the data set's state (e.g. Post while browsing)
    NotFound,       // a table, alias or database that does not exist
    Connection,     // the engine could not be reached or opened
    LoginRefused,   // the server refused the user or the password (nothing was opened)
    Other,
};

// The one exception type of the data layer.
// Carries the kind, the engine's own text (or ours, in Portuguese, for errors the layer raises
// itself) and the SQL that failed, when there was one.
class DbError : public std::exception
{
public:
    DbError(ErrorKind kind, QString message, QString sql = {}, int engineCode = 0);

    ErrorKind kind() const { return m_kind; }
    // The original engine's numeric code for this kind (0x2601, 0x2608, 0x2801), or the
    // engine's own error number for the other kinds (Busy, Other, ...).
    int code() const;
    const QString& message() const { return m_message; }
    const QString& sql() const { return m_sql; }
    int engineCode() const { return m_engineCode; }

    const char* what() const noexcept override { return m_what.c_str(); }

    static constexpr int KeyViolationCode = 0x2601;
    static constexpr int LookupErrorCode = 0x2608;
    static constexpr int RecordLockedCode = 0x2801;

private:
    ErrorKind m_kind;
    QString m_message;
    QString m_sql;
    int m_engineCode;
    std::string m_what;
};

} // namespace db
