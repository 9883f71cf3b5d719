/*
 * Turns a shot enemy into score, tallies and a thrown corpse, and destroys the enemy as the last
 * act because the steps before it still read or write the enemy. One ordered table chooses the
 * corpse sprites by object or parent. The bullet kill reads it with the hit count and may shed a
 * fragment, while faction_corpse_sprite reads the same rows without side effects for kills of
 * other kinds.
 */
#include "Software/Code/characters/enemy_scripts/EnemyBulletKill.h"

#include <cmath>

#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "Software/Code/state/tallies/KillsPerWeapon.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kBulletKillPoints = 600;
constexpr double kBulletKillShake = 5;
constexpr double kComboMultiple = 80;
constexpr double kCorpseSpeedCap = 4.5;
constexpr double kCorpseFriction = 0.15;
constexpr double kCorpseBleedDelay = 6;
constexpr double kUnlistedCorpse = 3861;
constexpr double kHeavyHits = 2;    // more than this: the heavy sprites
constexpr double kSpecialHits = 7;  // more than this: the special sprite may show
constexpr double kSpecialDraw = 2;  // round(random(10)) that shows it
constexpr double kPopupAbove = 24;

// One rule for a victim: match is compared with the victim's parent when byParent is set and with
// the object itself otherwise. Where heavy and light are equal, the number of hits does not change
// the sprite.
struct CorpseRow {
    ObjectId match;
    bool byParent;
    bool fragment;
    double special;  // 0: none
    double heavy;
    double light;
};

// First match wins; the six special sprites show at frame 0.
constexpr CorpseRow kCorpses[] = {
    {ObjectId::objFleeingEnemy, false, false, 0, 43, 43},
    {ObjectId::objFetcherEnemy, false, false, 0, 48, 48},
    {ObjectId::objSoloMeleeB, false, false, 0, 48, 48},
    {ObjectId::objChaserEnemy, false, false, 0, 58, 58},
    {ObjectId::objIdleEnemy, false, false, 0, 390, 390},
    {ObjectId::objEnemyGangParent, true, false, 2741, 215, 214},
    {ObjectId::objEnemyMafiaParent, true, false, 3984, 1463, 1462},
    {ObjectId::objEnemyTrooperParent, true, true, 3985, 1124, 1123},
    {ObjectId::objEnemyPoliceParent, true, true, 3986, 1563, 1562},
    {ObjectId::objEnemyGuardParent, true, true, 3988, 2692, 2691},
    {ObjectId::objEnemyCommonKindParent, true, false, 0, 1771, 1771},
    {ObjectId::objEnemyCartelParent, true, false, 3987, 2309, 2308},
    {ObjectId::objWeaponGrabberMelee, false, false, 0, 3971, 3971},
    {ObjectId::objMeleeReturnerA, false, false, 0, 2309, 2308},
    {ObjectId::objWeaponGrabberGunner, false, false, 0, 3975, 3975},
    {ObjectId::objEnemyUnlistedFactionParent, true, false, 0, 3589, 3588},
};

// Order decides when an object fits two rows, one by itself and one by its parent, so a new row
// for a single object must stand above the row of its parent. Null means that no row fits.
const CorpseRow* corpse_row(double object)
{
    const int32_t kind = static_cast<int32_t>(object);
    const int32_t parent = object_parent(kind);
    for (const CorpseRow& row : kCorpses)
        if ((row.byParent ? parent : kind) == ToIndex(row.match)) return &row;
    return nullptr;
}

// Recognises a special sprite by its number alone, so the caller needs no flag from the choice.
// Rows with special 0 are skipped, or sprite 0 would count as special.
bool is_special_sprite(double sprite)
{
    for (const CorpseRow& row : kCorpses)
        if (row.special != 0 && row.special == sprite) return true;
    return false;
}

// The unused second parameter gives this the shape visit_object expects of a callback.
void add_to_tally(GMLInstance* instance, void*)
{
    set(instance, VariableId::kill_tally, get(instance, VariableId::kill_tally) + 1.0);
}

}  // namespace

// Sheds no fragment even where the row asks for one, so it can be called just to look a sprite up.
double faction_corpse_sprite(double object)
{
    const CorpseRow* row = corpse_row(object);
    return row != nullptr ? row->light : kUnlistedCorpse;
}

