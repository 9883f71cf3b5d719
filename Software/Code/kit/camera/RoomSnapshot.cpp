/*
 * Turns the floor surface into a sprite that an instance in the room can show, and hands the
 * sprite over to the global list. The checks come first, so an early return leaves the room, the
 * list and the surface as they were. After them the order counts: the instance is created, the
 * sprite is copied from the surface, given to the instance and listed, and only then is the
 * surface freed.
 */
#include "Software/Code/kit/camera/RoomSnapshot.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/base/RoomSet.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using enum qwv2::catalogue::RoomId;

// Rooms whose floor only a pause keeps.
constexpr qwv2::choice::RoomSet kUnkeptRooms{room_56,  room_93,  room_173,      room_174, room_175, room_176, room_177,
                                             room_206, room_207, rmCreditsRoom, room_211, room_213, room_214, room_215,
                                             room_216, room_345, room_346,      room_347, room_348, room_349};

// Null when there is no instance manager, no instance with that id, or one that is no longer live;
// a fraction in the id is cut off.
GMLInstance* instance_by_id(double id)
{
    gml::InstanceManager* instances = gml::InstanceManager::Instance();
    gml::GMLInstanceCore* core = instances ? instances->FindById(static_cast<int32_t>(id)) : nullptr;
    return core && core->IsLive() ? core->instance : nullptr;
}

}  // namespace

gml::GMLValue* capture_room_snapshot(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // Set before the checks, so that each early return already answers 0.
    gml::value_init_real(result, 0.0);
    GMLInstance* decals = first_instance(ObjectId::objFloorDecals);
    if (decals == nullptr) return result;
    GMLValue* surface = slot(decals, VariableId::screen_surface);
    Value live;
    gml::surface_exists(live.out(), surface);
    if (live.Number() <= 0.0) return result;
    // The room list matters only while paused is 0; during a pause the floor is kept in the listed
    // rooms too.
    if (global_number(GlobalSlot::paused) == 0.0 && kUnkeptRooms.Has(gml::room_global())) return result;

    Value origin(0.0), object(qwv2::catalogue::ToIndex(ObjectId::objRoomSnapshot)), made;
    gml::instance_create(made.out(), origin.get(), origin.get(), object.get());
    gml::value_set(slot(self, VariableId::spawned), made.get());

    Value width, height, off(0.0), on(1.0), sprite;
    gml::surface_get_width(width.out(), surface);
    gml::surface_get_height(height.out(), surface);
    // Copies the whole surface, from its corner at (0, 0) over its full width and height.
    gml::sprite_create_from_surface(sprite.out(), surface, origin.get(), origin.get(), width.get(), height.get(),
                                    off.get(), on.get(), off.get(), on.get(), origin.get(), origin.get(), off.get());
    gml::value_set(slot(self, VariableId::snapshot_sprite), sprite.get());
    // Looks the new instance up by its id; if it is not live, only this assignment is skipped and
    // the sprite is still listed for deletion.
    if (GMLInstance* snapshot = instance_by_id(get(self, VariableId::spawned)))
        set(snapshot, Builtin::sprite_index, get(self, VariableId::snapshot_sprite));

    GMLValue* count = global(GlobalSlot::dynamic_sprite_count);
    // The count doubles as the next free index: with 3 sprites listed, the new one goes into
    // element 3 and the count becomes 4.
    Value at(std::trunc(gml::value_number(count)));
    gml::value_set(gml::value_element_at(global(GlobalSlot::dynamic_sprites), at.get()), sprite.get());
    gml::value_add_assign_real(count, 1.0);
    // Last, because the sprite is made from these pixels. A second call then stops at the surface
    // check above.
    gml::surface_free(surface);
    return result;
}
