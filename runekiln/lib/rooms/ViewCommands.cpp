/*
 * Accepts a view's port, area and angle and does nothing with them.
 */
#include "runekiln/lib/rooms/ViewCommands.h"

namespace gml {

void view_apply_exec(int32_t, int32_t, int32_t, int32_t, double, double, double, double, float) {}

}  // namespace gml
