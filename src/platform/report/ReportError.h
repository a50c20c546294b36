#pragma once

#include <QString>

#include <exception>
#include <string>

namespace report {

// The one exception type of the report layer. The message is Portuguese and complete (it names
// the template file and, where there is one, the band, the object and the expression), so that a
// form can show it as it stands.
class ReportError : public std::exception
{
public:
    explicit ReportError(QString message);

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

} // namespace report
