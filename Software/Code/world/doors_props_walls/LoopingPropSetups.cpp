/*
 * Create handlers that set a prop's animation speed and, for the looping ones, a random start
 * frame, so that copies placed together do not move in unison. They run once, and the runtime's
 * own animation does the rest.
 */
#include "Software/Code/world/doors_props_walls/LoopingPropSetups.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

// Rounding down gives whole frames from 0 to frames - 1: with 5, a draw of 3.7 starts at frame 3.
void loop_from_whole_frame(GMLInstance* self, double speed, double frames)
{
    set(self, Builtin::image_speed, speed);
    set(self, Builtin::image_index, gml::floor_real(gml::random_real(frames)));
}

constexpr double kLoopTranslucentAlpha = 0.65;

}  // namespace

void quarter_speed_loop_create(GMLInstance* self, GMLInstance*) { loop_from_whole_frame(self, 0.25, 5); }
void half_speed_loop_create(GMLInstance* self, GMLInstance*) { loop_from_whole_frame(self, 0.5, 3); }
void slow_loop_create(GMLInstance* self, GMLInstance*) { loop_from_whole_frame(self, 0.15, 5); }
void fifth_speed_loop_create(GMLInstance* self, GMLInstance*) { loop_from_whole_frame(self, 0.2, 5); }

void tenth_speed_loop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
    set(self, Builtin::image_speed, 0.1);
}

void translucent_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // The still prop keeps its current frame, as only its speed and alpha are set.
    qwv2::props::set_image_alpha(self, kLoopTranslucentAlpha);
}
