/*
 * Turns a shot playable character into a sliding body and its loose belongings, then destroys the
 * character's instance. A player variant is looked up in the death table by the character its
 * sprite shows, any other instance by its own object. Both paths count towards the achievement
 * once and then run the matching row. The body, the drops and the prop are all made from self,
 * which is why self is destroyed last.
 */
#include "Software/Code/kit/gore/BulletDeathReaction.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "Software/Code/kit/characters/CharacterLookup.h"
#include "Software/Code/kit/characters/DeathBodies.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::deaths;
using enum ObjectId;

// How a row picks the body's frame.
enum class ShotFrame {
    Random,     // floor(random(frame count))
    HogFrames,  // 1 for a heavy death, else choose(0, 2)
};
// The prop a shot character loses, 24 pixels along the bullet.
enum class ShotProp {
    None,
    HogSpread,      // within -15 to +5 degrees of the bullet, as made
    FoxSpread,      // the fox's mask, within the spread
    PaperStraight,  // choose(312, 313) along the bullet, in the row's frame
    LoadoutSpread,  // choose(3568, 1523) within the spread, the loadout frame
};

// Negative, so it cannot be taken for a sprite index; the body then keeps the sprite it was made
// with.
constexpr double kShotOwnSprite = -1;

// One character's death. Only PaperStraight reads propFrame; LoadoutSpread takes its frame from
// the loadout global, and the other props keep the frame they were made with.
struct ShotDeathRow {
    ObjectId character;
    double heavy;  // body sprite for more than 2 hits
    double light;  // for 2 or fewer
    ShotFrame frame;
    ShotProp prop;
    double propFrame;
};

// Tested in this order, each a separate test. The three playable
// characters the table leaves without sprites die in objDeadBody's own.
constexpr ShotDeathRow kShotDeathRows[] = {
    {objPlayerWithUseKey, 1598, 1598, ShotFrame::HogFrames, ShotProp::HogSpread, 0},
    {objKillCountPlayable, 2102, 2101, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableFox, 2425, 2424, ShotFrame::Random, ShotProp::FoxSpread, 0},
    {objPlayableFoxPrison, 3617, 3616, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableFoxGuard, 3712, 3710, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableHeir, 2382, 2381, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableEnf, 1799, 1798, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableLyn, 295, 349, ShotFrame::Random, ShotProp::PaperStraight, 0},
    {objPlayableGnu, 331, 330, ShotFrame::Random, ShotProp::PaperStraight, 3},
    {objPlayableElk, 1822, 1822, ShotFrame::Random, ShotProp::PaperStraight, 2},
    {objPlayableIbi, 1744, 1745, ShotFrame::Random, ShotProp::PaperStraight, 1},
    {objAmmoPlayable, 1160, 1168, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableCop, 1256, 1255, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableVip, 1426, 1426, ShotFrame::Random, ShotProp::LoadoutSpread, 0},
    {objPlayerWalker, kShotOwnSprite, kShotOwnSprite, ShotFrame::Random, ShotProp::None, 0},
    {objPlayableExtra, kShotOwnSprite, kShotOwnSprite, ShotFrame::Random, ShotProp::None, 0},
    {objPlayerWalkerTwin, kShotOwnSprite, kShotOwnSprite, ShotFrame::Random, ShotProp::None, 0},
};

// The kill-count character once its kill_tally reaches 2, and the loadout
// character's armed body.
constexpr double kKillCountLaterHeavy = 2563;
constexpr double kKillCountLaterLight = 2562;
constexpr double kArmedLoadoutBody = 2590;

// Exactly 2 hits still count as light. For the kill-count character, 3 hits give 2102 at a
// kill_tally of 1 but 2563 at 2, and 2 hits at that tally give 2562.
double shot_body_sprite(GMLInstance* self, const ShotDeathRow& row, double hits)
{
    const bool heavy = hits > 2.0;
    if (row.character == objKillCountPlayable && get(self, VariableId::kill_tally) >= 2.0)
        return heavy ? kKillCountLaterHeavy : kKillCountLaterLight;
    return heavy ? row.heavy : row.light;
}

