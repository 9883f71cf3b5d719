/*
 * Answers sprite questions for enemy steps and drives the opening animation by swapping sprite
 * numbers through one table that is read in both directions. enemy_opening_anim_step is the
 * driver: it starts the animation when the enemy's sprite is not already one, moves the frame by
 * hand and puts the base sprite back at the end. No base sprite is remembered anywhere; the sprite
 * being shown is the whole state, which is why each animation must lead back to one base. The 1.0
 * and 0.0 answers are compared exactly, so the helpers return nothing in between.
 */
#include "Software/Code/characters/enemy_scripts/StepChecks.h"

#include <cstdint>

#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The start sets image_speed to 0, so the frame moves only by this amount per call; a four-frame
// sprite needs about 20 calls to get from frame 0 to frame 3.
constexpr double kOpeningFrameStep = 0.15;

struct OpeningRow {
    ObjectId faction;
    int32_t base;
    int32_t animation;
};

// The opening animations by faction parent, tested in this order; the pairs
// are one to one both ways.
constexpr OpeningRow kOpeningRows[] = {
    {ObjectId::objEnemyGangParent, 201, 4001},
    {ObjectId::objEnemyGangParent, 202, 4003},
    {ObjectId::objEnemyGangParent, 203, 4004},
    {ObjectId::objEnemyGangParent, 204, 4005},
    {ObjectId::objEnemyGangParent, 205, 4006},
    {ObjectId::objEnemyGangParent, 206, 4007},
    {ObjectId::objEnemyGangParent, 208, 4008},
    {ObjectId::objEnemyMafiaParent, 75, 4017},
    {ObjectId::objEnemyMafiaParent, 67, 4009},
    {ObjectId::objEnemyMafiaParent, 1500, 4013},
    {ObjectId::objEnemyMafiaParent, 73, 4014},
    {ObjectId::objEnemyMafiaParent, 66, 4011},
    {ObjectId::objEnemyMafiaParent, 69, 4016},
    {ObjectId::objEnemyMafiaParent, 68, 4012},
    {ObjectId::objEnemyMafiaParent, 70, 4015},
    {ObjectId::objEnemyCartelParent, 2294, 4021},
    {ObjectId::objEnemyCartelParent, 2290, 4024},
    {ObjectId::objEnemyCartelParent, 2288, 4022},
    {ObjectId::objEnemyCartelParent, 2289, 4023},
    {ObjectId::objEnemyCartelParent, 2291, 4025},
    {ObjectId::objEnemyCartelParent, 2293, 4027},
    {ObjectId::objEnemyCartelParent, 2292, 4026},
    {ObjectId::objEnemyTrooperParent, 1117, 4019},
    {ObjectId::objEnemyTrooperParent, 1118, 4020},
    {ObjectId::objEnemyGuardParent, 2679, 4031},
    {ObjectId::objEnemyGuardParent, 2680, 4032},
    {ObjectId::objEnemyGuardParent, 2681, 4033},
    {ObjectId::objEnemyPoliceParent, 1551, 4028},
    {ObjectId::objEnemyPoliceParent, 1553, 4030},
    {ObjectId::objEnemyPoliceParent, 1558, 4029},
    {ObjectId::objEnemyUnlistedFactionParent, 3575, 4034},
    {ObjectId::objEnemyUnlistedFactionParent, 3576, 4035},
    {ObjectId::objEnemyUnlistedFactionParent, 3577, 4036},
    {ObjectId::objEnemyUnlistedFactionParent, 3578, 4038},
    {ObjectId::objEnemyUnlistedFactionParent, 3632, 4039},
    {ObjectId::objEnemyUnlistedFactionParent, 3674, 4037},
};

// Unarmed whatever the caller shows, and unarmed only as the caller's own
// sprite.
constexpr int32_t kUnarmedSprites[] = {32, 1453, 3218, 207, 1116, 1550, 2295};
constexpr int32_t kUnarmedOwnSprites[] = {2682, 3579};
constexpr int32_t kStrikeProofSprites[] = {1808, 2346};

template <size_t N>
bool check_one_of(double sprite, const int32_t (&sprites)[N])
{
    for (int32_t s : sprites)
        if (sprite == s) return true;
    return false;
}

