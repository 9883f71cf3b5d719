/*
 * Turns frames of the discard animations into guns, casings and sounds, driven by one table.
 * discard_pieces_step reads the sprite once, walks the whole table and acts on each row whose
 * sprite shows and whose frame was passed in this step, so two rows with the same sprite and frame
 * toss a pair of guns together. The helpers work on the character itself: they read its facing and
 * body_flip, spend its ammo and leave the latest piece in new_instance. sprite_locks_actions is a
 * separate lookup on the same sprite that changes nothing.
 */
#include "Software/Code/characters/player_behaviour/DiscardPieces.h"

#include <algorithm>

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// What a row of the table does when its animation passes its frame.
enum class DiscardAction : uint8_t {
    TossGun,     // a gun to the row's side in the row's gun frame
    FireOrDrop,  // one shot of the held gun, or the empty gun dropped
    TwoCasings,  // two casings flung out in front
};

constexpr int32_t kNoSound = -1;

// side and gunFrame matter for TossGun; the other rows hold 0 there, as their functions take
// neither.
struct DiscardRow {
    SpriteId sprite;
    int8_t frame;
    DiscardAction action;
    int8_t side;  // +1 the first side, -1 the second
    int8_t gunFrame;
    int32_t sound;
};

constexpr int32_t kClatter = ToIndex(SoundId::sound_68);
constexpr int32_t kShot = ToIndex(SoundId::sound_67);

using enum SpriteId;
using enum DiscardAction;

// In the order the rows are tested; every row is tested on its own.
constexpr DiscardRow kDiscardRows[] = {
    {sprite_2031, 6, TossGun, +1, 2, kNoSound},   {sprite_2031, 6, TossGun, -1, 2, kClatter},
    {sprite_2028, 6, TossGun, +1, 3, kNoSound},   {sprite_2028, 6, TossGun, -1, 3, kClatter},
    {sprite_2326, 6, TossGun, +1, 3, kNoSound},   {sprite_2326, 6, TossGun, -1, 6, kClatter},
    {sprite_2032, 6, FireOrDrop, 0, 0, kNoSound}, {sprite_2033, 6, TossGun, +1, 1, kNoSound},
    {sprite_2033, 6, TossGun, -1, 1, kNoSound},   {sprite_2029, 2, TwoCasings, 0, 0, kClatter},
    {sprite_2029, 6, TossGun, -1, 5, kNoSound},   {sprite_2030, 6, TossGun, +1, 0, kNoSound},
    {sprite_2030, 6, TossGun, -1, 0, kClatter},
};

// The discard animations, in which the buttons do nothing.
constexpr SpriteId kLockingSprites[] = {sprite_2028, sprite_2029, sprite_2030, sprite_2031,
                                        sprite_2032, sprite_2033, sprite_2327, sprite_2326};

constexpr double kGunSideOut = 8.0;
constexpr double kGunForward = 5.0;
constexpr double kTossSpeed = 3.5;
constexpr double kTossSpread = 40.0;
constexpr double kTossSpreadHalf = 20.0;
constexpr double kDropSpeed = 1.0;
constexpr double kDropGunFrame = 4.0;
constexpr double kCasingSprite = ToIndex(sprite_311);
constexpr double kCasingReach = 5.0;
constexpr double kCasingSpread = 30.0;
constexpr double kCasingSpreadHalf = 20.0;
constexpr double kCasingSpeed = 1.0;
constexpr double kCasingSpeedRange = 3.0;

// True in the step that carries image_index to or past the frame. With image_speed 0.25 and frame
// 6, index 6.1 passes because 5.85 lay before the frame, and 6.35 fails because 6.1 did not. At
// image_speed 0 the two tests exclude each other, so a halted animation triggers nothing.
bool discard_frame_reached(GMLInstance* self, double frame)
{
    const double index = get(self, Builtin::image_index);
    return index >= frame && index - get(self, Builtin::image_speed) < frame;
}

// The tossed gun's place: 8 pixels out to the side (turned with body_flip)
// and 5 forward; the gun is made there and kept in new_instance.
GMLInstance* discard_gun_at_side(GMLInstance* self, double side)
{
    // At (100, 100), facing 0, with body_flip 1, side +1 gives out 90, up the screen, and the gun
    // appears at (105, 92); with body_flip -1 it appears at (105, 108).
    const double facing = get(self, VariableId::face_direction);
    const double out = facing + side * 90.0 * get(self, VariableId::body_flip);
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kGunSideOut, out) + gml::lengthdir_x(kGunForward, facing);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kGunSideOut, out) + gml::lengthdir_y(kGunForward, facing);
    const double gun = create(x, y, side > 0.0 ? ObjectId::objDiscardedGunPaired : ObjectId::objDiscardedGun);
    set(self, VariableId::new_instance, gun);
    return instance_of(gun);
}

