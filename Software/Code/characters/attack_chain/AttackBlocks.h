// The building blocks the attack scripts make their swings and shots from:
// a swing start, the muzzle checks, an impact placement, a bullet launch, a
// casing ejection, the firearm shot that runs them in order for one row of
// a script's table, and the two-gun shot. Every attack script calls these;
// none keeps a copy.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::attack {

// A sprite or image speed that a row leaves as it was.
inline constexpr double kKeep = -1.0;
// A row that throws no casing.
inline constexpr double kNoCasing = -1.0;
// The swing's sound: one of the two swing sounds at random, or none.
inline constexpr int32_t kSwingPair = -1;
inline constexpr int32_t kNoSound = -2;

// A swing: the attack sprite that replaces the held one, its start frame
// and speed, the steps before the next attack and its sound.
struct Swing {
    double swingSprite;
    double startFrame;
    double delay;
    double imageSpeed = 0.35;
    int32_t sound = kSwingPair;
};

// What a swing row needs besides its held sprite: nothing, an enemy or a
// knocked-down enemy in the room, or the first swinging prop (object 1215)
// closer than 56 pixels.
enum class SwingGuard { kNone, kTarget, kNearProp };

// A row of a swing table: the held sprite and its swing.
struct SwingRow {
    double held;
    Swing swing;
    SwingGuard guard = SwingGuard::kNone;
};

// A row of a firearm table. A shot sets the fired sprite (a double barrel
// takes firedUnlessTwo unless ammo is 2 before the shot) and image speed,
// plays the sound, alerts the nearest enemies unless silent, takes one unit
// of ammo, sets recoil, the delay (plus round(random(delayRange))) and the
// screen shake, then fires its pellets from the muzzle point 26 pixels
// ahead (moved `side` pixels toward facing - 90) with the spread and speed,
// or places as many impact effects when the muzzle is blocked, throws its
// casing and lights the glow.
struct Firearm {
    double held;
    double fired;
    double imageSpeed;
    int32_t sound;
    double delay;
    int32_t pellets = 1;
    double casing = kNoCasing;
    double shake = 6.0;
    bool alerts = true;
    bool glow = true;
    bool recoil = true;
    double firedUnlessTwo = kKeep;
    double spread = 12.0;
    double speedBase = 12.0;
    double speedRange = 4.0;
    double delayRange = 0.0;
    double side = 0.0;
    // Set on each bullet after its speed when not 0 (a stretched bullet).
    double bulletXscale = 0.0;
    // Turns the facing toward the lock target, or else the aim point, first.
    bool reaim = false;
    catalogue::ObjectId projectile = catalogue::ObjectId::objPlayerBullet;
};

// The two-gun shot's side offsets: how far the first gun's bullet and
// casing start toward facing + 90, and the second gun's toward facing - 90.
struct TwoGuns {
    double firstBulletSide;
    double firstCasingSide;
    double secondBulletSide;
    double secondCasingSide;
};

// The swing start: sprite, image speed, start frame, attack_delay, then the
// swing's sound. The caller has tested the held sprite and its condition.
void swing_start(gml::GMLInstance* self, const Swing& swing);
// Whether the row's guard holds for the character.
bool swing_guard_holds(gml::GMLInstance* self, SwingGuard guard);
// The row's swing when the character shows its held sprite and its guard
// holds.
void swing_row(gml::GMLInstance* self, const SwingRow& row);
// With the muzzle mask already set: probes 5 and 13 pixels along the
// direction against objWallSecondary and 12 pixels against objSwingDoorB,
// stopping at the first that meets. True when one met.
bool muzzle_blocked(gml::GMLInstance* self, double direction);
// An objShotImpactEffect at the character, kept in spawned, moved along the
// direction until it touches an instance, at most 26 pixels.
void impact_placement(gml::GMLInstance* self, double direction);
// A projectile (objPlayerBullet unless named) at (x, y), kept in spawned;
// the sprite, when not kKeep, is set at once; while it exists it gets
// direction - spread / 2 + random(spread), speed speedBase +
// random(speedRange) and its direction as image_angle.
void bullet_launch(gml::GMLInstance* self, double x, double y, double direction, double spread, double speedBase,
                   double speedRange, catalogue::ObjectId projectile = catalogue::ObjectId::objPlayerBullet,
                   double sprite = kKeep);
// An ejected casing (object 182) at (x, y), kept in spawned, with the casing
// sprite, the facing as its angle, thrown from `aim` sideways by the
// character's y scale.
void casing_at(gml::GMLInstance* self, double x, double y, double aim, double casingSprite);
// The casing 5 pixels out of a single gun along the facing.
void casing_ejection(gml::GMLInstance* self, double casingSprite);
// The firearm shot of one row along the character's facing: while
// attack_delay is above 0 it only counts it down by 1; otherwise it fires
// and sets the body mask back. Does nothing unless the character shows the
// row's held sprite.
void firearm_shot(gml::GMLInstance* self, gml::GMLInstance* other, const Firearm& row);
// The two-gun shot along dual_aim_1 and dual_aim_2 for a character that
// shows one of the held sprites: the delay countdown, or one sound, one
// alert and the first gun, the second gun while ammo is left, the glow.
// The sprite stays.
void two_gun_shot(gml::GMLInstance* self, gml::GMLInstance* other, const TwoGuns& guns);
// The common form of an attack script: the swing rows, then, while ammo is
// above 0, the firearm rows (copying direction into facing first when
// asked).
void swings_then_firearms(gml::GMLInstance* self, gml::GMLInstance* other, std::span<const SwingRow> swings,
                          std::span<const Firearm> firearms, bool copyAim);

}  // namespace qwv2::attack
