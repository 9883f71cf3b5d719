// The level controller's end step in a level with 200 enemies (every
// fourth without a chase state yet) and no transition pending: the prompt
// check, the chasing count, the skip button, the danger count, the room-2
// test, the shake test and the room's set-up.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/app/ControlPrompts.h"
#include "Software/Code/progress/GameControllerEndStep.h"
#include "Software/Code/shared_scripts/ScriptAccess.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "tests/support/WorldManagers.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace shared = qwv2::shared;

constexpr int32_t kEnemies = 200;
constexpr int32_t kLevelRoom = 50;

class ControllerBenchLevel {
public:
    ControllerBenchLevel()
    {
        gml::runtime_config().variableCount = 2100;
        gml::runtime_config().globalCount = 1100;
        gml::create_runtime_pools();
        gml::create_slot_table_pool();
        gml::reset_global_variables();
        std::vector<gml::ObjectRecord> objects(static_cast<size_t>(qwv2::catalogue::kObjectIdCount));
        for (int32_t i = 0; i < qwv2::catalogue::kObjectIdCount; ++i) objects[static_cast<size_t>(i)].objectIndex = i;
        for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
            objects[static_cast<size_t>(ToIndex(entry.object))].parentIndex = ToIndex(entry.parent);
        gml::ResourceDatabase::Create();
        gml::ResourceDatabase::Instance()->SetObjects(objects);
        gml::ResourceDatabase::Instance()->SetSprites({{1, 16, 16}});
        worldsupport::create_world_managers(room_);
        worldsupport::build_event_tables("controller bench", {});
        worldsupport::enter_room(kLevelRoom);
        controller = Create(ObjectId::objGameController, 0, 0);
        shared::Value device;
        input_last_device(device.out());
        gml::value_set(shared::slot(controller, VariableId::prompt_device), device.get());
        shared::set(controller, VariableId::fade_level, 180.0);
        for (int32_t i = 0; i < kEnemies; ++i) {
            gml::GMLInstance* enemy = Create(i % 2 ? ObjectId::objEnemyChaserA : ObjectId::objEnemyCommonKind,
                                             32.0 * (i % 20), 32.0 * (i / 20));
            if (i % 4 != 3) shared::set(enemy, VariableId::chase_state, i % 4);
        }
    }
    ~ControllerBenchLevel()
    {
        gml::InstanceManager::Instance()->DestroyAll();
        worldsupport::destroy_world_managers();
        gml::release_global_variables();
    }
    ControllerBenchLevel(const ControllerBenchLevel&) = delete;
    ControllerBenchLevel& operator=(const ControllerBenchLevel&) = delete;

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        shared::Value vx(x), vy(y), vo(ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }

    gml::GMLInstance* controller = nullptr;

private:
    gml::ResidentRoom room_{kLevelRoom};
};

void BM_ControllerEndStep200Enemies(benchmark::State& state)
{
    ControllerBenchLevel level;
    for (auto _ : state) objGameController_EndStep(level.controller, level.controller);
    if (shared::get(qwv2::catalogue::GlobalSlot::enemies_chasing) != 100.0)
        state.SkipWithError("the chasing count is not the level's");
}
BENCHMARK(BM_ControllerEndStep200Enemies);

}  // namespace
