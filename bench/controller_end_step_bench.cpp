// The level controller's end step in a level with 200 enemies (every
// fourth without a chase state yet) and no transition pending: the prompt
// check, the chasing count, the skip button, the danger count, the room-2
// test, the shake test and the room's set-up.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/level/controller/GameControllerEndStep.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScriptWorld.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

// The expected count of 100 at the end of the benchmark depends on this number and on the i % 4
// pattern of the chase states, so change them together.
constexpr int32_t kEnemies = 200;
constexpr int32_t kLevelRoom = 50;

// Holds a started world with one controller and the enemies. Everything is set up in the
// constructor, so the timed loop contains nothing but the end step.
class ControllerBenchLevel {
public:
    ControllerBenchLevel()
    {
        // Static, so the list outlives the constructor that hands it to the longer-lived world. It
        // registers no events.
        static constexpr gml::RegistrationList kNoEvents[] = {{"controller bench", {}, {}}};
        world_.Start({.name = "controller end step bench",
                      .options = {.variableCount = worldsupport::kGameVariableCount,
                                  .globalCount = worldsupport::kGameGlobalCount,
                                  .rooms = true,
                                  .resources = true,
                                  .sprites = true,
                                  .instances = true,
                                  .collision = true,
                                  .ticks = true,
                                  .tables = FillTables,
                                  .events = kNoEvents,
                                  .handles = true,
                                  .globals = true,
                                  .room = &room_}});
        controller = Create(ObjectId::objGameController, 0, 0);
        script::Value device;
        input_last_device(device.out());
        // The controller starts with the device that the input reports now, taken before the first
        // end step.
        gml::value_set(script::slot(controller, VariableId::prompt_device), device.get());
        script::set(controller, VariableId::fade_level, 180.0);
        for (int32_t i = 0; i < kEnemies; ++i) {
            // Twenty enemies to a row, 32 pixels apart: i = 45 gives x = 32 * 5 = 160 and, as i /
            // 20 is an integer division, y = 32 * 2 = 64. Odd numbers become objEnemyChaserA, even
            // ones objEnemyCommonKind.
            gml::GMLInstance* enemy = Create(i % 2 ? ObjectId::objEnemyChaserA : ObjectId::objEnemyCommonKind,
                                             32.0 * (i % 20), 32.0 * (i / 20));
            // The states 0, 1 and 2 go to 50 enemies each. The remaining 50, such as i = 7 with 7
            // % 4 = 3, never have the variable set here.
            if (i % 4 != 3) script::set(enemy, VariableId::chase_state, i % 4);
        }
    }
    // The world was given the address of room_, so a copy would still point at the room of its
    // source.
    ControllerBenchLevel(const ControllerBenchLevel&) = delete;
    ControllerBenchLevel& operator=(const ControllerBenchLevel&) = delete;

    // instance_create yields an id, not a pointer, so the instance is looked up through its core;
    // the result is null if no core has that id.
    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        script::Value vx(x), vy(y), vo(ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }

    gml::GMLInstance* controller = nullptr;

private:
    // Every game object with the catalogue's parents, one sprite.
    static void FillTables(gml::ResourceDatabase& database)
    {
        // Record i describes object i, which lets the second loop find a child's record by its
        // index. Objects without an entry in kObjectParents keep the record's default parent.
        std::vector<gml::ObjectRecord> objects(static_cast<size_t>(qwv2::catalogue::kObjectIdCount));
        for (int32_t i = 0; i < qwv2::catalogue::kObjectIdCount; ++i) objects[static_cast<size_t>(i)].objectIndex = i;
        for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
            objects[static_cast<size_t>(ToIndex(entry.object))].parentIndex = ToIndex(entry.parent);
        database.SetObjects(objects);
        database.SetSprites({{1, 16, 16}});
    }

    // Declared before world_ and so destroyed after it, which keeps the address given to Start
    // valid for as long as the world exists.
    gml::ResidentRoom room_{kLevelRoom};
    worldsupport::GameWorld world_;
};

void BM_ControllerEndStep200Enemies(benchmark::State& state)
{
    ControllerBenchLevel level;
    for (auto _ : state) objGameController_EndStep(level.controller, level.controller);
    // Checked after the loop, so it costs no measured time. The 100 equals two of the four groups
    // of 50 enemies; any other count marks the run as failed instead of reporting a time for the
    // wrong scene.
    if (script::global_number(qwv2::catalogue::GlobalSlot::enemies_chasing) != 100.0)
        state.SkipWithError("the chasing count is not the level's");
}
BENCHMARK(BM_ControllerEndStep200Enemies);

}  // namespace
