/*
 * Connects object events to the player scripts, testing the cooldown, the control flag or the roll
 * frame where a handler needs it. The handlers keep no state of their own: what they test or set
 * lives on the instance. Script results go into a local Value that is dropped, so callers learn
 * nothing from them.
 */
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"

#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/player_behaviour/BulletHit.h"
#include "Software/Code/characters/player_behaviour/SpaceAction.h"
#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSharedRollSprite = ToIndex(SpriteId::sprite_1808);
// From this frame of the roll on, bullets kill again.
constexpr double kSharedRollImmuneBefore = 19.0;

}  // namespace

void player_bullet_hit(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    player_killed_by_bullet(ignored.out(), self, other);
}

void player_bullet_hit_roll_immune(GMLInstance* self, GMLInstance* other)
{
    // Both conditions must hold: roll frame 18.9 ignores the bullet, frame 19.0 does not, and an
    // early frame of another sprite gives no protection.
    if (get(self, Builtin::sprite_index) == kSharedRollSprite &&
        get(self, Builtin::image_index) < kSharedRollImmuneBefore)
        return;
    player_bullet_hit(self, other);
}

void player_variant_bullet_hit(GMLInstance* self, GMLInstance* other)
{
    set(self, VariableId::alive, 0.0);
    // The flag is cleared first, so the kill script already finds alive at 0.
    player_bullet_hit(self, other);
}

void player_variant_end_step(GMLInstance* self, GMLInstance* other)
{
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
    camera_follow_point(ignored.out(), self, other, x, y);
}

void player_space_key(GMLInstance* self, GMLInstance* other)
{
    // The script takes two arguments that have no use here; both are passed as the same 0.
    Value ignored, unused(0.0);
    player_space_action(ignored.out(), self, other, unused, unused);
}

void player_attack_button(GMLInstance* self, GMLInstance* other)
{
    // Zero and negative cooldowns both let the attack through.
    if (get(self, VariableId::attack_cooldown) > 0.0) return;
    // has_control must equal 1, so another non-zero value blocks the attack too.
    if (get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_attack_chain(ignored.out(), self, other);
}

void player_pick_up_button(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}

void player_animation_end(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    player_anim_end_next_sprite(ignored.out(), self, other);
}
