/*
 * Runs the steps of the patrol gunners, the fat kinds and the bulletproof kinds. The path or
 * standard moves come first, then the player check, then the behaviour script; bleed or
 * melee_animation follows where the kind has one, so it sees what the script left behind. The
 * bulletproof kinds put block_or_opening ahead of all this, and while it reports true the rest of
 * their step is skipped.
 */
#include "Software/Code/characters/enemies/EnemyShortSteps.h"

#include "Software/Code/characters/enemies/ChaserStep.h"
#include "Software/Code/characters/enemies/EnemyStepBlocks.h"
#include "Software/Code/characters/enemies/KindRows.h"
#include "Software/Code/characters/enemy_scripts/ToughKindSteps.h"
#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::enemies;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kUnhurt = 5.0;
constexpr double kBloodDraw = 16.0;
constexpr double kBloodHit = 2.0;
constexpr double kTrooperWalkSprite = 1161.0;
constexpr double kTrooperDeathSprite = 1166.0;
constexpr double kBlockEnd = 15.0;
constexpr double kBlockHeld = 3.0;
constexpr double kBlockStep = 0.25;
constexpr double kBlockHeldStep = 0.5;
constexpr double kOpeningSprite = 3288.0;
constexpr double kAfterOpeningSprite = 3287.0;
constexpr double kOpeningEnd = 5.0;

using enum qwv2::catalogue::ObjectId;

struct FatRow {
    ObjectId object;
    double deathSprite;
};

// The sprites must agree with the dying sprites in FatHits.cpp: bleed recognises a fall started by
// a bullet only by finding the same sprite.
constexpr FatRow kFatRows[] = {
    {objGangFat, 2190}, {objMafiaFat, 2599}, {objPoliceFat, 1573}, {objFatAlt, 3684}, {objTrooperFatAlt, 1166},
};

// afterBlock is the sprite shown once the block has played out; script is the behaviour run when
// no block or opening is playing.
struct BulletproofRow {
    ObjectId object;
    double afterBlock;
    void (*script)(GMLInstance*, GMLInstance*);
};

// Least form of the bulletproof melee kinds' behaviour: the chasers' step.
void enemy_step_bulletproof_melee(GMLInstance* self, GMLInstance*) { enemy_step_chaser(self); }

constexpr BulletproofRow kBulletproofRows[] = {
    {objBulletproofMelee, 3287, enemy_step_bulletproof_melee},
    {objBulletproofMeleeAlt, 3973, enemy_step_bulletproof_melee},
    {objBulletproofStatic, 3977, enemy_step_weapon_grabber},
};

// After the behaviour script: a wounded fat enemy bleeds and falls.
void bleed(GMLInstance* self, double deathSprite)
{
    if (get(self, Builtin::sprite_index) == deathSprite) return;
    const double health = get(self, VariableId::health);
    if (health >= kUnhurt) return;
    // The countdown moves only on steps with health below 5. A timer of 100 gives 100 bleeding
    // steps, and the next one starts the fall.
    const double timer = get(self, VariableId::bleed_timer);
    if (timer > 0.0) {
        set(self, VariableId::bleed_timer, timer - 1.0);
    } else {
        set(self, Builtin::sprite_index, deathSprite);
        set(self, Builtin::image_index, 1.0);
        set(self, Builtin::image_speed, 0.0);
        if (get(self, Builtin::path_index) > 0.0) end_path(self);
    }
    // The range is 12 plus the health, so a weaker enemy bleeds more often: a rounded draw of 2
    // has a chance of 1 in 16 at health 4 and 1 in 12 at health 0.
    const double draw = gml::round_real(gml::random_real(kBloodDraw - (4.0 - health)));
    if (draw == kBloodHit) create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objHitParticle);
}

void fat_form(GMLInstance* self, GMLInstance* other, void (*script)(GMLInstance*, GMLInstance*), double deathSprite)
{
    if (!player_or_calm_stop(self)) return;
    script(self, other);
    bleed(self, deathSprite);
}

// The block and opening animations; true while one plays.
bool block_or_opening(GMLInstance* self, double afterBlock)
{
    const double sprite = get(self, Builtin::sprite_index);
    const double frame = get(self, Builtin::image_index);
    if (sprite_in_fixed_set(sprite) == 1.0) {
        // An overlapping bullet keeps the block up: the frame climbs by 0.5 to 3 and then holds,
        // or stays where it was if already past 3. Without one it runs on by 0.25, so from frame 3
        // it takes 48 steps to reach 15, and the next step shows the afterBlock sprite.
        const bool hit =
            place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerBullet);
        if (!hit) {
            if (frame < kBlockEnd) set(self, Builtin::image_index, frame + kBlockStep);
            else set(self, Builtin::sprite_index, afterBlock);
        } else if (frame < kBlockHeld) {
            set(self, Builtin::image_index, frame + kBlockHeldStep);
        }
        return true;
    }
    if (sprite != kOpeningSprite) return false;
    // From frame 0 the opening takes 20 steps to reach 5; the next step swaps the sprite and
    // rewinds to frame 0.
    if (frame < kOpeningEnd) {
        set(self, Builtin::image_index, frame + kBlockStep);
    } else {
        set(self, Builtin::sprite_index, kAfterOpeningSprite);
        set(self, Builtin::image_index, 0.0);
    }
    return true;
}

}  // namespace

void enemy_patrol_gun_step(GMLInstance* self, GMLInstance* other)
{
    path_block(self, true, true);
    if (!player_or_calm_stop(self)) return;
    if (get(self, Builtin::object_index) == qwv2::catalogue::ToIndex(objGuardGunPatrol) &&
        guard_mode_holds(qwv2::catalogue::ToIndex(objPlayerParent))) {
        enemy_wall_turn(self);
        return;
    }
    enemy_step_gun_a(self, other);
}

void enemy_fat_step(GMLInstance* self, GMLInstance* other)
{
    const FatRow* row = kind_row(kFatRows, self);
    path_block(self, true, true);
    // An object without a row still gets its path block, but no behaviour and no bleeding.
    if (row != nullptr) fat_form(self, other, enemy_step_special, row->deathSprite);
}

void enemy_trooper_fat_step(GMLInstance* self, GMLInstance* other)
{
    // Off a path, speed drives the animation only in the walking sprite, so other poses keep their
    // own frame rate.
    path_block(self, true, get(self, Builtin::sprite_index) == kTrooperWalkSprite);
    fat_form(self, other, enemy_step_special_gunner, kTrooperDeathSprite);
}

void bulletproof_step(GMLInstance* self, GMLInstance* other)
{
    const BulletproofRow* row = kind_row(kBulletproofRows, self);
    if (row == nullptr || block_or_opening(self, row->afterBlock)) return;
    // False keeps a running path from setting image_speed to 0.2; melee_animation picks the rate
    // at the end.
    standard_moves(self, false);
    if (!player_or_calm_stop(self)) return;
    row->script(self, other);
    // Taken after the script, so a path started or ended there already counts.
    const double motion =
        get(self, Builtin::path_index) >= 0.0 ? get(self, Builtin::path_speed) : get(self, Builtin::speed);
    melee_animation(self, motion);
}
