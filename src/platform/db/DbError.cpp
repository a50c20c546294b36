#include "platform/db/DbError.h"

namespace db {

DbError::DbError(ErrorKind kind, QString message, QString sql, int engineCode)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_sql(std::move(sql))
    , m_engineCode(engineCode)
    , m_what(m_message.toStdString())
{
}

int DbError::code() const
{
    switch (m_kind) {
    case ErrorKind::KeyViolation:
        return KeyViolationCode;
    case ErrorKind::LookupError:
        return LookupErrorCode;
    case ErrorKind::RecordLocked:
        return RecordLockedCode;
    default:
        return m_engineCode;
    }
}

} // namespace db
