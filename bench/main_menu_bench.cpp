// The main menu's step as the game thread runs it, in a 640 x 360 room with
// its twelve drifting figures and the menu at rest (the rows deepened, the
// glow gone): both surfaces repainted, the title artwork, the four rows,
// the figures, the scrolls and the background tint. The graphics command
// thread runs the commands beside it without a back-end; the command list
// is drained every 64 steps outside the timing. The spawn timers are held
// up, so that the figures stay the twelve of the create (no collision pass
// moves them out of the room here).
#include <benchmark/benchmark.h>

#include <vector>

#include "Software/Code/app/Registration.h"
#include "Software/Code/front_end/MainMenuStep.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables front_end_registrations();
}  // namespace qwv2

namespace {

class MainMenuRoom {
public:
    MainMenuRoom()
    {
        for (const qwv2::EventEntry& entry : qwv2::front_end_registrations().events)
            events_.push_back(entry.registration);
        lists_[0] = {"main menu bench", events_, {}};
        gml::HeadlessOptions options{.sineTable = true,
                                     .variableCount = worldsupport::kGameVariableCount,
                                     .globalCount = worldsupport::kGameGlobalCount,
                                     .rooms = true,
                                     .resources = true,
                                     .sprites = true,
                                     .instances = true,
                                     .tables =
                                         [](gml::ResourceDatabase& data) {
                                             data.SetObjects(worldsupport::catalogue_object_records());
                                             data.SetSprites(std::vector<gml::SpriteSize>(
                                                 static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {16, 48, 40}));
                                         },
                                     .events = lists_,
                                     .handles = true,
                                     .globals = true,
                                     .room = &room_,
                                     .roomWidth = 640,
                                     .roomHeight = 360};
        options.graphics = options.surfaces = true;
        runtime_.Start(options);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        platform::CSrand(47);
        gml::script::create(0, 0, qwv2::catalogue::ObjectId::objMainMenu);
        menu = gml::script::first_instance(qwv2::catalogue::ObjectId::objMainMenu);
    }
    ~MainMenuRoom()
    {
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        runtime_.Stop();
    }

    gml::GMLInstance* menu = nullptr;

private:
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::ResidentRoom room_{0};
    gml::HeadlessRuntime runtime_;
};

void BM_MainMenuStep(benchmark::State& state)
{
    MainMenuRoom room;
    for (int warm = 0; warm < 20; ++warm) objMainMenu_Step(room.menu, room.menu);
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    using qwv2::catalogue::VariableId;
    gml::script::set(room.menu, VariableId::backdrop_spawn_timer, 1e9);
    gml::script::set(room.menu, VariableId::sky_spawn_timer, 1e9);
    int n = 0;
    for (auto _ : state) {
        objMainMenu_Step(room.menu, room.menu);
        if (++n == 64) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MainMenuStep);

}  // namespace
