/*
 * Builds the exception, keeping the message and a UTF-8 copy for what().
 */
#include "platform/report/ReportError.h"

namespace report {

ReportError::ReportError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toStdString())
{
}

} // namespace report
