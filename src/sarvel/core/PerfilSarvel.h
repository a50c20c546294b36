#pragma once

#include "kit/Programa.h"

namespace sarvel {

// The kit's profile of the counter program: boxes 380 wide, the supervisor box with "&Cancelar",
// a blank answer for an empty option list with the caller's prompt, the user dialog centred on the
// main form, the validator always moving the focus, and the loaders on the firm's shared tables.
kit::PerfilPrograma PerfilSarvel();

} // namespace sarvel
