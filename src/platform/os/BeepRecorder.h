#pragma once

#include "platform/os/Beep.h"

#include <QList>

namespace os {

// Test helper: while it lives, every os::beep() is recorded here instead of sounding.
// Restores the handler it replaced when destroyed, so recorders nest.
class BeepRecorder
{
public:
    struct Call
    {
        int frequencyHz = 0;
        int durationMs = 0;
        bool operator==(const Call&) const = default;
    };

    BeepRecorder();
    ~BeepRecorder();
    BeepRecorder(const BeepRecorder&) = delete;
    BeepRecorder& operator=(const BeepRecorder&) = delete;

    qsizetype count() const { return m_calls.size(); }
    const QList<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    QList<Call> m_calls;
    BeepHandler m_previous;
};

} // namespace os
