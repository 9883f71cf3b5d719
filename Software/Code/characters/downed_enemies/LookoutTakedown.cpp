/*
 * Takes the lookout out in one of two ways: knock_down replaces it with a sliding downed body and
 * gives no points, while a kill leaves a corpse, flung pieces and a score. Melee hits enter
 * through lookout_melee_block, which picks the way by attack class; a thrown weapon that is fast
 * enough knocks down, and bullets kill. Both ways destroy the lookout, so a caller must expect it
 * to be queued for destruction afterwards.
 */
#include "Software/Code/characters/downed_enemies/LookoutTakedown.h"

#include <algorithm>
#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/characters/player_behaviour/SpriteClass.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace lookout_takedown {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kDownedSprite = ToIndex(SpriteId::sprite_3270);
constexpr double kFewBulletsCorpse = ToIndex(SpriteId::sprite_3275);
constexpr double kManyBulletsCorpse = ToIndex(SpriteId::sprite_3276);
constexpr double kKnockDownClass = 4;
constexpr double kMeleePoints = 800;
constexpr double kBulletPoints = 1000;
constexpr double kFastestCorpse = 4.5;

double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }

// The corpse sprite of a melee kill by attack class, and whether it plays
// its frames and counts as placed already.
struct MeleeCorpse {
    double attackClass, sprite;
    bool animated;
};
// A class with no row here still kills, but its corpse keeps the sprite it was created with.
constexpr MeleeCorpse kMeleeCorpses[] = {
    {0, ToIndex(SpriteId::sprite_3273), false},
    {1, ToIndex(SpriteId::sprite_3274), false},
    {6, ToIndex(SpriteId::sprite_3271), true},
};

void knock_down(GMLInstance* self, double fromX, double fromY)
{
    using namespace lookout_takedown;
    set_global(GlobalSlot::screen_shake, 2.0);
    const double id = create(x_of(self), y_of(self), ObjectId::objEnemyDowned);
    set(self, VariableId::spawned, id);
    // The heading runs from the attacker to the lookout, so the body slides away from the blow. It
    // starts at a speed from 2 up to 4, and the friction of 0.15 stops a body that starts at 3
    // after 20 steps.
    if (GMLInstance* body = instance_of(id)) {
        set(body, Builtin::direction, gml::point_direction(fromX, fromY, x_of(self), y_of(self)));
        set(body, Builtin::speed, 2 + gml::random_real(2));
        qwv2::props::set_friction(body, 0.15);
        set(body, Builtin::image_angle, get(body, Builtin::direction) - 180);
        set(body, VariableId::origin_x, x_of(body));
        set(body, VariableId::origin_y, y_of(body));
        set(body, Builtin::sprite_index, kDownedSprite);
    }
    gml::instance_destroy(self);
}

void fling_pieces(GMLInstance* self)
{
    using namespace lookout_takedown;
    for (ObjectId piece : {ObjectId::objLookoutPieceA, ObjectId::objLookoutPieceB}) {
        const double id = create(x_of(self), y_of(self), piece);
        set(self, VariableId::spawned_piece, id);
        set_direction(id, gml::random_real(360));
        qwv2::props::set_friction(instance_of(id), 0.15);
        set_speed(id, 3);
    }
}

void award(GMLInstance* self, const char* text, double points)
{
    using namespace lookout_takedown;
    set(self, VariableId::spawned, qwv2::kills::create_score_popup(x_of(self), y_of(self) - 24, text));
    set_global(GlobalSlot::level_score, global_number(GlobalSlot::level_score) + points);
}

// Acts on playable character 1048 only; with another character neither special_stage nor the
// controller's kill_made changes.
void credit_kill()
{
    using namespace lookout_takedown;
    with_object(ObjectId::objPlayableCharacter1048, [](GMLInstance* character) {
        set(character, VariableId::special_stage, get(character, VariableId::special_stage) + 1);
        if (GMLInstance* level = first_instance(ObjectId::objGameController)) set(level, VariableId::kill_made, 1);
    });
}