// Call this once for a kill, as it may spawn a fragment and draw a random number. A police victim
// gives 1562 for 2 hits and 1563 for 3 to 7; with 8 or more it gives 3986 on the lucky draw and
// 1563 otherwise.
double bullet_kill_corpse_sprite(GMLInstance* self, double object, double hits)
{
    const CorpseRow* row = corpse_row(object);
    if (row == nullptr) return kUnlistedCorpse;
    if (row->fragment) spawn_victim_fragment(self, nullptr, ToIndex(row->match));
    if (hits <= kHeavyHits) return row->light;
    // The draw happens only for a row with a special sprite and more than 7 hits. Values around
    // 1.5 to 2.5 out of 10 round to 2, about one in ten.
    if (row->special != 0 && hits > kSpecialHits &&
        qwv2::enemy_writes::round_half(gml::random_real(10.0)) == kSpecialDraw)
        return row->special;
    return row->heavy;
}

// The score and tallies do not depend on the corpse: if its instance cannot be found, the weapon
// drop, pop-up, points and destruction still follow. A null self does nothing at all.
void enemy_kill_by_bullet(GMLInstance* self, GMLInstance* other, double hits)
{
    namespace kills = qwv2::kills;
    if (self == nullptr) return;
    weapon_kill_tracker(self, other);
    achievement17_count(self);
    visit_object(ToIndex(ObjectId::objFightingSceneCharacter), add_to_tally, nullptr);
    set_global(GlobalSlot::screen_shake, kBulletKillShake);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    kills::record_kill_position(x, y);
    set_global(GlobalSlot::no_gun_use, 0.0);
    kills::add_combo_bonus(kComboMultiple);
    // A victim of the common kind is marked with status_flag and leaves no_kill as it was; any
    // other victim clears no_kill. The index is kept for the corpse sprite below.
    const double object = get(self, Builtin::object_index);
    if (object_parent(static_cast<int32_t>(object)) == ToIndex(ObjectId::objEnemyCommonKindParent))
        set(self, VariableId::status_flag, 1.0);
    else set_global(GlobalSlot::no_kill, 0.0);
    kills::record_kill_sprite();

    const double corpseId = create(x, y, ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, corpseId);
    if (GMLInstance* corpse = instance_of(corpseId)) {
        set(corpse, Builtin::direction, other != nullptr ? get(other, Builtin::direction) : 0.0);
        // The base is 1 to 2 and each hit adds a half: one hit gives 1.5 to 2.5, three give 2.5 to
        // 3.5, and from seven on the cap of 4.5 always holds.
        double speed = 1.0 + gml::random_real(1.0) + hits * 0.5;
        if (speed > kCorpseSpeedCap) speed = kCorpseSpeedCap;
        set(corpse, Builtin::speed, speed);
        qwv2::enemy_writes::set_friction(corpse, kCorpseFriction);
        // The sprite must be known before the frame is drawn, since the frame count comes from it.
        // The floor keeps the draw on whole frames, 0 to 7 for a sprite of eight.
        const double sprite = bullet_kill_corpse_sprite(self, object, hits);
        set(corpse, Builtin::sprite_index, sprite);
        set(corpse, Builtin::image_index,
            is_special_sprite(sprite) ? 0.0 : std::floor(gml::random_real(qwv2::enemy_writes::sprite_frames(sprite))));
        qwv2::enemy_writes::set_alarm(corpse, 0, kCorpseBleedDelay);
        set(corpse, Builtin::image_angle, get(corpse, Builtin::direction));
        // The echo copies the corpse's final direction and speed, so it has to come after they are
        // set. It gets the angle turned by half a circle and half the speed.
        kills::make_body_echo(self, x, y, get(corpse, Builtin::direction), get(corpse, Builtin::image_angle) - 180.0,
                              get(corpse, Builtin::speed) * 0.5);
    }
    enemy_drop_weapon(self);
    spawn_hit_particles(x, y);
    set(self, VariableId::spawned, kills::create_score_popup(x, y - kPopupAbove, "600pts"));
    kills::add_kill_points(kBulletKillPoints);
    // The controller's flag is raised only if at least one objKillCountPlayable was there to count
    // the kill.
    bool tallied = false;
    with_object(ObjectId::objKillCountPlayable, [&tallied](GMLInstance* playable) {
        add_to_tally(playable, nullptr);
        tallied = true;
    });
    if (tallied) {
        if (GMLInstance* controller = first_instance(ObjectId::objGameController))
            set(controller, VariableId::playable_kill_flag, 1.0);
    }
    gml::instance_destroy(self);
}

// The form for script calls: it unpacks hits as a number and hands back 0 as the script's result.
gml::GMLValue* enemy_kill_by_bullet(gml::GMLValue* result, GMLInstance* self, GMLInstance* other, const gml::GMLValue*,
                                    const gml::GMLValue* hits)
{
    enemy_kill_by_bullet(self, other, gml::value_number(hits));
    return gml::value_init_real(result, 0.0);
}
