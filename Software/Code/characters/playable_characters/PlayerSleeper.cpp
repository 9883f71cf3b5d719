/*
 * Supplies the shared character frame with its own answer to enemy contact. For each touching
 * enemy the sweep calls sleeper_touch, which picks a takeover, a knock-down or the ordinary combat
 * script. A takeover creates a finisher that carries over the data of both fighters, destroys them
 * and stops the sweep. The wake-up opening is layered on top and does not hold the frame back.
 */
#include "Software/Code/characters/playable_characters/PlayerSleeper.h"

#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/characters/playable_characters/WakeUpOpening.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

constexpr double kSleeperLyingSprite = ToIndex(SpriteId::sprite_2886);
constexpr double kSleeperLegs = ToIndex(SpriteId::sprite_300);
constexpr double kSleeperFinisherBody = ToIndex(SpriteId::sprite_1769);
constexpr int32_t kSleeperCommonParent = ToIndex(ObjectId::objEnemyCommonKindParent);
constexpr int32_t kSleeperKnockedA = ToIndex(ObjectId::objEnemySweepExemptB);
constexpr int32_t kSleeperKnockedB = ToIndex(ObjectId::objEnemySweepExemptA);
constexpr double kSnap = 45.0;

// Rounds to the nearest multiple of 45: 100 / 45 is about 2.2, giving 90, while 120 / 45 is about
// 2.7, giving 135. The result is not wrapped, so 350 becomes 360 and not 0.
double snapped(double angle) { return gml::round_real(angle / kSnap) * kSnap; }

// The finisher takes the place of the character and of the enemy.
void sleeper_take_over(GMLInstance* enemy, GMLInstance* player)
{
    // Everything the finisher needs is copied from the two instances before either is destroyed at
    // the end.
    const double facing = get(player, VariableId::face_direction);
    const double finisher = create(get(player, Builtin::x), get(player, Builtin::y), ObjectId::objFacingFinisher);
    set(enemy, VariableId::new_instance, finisher);
    if (GMLInstance* made = instance_of(finisher)) {
        set(made, Builtin::image_angle, facing);
        set(made, VariableId::body_sprite, kSleeperFinisherBody);
        set(made, VariableId::ammo, get(enemy, VariableId::ammo));
        set(made, VariableId::victim_x, get(enemy, Builtin::x));
        set(made, VariableId::victim_y, get(enemy, Builtin::y));
    }
    // This runs over the sleeper objects in the room, not just the one passed in, so none is left
    // beside the finisher.
    with_object(ObjectId::objPlayerSleeper, [](GMLInstance* sleeper) { gml::instance_destroy(sleeper); });
    gml::instance_destroy(enemy);
}

SweepGoesOn sleeper_touch(GMLInstance* enemy, GMLInstance* character)
{
    const auto object = static_cast<int32_t>(get(enemy, Builtin::object_index));
    // Facing comes from the first player-side instance, not from the character handed in by the
    // sweep.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (object_parent(object) == kSleeperCommonParent &&
        meets_head_on(get(enemy, Builtin::direction), get(player, VariableId::face_direction))) {
        sleeper_take_over(enemy, player);
        // The character and this enemy have just been destroyed, so the sweep must not go on to
        // pass that character to further enemies.
        return SweepGoesOn::Stop;
    }
    if (object == kSleeperKnockedA || object == kSleeperKnockedB) knock_down_with_blows(enemy, character);
    else hand_to_combat(enemy, character);
    return SweepGoesOn::Yes;
}

// With touch set, the sweep no longer calls hand_to_combat by itself; sleeper_touch has to do so
// for ordinary enemies.
constexpr CharacterFrame kSleeperFrame{.countdown = CountdownRule::ClearPersistent,
                                       .exitWalk = ExitWalkAnimation::WhileMoving,
                                       .order = SweepOrder::ContactFirst,
                                       .touch = sleeper_touch};

}  // namespace

namespace qwv2::player {

bool meets_head_on(double enemyDirection, double facing)
{
    // Both half turns are tried because snapped angles are compared without wrapping. Facing 180
    // gives 0 and 360: an enemy moving at 350 snaps to 360 and matches only the second, one moving
    // at 10 snaps to 0 and matches only the first.
    const double heading = snapped(enemyDirection);
    return heading == snapped(facing - 180.0) || heading == snapped(facing + 180.0);
}

}  // namespace qwv2::player

void objPlayerSleeper_Step(GMLInstance* self, GMLInstance* other)
{
    // The frame below runs in the same step, so the contact sweep can act while the opening shows.
    if (get(self, Builtin::sprite_index) == kSleeperLyingSprite) wake_up_opening_step(self);
    character_step_frame(self, other, kSleeperFrame);
}

void objPlayerSleeper_Draw(GMLInstance* self, GMLInstance*)
{
    draw_character(self, {.legsSprite = kSleeperLegs, .bodyYScale = BodyYScale::ImageOnly});
}

void objPlayerSleeper_Alarm1(GMLInstance* self, GMLInstance*) { wake_up_opening_start(self, kSleeperLyingSprite); }
