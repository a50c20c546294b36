/*
 * Collects every Qt log message into a string list while an instance lives. The constructor points
 * the static s_lines at its own list and installs handle(), and the destructor reinstalls the
 * handler it replaced.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// What the data layer writes to the log while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // s_lines is set before the handler is installed, so a message arriving at once already
        // has a list to land in.
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void clear() { m_lines.clear(); }

private:
    // The message type and context are dropped, and while s_lines is null messages are neither
    // kept nor passed to the previous handler.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_lines) {
            s_lines->append(message);
        }
    }

    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace testsupport
