/*
 * While it exists, a recording beep handler is installed; on destruction the handler it replaced
 * goes back.
 */
#include "platform/os/BeepRecorder.h"

#include <utility>

namespace os {

BeepRecorder::BeepRecorder()
    : m_previous(setBeepHandler([this](int frequencyHz, int durationMs) {
          m_calls.append(Call{frequencyHz, durationMs});
      }))
{
}

BeepRecorder::~BeepRecorder()
{
    setBeepHandler(std::move(m_previous));
}

} // namespace os
