// The decor's surfaces as the game thread records them in a 640 x 480
// room: one stain strip's step (its layer redrawn into itself through its
// copy, then 200 instances of the stain family stamped into it), for the
// still, flowing and linked strips (the linked one beside a touching
// piece), and the swaying bands overlay's step and draw over a 640 x 360
// view.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/world/doors_props_walls/LinkedStainStrip.h"
#include "Software/Code/world/doors_props_walls/StainStrips.h"
#include "Software/Code/world/doors_props_walls/SwayingBandsOverlay.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"

namespace {

using namespace props_test;

class DecorRoom : public PropsRuntime {
public:
    DecorRoom() { Start(with_doors_props_walls({worldsupport::shared_user_lists()})); }
    ~DecorRoom() { Stop(); }

    // 200 hit particles spread over the room, a few of them over the strip.
    static void Stains()
    {
        for (int32_t i = 0; i < 200; ++i) Put(ObjectId::objHitParticle, 20 + (i % 20) * 30, 20 + (i / 20) * 40);
    }
    static GMLInstance* Strip(ObjectId object, double x, double y)
    {
        GMLInstance* strip = script::instance_of(script::create(x, y, object));
        script::set(strip, Builtin::image_yscale, 6);
        return strip;
    }
};

template <void (*StepHandler)(gml::GMLInstance*, gml::GMLInstance*)>
void StainStripStep(benchmark::State& state, ObjectId object)
{
    DecorRoom room;
    DecorRoom::Stains();
    GMLInstance* strip = DecorRoom::Strip(object, 100, 60);
    if (object == ObjectId::objLinkedStainStrip) DecorRoom::Strip(object, 100, 156);
    StepHandler(strip, strip);
    benchsupport::time_draw_recording(state, [strip] { StepHandler(strip, strip); });
}

void StillStainStripStep(benchmark::State& state)
{
    StainStripStep<still_stain_strip_step>(state, ObjectId::objStillStainStrip);
}
BENCHMARK(StillStainStripStep)->Unit(benchmark::kMicrosecond);

void FlowingStainStripStep(benchmark::State& state)
{
    StainStripStep<flowing_stain_strip_step>(state, ObjectId::objFlowingStainStrip);
}
BENCHMARK(FlowingStainStripStep)->Unit(benchmark::kMicrosecond);

void LinkedStainStripStep(benchmark::State& state)
{
    StainStripStep<linked_stain_strip_step>(state, ObjectId::objLinkedStainStrip);
}
BENCHMARK(LinkedStainStripStep)->Unit(benchmark::kMicrosecond);

void OverlayStepAndDraw(benchmark::State& state)
{
    DecorRoom room;
    gml::value_set_real(gml::room_array_element(gml::kViewWView, 0), 640);
    gml::value_set_real(gml::room_array_element(gml::kViewHView, 0), 360);
    GMLInstance* overlay = DecorRoom::Put(ObjectId::objSwayingBandsOverlay, 0, 0);
    benchsupport::time_draw_recording(state, [overlay] {
        overlay_step(overlay, overlay);
        overlay_draw(overlay, overlay);
    });
}
BENCHMARK(OverlayStepAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
