/*
 * Holds one process-wide option flag that path preparation reads, without any locking.
 */
#include "runekiln/lib/paths/PathSmoothing.h"

namespace gml {

namespace {
int32_t g_optionFlag = 1;
}

int32_t application_option_flag() { return g_optionFlag; }

void set_application_option_flag(int32_t flag) { g_optionFlag = flag; }

}  // namespace gml
