/*
 * Runs the target from two pieces of state: scene_state says whether it is awake or animating,
 * sprite_index whether it has been hit. The step handler animates only the intact sprite, so the
 * hit handler ends the animation by changing it.
 */
#include "Software/Code/world/static_props/WakeableTarget.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kWakeableBase = ToIndex(SpriteId::sprite_2715);
constexpr double kWakeableIntact = ToIndex(SpriteId::sprite_2716);
constexpr double kWakeableHit = ToIndex(SpriteId::sprite_2717);
constexpr double kWakeableChanceRange = 60;
constexpr double kWakeableChanceHit = 2;
constexpr double kWakeableLastFrame = 4;
constexpr double kWakeableFrameStep = 0.15;
constexpr double kWakeableBurst = 2;

}  // namespace

void wakeable_target_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::SpriteDraw base = qwv2::props::self_sprite_draw(self);
    base.sprite = kWakeableBase;
    qwv2::props::draw_sprite_with(base);
    qwv2::props::draw_own_sprite(self);
}

void wakeable_target_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The rounded draw is 2 for values from about 1.5 to 2.5, one sixtieth of the range; 0 or 60
    // would come up half as often.
    if (get(self, VariableId::scene_state) == 1 &&
        gml::round_real(gml::random_real(kWakeableChanceRange)) == kWakeableChanceHit)
        set(self, VariableId::scene_state, 2);
    // The frame stops just past 4: counted from 0, the 27th step takes it from 3.9 to 4.05.
    if (get(self, VariableId::scene_state) == 2 && get(self, Builtin::sprite_index) == kWakeableIntact &&
        get(self, Builtin::image_index) < kWakeableLastFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kWakeableFrameStep);
}

void wakeable_target_hit(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // A second bullet finds the hit sprite and does nothing. scene_state isn't checked, so a
    // target not yet awake can be hit too.
    if (get(self, Builtin::sprite_index) != kWakeableIntact) return;
    set(self, Builtin::sprite_index, kWakeableHit);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), amount(kWakeableBurst),
        direction(get(other, Builtin::direction)), ignored;
    spawn_particle_burst(ignored.out(), self, other, x, y, amount, direction);
}
