// Orders below the exchange and beside Sarvel: both refused; the core below is fine.
#include "quintor/core/U_CPM001.h"
#include "quintor/exchange/Envio.h"
#include "sarvel/core/TSys.h"
