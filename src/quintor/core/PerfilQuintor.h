#pragma once

#include "kit/Programa.h"

namespace quintor {

// The kit's profile of the order-taking program: boxes 365 wide, the supervisor box with "&Ok"
// (closes with false), "Z" for an empty option list under the fixed prompt "Opções para Seleção !",
// the user dialog centred on the desktop, the validator moving the focus only to a control that
// can take it, and the loaders on Quintor's own tables.
kit::PerfilPrograma PerfilQuintor();

} // namespace quintor
