/*
 * Passes every tone unchanged to os::beep, with no checks of its own.
 */
#include "platform/ui/Tone.h"

#include "platform/os/Beep.h"

namespace ui {

void Tone::play(int frequencyHz, int durationMs)
{
    os::beep(frequencyHz, durationMs);
}

} // namespace ui
