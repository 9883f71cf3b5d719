/*
 * Runs the attack in two stages split by an ammo test: the unarmed and melee swings come first and
 * need no ammo, then the burst gun and the two single guns. Each stage compares the instance's
 * current sprite_index with held sprites, reading it afresh, so a sprite changed by one step is
 * what the next one sees. The burst gun is fired by swings_burst here, while swings and ordinary
 * shots go through the shared swing_start and firearm_shot.
 */
#include "Software/Code/characters/attack_chain/SwingsAndGuns.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::Swing;

// The unarmed pose swings only with an enemy, or object 1337, in the room.
constexpr double kSwingsUnarmedHeld = ToIndex(SpriteId::sprite_12);
constexpr Swing kSwingsUnarmed{ToIndex(SpriteId::sprite_126), 1.0, 30.0};

struct SwingsRow {
    double held;
    Swing swing;
};
// Keep swing sprites out of the held column: the loop reads the sprite again for each row, so a
// swing sprite listed as held could start a second swing in the same call.
constexpr SwingsRow kSwingsRows[] = {
    {ToIndex(SpriteId::sprPreviewCleaver), {ToIndex(SpriteId::sprite_16), 3.0, 30.0}},
    {ToIndex(SpriteId::sprite_1578), {ToIndex(SpriteId::sprite_1575), 3.0, 30.0}},
    {ToIndex(SpriteId::sprite_1579), {ToIndex(SpriteId::sprite_1576), 3.0, 30.0}},
    {ToIndex(SpriteId::sprite_9), {ToIndex(SpriteId::sprite_13), 4.0, 30.0}},
};

// The burst gun, held at the character's side: twelve bullets, 24 pixels
// ahead and 6 to the side, no muzzle check, casing or alert.
constexpr double kBurstHeld = ToIndex(SpriteId::sprite_10);
constexpr double kBurstFired = ToIndex(SpriteId::sprite_14);
constexpr int32_t kBurstSound = ToIndex(SoundId::sound_10);
constexpr int kBurstBullets = 12;

constexpr Firearm kSwingsGuns[] = {
    {.held = ToIndex(SpriteId::sprite_1584),
     .fired = ToIndex(SpriteId::sprite_1585),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_20),
     .delay = 30.0,
     .pellets = 8,
     .casing = ToIndex(SpriteId::sprite_311)},
    {.held = ToIndex(SpriteId::sprite_1583),
     .fired = ToIndex(SpriteId::sprite_1586),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_18),
     .delay = 14.0,
     .casing = ToIndex(SpriteId::sprite_309)},
};

// Spends one ammo for all twelve bullets. It sets attack_delay but does not test it; a repeat is
// held back by the sprite, which is now kBurstFired and no longer matches kBurstHeld.
void swings_burst(GMLInstance* self)
{
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    set(self, Builtin::sprite_index, kBurstFired);
    set(self, Builtin::image_speed, 0.35);
    set(self, Builtin::image_index, 1.0);
    set(self, VariableId::attack_delay, 15.0);
    set_global(GlobalSlot::screen_shake, 4.0);
    play_sound(kBurstSound);
    for (int i = 0; i < kBurstBullets; ++i) {
        const double facing = get(self, VariableId::aim_direction);
        // The side is a right angle from the aim, chosen by mirror_sign. With an aim of 0 and a
        // sign of 1 it is -90, which puts the bullet at x + 24, y + 6, below the line of aim; a
        // sign of -1 puts it at y - 6.
        const double side = facing - get(self, VariableId::mirror_sign) * 90.0;
        const double x = get(self, Builtin::x) + gml::lengthdir_x(24.0, facing) + gml::lengthdir_x(6.0, side);
        const double y = get(self, Builtin::y) + gml::lengthdir_y(24.0, facing) + gml::lengthdir_y(6.0, side);
        set(self, VariableId::spawned, create(x, y, ObjectId::objPlayerBullet));
        const double bullet = get(self, VariableId::spawned);
        // All bullets start at the same point, so only the random direction and speed spread them.
        // An aim of 90 gives directions from 82 to 98, with speeds from 10 to 12.
        set_direction(bullet, facing - 8.0 + gml::random_real(16.0));
        set_image_angle(bullet, direction_of(bullet));
        set_speed(bullet, 10.0 + gml::random_real(2.0));
    }
}

}  // namespace

void attack_swings_and_guns(GMLInstance* self, GMLInstance* other)
{
    if (get(self, Builtin::sprite_index) == kSwingsUnarmedHeld &&
        (exists(ObjectId::objEnemyParent) || exists(ObjectId::object_1337)))
        qwv2::attack::swing_start(self, kSwingsUnarmed);
    for (const SwingsRow& row : kSwingsRows)
        if (get(self, Builtin::sprite_index) == row.held) qwv2::attack::swing_start(self, row.swing);
    // Has to stay below the swings, or melee poses would stop working at zero ammo.
    if (!(get(self, VariableId::ammo) > 0.0)) return;
    if (get(self, Builtin::sprite_index) == kBurstHeld) swings_burst(self);
    for (const Firearm& row : kSwingsGuns) qwv2::attack::firearm_shot(self, other, row);
}

// Wraps the form without a result and stores 0.0, so that the caller gets a defined value.
GMLValue* attack_swings_and_guns(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    attack_swings_and_guns(self, other);
    return gml::value_init_real(result, 0.0);
}
