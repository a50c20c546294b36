#pragma once

namespace kit {

// Which of the two programs is running: the kit's few differences between them (message sizes,
// the supervisor box's buttons, the option list, the validator's focus) follow it. Each program
// sets it once at start; Sarvel until then.
enum class Programa { Sarvel, Quintor };

Programa programa();
void definePrograma(Programa programa);

} // namespace kit
