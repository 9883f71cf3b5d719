// The trail effect's step with 40 painted instances (gore pieces and
// wandering enemies, each drawn into the trail surface) and a particle
// backdrop's step and draw, recorded as the game thread records them (the
// graphics command thread runs the commands beside it without a back-end;
// the command list is drained every 32 calls outside the timing).
#include <benchmark/benchmark.h>

#include "Software/Code/base/Registration.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {
SubsystemTables screen_effects_registrations();
}  // namespace qwv2

namespace {

using namespace qwv2::catalogue;
using gml::script::Value;

void perform(gml::GMLInstance* self, double type, double subtype)
{
    Value t(type), s(subtype);
    gml::event_perform(self, self, t.get(), s.get());
}

template <class Call>
void timed_calls(benchmark::State& state, Call call)
{
    int n = 0;
    for (auto _ : state) {
        call();
        if (++n == 32) {
            state.PauseTiming();
            benchsupport::ScreenBenchRoom::Drain();
            n = 0;
            state.ResumeTiming();
        }
    }
}

void BM_TrailStepFortyInstances(benchmark::State& state)
{
    benchsupport::ScreenBenchRoom room("trails bench", {qwv2::screen_effects_registrations()});
    for (int i = 0; i < 40; ++i) {
        const ObjectId kind = i % 2 == 0 ? ObjectId::objGorePiece : ObjectId::objMafiaMeleeRandom;
        gml::GMLInstance* piece = gml::script::instance_of(gml::script::create(16 * i, 8 * i, kind));
        gml::script::set(piece, gml::script::Builtin::sprite_index, ToIndex(SpriteId::sprite_2043));
    }
    gml::script::create(0, 0, ObjectId::objTrailEffect);
    gml::GMLInstance* trail = gml::script::first_instance(ObjectId::objTrailEffect);
    timed_calls(state, [trail] { perform(trail, gml::kEventStep, gml::kStepNormal); });
    perform(trail, gml::kEventOther, gml::kOtherRoomEnd);
}

void BM_ParticleBackdropStepAndDraw(benchmark::State& state)
{
    benchsupport::ScreenBenchRoom room("backdrops bench", {qwv2::screen_effects_registrations()});
    gml::script::create(0, 0, ObjectId::objNeonBackdrop);
    gml::GMLInstance* backdrop = gml::script::first_instance(ObjectId::objNeonBackdrop);
    timed_calls(state, [backdrop] {
        perform(backdrop, gml::kEventStep, gml::kStepNormal);
        perform(backdrop, gml::kEventDraw, 0);
    });
    perform(backdrop, gml::kEventOther, gml::kOtherRoomEnd);
}

BENCHMARK(BM_TrailStepFortyInstances);
BENCHMARK(BM_ParticleBackdropStepAndDraw);

}  // namespace
