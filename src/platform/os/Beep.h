#pragma once

#include <functional>

namespace os {

// Beep(frequency, duration): the programs' audible warnings, through a replaceable handler.
//
// beep() calls the installed handler, or does nothing when none is installed. This layer has no
// sound of its own: the user-interface layer installs one at start-up (for example QApplication::beep
// when beepIsAudible()), and tests install a BeepRecorder to count the calls.
//
// Notes:
// - The handler is process-wide and called on the caller's thread; install it from the GUI thread
//   before any beep can happen.

using BeepHandler = std::function<void(int frequencyHz, int durationMs)>;

void beep(int frequencyHz, int durationMs);
// Installs handler (an empty one silences beeps) and returns the one it replaces.
BeepHandler setBeepHandler(BeepHandler handler);
// True when a tone can be heard: a GUI application on a platform other than "offscreen" or "minimal".
bool beepIsAudible();

} // namespace os
