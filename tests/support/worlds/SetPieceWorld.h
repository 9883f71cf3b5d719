// The action room (ActionRoom.h) configured for the set pieces and the chase
// (also used by the benchmarks): every catalogued object with its parent and a collision
// shape and the content's collision lists, the set pieces' and the
// knocked-down enemies' tables, the sprite constants bound, a 640 x 480
// room, and the sprites whose frames the fights step through (3151 with
// 11, 3153 and 3162 with 11, 3158 with 5, 3163 with 4, the glint's 9);
// every other sprite is 16 x 16 about its middle with one frame.
#pragma once

#include <cstdint>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/ActionRoom.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/LiveInstances.h"

namespace qwv2 {
// Start lists all seven of these tables inline, so a test that calls it must link their
// definitions.
SubsystemTables set_pieces_registrations();
SubsystemTables downed_enemies_registrations();
SubsystemTables set_pieces_shared_users_registrations();
SubsystemTables downed_enemies_shared_users_registrations();
SubsystemTables executions_shared_users_registrations();
SubsystemTables gore_shared_users_registrations();
SubsystemTables doors_props_walls_shared_users_registrations();
}  // namespace qwv2

namespace setpieces_test {

using gml::GMLInstance;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;
using Builtin = gml::script::Builtin;

// Must stay above the highest sprite index FillTables writes, 3163, since the sizes are kept in a
// vector of this length. Start binds the same number of sprite constants.
constexpr int32_t kSpriteCount = 4000;
constexpr double kRoomWidth = worldsupport::ActionRoom::kActionRoomWidth;
constexpr double kRoomHeight = worldsupport::ActionRoom::kActionRoomHeight;

// The helpers are static because they reach the one running world through its global managers, so
// call them only after Start has returned true.
class SetPieceRuntime : public worldsupport::ActionRoom {
public:
    bool Start()
    {
        // FillTables is handed over as a callback, so the object and sprite tables are filled as
        // part of the room's own start. If that start fails, the collision lists below are not
        // installed.
        if (!ActionRoom::Start(
                {.name = "set pieces test",
                 .tables = {qwv2::set_pieces_registrations(), qwv2::downed_enemies_registrations(),
                            qwv2::set_pieces_shared_users_registrations(),
                            qwv2::downed_enemies_shared_users_registrations(),
                            qwv2::executions_shared_users_registrations(), qwv2::gore_shared_users_registrations(),
                            qwv2::doors_props_walls_shared_users_registrations()},
                 .fill = FillTables,
                 .graphics = true,
                 .surfaces = true,
                 .boundSprites = kSpriteCount}))
            return false;
        worldsupport::use_content_collision_lists();
        return true;
    }

    static void FillTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
        // The defaults: sprite 1 has a single 16 x 16 frame, and the collision value gives the
        // object a shape.
        for (gml::ObjectRecord& record : objects) {
            record.spriteIndex = 1;
            record.collision = 1;
        }
        // These follow the loop because it resets every record to sprite 1. Sprite 3163 has 4
        // frames, so the two actors have an animation to step through. Indexing by ToIndex relies
        // on the records standing in object order.
        objects[static_cast<size_t>(ToIndex(ObjectId::objSetPieceRightActor))].spriteIndex = 3163;
        objects[static_cast<size_t>(ToIndex(ObjectId::objSetPieceLeftActor))].spriteIndex = 3163;
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(kSpriteCount, gml::SpriteSize{1, 16, 16});
        for (const auto& [sprite, frames] : {std::pair{3151, 11}, std::pair{3153, 11}, std::pair{3162, 11},
                                             std::pair{3158, 5}, std::pair{3163, 4}, std::pair{3155, 3}})
            sprites[static_cast<size_t>(sprite)] = {frames, 16, 16};
        // Replaces the 16 x 16 size the loop has just given 3155, so it must come after it. The
        // frame count stays 3.
        sprites[3155] = {3, 22, 6};
        data.SetSprites(sprites);
        // Origins are written into the records SetSprites has made, hence the order. Integer
        // halves put a 16 x 16 sprite's origin at (8, 8) and that of 3155, 22 x 6, at (11, 3).
        for (int32_t s = 0; s < kSpriteCount; ++s) {
            data.GetSpriteRecord(s)->xOrigin = sprites[static_cast<size_t>(s)].width / 2;
            data.GetSpriteRecord(s)->yOrigin = sprites[static_cast<size_t>(s)].height / 2;
        }
    }

    // With a centred origin, (x, y) is the middle of the object: an unscaled 16 x 16 sprite put at
    // (100, 50) spans 92 to 108 across and 42 to 58 down.
    static GMLInstance* Put(ObjectId object, double x, double y)
    {
        return script::instance_of(script::create(x, y, object));
    }
    static size_t Count(ObjectId object) { return All(object).size(); }
    static bool Alive(const GMLInstance* i) { return worldsupport::is_active_instance(i); }
    static void Step(int32_t steps = 1)
    {
        // Instances destroyed by the update or the collision pass stay queued until the flush that
        // ends the same step, so the next step starts without them.
        for (int32_t i = 0; i < steps; ++i) {
            gml::events_update_instances(1.0);
            gml::CollisionManager::Get().StepPass();
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
    // Runs one event at once, outside Step, and does not flush the destroy queue itself. Without
    // an `other`, the instance stands as its own, so the handler never gets a null one.
    static void Fire(GMLInstance* self, int32_t type, int32_t subtype, GMLInstance* other = nullptr)
    {
        script::Value t(type), s(subtype);
        gml::event_perform(self, other ? other : self, t.get(), s.get());
    }
    static double Get(GMLInstance* i, Builtin v) { return script::get(i, v); }
    static double Get(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static void Set(GMLInstance* i, Builtin v, double value) { script::set(i, v, value); }
    static void Set(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }
};

}  // namespace setpieces_test
