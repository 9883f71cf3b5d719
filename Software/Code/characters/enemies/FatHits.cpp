/*
 * Decides what a bullet does to the enemy kinds with their own rules for being hit. Most fat kinds
 * go through slow_hit, which sweeps the bullets, subtracts their count from health and freezes the
 * enemy in its dying sprite at 0; the fast-fall handler bypasses that for a bullet above the speed
 * limit. The kind on a path ignores health here and needs enough bullets in one sweep. The last
 * two handlers wrap enemy_hit_by_bullet, one with a condition before it and one with a corpse
 * after it.
 */
#include "Software/Code/characters/enemies/FatHits.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemies/BulletSweep.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::enemy_hits {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::ToIndex;
using catalogue::VariableId;

constexpr double kFastBullet = 30;
constexpr double kBlastHits = 3;
constexpr double kFastFallSprite = 1266;
constexpr double kFallFrame = 1;
// Must equal the burst sprite in FatOnPath.cpp, whose step plays the burst only when it finds this
// sprite.
constexpr double kOnPathFallSprite = 3228;
constexpr int32_t kGorePieces = 20;
constexpr double kGoreOffset = 6;
constexpr double kGoreFriction = 0.15;
constexpr double kGunRaisedFrame = 3.75;
constexpr double kBodyCorpseSprite = 3734;

struct FatKind {
    ObjectId object;
    double dying;
};

constexpr FatKind kFatKinds[] = {
    {ObjectId::objGangFat, 2190},  {ObjectId::objTrooperFatAlt, 1166}, {ObjectId::objTrooperFat, 1166},
    {ObjectId::objMafiaFat, 2599}, {ObjectId::objPoliceFat, 1573},     {ObjectId::objFatAlt, 3684},
};

void particle_burst(GMLInstance* self, double amount)
{
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), count(amount), direction(0.0), ignored;
    spawn_particle_burst(ignored.out(), self, self, x, y, count, direction);
}

void end_running_path(GMLInstance* self)
{
    if (get(self, Builtin::path_index) > 0) end_path(self);
}

void freeze_in(GMLInstance* self, double sprite)
{
    set(self, Builtin::sprite_index, sprite);
    set(self, Builtin::image_index, kFallFrame);
    set(self, Builtin::image_speed, 0.0);
}

// The slow hit: the sweep, the blast mark, the burst, and the fall once the
// health is gone; an enemy already falling only takes the bullets.
void slow_hit(GMLInstance* self, bool fastFallCounts)
{
    // Must run before bullet_hits is read, since the count for this hit comes from the sweep.
    sweep_bullets(self);
    const double hits = get(self, VariableId::bullet_hits);
    // Strictly more than 3, so the blast mark takes at least 4 bullets.
    if (hits > kBlastHits) set(self, VariableId::blasted, 1.0);
    particle_burst(self, hits);
    restore_scale(self);
    const double dying = fat_dying_sprite(get(self, Builtin::object_index));
    const double sprite = get(self, Builtin::sprite_index);
    // Stops a second fall: freeze_in would put the animation back to frame 1 with every further
    // hit. The fast-fall sprite is checked only for the handler that can set it.
    if (sprite == dying || (fastFallCounts && sprite == kFastFallSprite)) return;
    set(self, VariableId::health, get(self, VariableId::health) - hits);
    // Health 5 with 2 bullets leaves 3 and the enemy stands; 3 more bring it to 0, which already
    // counts as dead.
    if (get(self, VariableId::health) > 0) return;
    freeze_in(self, dying);
    end_running_path(self);
}

}  // namespace

double fat_dying_sprite(double object)
{
    for (const FatKind& kind : kFatKinds)
        if (ToIndex(kind.object) == static_cast<int32_t>(object)) return kind.dying;
    return 0;
}

}  // namespace qwv2::enemy_hits

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace hits = qwv2::enemy_hits;

