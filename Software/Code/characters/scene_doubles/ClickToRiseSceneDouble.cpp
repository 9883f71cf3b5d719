/*
 * Counts how often the double's animation has ended and, on a press after enough loops, swaps the
 * double for a controllable character object plus a sliding prop. Create clears loop_count,
 * AnimationEnd is the only handler here that raises it, and the press handler reads it as its
 * gate.
 */
#include "Software/Code/characters/scene_doubles/ClickToRiseSceneDouble.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kClickRiseSpeed = 0.2;
constexpr double kClickRiseLoops = 2.0;
constexpr double kClickRisePose = ToIndex(SpriteId::sprite_3349);
constexpr double kClickRisePropAhead = 10.0;
constexpr double kClickRisePropSpeed = 2.0;
constexpr double kClickRisePropFriction = 0.15;

}  // namespace

void objClickToRiseSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kClickRiseSpeed);
    set(self, VariableId::loop_count, 0.0);
}

void objClickToRiseSceneDouble_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::loop_count, get(self, VariableId::loop_count) + 1.0);
}

void objClickToRiseSceneDouble_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // A press at count 0 or 1 is dropped, not remembered; the player has to press again once the
    // count is 2.
    if (get(self, VariableId::loop_count) < kClickRiseLoops) return;
    const double angle = get(self, Builtin::image_angle);
    // The prop below is made even if no character comes back from the replacement.
    if (GMLInstance* character = qwv2::player::replace_at_self(self, ObjectId::objPlayerTurner)) {
        set(character, VariableId::has_control, 0.0);
        set(character, VariableId::can_aim, 0.0);
        set(character, VariableId::facing, angle);
        set(character, Builtin::sprite_index, kClickRisePose);
        set(character, Builtin::image_index, 1.0);
    }
    // The y axis points down, and lengthdir_y allows for it: at angle 90 the prop starts 10 pixels
    // above the double, at angle 0 it starts 10 to its right.
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kClickRisePropAhead, angle);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kClickRisePropAhead, angle);
    const double prop = create(x, y, ObjectId::objShatterProp);
    set(self, VariableId::new_instance, prop);
    if (GMLInstance* shed = instance_of(prop)) {
        set(shed, Builtin::direction, angle);
        set(shed, Builtin::speed, kClickRisePropSpeed);
        // Friction comes off the speed each step, so from 2 at 0.15 the prop is at rest after
        // about 14 steps.
        qwv2::props::set_friction(shed, kClickRisePropFriction);
        set(shed, Builtin::image_angle, angle - 180.0);
    }
    // Kept last because the position and angle used above are the double's own.
    gml::instance_destroy(self);
}
