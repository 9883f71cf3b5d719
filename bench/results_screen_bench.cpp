// The results screen's step while its rows count, as the game thread runs
// it in a 640 x 360 room: the table redrawn into its surface (seven labels
// and values in two layers, the headers and the score line) and the count
// of the row under way. The kills row counts towards a target it never
// reaches; the drifter timer is held up, so no drifters are made. The
// graphics command thread runs the commands beside it without a back-end;
// the command list is drained every 64 steps outside the timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace {

using namespace qwv2::catalogue;
using gml::script::Value;

// A results room whose screen has the state its create event leaves, made
// here without the create's saves and submissions.
class ResultsRoom {
public:
    ResultsRoom()
    {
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
                    data.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {16, 48, 40}));
                },
            .handles = true,
            .globals = true,
            .room = &room_,
            .roomWidth = 640,
            .roomHeight = 360};
        options.graphics = options.surfaces = options.input = true;
        world_.Start({.name = "results screen bench", .options = options});
        platform::CSrand(864);
        screen = gml::script::instance_of(gml::script::create(320, 180, ObjectId::objResultsScreen));
        Value surface;
        gml::surface_create(surface.get(), Value(640), Value(360));
        gml::value_set(gml::script::slot(screen, VariableId::results_surface), surface.get());
        const char* labels[] = {"KILLS",    "COMBO",      "FLEXIBILITY", "MOBILITY",
                                "BOLDNESS", "TIME BONUS", "SPECIAL",     "TIME"};
        for (uint32_t row = 0; row < 8; ++row)
            gml::value_set_string(gml::value_element(gml::script::slot(screen, VariableId::row_labels), row),
                                  TxString(labels[row]));
        gml::value_set_string(gml::script::slot(screen, VariableId::grade), TxString("A+"));
        for (uint32_t level = 0; level < 28; ++level)
            gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::level_score_targets), level), 10000);
        gml::script::set_global(GlobalSlot::level_number, 1);
        gml::script::set_global(GlobalSlot::kills_score, 1e12);
        gml::script::set(screen, VariableId::tally_stage, 0);
        gml::script::set(screen, VariableId::start_delay, 0);
        gml::script::set(screen, VariableId::drifter_timer, 1e12);
    }
    ~ResultsRoom()
    {
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        world_.Stop();
    }

    gml::GMLInstance* screen = nullptr;

private:
    gml::ResidentRoom room_{67};
    worldsupport::GameWorld world_;
};

void BM_ResultsScreenStepCounting(benchmark::State& state)
{
    ResultsRoom room;
    int n = 0;
    for (auto _ : state) {
        objResultsScreen_Step(room.screen, room.screen);
        gml::script::set(room.screen, VariableId::wave_time, gml::script::get(room.screen, VariableId::wave_time) + 1);
        if (++n == 64) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ResultsScreenStepCounting);

}  // namespace
