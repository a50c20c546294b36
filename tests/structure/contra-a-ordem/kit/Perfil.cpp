// The kit naming one program's units: refused.
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TSys.h"
