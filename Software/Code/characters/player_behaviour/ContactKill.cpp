/*
 * Decides what becomes of an enemy that the player's attack touches. player_step_combat tests the
 * line of sight, works out the kill class, enters the tallies and passes the victim to
 * run_kill_outcome, then destroys it unless the outcome reports that it lives. The victim's
 * special_kind and kill_class and the cleared player_no_kill_flag are in place before the outcome
 * runs, so that order has to be kept.
 */
#include "Software/Code/characters/player_behaviour/ContactKill.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/characters/player_behaviour/BodySprites.h"
#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/KillOutcomes.h"
#include "Software/Code/characters/player_behaviour/SpriteClass.h"
#include "Software/Code/state/tallies/KillsPerWeapon.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

// The masks of the victim during the sight test and after it.
constexpr int32_t kSightMask = 3855;
constexpr int32_t kBodyMask = 256;
constexpr double kPopupRise = 24.0;
constexpr double kKillBonusMultiple = 80.0;

// One of the three objects that mark a victim as special besides the
// common kind's family and the special kinds.
constexpr ObjectId kSpecialObjects[] = {ObjectId::objBulletproofChaser, ObjectId::objBulletproofMelee,
                                        ObjectId::objBulletproofStatic, ObjectId::objBulletproofMeleeAlt};

// One hit among the three tests is enough, so their order does not affect the result.
double special_kind_of(double object)
{
    if (parent_of(object) == ToIndex(ObjectId::objEnemyCommonKindParent)) return 1.0;
    if (is_special_enemy_kind(object) > 0.0) return 1.0;
    for (ObjectId special : kSpecialObjects)
        if (object == ToIndex(special)) return 1.0;
    return 0.0;
}

// Steps 5 to 10: the victim marked and the level's tallies.
void enter_tallies(GMLInstance* victim, GMLInstance* player, double attackClass)
{
    const double x = get(victim, Builtin::x), y = get(victim, Builtin::y);
    // Class 4 earns no kill points, recorded position or achievement count, but the combo bonus
    // and the sprite list below still apply to it.
    if (attackClass == 4.0) {
        set(victim, VariableId::alert_exempt, 1.0);
    } else {
        set_global(GlobalSlot::kill_points, global_number(GlobalSlot::kill_points) + kContactKillPoints);
        qwv2::kills::record_kill_position(x, y);
        achievement17_count(victim);
    }
    qwv2::kills::add_combo_bonus(kKillBonusMultiple);
    // A single victim from outside the common family clears the flag, and later common kills do
    // not set it again here.
    if (parent_of(get(victim, Builtin::object_index)) == ToIndex(ObjectId::objEnemyCommonKindParent))
        set(victim, VariableId::alert_exempt, 1.0);
    else set_global(GlobalSlot::only_common_kills_flag, 0.0);
    // Records the pose the player had at this contact, one entry for each victim, repeats
    // included.
    Value sprite(get(player, Builtin::sprite_index)), ignored;
    gml::ds_list_add(ignored.out(), global(GlobalSlot::kill_sprite_list), sprite);
}

}  // namespace

namespace qwv2::player {

// The angle points away from the player, so a body flung along it flies off on the far side of the
// victim.
double from_player(GMLInstance* victim)
{
    GMLInstance* player = first_player();
    return gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(victim, Builtin::x),
                                get(victim, Builtin::y));
}

GMLInstance* fling_body(GMLInstance* victim, ObjectId object, double direction)
{
    const double id = create(get(victim, Builtin::x), get(victim, Builtin::y), object);
    set(victim, VariableId::spawned, id);
    // If the new id gives no instance, the direction is skipped and null is returned, so a caller
    // has to check before it sets anything more on the body.
    GMLInstance* body = instance_of(id);
    if (body != nullptr) set(body, Builtin::direction, direction);
    return body;
}

double random_frame(GMLInstance* body)
{
    // Reads the sprite the body has now, so its sprite must be set before this call. A draw of 5.7
    // gives frame 5.
    return gml::floor_real(gml::random_real(props::sprite_frames(get(body, Builtin::sprite_index))));
}

void award_kill(GMLInstance* victim, Drop drop, Particles particles)
{
    // Position and weapon are taken from the victim, so this has to run while it still exists,
    // before player_step_combat destroys it.
    const double x = get(victim, Builtin::x), y = get(victim, Builtin::y);
    if (drop == Drop::Weapon) enemy_drop_weapon(victim);
    if (particles == Particles::Spray) spawn_hit_particles(x, y);
    set(victim, VariableId::spawned, qwv2::kills::create_score_popup(x, y - kPopupRise, "800pts"));
    // These points go to level_points, while enter_tallies adds the same amount to kill_points.
    // The pop-up text is a separate literal, so a change to the constant needs the text changed
    // too.
    set_global(GlobalSlot::level_points, global_number(GlobalSlot::level_points) + kContactKillPoints);
}

}  // namespace qwv2::player

gml::GMLValue* player_step_combat(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* object, const gml::GMLValue*, const gml::GMLValue*,
                                  const gml::GMLValue*, const gml::GMLValue*, const gml::GMLValue*)
{
    // Filled first so that every early return below hands back 0.
    gml::value_init_real(result, 0.0);
    if (self == nullptr) return result;
    // Comes before the sight test, so a touch that the test then rejects has already been passed
    // to the tracker.
    weapon_kill_tracker(self, other);
    GMLInstance* player = first_player();
    set(self, Builtin::mask_index, as_number(bound_sprite_of(kSightMask)));
    // The test runs under the sight mask. The body mask is set straight after it and before the
    // early return, so a victim that is out of sight does not keep the sight mask.
    const double sight = sight_line_blocked(self, get(player, Builtin::x), get(player, Builtin::y));
    set(self, Builtin::mask_index, as_number(bound_sprite_of(kBodyMask)));
    // Two results let the kill go on; any other ends the call before a class is worked out or a
    // tally is entered.
    if (sight != kSightClear && sight != kSightBlockerOnly) return result;
    const double own = get(self, Builtin::object_index);
    set(self, VariableId::special_kind, special_kind_of(own));
    set_global(GlobalSlot::player_no_kill_flag, 0.0);
    double attackClass = sprite_class(self);
    // This object is handled as class 0 whatever pose the player is in.
    if (own == ToIndex(ObjectId::objPosedEnemy)) attackClass = 0.0;
    // An undefined class is stored as undefined but tallied as 0, so it takes the ordinary branch
    // of enter_tallies with its points and not the class 4 branch.
    store(slot(self, VariableId::kill_class), attackClass);
    enter_tallies(self, player, as_number(attackClass));
    // The tallies are already entered and stay so even if the victim lives. Destruction comes last
    // because the outcome still works on the victim.
    if (run_kill_outcome(self, other, gml::value_number(object)) == Outcome::VictimLives) return result;
    gml::instance_destroy(self);
    return result;
}
