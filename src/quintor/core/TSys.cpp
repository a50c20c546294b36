/*
 * A function-local static gives the single process-wide session record, built on first use.
 */
#include "quintor/core/TSys.h"

namespace quintor {

TSys& Sys()
{
    static TSys sys;
    return sys;
}

} // namespace quintor
