// The level room preset (a test fixture on GameWorld): a runtime world for the
// level's scripts (camera, spawn, choice, dialogue, angles) that runs only the
// registrations a test gives (Registrations): the game's objects 0-2333 with
// the catalogue's parents (players under objPlayerParent, enemies under
// objEnemyParent), three objects the scripts know only by name, the game's
// sprite count, the handle registry, room, collision, instance and tick
// managers, empty event tables, script globals, the sine table, a view 0 of
// 640 x 480 and `random` seeded by CSrand. A scratch instance stands for the
// calling instance.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Software/Code/kit/choices/NamedObjects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace choicetest {

using namespace qwv2::catalogue;
using gml::script::Value;

// Objects the catalogue does not number, placed at free indexes.
constexpr int32_t kScriptedSceneA = 330;
constexpr int32_t kScriptedSceneAChild = 331;
constexpr int32_t kSceneActorBodyMaker = 332;

inline std::vector<gml::ObjectRecord> game_objects()
{
    std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
    for (int32_t named : {kScriptedSceneA, kScriptedSceneAChild, kSceneActorBodyMaker}) {
        objects[static_cast<size_t>(named)].objectIndex = named;
        objects[static_cast<size_t>(named)].visible = 1;
    }
    objects[static_cast<size_t>(kScriptedSceneAChild)].parentIndex = kScriptedSceneA;
    return objects;
}

class LevelRoom : public ::testing::Test {
protected:
    static constexpr int32_t kRoomIndex = 2;
    static constexpr double kRoomWidth = 1280.0;
    static constexpr double kRoomHeight = 960.0;

    // The registrations the world runs (none: event tables without a
    // handler); a world that stands on more of the game adds to them.
    virtual std::vector<qwv2::SubsystemTables> Registrations() { return {}; }

    // The world's option set; a world that stands on more of the runtime
    // adds to it.
    virtual gml::HeadlessOptions Options()
    {
        return {.sineTable = true,
                .variableCount = worldsupport::kGameVariableCount,
                .globalCount = worldsupport::kGameGlobalCount,
                .rooms = true,
                .resources = true,
                .sprites = true,
                .instances = true,
                .collision = true,
                .ticks = true,
                .tables =
                    [](gml::ResourceDatabase& data) {
                        data.SetObjects(game_objects());
                        data.SetSprites(std::vector<gml::SpriteSize>(
                            static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {1, 8, 8}));
                    },
                .handles = true,
                .globals = true,
                .room = &room_,
                .roomWidth = kRoomWidth,
                .roomHeight = kRoomHeight};
    }

    void SetUp() override
    {
        ASSERT_TRUE(world_.Start({.name = "shared scripts test",
                                  .tables = Registrations(),
                                  .emptyEventTables = true,
                                  .options = Options()}));
        SetView(0, 0, 640, 480, 0);
        qwv2::choice::named_objects_pin({kScriptedSceneA, kScriptedSceneAChild, kSceneActorBodyMaker});
        platform::CSrand(12345);
        self_ = std::make_unique<gml::GMLInstance>();
    }

    void TearDown() override
    {
        self_.reset();
        qwv2::choice::named_objects_clear();
        EXPECT_TRUE(world_.Stop()) << "instance records or cores leaked or freed twice";
    }

    // The built-in global `room`.
    static void EnterRoom(int32_t room) { worldsupport::enter_room(room); }
    static void EnterRoom(RoomId room) { EnterRoom(ToIndex(room)); }

    static void SetView(double x, double y, double w, double h, double angle)
    {
        gml::room_array_set(gml::kViewXView, 0, x);
        gml::room_array_set(gml::kViewYView, 0, y);
        gml::room_array_set(gml::kViewWView, 0, w);
        gml::room_array_set(gml::kViewHView, 0, h);
        gml::room_array_set(gml::kViewAngle, 0, angle);
    }
    static double View(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

    static gml::GMLInstance* Create(int32_t object, double x = 100.0, double y = 100.0)
    {
        Value vx(x), vy(y), vo(object), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }
    static gml::GMLInstance* Create(ObjectId object, double x = 100.0, double y = 100.0)
    {
        return Create(ToIndex(object), x, y);
    }

    // The live instances of an object and its descendants, in list order.
    static std::vector<gml::GMLInstance*> Instances(ObjectId object)
    {
        gml::GMLObject* found = gml::HandleRegistry::Instance()->GetObject(ToIndex(object));
        std::vector<gml::GMLInstance*> out;
        if (found == nullptr) return out;
        for (gml::GMLInstance* instance : found->instances.Items())
            if (instance && instance->core && instance->core->IsLive()) out.push_back(instance);
        return out;
    }

    // Destroys every instance of the object and frees the records.
    static void Clear(ObjectId object)
    {
        for (gml::GMLInstance* instance : Instances(object)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    static double Builtin(const gml::GMLInstance* instance, int32_t variable)
    {
        return gml::value_number(instance->Slot(variable));
    }
    // Sets a built-in's slot as a placed instance would hold it.
    static void SetBuiltin(gml::GMLInstance* instance, int32_t variable, double value)
    {
        gml::value_set_real(instance->Slot(variable), value);
    }
    static gml::GMLValue* Variable(gml::GMLInstance* instance, VariableId variable)
    {
        return gml::instance_user_slot(instance, ToIndex(variable));
    }
    static double VariableNumber(gml::GMLInstance* instance, VariableId variable)
    {
        return gml::value_number(Variable(instance, variable));
    }
    static gml::GMLValue* Global(GlobalSlot slot) { return gml::script::global(slot); }
    static void SetGlobal(GlobalSlot slot, double value) { gml::script::set_global(slot, value); }

    // Empty event tables.

    gml::ResidentRoom room_{kRoomIndex};
    std::unique_ptr<gml::GMLInstance> self_;
    worldsupport::GameWorld world_;
};

}  // namespace choicetest