GMLInstance* corpse_at(GMLInstance* self, double direction, double speed)
{
    using namespace lookout_takedown;
    const double id = create(x_of(self), y_of(self), ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, id);
    GMLInstance* corpse = instance_of(id);
    // Both callers test for this null before dressing the corpse, and go on with the score and the
    // rest of the kill without one.
    if (corpse == nullptr) return nullptr;
    set(corpse, Builtin::direction, direction);
    set(corpse, Builtin::speed, speed);
    qwv2::props::set_friction(corpse, 0.15);
    return corpse;
}

// The corpse's sprite must be set first, because the frame count is read from it: with 4 frames,
// the floor of a random value below 4 gives frame 0 to 3.
void settle_corpse_frame(GMLInstance* corpse)
{
    using namespace lookout_takedown;
    set(corpse, Builtin::image_index,
        gml::floor_real(gml::random_real(qwv2::props::sprite_frames(get(corpse, Builtin::sprite_index)))));
    set(corpse, Builtin::image_angle, get(corpse, Builtin::direction));
}

void melee_kill(GMLInstance* self, GMLInstance* p, double attackClass)
{
    using namespace lookout_takedown;
    fling_pieces(self);
    play_sound(ToIndex(SoundId::sound_13));
    if (attackClass == 0 || attackClass == 6) play_sound(ToIndex(SoundId::sound_17));
    if (attackClass == 1) play_sound(ToIndex(SoundId::sound_22));
    set_global(GlobalSlot::screen_shake, 8.0);
    GMLInstance* corpse =
        corpse_at(self, gml::point_direction(x_of(p), y_of(p), x_of(self), y_of(self)), 2 + gml::random_real(2));
    if (corpse != nullptr) {
        for (const MeleeCorpse& row : kMeleeCorpses) {
            if (row.attackClass != attackClass) continue;
            set(corpse, Builtin::sprite_index, row.sprite);
            if (row.animated) {
                set(corpse, Builtin::image_speed, 0.15);
                set(corpse, VariableId::corpse_placed, 1);
            }
        }
        settle_corpse_frame(corpse);
        // Read before credit_kill raises special_stage, so this kill does not count towards its
        // own test: a character at 1 gets no alarm or extra particles now, though the kill may
        // bring it to 2.
        if (get(p, VariableId::special_stage) > 1) {
            qwv2::props::set_alarm(corpse, 0, 6);
            spawn_hit_particles(x_of(self), y_of(self), self);
            spawn_hit_particles(x_of(self), y_of(self), self);
        }
    }
    award(self, "800pts", kMeleePoints);
    // Class 6 and the classes without a corpse row earn the points but no credit.
    if (attackClass == 0 || attackClass == 1) credit_kill();
    gml::instance_destroy(self);
}

// The bullet catch: with the lookout's mask tripled, every live bullet of
// the object whose own place meets it leaves an impact effect and is spent.
// The number caught.
double catch_bullets(GMLInstance* self, ObjectId bullets)
{
    using namespace lookout_takedown;
    set(self, Builtin::image_xscale, 3.0);
    set(self, Builtin::image_yscale, 3.0);
    set_global(GlobalSlot::with_target, get(self, Builtin::id));
    set(self, VariableId::bullets_caught, 0);
    // The bullets are gathered before any is handled, so that creating effects and destroying
    // bullets does not happen inside the walk over the instances.
    std::vector<GMLInstance*> flying;
    with_object(bullets, [&](GMLInstance* bullet) { flying.push_back(bullet); });
    const double target = global_number(GlobalSlot::with_target);
    for (GMLInstance* bullet : flying) {
        // Tested from the bullet against the lookout, whose scale must still be 3 here; the reset
        // to 1 therefore comes after the loop.
        if (!place_meeting_at(bullet, x_of(bullet), y_of(bullet), target)) continue;
        set(self, VariableId::bullets_caught, get(self, VariableId::bullets_caught) + 1);
        const double id = create(x_of(bullet), y_of(bullet), ObjectId::objShotImpactEffect);
        if (GMLInstance* effect = instance_of(id)) {
            set(effect, VariableId::blend_start, 0x0000ff);
            set(effect, VariableId::blend_end, 0x000080);
            set(effect, Builtin::image_angle, get(bullet, Builtin::image_angle));
            set(effect, Builtin::direction, get(bullet, Builtin::image_angle));
            set(effect, Builtin::speed, gml::random_real(1));
        }
        gml::instance_destroy(bullet);
        set(bullet, VariableId::spent, 1);
    }
    set(self, Builtin::image_xscale, 1.0);
    set(self, Builtin::image_yscale, 1.0);
    return get(self, VariableId::bullets_caught);
}

}  // namespace lookout_takedown

