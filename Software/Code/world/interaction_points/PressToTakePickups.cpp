/*
 * Runs two pickups that share one reach test and one sound but end differently. The gun stand
 * stays in the room and uses state to tell full (1) from empty (0): its create fills it, its draw
 * shows the gun only while it is full, and its press empties it and arms the player. The simple
 * pickup keeps no state and is destroyed by its press.
 */
#include "Software/Code/world/interaction_points/PressToTakePickups.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr qwv2::characters::MaskTest kStandTakeTest{3, 3, 0, 0};
constexpr int32_t kStandTakeSound = ToIndex(SoundId::sndFinalCue);
constexpr double kGunSprite = ToIndex(SpriteId::sprite_304);
constexpr double kArmedPose = ToIndex(SpriteId::sprite_2046);
constexpr double kStandRounds = 6;
constexpr double kAttackHold = 30;
constexpr double kGunHopStep = 6;
constexpr double kSimpleMarkerStep = 4;

}  // namespace

void gun_pickup_stand_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, 1.0);
    set(self, VariableId::dir, 0.0);
    // Made as an instance of its own, so it is not affected when the stand is emptied.
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPickupStandBase);
}

void gun_pickup_stand_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    if (get(self, VariableId::state) != 1.0) return;
    // The gun is drawn twice from the stand's own drawing with the sprite swapped: first a black
    // half-transparent shade that stays put, then the gun that hops over it.
    qwv2::props::SpriteDraw shade = qwv2::props::self_sprite_draw(self);
    shade.sprite = kGunSprite;
    shade.colour = 0;
    shade.alpha = 0.5;
    qwv2::props::draw_sprite_with(shade);
    qwv2::props::SpriteDraw gun = qwv2::props::self_sprite_draw(self);
    gun.sprite = kGunSprite;
    // The absolute value turns the swing of -2 to 2 into a hop of 0 to 2 pixels, always upward. At
    // dir 30 the gun is 1 pixel up, at 90 it is 2 up, and at 180 it is down again, so a hop takes
    // 30 draws.
    gun.y -= std::abs(gml::lengthdir_y(2, get(self, VariableId::dir)));
    qwv2::props::draw_sprite_with(gun);
    set(self, VariableId::dir, get(self, VariableId::dir) + kGunHopStep);
}

void gun_pickup_stand_press(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == 0.0 || !qwv2::characters::player_meets(self, kStandTakeTest)) return;
    GMLInstance* player = qwv2::characters::first_player();
    set(self, VariableId::state, 0.0);
    // The stand is emptied and the sound played before the player is looked at; only the arming
    // depends on finding one.
    play_sound(kStandTakeSound);
    if (player == nullptr) return;
    set(player, Builtin::sprite_index, kArmedPose);
    // The player's attack wait (variable 61), which its attacks count down.
    set(player, VariableId::attack_delay, kAttackHold);
    set(player, VariableId::ammo, kStandRounds);
}

void simple_pickup_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_own_sprite(self);
    if (!player_exists()) return;
    GMLInstance* player = qwv2::characters::first_player();
    // The marker is hidden while the player is held, for it would invite a press at the wrong
    // time.
    if (player == nullptr || get(player, VariableId::in_control) != 1.0) return;
    qwv2::draw::draw_swinging_marker(self, {.frame = 1,
                                            .x = get(self, Builtin::x),
                                            .y = get(self, Builtin::y) + 16,
                                            .amplitude = 2,
                                            .swing = qwv2::draw::Swing::Along,
                                            .step = kSimpleMarkerStep});
}

void simple_pickup_press(GMLInstance* self, GMLInstance*)
{
    if (!qwv2::characters::player_meets(self, kStandTakeTest)) return;
    gml::instance_destroy(self);
    play_sound(kStandTakeSound);
}
