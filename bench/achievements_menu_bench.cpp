// The achievement list as the game thread runs it in its 640 x 360 room:
// its step (nine rows of titles and descriptions rendered into the list
// surface, flyer rolls, the backdrop picture with its scenery and drifters)
// and its draw's recording (the shared backdrop layers, the list, the row
// icons and marks, the fades), with every other achievement held so that
// both kinds of row are drawn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Software/Code/app/Registration.h"
#include "Software/Code/level_select/AchievementsMenu.h"
#include "bench/support/DrawRecording.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables level_select_registrations();
SubsystemTables controls_config_registrations();
}  // namespace qwv2

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

class AchievementsRoom {
public:
    AchievementsRoom()
    {
        for (auto tables : {qwv2::level_select_registrations, qwv2::controls_config_registrations})
            for (const qwv2::EventEntry& entry : tables().events) events_.push_back(entry.registration);
        lists_[0] = {"achievements bench", events_, {}};
        gml::HeadlessOptions options{
            .sineTable = true,
            .variableCount = worldsupport::kGameVariableCount,
            .globalCount = worldsupport::kGameGlobalCount,
            .rooms = true,
            .resources = true,
            .sprites = true,
            .instances = true,
            .tables =
                [](gml::ResourceDatabase& data) {
                    data.SetObjects(worldsupport::catalogue_object_records());
                    data.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {3, 32, 32}));
                },
            .events = lists_,
            .handles = true,
            .globals = true,
            .room = &room_,
            .roomWidth = 640,
            .roomHeight = 360};
        options.surfaces = true;
        runtime_.Start(options);
        platform::CSrand(50);
        for (gml::RoomArrayGlobal port : {gml::kViewWView, gml::kViewWPort}) gml::room_array_set(port, 0, 640);
        for (gml::RoomArrayGlobal port : {gml::kViewHView, gml::kViewHPort}) gml::room_array_set(port, 0, 360);
        for (uint32_t n = 0; n < 29; ++n)
            gml::value_set_real(gml::value_element(global(GlobalSlot::achievement_flags), n), n % 2);
        list = instance_of(create(0, 0, ObjectId::objAchievementsMenu));
    }
    ~AchievementsRoom() { runtime_.Stop(); }

    gml::GMLInstance* list = nullptr;

private:
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::ResidentRoom room_{ToIndex(RoomId::rmOptionsRoom)};
    gml::HeadlessRuntime runtime_;
};

// The flyers the step sends live about 300 ticks in the game, some 35 at a
// time; here they do not move, so past 40 they are taken away outside the
// timing.
void BM_AchievementsMenuStep(benchmark::State& state)
{
    AchievementsRoom room;
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    for (auto _ : state) {
        objAchievementsMenu_Step(room.list, room.list);
        state.PauseTiming();
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        int flyers = 0;
        for (ObjectId kind : {ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB})
            with_object(kind, [&flyers](gml::GMLInstance*) { ++flyers; });
        if (flyers > 40) {
            for (ObjectId kind : {ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB})
                with_object(kind, [](gml::GMLInstance* flyer) { gml::instance_destroy(flyer); });
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
        state.ResumeTiming();
    }
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
}
BENCHMARK(BM_AchievementsMenuStep)->Unit(benchmark::kMicrosecond);

void BM_AchievementsMenuDrawRecording(benchmark::State& state)
{
    AchievementsRoom room;
    benchsupport::time_draw_recording(state, [&room] { objAchievementsMenu_Draw(room.list, room.list); });
}
BENCHMARK(BM_AchievementsMenuDrawRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