using gml::GMLInstance;

namespace qwv2::downed {

void lookout_melee_block(GMLInstance* self)
{
    using namespace lookout_takedown;
    GMLInstance* p = first_instance(ObjectId::objPlayerParent);
    if (p == nullptr || !(sprite_kind_of(get(p, Builtin::sprite_index)) > 0)) return;
    const double facing = get(p, VariableId::dir);
    // The lookout is tried 8 px back along the player's facing, which lengthens the player's reach
    // by that much. With a facing of 0, a lookout at x 100 is tested at x 92, nearer to a player
    // on its left.
    if (!place_meeting_at(self, x_of(self) - gml::lengthdir_x(8, facing), y_of(self) - gml::lengthdir_y(8, facing),
                          ObjectId::objPlayerParent))
        return;
    const double attackClass = qwv2::player::sprite_class(self);
    set(self, VariableId::attack_class, attackClass);
    // A knock-down returns before the kill, so it brings no points, credit or pieces.
    if (attackClass == kKnockDownClass) {
        play_sound(ToIndex(SoundId::sound_17));
        knock_down(self, x_of(p), y_of(p));
        return;
    }
    melee_kill(self, p, attackClass);
}

}  // namespace qwv2::downed

void objPatrolLookout_MeetsWeapon(GMLInstance* self, GMLInstance* other)
{
    using namespace lookout_takedown;
    // A weapon slower than 2 has no effect, so one lying still on the floor does not knock the
    // lookout down.
    if (get(other, Builtin::speed) < 2) return;
    Value ignored;
    // The weapon is passed as the instance that moves, so it bounces and not the lookout.
    gml::move_bounce_all(ignored.out(), other, other, Value(0));
    knock_down(self, x_of(other), y_of(other));
}

void objPatrolLookout_Shot(GMLInstance* self, GMLInstance* other)
{
    using namespace lookout_takedown;
    const double caught = catch_bullets(self, ObjectId::objPlayerBullet);
    set_global(GlobalSlot::screen_shake, 5.0);
    // Each bullet adds 0.5 to the speed: one gives 1.5 up to 2.5, six give 4 up to the cap of 4.5,
    // and from seven on the cap always applies.
    GMLInstance* corpse = corpse_at(self, get(other, Builtin::direction),
                                    std::min(gml::random_real(1) + 1 + 0.5 * caught, kFastestCorpse));
    // Two bullets still give the few-bullets corpse; the third changes it. The sprite is set
    // before the random frame, since the frame count depends on it.
    if (corpse != nullptr) {
        set(corpse, Builtin::sprite_index, caught > 2 ? kManyBulletsCorpse : kFewBulletsCorpse);
        set(corpse, Builtin::image_index,
            gml::floor_real(gml::random_real(qwv2::props::sprite_frames(get(corpse, Builtin::sprite_index)))));
        qwv2::props::set_alarm(corpse, 0, 6);
        set(corpse, Builtin::image_angle, get(corpse, Builtin::direction));
    }
    // Two bursts come with every bullet kill, whereas a melee kill needs special_stage above 1 for
    // them.
    spawn_hit_particles(x_of(self), y_of(self), self);
    spawn_hit_particles(x_of(self), y_of(self), self);
    award(self, "1000pts", kBulletPoints);
    credit_kill();
    fling_pieces(self);
    gml::instance_destroy(self);
}