void discard_toss_gun(GMLInstance* self, double side, double gunFrame)
{
    // Repeats the outward angle of discard_gun_at_side; the two formulas must agree, or the gun
    // flies off another way than the side it appears on. With out at 90 the direction lands
    // between 70 and 110.
    const double out = get(self, VariableId::face_direction) + side * 90.0 * get(self, VariableId::body_flip);
    GMLInstance* gun = discard_gun_at_side(self, side);
    if (gun == nullptr) return;
    set(gun, Builtin::image_index, gunFrame);
    set(gun, Builtin::speed, kTossSpeed);
    set(gun, Builtin::direction, out - kTossSpreadHalf + gml::random_real(kTossSpread));
}

GMLInstance* discard_casing(GMLInstance* self, double reachAngle)
{
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kCasingReach, reachAngle);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kCasingReach, reachAngle);
    const double casing = create(x, y, ObjectId::objShellCasing);
    set(self, VariableId::new_instance, casing);
    GMLInstance* made = instance_of(casing);
    if (made != nullptr) set(made, Builtin::sprite_index, kCasingSprite);
    return made;
}

// With ammo 2, two passes of frame 6 fire and set image_index back to 0, so the frame comes round
// again; the third pass finds ammo 0 and drops the gun. The drop leaves image_index alone, so the
// animation runs on.
void discard_fire_or_drop(GMLInstance* self)
{
    const double ammo = get(self, VariableId::ammo);
    if (ammo > 0.0) {
        set(self, VariableId::ammo, ammo - 1.0);
        set(self, Builtin::image_index, 0.0);
        const double facing = get(self, VariableId::face_direction);
        const double yscale = get(self, Builtin::image_yscale);
        if (GMLInstance* casing = discard_casing(self, facing - 5.0 * yscale)) {
            set(casing, Builtin::image_angle, facing);
            set(casing, Builtin::direction,
                facing - 90.0 * yscale - kCasingSpreadHalf + gml::random_real(kCasingSpread));
            set(casing, Builtin::speed, kCasingSpeed + gml::random_real(kCasingSpeedRange));
        }
        // Played here and not from the table, because a sound in the row would also be heard when
        // the empty gun drops.
        play_sound(kShot);
        return;
    }
    if (GMLInstance* gun = discard_gun_at_side(self, -1.0)) {
        set(gun, Builtin::image_index, kDropGunFrame);
        set(gun, Builtin::speed, kDropSpeed);
        set(gun, Builtin::direction, gml::random_real(360.0));
    }
}

void discard_two_casings(GMLInstance* self)
{
    // Both casings start at the same point and part through their own random angle and a speed
    // between 1 and 4; new_instance ends up with the second.
    for (int i = 0; i < 2; ++i) {
        GMLInstance* casing = discard_casing(self, get(self, VariableId::face_direction));
        if (casing == nullptr) continue;
        const double angle = gml::random_real(360.0);
        set(casing, Builtin::image_angle, angle);
        set(casing, Builtin::direction, angle);
        set(casing, Builtin::speed, kCasingSpeed + gml::random_real(kCasingSpeedRange));
    }
}

}  // namespace

namespace qwv2::player {

void discard_pieces_step(GMLInstance* self)
{
    const double sprite = get(self, Builtin::sprite_index);
    for (const DiscardRow& row : kDiscardRows) {
        // A row that fails or fires does not end the walk: sprite_2029 has one row at frame 2 for
        // casings and another at frame 6 for a gun.
        if (sprite != ToIndex(row.sprite) || !discard_frame_reached(self, row.frame)) continue;
        switch (row.action) {
        case TossGun:
            discard_toss_gun(self, row.side, row.gunFrame);
            break;
        case FireOrDrop:
            discard_fire_or_drop(self);
            break;
        case TwoCasings:
            discard_two_casings(self);
            break;
        }
        if (row.sound != kNoSound) play_sound(row.sound);
    }
}

// sprite_2327 is in this list but has no row in kDiscardRows, so it locks the buttons without
// tossing anything.
bool sprite_locks_actions(GMLInstance* self)
{
    const double sprite = get(self, Builtin::sprite_index);
    return std::ranges::any_of(kLockingSprites, [sprite](SpriteId s) { return sprite == ToIndex(s); });
}

}  // namespace qwv2::player

gml::GMLValue* discard_pieces_step(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    qwv2::player::discard_pieces_step(self);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* sprite_locks_actions(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    return qwv2::player::result_of(result, qwv2::player::sprite_locks_actions(self) ? 1.0 : 0.0);
}
