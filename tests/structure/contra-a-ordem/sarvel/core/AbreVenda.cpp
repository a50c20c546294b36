// A core unit that reaches the main window of the application layer: refused.
#include "sarvel/core/TSys.h"
#include "sarvel/app/TfrmPrincipal.h"
