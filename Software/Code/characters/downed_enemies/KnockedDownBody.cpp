/*
 * Finishes, kills and settles bodies by looking up their sprite in one table, kFamilies, which
 * gives the poses and corpse sprites of each kind. The sprite is also the state: settle swaps the
 * floor pose for the wall pose, and the melee and bullet paths act only on a body whose sprite is
 * a wall pose. Each step tries the melee finish first and slides the body only if it was not
 * destroyed. Both kill paths create a corpse, destroy the body and then write the score and kill
 * records, still reading the body's position.
 */
#include "Software/Code/characters/downed_enemies/KnockedDownBody.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The sprite indexes in the table are not negative, so these markers can share its columns, and a
// test for >= 0 tells a real sprite from a marker.
constexpr int32_t kNone = -1;
constexpr int32_t kOwn = -2;      // the corpse keeps the corpse object's sprite
constexpr int32_t kNoMelee = -3;  // never finished by melee

// One family of body poses and the corpses of each death.
struct BodyFamily {
    int32_t floor, wall;
    int32_t specialCorpse, meleeCorpse, bloodlessCorpse, meleeFragment;
    int32_t shotOne, shotMore, shotFragment;
};
constexpr BodyFamily kFamilies[] = {
    {296, 297, 472, 471, 3792, kNone, 470, 472, kNone},
    {1455, 1454, 1517, 1516, 3791, kNone, 1515, 1517, kNone},
    {1555, 1556, kOwn, 3389, kNone, 3904, 1568, 1569, 3904},
    {2298, 2299, 2321, 2320, kNone, kNone, 2319, 2321, kNone},
    {2683, 2684, 2699, 2698, kNone, 3905, 2697, 2699, 3905},
    {3580, 3581, kOwn, 3595, kNone, kNone, 3594, 3596, kNone},
    {3220, 3264, kNoMelee, kNoMelee, kNone, kNone, 1515, 1517, kNone},
};

// The attack poses that touch a wall body: five finish it in the special
// way, the other eleven leave it.
constexpr int32_t kSpecialPoses[] = {1736, 3909, 2366, 2364, 2339};
constexpr int32_t kHarmlessPoses[] = {319, 1807, 2417, 3612, 3706, 126, 2538, 2013, 1835, 1257, 1421};
constexpr int32_t kShedSprites[] = {2322, 2323};
constexpr int32_t kShedFamily = 2299;
constexpr int32_t kDualWieldFinishPose = 2370;

constexpr double kMeleePoints = 800;
constexpr double kShotPoints = 600;
constexpr double kPopupRise = 24;
constexpr double kBonusMultiple = 80;

template <size_t N>
bool listed(const int32_t (&list)[N], double value)
{
    for (int32_t v : list)
        if (v == value) return true;
    return false;
}

// Null for a floor pose as well as for a sprite outside the table, which is how both callers leave
// alone a body that is not against a wall.
const BodyFamily* wall_family(double sprite)
{
    for (const BodyFamily& f : kFamilies)
        if (f.wall == sprite) return &f;
    return nullptr;
}

GMLInstance* player() { return first_instance(ObjectId::objPlayerParent); }

GMLInstance* corpse_at(GMLInstance* self)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, id);
    return instance_of(id);
}

void popup(GMLInstance* self, const char* text)
{
    set(self, VariableId::spawned,
        qwv2::kills::create_score_popup(get(self, Builtin::x), get(self, Builtin::y) - kPopupRise, text));
}

void add_level_score(double points)
{
    set_global(GlobalSlot::level_score, global_number(GlobalSlot::level_score) + points);
}

// Called after instance_destroy, so self must still be readable here. Destruction is only marked
// by then, as the queuedForDestroy test in downed_body_step shows.
void melee_kill_record(GMLInstance* self)
{
    popup(self, "800pts");
    add_level_score(kMeleePoints);
    // Melee points go to both level_score and kill_points; the bullet kill adds its points to
    // level_score only.
    set_global(GlobalSlot::kill_points, global_number(GlobalSlot::kill_points) + kMeleePoints);
    qwv2::kills::record_kill_position(get(self, Builtin::x), get(self, Builtin::y));
    set_global(GlobalSlot::no_melee_kills_flag, 0.0);
    qwv2::kills::add_combo_bonus(kBonusMultiple);
    set_global(GlobalSlot::no_kills_flag, 0.0);
    qwv2::kills::record_kill_sprite();
}

void special_finish(GMLInstance* self, const BodyFamily& family)
{
    if (GMLInstance* corpse = corpse_at(self)) {
        // Two of the families that can get here hold kOwn, and the negative value leaves the
        // corpse with the sprite it was created with.
        if (family.specialCorpse >= 0) set(corpse, Builtin::sprite_index, family.specialCorpse);
        set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
        set(corpse, Builtin::image_index, 1.0);
    }
    const double shedId = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objKickableShedding);
    set(self, VariableId::spawned, shedId);
    if (GMLInstance* shed = instance_of(shedId)) {
        // Only the family with wall pose 2299 picks one of two sprites at random; the others keep
        // the created object's own.
        if (family.wall == kShedFamily) set(shed, Builtin::sprite_index, choose(kShedSprites[0], kShedSprites[1]));
        set(shed, Builtin::direction, gml::random_real(360.0));
        set(shed, Builtin::speed, 2.0);
    }
    spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    play_sound(17);
    play_sound(13);
    gml::instance_destroy(self);
    melee_kill_record(self);
}

