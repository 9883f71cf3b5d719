// The decor props' draws as the game thread records them: 500 props of ten
// draws (the stacked and layered frames, the deep shadow, the overlay, the
// translucent top, the darkening overlay, the glow, the arrow marker, the
// parallax pane and the plain draw), 50 of each, in a 640 x 480 room.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/world/doors_props_walls/FlickerGlowProp.h"
#include "Software/Code/world/doors_props_walls/LayeredPropDraws.h"
#include "Software/Code/world/doors_props_walls/MarkerRespawnGore.h"
#include "Software/Code/world/doors_props_walls/MultiFrameProps.h"
#include "Software/Code/world/doors_props_walls/ParallaxPanes.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "bench/support/DrawRecording.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"

namespace {

using namespace props_test;

using DecorDraw = void (*)(GMLInstance*, GMLInstance*);

struct DecorKind {
    ObjectId object;
    DecorDraw draw;
};
constexpr DecorKind kDecorKinds[] = {
    {ObjectId::object_1905, stacked_frame_draw},
    {ObjectId::objLayeredFrameProp1908, layered_frame_draw},
    {ObjectId::objDeepShadowAnimProp, deep_shadow_draw},
    {ObjectId::objOverlaidProp, overlaid_prop_draw},
    {ObjectId::objTranslucentTopProp, translucent_top_draw},
    {ObjectId::objDarkenOverlay, darken_overlay_draw},
    {ObjectId::objFlickerGlowProp, glow_prop_draw},
    {ObjectId::objArrowMarker, arrow_marker_draw},
    {ObjectId::objParallaxPane, parallax_pane_draw},
    {ObjectId::objTranslucentProp, draw_self_handler},
};

void DecorPropDrawRecording(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists()}));
    std::vector<std::pair<GMLInstance*, DecorDraw>> props;
    for (int32_t i = 0; i < 500; ++i) {
        const DecorKind& kind = kDecorKinds[i % 10];
        GMLInstance* prop = PropsRuntime::Put(kind.object, 16 + (i % 25) * 24, 16 + (i / 25) * 22);
        script::set(prop, Builtin::sprite_index, kPaneAlongY);
        props.emplace_back(prop, kind.draw);
    }
    benchsupport::time_draw_recording(state, [&props] {
        for (const auto& [prop, draw] : props) draw(prop, prop);
    });
    state.counters["props"] = static_cast<double>(props.size());
    room.Stop();
}
BENCHMARK(DecorPropDrawRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
