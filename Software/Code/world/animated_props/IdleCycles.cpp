/*
 * Alternates plays and rests with image_speed and alarm 0. A rest zeroes the speed and arms the
 * alarm; a firing alarm restores the speed, and the periodic prop also arms itself again there.
 * The reacting figure leaves this cycle when its sprite changes, and its step then moves the
 * frames.
 */
#include "Software/Code/world/animated_props/IdleCycles.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::props::set_alarm;

constexpr double kShortestPause = 100.0;
constexpr double kPeriodicSpeed = 0.125;
constexpr double kPausingLoopRest = 200.0;
constexpr double kFigureSpeed = 0.2;
constexpr double kFigureLastFrame = 5.0;
constexpr double kFigureRestDepth = 1.0;

void pause_for(GMLInstance* self, double steps)
{
    set(self, Builtin::image_speed, 0.0);
    set_alarm(self, 0, steps);
}

}  // namespace

void prop_pause_fixed(GMLInstance* self, GMLInstance*) { pause_for(self, kShortestPause); }

void periodic_anim_prop_alarm(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kPeriodicSpeed);
    // Armed by the alarm itself, so the cycle goes on even if no animation end comes.
    set_alarm(self, 0, gml::random_real(100.0) + kShortestPause);
}

void pausing_loop_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    set_alarm(self, 0, gml::random_real(100.0) + kPausingLoopRest);
    set(self, Builtin::image_speed, 0.0);
}

void reacting_figure_alarm(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1638))
        set(self, Builtin::image_speed, kFigureSpeed);
}

void reacting_figure_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_1632)) return;
    set(self, Builtin::image_speed, 0.0);
    // With image_speed held at 0 the frame moves only here: from 0 it needs about 25 steps to
    // reach 5, and from then on the depth is set every step.
    const double frame = get(self, Builtin::image_index);
    if (frame < kFigureLastFrame) set(self, Builtin::image_index, frame + kFigureSpeed);
    else qwv2::props::set_depth(self, kFigureRestDepth);
}
