#pragma once

#include <QDate>
#include <QDateTime>

namespace os {

// "Today", "now" and the fixed pauses of the programs, through one replaceable source.
//
// The real source reads the system clock (local time) and pauses for real: wait() blocks the calling
// thread as the original's pauses blocked the GUI thread (nothing repaints meanwhile);
// waitProcessingEvents() pauses for the same time but keeps delivering timer and paint events, not
// user input, so that a splash window can repaint and the user cannot act during the pause.
//
// A test installs its own source (see TestClock), which fixes the date and time and records the
// pauses instead of sleeping. install() is the hook for that: it returns the source it replaces and
// takes no ownership; nullptr restores the real clock.
//
// Notes:
// - Negative or zero pauses return at once (a replacement source still records them).
// - The installed source is process-wide; use the clock from the GUI thread.
class Clock
{
public:
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual QDateTime now() = 0;
        virtual void wait(int ms, bool processEvents) = 0;
    };

    static QDate today();
    static QDateTime now();
    static void wait(int ms);
    static void waitProcessingEvents(int ms);

    static Source* install(Source* source);
};

} // namespace os
