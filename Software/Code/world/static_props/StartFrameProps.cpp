/*
 * Freezes props on a frame chosen at creation and turns some of them slightly. Two helpers do the
 * work: one stops the animation and sets the frame, the other adds a random turn to the angle
 * already there, so it must run once per prop.
 */
#include "Software/Code/world/static_props/StartFrameProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;

namespace {

void still_at(GMLInstance* self, double frame)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, frame);
}

// Turns the instance from its placed angle by up to `reach` degrees either way.
void tilt_by_up_to(GMLInstance* self, double reach)
{
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + gml::random_real(2.0 * reach) - reach);
}

}  // namespace

void tilted_frame_below_5_create(GMLInstance* self, GMLInstance*)
{
    still_at(self, gml::floor_real(gml::random_real(5.0)));
    // A reach of 10 draws from 0 to 20 and takes 10 away: a draw of 13 turns the prop by 3
    // degrees.
    tilt_by_up_to(self, 10.0);
}

void random_phase_10_create(GMLInstance* self, GMLInstance*) { still_at(self, gml::random_real(10.0)); }
// The value stays below 1, so the first frame is shown and only the fraction differs between
// copies.
void random_phase_1_create(GMLInstance* self, GMLInstance*) { still_at(self, gml::random_real(1.0)); }

void tilted_random_phase_create(GMLInstance* self, GMLInstance*)
{
    still_at(self, gml::random_real(4.0));
    tilt_by_up_to(self, 10.0);
}

// Sets the speed directly instead of through still_at, which would overwrite the placed frame that
// the depth test reads.
void frame_four_raised_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    if (get(self, Builtin::image_index) == 4.0) qwv2::props::set_depth(self, 1.0);
    tilt_by_up_to(self, 2.0);
}

void prop_frame_one_create(GMLInstance* self, GMLInstance*) { still_at(self, 1.0); }
void prop_frame_eleven_create(GMLInstance* self, GMLInstance*) { still_at(self, 11.0); }
