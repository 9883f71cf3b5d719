/*
 * Binds each slot the roles name to the view array at the same position, so the roles must list
 * left, top, width and height in that order; further slots are ignored.
 */
#include "Software/Code/base/ViewRectangleGlobals.h"

#include <cstddef>

#include "Software/Code/base/GameRoles.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {

void bind_view_rectangle_globals(const QWV2GameRoles& roles)
{
    constexpr gml::RoomArrayGlobal kMeasures[] = {gml::kViewXView, gml::kViewYView, gml::kViewWView, gml::kViewHView};
    const auto& slots = roles.viewRectangleGlobals;
    for (size_t i = 0; i < slots.size() && i < std::size(kMeasures); ++i)
        gml::script::bind_global_slot(slots[i], &gml::room_array_global(kMeasures[i]));
}

}  // namespace qwv2
