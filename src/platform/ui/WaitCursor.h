#pragma once

namespace ui {

// The hourglass while a long piece of work runs on the GUI thread: set on construction, restored
// on destruction (also when the work throws). Guards nest.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace ui
