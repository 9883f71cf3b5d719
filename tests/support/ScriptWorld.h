// What the script worlds of the tests and benchmarks share besides their
// start (gml::HeadlessRuntime): the script variable counts of the game's
// configuration, the room global and room size as scripts set them, event
// tables built again over the resource database's objects, and a full
// instance pool.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The game's worlds size the variable tables from the catalogue; the
// runtime's own tests, built without it, keep the floor.
#if __has_include("catalogue/Globals.h")
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#define RK_SCRIPT_WORLD_CATALOGUE 1
#endif
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace worldsupport {

// One past the highest number of the catalogue's list, and at least the
// floor.
template <class List>
constexpr int32_t count_above(const List& list, int32_t floor)
{
    int32_t count = floor;
    for (auto id : list) count = std::max(count, static_cast<int32_t>(id) + 1);
    return count;
}

// Room for every instance variable and global slot the catalogue numbers.
#ifdef RK_SCRIPT_WORLD_CATALOGUE
constexpr int32_t kGameVariableCount = count_above(qwv2::catalogue::kVariableIdList, 2100);
constexpr int32_t kGameGlobalCount = count_above(qwv2::catalogue::kGlobalSlotList, 1100);
#else
constexpr int32_t kGameVariableCount = 2100;
constexpr int32_t kGameGlobalCount = 1100;
#endif

// Sets the built-in global `room`, as a script assignment does.
inline void enter_room(int32_t room)
{
    gml::GMLValue index;
    gml::value_init_real(&index, room);
    gml::room_set(&index);
}

inline void set_room_globals(double width, double height)
{
    gml::value_set_real(&gml::room_width_global(), width);
    gml::value_set_real(&gml::room_height_global(), height);
}

// Builds the event tables again from one registration list, over the
// resource database's objects and their parents.
inline gml::EventTableReport build_event_tables(const char* name, std::span<const gml::EventRegistration> events,
                                                std::span<const gml::InputFilterRegistration> filters = {})
{
    const gml::RegistrationList lists[] = {{name, events, filters}};
    return gml::build_headless_event_tables(lists);
}

// Fills the instance pool with inert instances of the object, then frees
// `spare` of them again; the fillers left are returned.
inline std::vector<gml::GMLInstance*> fill_instance_pool(int32_t object, size_t spare)
{
    std::vector<gml::GMLInstance*> fillers;
    while (gml::GMLInstance* filler = gml::script::instance_of(gml::script::create(600, 460, object)))
        fillers.push_back(filler);
    for (size_t i = 0; i < spare && !fillers.empty(); ++i) {
        gml::instance_destroy(fillers.back());
        fillers.pop_back();
    }
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    return fillers;
}

}  // namespace worldsupport
