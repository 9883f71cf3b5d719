/*
 * Gives ammunition to a player who has run out, once per glow cycle. The frame of the box is its
 * state: 0 means ready, and a higher one means used and shows which weapon was served. Pressing
 * sets that frame; the draw function then fades the glow and puts the frame back to 0, so the box
 * recovers by being drawn, not by a step function. While the box is ready and the player's
 * ammunition is zero, the same draw function raises the glow and shows a bobbing marker.
 */
#include "Software/Code/world/static_props/AmmoRefillBox.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr int32_t kRefillSound = ToIndex(SoundId::sndFinalCue);
constexpr double kRefillGlowSprite = ToIndex(SpriteId::sprite_3862);
// Tested before the step is added, so the glow can end slightly above it, near 7.05.
constexpr double kRefillGlowTop = 7;
constexpr double kRefillGlowStep = 0.15;
constexpr double kRefillMarkerStep = 4;

// A weapon sprite, what the box adds and the frame it then shows.
struct Refill {
    SpriteId weapon;
    bool extra;  // to the player's extra_ammo, not the ammunition global
    double rounds;
    // Must not be 0, or the box would still count as ready after serving.
    double frame;
};
constexpr Refill kRefills[] = {
    {SpriteId::sprWeaponMachineGun, false, 10, 4},   {SpriteId::sprWeaponShotgun, false, 4, 2},
    {SpriteId::sprWeaponBigMachineGun, true, 10, 5}, {SpriteId::sprWeaponSniperRifle, false, 4, 1},
    {SpriteId::sprWeaponFlamethrower, true, 40, 3},
};

// Adds both stores, so a player with rounds left in either one is refused, whichever weapon is
// held.
double refill_total_ammo(GMLInstance* player)
{
    return get(player, VariableId::extra_ammo) + global_number(GlobalSlot::ammo);
}

// The glow fades; once it is out the box is ready again.
void fade_refill_glow(GMLInstance* self)
{
    const double glow = get(self, VariableId::glow_frame);
    // Stopping one step early keeps the frame from going below 0. From the top, the fade and with
    // it the wait for the next refill takes about 47 draws.
    if (glow > kRefillGlowStep) {
        set(self, VariableId::glow_frame, glow - kRefillGlowStep);
    } else {
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::glow_frame, 0.0);
    }
}

}  // namespace

// The animation speed has to be 0: a frame that moved by itself would make the box look used.
void ammo_refill_box_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::marker_phase, 0.0);
    set(self, VariableId::glow_frame, 0.0);
}

void ammo_refill_box_press(GMLInstance* self, GMLInstance*)
{
    if (!player_exists() || exists(ObjectId::objPlayerVariantParent)) return;
    // The playable character found must be the family's first instance too.
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr || refill_total_ammo(player) > 0) return;
    if (get(self, Builtin::image_index) > 0 || get(player, VariableId::refill_locked) == 1.0) return;
    if (!qwv2::characters::player_meets(self, {2, 3, 0, 0})) return;
    const double sprite = get(player, Builtin::sprite_index);
    for (const Refill& refill : kRefills) {
        if (sprite != ToIndex(refill.weapon)) continue;
        // The rounds go to the store the weapon's row names. A machine gun with nothing left gets
        // 10 in the ammunition global, and the box shows frame 4.
        if (refill.extra) set(player, VariableId::extra_ammo, get(player, VariableId::extra_ammo) + refill.rounds);
        else set_global(GlobalSlot::ammo, global_number(GlobalSlot::ammo) + refill.rounds);
        set(self, Builtin::image_index, refill.frame);
        play_sound(kRefillSound);
    }
    play_sound(kRefillSound);
}

void ammo_refill_box_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    // Starts from the box's own drawing values and replaces only sprite and frame, so the glow
    // lies exactly over the box.
    qwv2::props::SpriteDraw glow = qwv2::props::self_sprite_draw(self);
    glow.sprite = kRefillGlowSprite;
    glow.frame = get(self, VariableId::glow_frame);
    qwv2::props::draw_sprite_with(glow);
    // A used box fades whether or not a player exists. A ready one without a player returns
    // further down and keeps its glow as it is.
    if (get(self, Builtin::image_index) != 0.0) {
        fade_refill_glow(self);
        return;
    }
    if (!player_exists()) return;
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    if (refill_total_ammo(player) != 0.0) {
        fade_refill_glow(self);
        return;
    }
    if (get(self, VariableId::glow_frame) < kRefillGlowTop)
        set(self, VariableId::glow_frame, get(self, VariableId::glow_frame) + kRefillGlowStep);
    const double angle = get(self, Builtin::image_angle);
    // Swings between 14 and 18 pixels; at 4 degrees a draw one swing takes 90 draws.
    const double reach = 16 + gml::lengthdir_x(2, get(self, VariableId::marker_phase));
    // The marker's first argument counts quarter turns from 1, so angle 0 gives 1 and angle 90
    // gives 2. The offset points to angle - 90, which for an unturned box is straight below it.
    draw_marker_sprite(std::floor(angle * (1.0 / 90)) + 1, get(self, Builtin::x) + gml::lengthdir_x(reach, angle - 90),
                       get(self, Builtin::y) + gml::lengthdir_y(reach, angle - 90), 0);
    set(self, VariableId::marker_phase, get(self, VariableId::marker_phase) + kRefillMarkerStep);
}