void fat_hit_by_bullet_fast_fall(GMLInstance* self, GMLInstance* other)
{
    // A bullet at exactly 30 still takes the slow way.
    if (get(other, Builtin::speed) <= hits::kFastBullet) {
        hits::slow_hit(self, true);
        return;
    }
    set(self, VariableId::bullet_hits, 1.0);
    // No sweep runs on this branch, so the count is set to 1 by hand and the one bullet is
    // consumed at the end; health is left as it was.
    hits::particle_burst(self, 1.0);
    hits::freeze_in(self, hits::kFastFallSprite);
    set(self, Builtin::speed, 0.0);
    // Opposite to the bullet's flight: a bullet heading 90 leaves the enemy facing -90, toward
    // where it came from.
    const double facing = get(other, Builtin::direction) - 180.0;
    set(self, VariableId::facing, facing);
    set(self, Builtin::direction, facing);
    hits::end_running_path(self);
    // Comes last because speed and direction are read from the bullet above; one that is no longer
    // live is not consumed again.
    if (other != nullptr && other->core != nullptr && other->core->IsLive()) hits::consume_bullet(other);
}

void fat_hit_by_bullet(GMLInstance* self, GMLInstance*) { hits::slow_hit(self, false); }

void fat_on_path_hit_by_bullet(GMLInstance* self, GMLInstance* other)
{
    set(self, VariableId::enemy_hit_direction, get(other, Builtin::direction));
    hits::sweep_bullets(self);
    hits::restore_scale(self);
    // With three bullets or fewer the handler stops here, before the pose, speed or facing
    // changes.
    if (get(self, VariableId::bullet_hits) <= hits::kBlastHits) return;
    // Read back after the sweep, so a direction written during it would win over the one stored
    // above.
    const double hitDirection = get(self, VariableId::enemy_hit_direction);
    set(self, Builtin::speed, 0.0);
    set(self, Builtin::direction, hitDirection - 180.0);
    set(self, VariableId::facing, hitDirection - 180.0);
    set(self, Builtin::sprite_index, hits::kOnPathFallSprite);
    set(self, Builtin::image_index, 0.0);
    // Half a turn from the new direction, so along the bullet's flight again: a bullet heading 90
    // turns the body to 270 and starts the gore 6 pixels away toward 90.
    const double back = get(self, Builtin::direction) - 180.0;
    const double gx = get(self, Builtin::x) + gml::lengthdir_x(hits::kGoreOffset, back);
    const double gy = get(self, Builtin::y) + gml::lengthdir_y(hits::kGoreOffset, back);
    for (int32_t i = 0; i < hits::kGorePieces; ++i) {
        const double kind = choose(qwv2::catalogue::ToIndex(ObjectId::objGorePiece),
                                   qwv2::catalogue::ToIndex(ObjectId::objGorePieceAlt));
        const double id = create(gx, gy, static_cast<int32_t>(kind));
        set(self, VariableId::spawned, id);
        // Pieces fan out within 15 degrees either side of the flight, at speeds from 2 to 5.
        set_direction(id, hitDirection - 15.0 + gml::random_real(30.0));
        set_speed(id, gml::random_real(3.0) + 2.0);
        qwv2::props::set_friction(instance_of(id), hits::kGoreFriction);
    }
    for (int32_t i = 0; i < 3; ++i) spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
}

void stationary_gunner_hit_by_bullet(GMLInstance* self, GMLInstance* other)
{
    // Below frame 3.75 the handler touches neither the enemy nor the bullet.
    if (get(self, Builtin::image_index) < hits::kGunRaisedFrame) return;
    enemy_hit_by_bullet(self, other);
}

void idle_over_body_hit_by_bullet(GMLInstance* self, GMLInstance* other)
{
    // The hit script runs first; position and angle are read from self after it, so the body lies
    // as the hit left the enemy.
    enemy_hit_by_bullet(self, other);
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, id);
    if (GMLInstance* corpse = instance_of(id)) {
        set(corpse, Builtin::sprite_index, hits::kBodyCorpseSprite);
        set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
        set(corpse, VariableId::bleed_delay, 1.0);
    }
}
