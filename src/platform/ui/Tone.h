#pragma once

namespace ui {

// The short tones of the message dialogs, through the operating-system layer's beep (os::beep):
// whatever handler the program installed at start-up sounds them (the kit installs the platform
// beep, silent on the offscreen platform), and tests see them with an os::BeepRecorder.
class Tone
{
public:
    static void play(int frequencyHz, int durationMs);
};

} // namespace ui
