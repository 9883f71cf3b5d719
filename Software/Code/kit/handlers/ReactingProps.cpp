/*
 * Lets small props answer contact by changing their own animation or motion. The two bump steps
 * share bump_react, whose return value tells the sided variant when to choose a new sprite. The
 * `bumped` flag on the prop carries state between steps and limits how often it reacts. The
 * sliding piece relies on friction set at creation and again at each wall hit.
 */
#include "Software/Code/kit/handlers/ReactingProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kBumpReach = 12;
constexpr double kBumpSwingSpeed = 0.2;
constexpr double kBumpTopFrame = 2;
constexpr double kSlidingFriction = 0.2;
constexpr double kSlidingKeptSpeed = 0.2;
constexpr double kSlidingDepth = 2;

}  // namespace

namespace {

// The bump both swinging props share; true when the prop was bumped now.
bool bump_react(GMLInstance* self)
{
    if (!player_exists()) return false;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return false;
    // The flag is cleared only here, when the player's sprite kind is 0 or less. While the kind
    // stays above 0 the prop reacts once, even if the player steps away and returns.
    if (sprite_kind_of(get(player, Builtin::sprite_index)) <= 0) {
        set(self, VariableId::bumped, 0.0);
        return false;
    }
    if (get(self, VariableId::bumped) != 0) return false;
    const double aim = get(player, VariableId::aim_direction);
    // Shifting the prop 12 px back against the aim is the same as reaching 12 px forward from the
    // player: with aim 0, a prop at x 100 is tested at x 88.
    const double x = get(self, Builtin::x) - gml::lengthdir_x(kBumpReach, aim);
    const double y = get(self, Builtin::y) - gml::lengthdir_y(kBumpReach, aim);
    if (!place_meeting_at(self, x, y, ObjectId::objPlayerParent)) return false;
    set(self, Builtin::image_speed, kBumpSwingSpeed);
    set(self, Builtin::image_angle,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                             get(self, Builtin::y)));
    // A prop already past frame 2 goes back to 2 so that the swing plays again from there; an
    // earlier frame is kept.
    if (get(self, Builtin::image_index) > kBumpTopFrame) set(self, Builtin::image_index, kBumpTopFrame);
    Value ignored;
    gml::sound_play(ignored.out(), Value(ToIndex(SoundId::sound_103)));
    set(self, VariableId::bumped, 1.0);
    return true;
}

}  // namespace

void bump_react_step(GMLInstance* self, GMLInstance*) { bump_react(self); }

void bump_sided_step(GMLInstance* self, GMLInstance*)
{
    if (!bump_react(self)) return;
    const double angle = get(self, Builtin::image_angle);
    // The angle is the one bump_react has just set, pointing from the player to the prop, so a
    // prop to the player's left has about 180 and counts as leftward.
    const bool leftward = angle > 90 && angle <= 270;
    set(self, Builtin::sprite_index, leftward ? ToIndex(SpriteId::sprite_3561) : ToIndex(SpriteId::sprite_3560));
}

void sliding_piece_create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_friction(self, kSlidingFriction);
    set(self, Builtin::image_speed, 0.0);
}

void sliding_piece_wall_hit(GMLInstance* self, GMLInstance* other)
{
    Value ignored, notAdvanced(0.0);
    // The bounce settles the new direction, then the speed is cut: 5 becomes 1, which friction of
    // 0.2 a step uses up in five steps.
    gml::move_bounce_all(ignored.out(), self, other, notAdvanced.get());
    set(self, Builtin::speed, get(self, Builtin::speed) * kSlidingKeptSpeed);
    qwv2::props::set_friction(self, kSlidingFriction);
    qwv2::props::set_depth(self, kSlidingDepth);
}
