/*
 * Creates the blood and the corpse of an execution and plays its sounds, working from the
 * executor's x, y and image_angle. A strike runs from strike_burst, which finds its points with
 * ahead_x and ahead_y, through strike_spurts_at, which turns each spurt by spurt_angle. An ending
 * runs through finish_execution, which makes the corpse before it restores the player and destroys
 * the executor. The executor's created_id is shared by both paths: each spurt or corpse overwrites
 * it, so it holds the latest one. The random calls consume one running sequence, so a change in
 * their number or order changes the results that follow.
 */
#include "Software/Code/characters/executions/ExecutionStrike.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::executions {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

// Gives a spurt its angle in degrees, on one side of `facing` or, when mirrored, on either. With
// facing 90, offset 80, sign 1 and width 20 the result lies between 170 and 190; flipped, it lies
// between 10 and -10, the same spray reflected about 90. The result isn't wrapped into 0 to 360.
double spurt_angle(double facing, const SpurtSpread& spread)
{
    double offset = spread.offset, sign = spread.sign;
    // The side is drawn before the width, and only for a mirrored spread, because && stops early
    // otherwise. A mirrored spurt therefore uses two random numbers and a plain one uses a single
    // number. A draw of 0.7 rounds to 1 and keeps the side; 0.2 rounds to 0 and flips it.
    if (spread.mirrored && !(gml::round_real(gml::random_real(1.0)) > 0.0)) {
        offset = -offset;
        // The sign has to flip together with the offset. With only the offset negated, the random
        // width would still open in the old direction and the two sides would not be mirror
        // images.
        sign = -sign;
    }
    return facing + offset + sign * gml::random_real(spread.width);
}

}  // namespace

double ahead_x(GMLInstance* self, double distance)
{
    return get(self, Builtin::x) + distance * cosd(get(self, Builtin::image_angle));
}

// The sine is subtracted because y grows downward in a room while angles turn counterclockwise.
// Facing 90 degrees with distance 17, the point is 17 pixels above the executor, at y - 17.
double ahead_y(GMLInstance* self, double distance)
{
    return get(self, Builtin::y) - distance * sind(get(self, Builtin::image_angle));
}

int32_t strike_spurts_at(GMLInstance* self, double px, double py, const StrikeBurst& burst)
{
    int32_t made = 0;
    // The limit is redrawn at every test, so long bursts are rarer than with one limit drawn up
    // front. With countSpread 3 and countBase 2, at least 2 and at most 5 spurts are made. The
    // test that ends the loop uses up a random number too, so moving the draw out of the condition
    // would shift everything drawn after it.
    while (made < gml::random_real(burst.countSpread) + burst.countBase) {
        // Each coordinate gets its own statement, which fixes y before x. As two arguments of
        // create the draws could run in either order, since C++ leaves the evaluation order of
        // arguments open. The jitter reaches one pixel to each side of the point.
        const double y = py - 1.0 + gml::random_real(2.0);
        const double x = px - 1.0 + gml::random_real(2.0);
        const double id = create(x, y, ObjectId::objBloodSpurt);
        set(self, VariableId::created_id, id);
        // If the id gives no instance, the angle draws are skipped as well, yet the spurt still
        // counts toward the limit, so the loop can't hang on failed creations.
        if (GMLInstance* spurt = instance_of(id)) {
            set(spurt, Builtin::image_angle, spurt_angle(get(self, Builtin::image_angle), burst.spread));
            // The exact comparison of doubles works because the constant is passed through with no
            // arithmetic on it. Any other value, negative ones included, is applied as a depth.
            if (burst.depth != kSpurtDepthAsCreated) props::set_depth(spurt, burst.depth);
        }
        ++made;
    }
    return made;
}

// Spurts come first, then the decals. Only the spurts go into created_id, so after the call it
// still names the last spurt and not a decal.
int32_t strike_burst(GMLInstance* self, const StrikeBurst& burst)
{
    const int32_t made = strike_spurts_at(self, ahead_x(self, burst.distance), ahead_y(self, burst.distance), burst);
    // The decals use their own distance: with distance 30 and the default 17 they land 13 pixels
    // nearer the executor than the centre of the spurts. The point is worked out once, so all
    // decals of a burst lie on the same spot, and a count of zero or less makes none.
    const double dx = ahead_x(self, burst.decalDistance), dy = ahead_y(self, burst.decalDistance);
    for (int32_t i = 0; i < burst.decals; ++i) create(dx, dy, ObjectId::objHitDecal);
    return made;
}

// The parameter takes arrays of exactly three, so a shorter list is filled up with 0. A 0 is
// skipped and the loop goes on: {5, 0, 7} plays 5 and then 7.
void play_sounds(const int32_t (&sounds)[3])
{
    for (int32_t sound : sounds)
        if (sound != 0) play_sound(sound);
}

// Returns null when the new id gives no instance; created_id has been overwritten by then all the
// same. The x and y come from the caller, but the angle is always the executor's.
GMLInstance* make_corpse(GMLInstance* self, double x, double y, double sprite, double frame)
{
    const double id = create(x, y, ObjectId::objEnemyCorpse);
    set(self, VariableId::created_id, id);
    GMLInstance* corpse = instance_of(id);
    if (corpse == nullptr) return nullptr;
    // Only the sprite is optional. With kCorpseOwnSprite the frame and angle below are still set,
    // so `frame` must suit the sprite the corpse already has.
    if (sprite != kCorpseOwnSprite) set(corpse, Builtin::sprite_index, sprite);
    set(corpse, Builtin::image_index, frame);
    set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
    return corpse;
}

// The order matters: the corpse copies the position and angle of the executor, and the restore is
// handed the executor too, so the destroy comes last. A null corpse doesn't stop the restore or
// the destroy, so the result needs a check before use. Callers must treat `self` as finished once
// this returns.
GMLInstance* finish_execution(GMLInstance* self, GMLInstance* other, double sprite, double frame)
{
    GMLInstance* corpse = make_corpse(self, get(self, Builtin::x), get(self, Builtin::y), sprite, frame);
    player_restore_from_sprite(self, other);
    gml::instance_destroy(self);
    return corpse;
}

}  // namespace qwv2::executions