// The table function writes its answer into found; anything above 0 is reduced to exactly 1.0,
// because the step compares with == 0.0 and != 1.0.
double check_sprite_set_member(gml::GMLValue* (*member)(gml::GMLValue*, const gml::GMLValue*), double sprite)
{
    Value index(sprite), found;
    member(found.out(), index.get());
    return found.Number() > 0.0 ? 1.0 : 0.0;
}

// A sprite without a row gives -1 and is left alone, so this may be called on an enemy that is not
// in an opening animation.
void check_restore_base(GMLInstance* self)
{
    const double base = opening_anim_base_sprite(get(self, Builtin::sprite_index));
    if (base >= 0.0) set(self, Builtin::sprite_index, base);
}

}  // namespace

// Searches without a faction, so an animation number may stand in one row only: 4001 gives 201
// whoever shows it.
double opening_anim_base_sprite(double animation)
{
    for (const OpeningRow& row : kOpeningRows)
        if (animation == row.animation) return row.base;
    return -1.0;
}

// Faction and base must both match: 2679 under objEnemyGuardParent gives 4031, under
// objEnemyPoliceParent -1.
double opening_anim_sprite(int32_t factionParent, double base)
{
    for (const OpeningRow& row : kOpeningRows)
        if (factionParent == qwv2::catalogue::ToIndex(row.faction) && base == row.base) return row.animation;
    return -1.0;
}

double player_in_strike_proof_sprite(GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    return player != nullptr && check_one_of(get(player, Builtin::sprite_index), kStrikeProofSprites) ? 1.0 : 0.0;
}

// Membership comes from enemy_sprite_in_set_1, not from kOpeningRows, so the two have to agree. An
// animation sprite missing from the set would be marked done while still shown.
double enemy_in_opening_anim(GMLInstance* self)
{
    return check_sprite_set_member(enemy_sprite_in_set_1, get(self, Builtin::sprite_index));
}

double sprite_is_fixed_rate_attack(double sprite) { return check_sprite_set_member(enemy_sprite_in_set_2, sprite); }

double enemy_sprite_is_unarmed(GMLInstance* self, double sprite)
{
    return check_one_of(sprite, kUnarmedSprites) || check_one_of(get(self, Builtin::sprite_index), kUnarmedOwnSprites)
               ? 1.0
               : 0.0;
}

void enemy_opening_anim_step(GMLInstance* self)
{
    if (enemy_in_opening_anim(self) == 0.0) enemy_opening_anim_start(self);
    // Asked again because the start may have refused. When it succeeded, control falls through and
    // the first advance happens in this same call.
    if (enemy_in_opening_anim(self) != 1.0) {
        set(self, VariableId::opening_anim_done, 1.0);
        return;
    }
    const double frame = get(self, Builtin::image_index);
    // Frames count from 0, so a five-frame sprite advances while the frame is below 4 and ends on
    // the call that finds it at 4 or more.
    if (qwv2::enemy_writes::sprite_frames(get(self, Builtin::sprite_index)) - 1.0 > frame) {
        set(self, Builtin::image_index, frame + kOpeningFrameStep);
        return;
    }
    check_restore_base(self);
    set(self, VariableId::opening_anim_done, 1.0);
}

double enemy_opening_anim_start(GMLInstance* self)
{
    // Tested before the sprite is touched, so a refusal leaves nothing to restore.
    if (exists(ObjectId::objDeadBody)) {
        set(self, VariableId::opening_anim_done, 1.0);
        return 0.0;
    }
    const int32_t parent = object_parent(gml::truncate_to_int32(get(self, Builtin::object_index)));
    const double animation = opening_anim_sprite(parent, get(self, Builtin::sprite_index));
    if (animation < 0.0) {
        set(self, VariableId::opening_anim_done, 1.0);
        return 0.0;
    }
    set(self, Builtin::sprite_index, animation);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::speed, 0.0);
    // A running path moves an instance whatever its speed, so zeroing speed alone would not hold
    // the enemy in place.
    end_path(self);
    return 1.0;
}

// Leaves opening_anim_done as it was, so a later enemy_opening_anim_step can start the animation
// again from the restored sprite.
void enemy_opening_anim_cancel(GMLInstance* self) { check_restore_base(self); }
