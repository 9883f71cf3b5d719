// The film intro's step and draw as one tick of the game thread runs them,
// in a 640 x 360 room during the title's hold, its busiest phase: the text
// layer darkened and repainted with both title words and their echoes,
// then the sky, 72 stars, the sun, the four scene layers, the text layer
// twice, grain and vignette. The graphics command thread runs the commands
// beside it without a back-end; the command list is drained every 64 ticks
// outside the timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/level/chapters/FilmIntro.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace {

class FilmIntroRoom {
public:
    FilmIntroRoom()
    {
        for (const qwv2::EventEntry& entry : qwv2::chapters_registrations().events)
            events_.push_back(entry.registration);
        lists_[0] = {"film intro bench", events_, {}};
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
                                                 static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {2, 96, 96}));
                                         },
                                     .events = lists_,
                                     .handles = true,
                                     .globals = true,
                                     .room = &room_,
                                     .roomWidth = 640,
                                     .roomHeight = 360};
        options.graphics = options.surfaces = true;
        world_.Start({.name = "film intro bench", .options = options});
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        gml::room_array_set(gml::kViewWPort, 0, 1280);
        gml::room_array_set(gml::kViewHPort, 0, 720);
        platform::CSrand(77);
        gml::script::create(0, 0, qwv2::catalogue::ObjectId::objFilmIntro);
        intro = gml::script::first_instance(qwv2::catalogue::ObjectId::objFilmIntro);
        // The title has arrived and holds.
        using qwv2::catalogue::VariableId;
        gml::script::set(intro, VariableId::selected_entry, 2);
        gml::script::set(intro, VariableId::countdown, 0);
        gml::script::set(intro, VariableId::title_offset, 0);
        gml::script::set(intro, VariableId::fade_alpha, 1);
        gml::script::set(intro, VariableId::flash_level, 0.5);
    }
    ~FilmIntroRoom()
    {
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        world_.Stop();
    }

    gml::GMLInstance* intro = nullptr;

private:
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::ResidentRoom room_{0};
    worldsupport::GameWorld world_;
};

void BM_FilmIntroTick(benchmark::State& state)
{
    FilmIntroRoom room;
    int n = 0;
    for (auto _ : state) {
        film_intro_draw(room.intro, room.intro);
        film_intro_step(room.intro, room.intro);
        if (++n == 64) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FilmIntroTick);

}  // namespace