bool bloodless_character()
{
    GMLInstance* character = first_instance(ObjectId::objPlayableCharacter1048);
    return character != nullptr && get(character, VariableId::stage) < 2.0;
}

void ordinary_finish(GMLInstance* self, GMLInstance* by, const BodyFamily& family)
{
    GMLInstance* corpse = corpse_at(self);
    bool gore = true;
    if (corpse != nullptr) {
        set(corpse, Builtin::sprite_index, family.meleeCorpse);
        set(corpse, Builtin::image_yscale, get(by, VariableId::flip));
        if (family.meleeFragment >= 0) {
            // Needs the corpse's image_yscale set just before, as its sign swings the offset 25
            // degrees to one side. With image_angle 90 and a flip of 1 the angle is 295, which
            // puts the fragment about 5 px right of and 11 px below the body; y grows downwards,
            // hence the minus on the sine.
            const double a = get(self, Builtin::image_angle) + 180.0 + 25.0 * get(corpse, Builtin::image_yscale);
            const double id = create(get(self, Builtin::x) + 12.0 * cosd(a), get(self, Builtin::y) - 12.0 * sind(a),
                                     ObjectId::objFlungFragment);
            set(self, VariableId::spawned_fragment, id);
            if (GMLInstance* fragment = instance_of(id)) {
                set(fragment, Builtin::sprite_index, family.meleeFragment);
                set(fragment, Builtin::direction, get(self, Builtin::image_angle) + 270.0);
                set(fragment, Builtin::speed, 1.0);
            }
        }
        // This case turns off the hit particles and sound 13 and marks the corpse as placed. A
        // family with no bloodless sprite keeps its melee corpse sprite.
        if (bloodless_character()) {
            if (family.bloodlessCorpse >= 0) set(corpse, Builtin::sprite_index, family.bloodlessCorpse);
            set(corpse, VariableId::corpse_placed, 1.0);
            gore = false;
        }
        set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
    }
    set(self, VariableId::gore, gore ? 1.0 : 0.0);
    if (gore) {
        spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
        play_sound(13);
    }
    play_sound(17);
    gml::instance_destroy(self);
    melee_kill_record(self);
}

// Phase A: a wall body touched by the player's melee attack.
void finish_by_melee(GMLInstance* self)
{
    const BodyFamily* family = wall_family(get(self, Builtin::sprite_index));
    // The family with wall pose 3264 leaves here, so its kNoMelee markers never reach the corpse
    // code.
    if (family == nullptr || family->meleeCorpse == kNoMelee) return;
    GMLInstance* by = player();
    if (by == nullptr) return;
    const double pose = get(by, Builtin::sprite_index);
    if (!(sprite_kind_of(pose) > 0.0)) return;
    const bool touching =
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent);
    // Returns even without contact, so a special pose never falls through to the ordinary finish.
    if (listed(kSpecialPoses, pose)) {
        if (touching) special_finish(self, *family);
        return;
    }
    if (listed(kHarmlessPoses, pose)) return;
    set(self, VariableId::can_finish, 1.0);
    // For this character and pose the finish waits until finish_ready is 1; any other attack pose
    // that gets this far needs contact alone.
    if (get(by, Builtin::object_index) == ToIndex(ObjectId::objPlayableCharacter1347) && pose == kDualWieldFinishPose)
        set(self, VariableId::can_finish, get(by, VariableId::finish_ready) == 1.0 ? 1.0 : 0.0);
    if (touching && get(self, VariableId::can_finish) == 1.0) ordinary_finish(self, by, *family);
}

double ahead_x(GMLInstance* self, double length, double direction)
{
    return get(self, Builtin::x) + length * cosd(direction);
}
double ahead_y(GMLInstance* self, double length, double direction)
{
    return get(self, Builtin::y) - length * sind(direction);
}

void swap_pose(GMLInstance* self, bool toWall)
{
    // The sprite is read once before the loop, so a pose just swapped cannot be swapped again by a
    // later row. A sprite outside the table stays as it is.
    const double sprite = get(self, Builtin::sprite_index);
    for (const BodyFamily& f : kFamilies) {
        if (toWall && sprite == f.floor) set(self, Builtin::sprite_index, f.wall);
        if (!toWall && sprite == f.wall) set(self, Builtin::sprite_index, f.floor);
    }
}