// Makes the lost prop and sends it off at a speed of 3 to 5. The caller must rule out
// ShotProp::None, since a piece is made whatever the row says.
void throw_shot_prop(GMLInstance* self, const ShotDeathRow& row, double direction)
{
    GMLInstance* prop = make_piece(self, direction);
    // HogSpread has no sprite of its own here and keeps the one make_piece gave it.
    if (row.prop == ShotProp::FoxSpread) set(prop, Builtin::sprite_index, 2426);
    set(prop, Builtin::speed, 3.0 + gml::random_real(2.0));
    // Paper flies exactly along the bullet. The other props are spread unevenly: a bullet at 90
    // degrees sends them between 75 and 95.
    const bool straight = row.prop == ShotProp::PaperStraight;
    set(prop, Builtin::direction, straight ? direction : direction - 15.0 + gml::random_real(20.0));
    if (straight) {
        set(prop, Builtin::sprite_index, choose(312, 313));
        set(prop, Builtin::image_index, row.propFrame);
    } else if (row.prop == ShotProp::LoadoutSpread) {
        set(prop, Builtin::sprite_index, choose(3568, 1523));
        set(prop, Builtin::image_index, global_number(GlobalSlot::loadout_choice));
    }
}

// Plays out one table row from start to end, and self is gone when it returns.
void shot_row(GMLInstance* self, const ShotDeathRow& row, double direction, double hits)
{
    GMLInstance* body = make_dead_body(self);
    set(body, Builtin::direction, direction);
    set(body, Builtin::speed, 1.0 + gml::random_real(2.0));
    // Friction takes 0.15 off the speed per step, so a body starting at 3 slides for about 20
    // steps and one starting at 1 for about 7.
    qwv2::props::set_friction(body, 0.15);
    // In such a room the loadout character's armed body replaces the row's sprites for light and
    // heavy deaths alike. The frame, the alarm and the prop below still apply.
    if (row.character == objPlayableVip && in_armed_body_room()) {
        set(body, Builtin::sprite_index, kArmedLoadoutBody);
        arm_loadout_body(body);
    } else {
        const double sprite = shot_body_sprite(self, row, hits);
        if (sprite != kShotOwnSprite) set(body, Builtin::sprite_index, sprite);
    }
    // The sprite must be settled before this point, because the random frame is picked from the
    // frames of the sprite the body now has. HogFrames gives frame 1 at 3 hits and frame 0 or 2 at
    // 2 hits.
    if (row.frame == ShotFrame::HogFrames) set(body, Builtin::image_index, hits > 2.0 ? 1.0 : choose(0, 2));
    else set(body, Builtin::image_index, random_frame(get(body, Builtin::sprite_index)));
    qwv2::props::set_alarm(body, 0, 6.0);
    set(body, Builtin::image_angle, get(body, Builtin::direction));
    // The ammo character also leaves a fragment, made while self still exists.
    if (row.character == objAmmoPlayable) spawn_victim_fragment(self, nullptr, ToIndex(objAmmoPlayable));
    spawn_items_for_sprite(self);
    if (row.prop != ShotProp::None) throw_shot_prop(self, row, direction);
    gml::instance_destroy(self);
}

// A character without a row gets no body, and self is not destroyed here. The loop does not stop
// at a match, so a second row for the same character would run shot_row again on a self that is
// already destroyed.
void shot_rows(GMLInstance* self, double character, double direction, double hits)
{
    for (const ShotDeathRow& row : kShotDeathRows)
        if (character == ToIndex(row.character)) shot_row(self, row, direction, hits);
}

}  // namespace

void bullet_death_reaction(GMLInstance* self, GMLInstance* other, double direction, double hits)
{
    const int32_t object = static_cast<int32_t>(get(self, Builtin::object_index));
    // The variant path does its own achievement count, so returning from here keeps the death from
    // being counted twice.
    if (object_parent(object) == ToIndex(objPlayerVariantParent)) {
        variant_bullet_death_reaction(self, other, character_from_sprite_name(get(self, Builtin::sprite_index)),
                                      direction, hits);
        return;
    }
    achievement16_count(self, other);
    shot_rows(self, object, direction, hits);
}

// Takes the character as a number because a variant's own object does not tell which character it
// shows.
void variant_bullet_death_reaction(GMLInstance* self, GMLInstance* other, double character, double direction,
                                   double hits)
{
    // This has to come before the rows, since a matching row destroys self.
    lay_victim_corpse(self, false);
    achievement16_count(self, other);
    shot_rows(self, character, direction, hits);
}

// Script form of the call: unwraps the arguments, runs the numeric overload and stores 0 in
// result.
GMLValue* bullet_death_reaction(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* direction,
                                const GMLValue* amount)
{
    bullet_death_reaction(self, other, gml::value_number(direction), gml::value_number(amount));
    return gml::value_init_real(result, 0.0);
}

GMLValue* variant_bullet_death_reaction(GMLValue* result, GMLInstance* self, GMLInstance* other,
                                        const GMLValue* character, const GMLValue* direction, const GMLValue* hits)
{
    variant_bullet_death_reaction(self, other, gml::value_number(character), gml::value_number(direction),
                                  gml::value_number(hits));
    return gml::value_init_real(result, 0.0);
}
