// The pause as the game thread runs it: the pause script in a 640 x 360
// level with 500 instances (the refusals, the persistence walk over every
// instance, the flags, the sounds without samples, the screen kept as a
// sprite and the room change asked for), and the pause screen's step (the
// frame copy and the picture drawn into its work surface). The screen copy
// itself runs on the graphics command thread beside the timing; the command
// list is drained, the kept sprite deleted and the level room asked for
// again outside the timing. And the tape transition's step in that room for
// each of its states 0 to 3 (the copy of the work surface, the state's
// picture and timer rules), held in its state by resetting the timer outside
// the timing, the command list drained every 64 steps.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/pause/PauseScreen.h"
#include "Software/Code/menus/pause/PauseScreenController.h"
#include "Software/Code/menus/pause/TapeTransition.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables pause_registrations();
}  // namespace qwv2

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int32_t kBenchLevelRoom = ToIndex(RoomId::rmFirstLevelRoom);

class PauseLevel {
public:
    PauseLevel()
    {
        for (const qwv2::EventEntry& entry : qwv2::pause_registrations().events) events_.push_back(entry.registration);
        lists_[0] = {"pause bench", events_, {}};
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
                    data.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {1, 16, 16}));
                    std::vector<gml::RoomRecord> rooms(2);
                    const int32_t order[] = {kBenchLevelRoom, ToIndex(RoomId::rmPause)};
                    for (size_t i = 0; i < rooms.size(); ++i) {
                        rooms[i].roomIndex = static_cast<int16_t>(order[i]);
                        rooms[i].width = 640;
                        rooms[i].height = 360;
                        rooms[i].speed = 60;
                    }
                    data.SetRoomTable(std::move(rooms), {order[0], order[1]});
                },
            .events = lists_,
            .handles = true,
            .globals = true,
            .room = &room_,
            .roomWidth = 640,
            .roomHeight = 360};
        options.graphics = options.surfaces = true;
        world_.Start({.name = "pause screen bench", .options = options});
        platform::CSrand(48);
        gml::room_set(Value(kBenchLevelRoom));
        const ObjectId kinds[] = {ObjectId::objWall, ObjectId::objEnemyParent, ObjectId::objPlayerParent,
                                  ObjectId::objFloorDecals};
        for (int32_t i = 0; i < 499; ++i) create(16.0 * (i % 40), 16.0 * (i / 40), kinds[i % 4]);
        create(320, 180, ObjectId::objGameController);
        controller = first_instance(ObjectId::objGameController);
        set(controller, VariableId::fade_level, 180);
    }
    ~PauseLevel()
    {
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        world_.Stop();
    }
    // Back in the level, the kept screen let go.
    void Rewind()
    {
        if (gml::room_global() == ToIndex(RoomId::rmPause)) ++pauses;
        gml::room_set(Value(kBenchLevelRoom));
        gml::sprite_delete(global(GlobalSlot::pause_snapshot_sprite));
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    }

    GMLInstance* controller = nullptr;
    // The calls that reached the pause room (none refused).
    int64_t pauses = 0;

private:
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::ResidentRoom room_{0};
    worldsupport::GameWorld world_;
};

void BM_PauseScript500Instances(benchmark::State& state)
{
    PauseLevel level;
    for (auto _ : state) {
        pause_screen(level.controller, level.controller);
        state.PauseTiming();
        level.Rewind();
        state.ResumeTiming();
    }
    state.counters["paused"] = static_cast<double>(level.pauses) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PauseScript500Instances)->Unit(benchmark::kMicrosecond);

void BM_PauseScreenStep(benchmark::State& state)
{
    PauseLevel level;
    gml::room_set(Value(ToIndex(RoomId::rmPause)));
    create(0, 0, ObjectId::objPauseScreen);
    GMLInstance* screen = first_instance(ObjectId::objPauseScreen);
    int n = 0;
    for (auto _ : state) {
        objPauseScreen_Step(screen, screen);
        if (++n == 64) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
    state.counters["fade"] = get(screen, VariableId::picture_fade);
}
BENCHMARK(BM_PauseScreenStep)->Unit(benchmark::kMicrosecond);

void BM_TapeTransitionStep(benchmark::State& state)
{
    PauseLevel level;
    set_global(GlobalSlot::next_room, kBenchLevelRoom);
    create(0, 0, ObjectId::objTapeTransition);
    GMLInstance* tape = first_instance(ObjectId::objTapeTransition);
    const double tapeState = static_cast<double>(state.range(0));
    // The state again, its timer where no rule fires on the next 64 steps.
    auto hold = [tape, tapeState] {
        set(tape, VariableId::tape_state, tapeState);
        set(tape, VariableId::tape_timer, tapeState == 0 ? 100 : 200);
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    };
    hold();
    int n = 0;
    for (auto _ : state) {
        objTapeTransition_Step(tape, tape);
        if (++n == 64) {
            state.PauseTiming();
            hold();
            n = 0;
            state.ResumeTiming();
        }
    }
    state.counters["state"] = get(tape, VariableId::tape_state);
}
BENCHMARK(BM_TapeTransitionStep)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