// Turned square to the wall; back to the floor pose and the old heading
// when the turned heading is open.
void settle(GMLInstance* self)
{
    set(self, VariableId::dir, get(self, Builtin::direction));
    // The old heading is kept in dir before the turn so that it can be put back. A heading of 130
    // gives 1.44, rounds to 1 and becomes 90, with image_angle -90.
    swap_pose(self, true);
    set(self, Builtin::direction, gml::round_real(get(self, Builtin::direction) / 90.0) * 90.0);
    set(self, Builtin::image_angle, get(self, Builtin::direction) - 180.0);
    const double d = get(self, Builtin::direction);
    if (place_free_at(self, ahead_x(self, 5, d), ahead_y(self, 5, d))) {
        set(self, Builtin::direction, get(self, VariableId::dir));
        swap_pose(self, false);
    }
}

// Phase B: sliding and settling, while the body is not getting up.
void slide_and_settle(GMLInstance* self)
{
    if (get(self, Builtin::image_speed) > 0.0) return;
    // The free-place tests and the two move calls react to solid instances, so the walls are solid
    // just for this stretch. A return added between here and walls_make_passable would leave them
    // solid.
    walls_make_solid();
    const double d = get(self, Builtin::direction);
    if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y))) {
        // A body that is clear here but blocked 5 px ahead is moved up to 8 px into contact and
        // settled at once.
        if (!place_free_at(self, ahead_x(self, 5, d), ahead_y(self, 5, d))) {
            Value ignored;
            gml::move_contact_solid(ignored.out(), self, self, Value(d), Value(8.0));
            settle(self);
        }
    } else {
        // A moving body already inside a wall is backed out up to 8 px against its heading and
        // stopped, and can settle in a later step. One at rest settles here only if the place 7 px
        // behind it is free.
        if (get(self, Builtin::speed) > 0.0) {
            Value ignored;
            gml::move_outside_solid(ignored.out(), self, self, Value(d - 180.0), Value(8.0));
        } else if (place_free_at(self, ahead_x(self, 7, d - 180.0), ahead_y(self, 7, d - 180.0))) {
            settle(self);
        }
        set(self, Builtin::speed, 0.0);
    }
    walls_make_passable();
}

}  // namespace

void downed_body_step(GMLInstance* self, GMLInstance*)
{
    finish_by_melee(self);
    if (self->queuedForDestroy) return;
    slide_and_settle(self);
}

void downed_body_bullet_collision(GMLInstance* self, GMLInstance*)
{
    const BodyFamily* family = wall_family(get(self, Builtin::sprite_index));
    if (family == nullptr) return;
    set(self, VariableId::bullets_caught, 0.0);
    const double target = get(self, Builtin::id);
    // The test runs from each bullet's side against this one body, and spends those that overlap
    // before a corpse is chosen. Two bullets on wall sprite 297 therefore give one kill with
    // corpse 472, while a single one gives 470.
    with_object(ObjectId::objPlayerBullet, [self, target](GMLInstance* bullet) {
        if (!place_meeting_at(bullet, get(bullet, Builtin::x), get(bullet, Builtin::y), target)) return;
        gml::instance_destroy(bullet);
        set(self, VariableId::bullets_caught, get(self, VariableId::bullets_caught) + 1.0);
    });
    if (GMLInstance* corpse = corpse_at(self)) {
        set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
        set(corpse, Builtin::sprite_index,
            get(self, VariableId::bullets_caught) > 1.0 ? family->shotMore : family->shotOne);
    }
    Value ignored;
    spawn_particle_burst(ignored.out(), self, self, Value(get(self, Builtin::x)), Value(get(self, Builtin::y)),
                         Value(0.0), Value(0.0));
    gml::instance_destroy(self);
    popup(self, "600pts");
    add_level_score(kShotPoints);
    qwv2::kills::record_kill_position(get(self, Builtin::x), get(self, Builtin::y));
    // Five of the seven families hold kNone here and fling nothing; the other two send their
    // fragment off at 2.5 in a random direction.
    if (family->shotFragment >= 0) {
        const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFlungFragment);
        set(self, VariableId::spawned_fragment, id);
        if (GMLInstance* fragment = instance_of(id)) {
            set(fragment, Builtin::direction, gml::random_real(360.0));
            set(fragment, Builtin::speed, 2.5);
            set(fragment, Builtin::image_angle, gml::random_real(360.0));
            set(fragment, Builtin::sprite_index, family->shotFragment);
        }
    }
    set_global(GlobalSlot::no_gun_kills_flag, 0.0);
    qwv2::kills::add_combo_bonus(kBonusMultiple);
    set_global(GlobalSlot::no_kills_flag, 0.0);
    // Without a player nothing is appended (record_kill_sprite reads the
    // player's sprite only when one exists).
    qwv2::kills::record_kill_sprite();
}

void downed_body_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    // The angle comes from direction on each draw, so the picture follows a restored heading even
    // though settle leaves image_angle at the turned value.
    draw.angle = get(self, Builtin::direction) - 180.0;
    qwv2::props::draw_sprite_with_shadow(draw);
}
