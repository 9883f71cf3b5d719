/*
 * Drives a thrower whose sprite doubles as its state: the animation end handler switches to the
 * throw sprite, and the step handler acts only while that sprite shows. The switch also stops the
 * engine's own animation, so the step moves the frame on by hand and can tell the one step in
 * which the toss is due.
 */
#include "Software/Code/world/animated_props/StagedThrower.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kThrowerStage = 2;
constexpr double kThrowerFrameStep = 0.2;
constexpr double kThrowerTossFrame = 5;
constexpr double kThrowerTossAhead = 16;
constexpr double kThrowerTossSpeed = 6;

bool thrower_throwing(const GMLInstance* self)
{
    return get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_3636);
}

}  // namespace

void staged_thrower_animation_end(GMLInstance* self, GMLInstance*)
{
    GMLInstance* pursuer = first_instance(ObjectId::objPursuer);
    // Tested only at the end of a loop, so an idle loop is played out before the throw begins.
    // Without a pursuer the idle goes on.
    if (!pursuer || get(pursuer, VariableId::scene_state) < kThrowerStage) return;
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3636));
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void staged_thrower_step(GMLInstance* self, GMLInstance*)
{
    if (!thrower_throwing(self)) return;
    const double frames = qwv2::props::sprite_frames(get(self, Builtin::sprite_index));
    // The frame can pass the last one by less than 0.2, so it never reaches the frame count and
    // wraps to the start.
    if (get(self, Builtin::image_index) < frames - 1)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kThrowerFrameStep);
    const double frame = get(self, Builtin::image_index);
    // True only in the step that crosses 5: at 5.1 the step before was 4.9, so it tosses; at 5.3
    // it was 5.1, so it returns. This counts on a sprite of more than six frames, as a frame
    // resting at 5 would pass again in each step.
    if (frame < kThrowerTossFrame || frame - kThrowerFrameStep >= kThrowerTossFrame) return;
    const double angle = get(self, Builtin::image_angle);
    const double thrown =
        create(get(self, Builtin::x) + gml::lengthdir_x(kThrowerTossAhead, angle),
               get(self, Builtin::y) + gml::lengthdir_y(kThrowerTossAhead, angle), ObjectId::objSpinningDroppedWeapon);
    set(self, VariableId::last_thrown, thrown);
    set_direction(thrown, angle);
    set_speed(thrown, kThrowerTossSpeed);
}
