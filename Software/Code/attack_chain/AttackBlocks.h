// The building blocks the attack scripts make their swings and shots from:
// a swing start, the muzzle check, an impact placement, a bullet launch, a
// casing ejection and the single-gun shot that runs them in order. Every
// attack script calls these; none keeps a copy.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::attack {

// A swing: the attack sprite that replaces the held one, its start frame
// and speed, and the steps before the next attack.
struct Swing {
    double swingSprite;
    double startFrame;
    double delay;
    double imageSpeed = 0.35;
};

// A row of a firearm table: the held and fired sprites, the fired sprite's
// image speed, the shot's sound, delay and screen shake, the pellets (impact
// effects when the muzzle is blocked, bullets when it is free), the casing
// sprite, and whether the shot is silent (no alert).
struct SingleGunShot {
    double heldSprite;
    double firedSprite;
    double imageSpeed;
    int sound;
    double delay;
    double shake;
    int pellets;
    double casingSprite;
    bool silent = false;
};

// The swing start: sprite, image speed, start frame, attack_delay, then one
// of the two swing sounds at random. The caller has tested the held sprite
// and its row's condition.
void swing_start(gml::GMLInstance* self, const Swing& swing);
// With the muzzle mask already set: probes 5 and 13 pixels along the
// direction against objWallSecondary and 12 pixels against objSwingDoorB,
// stopping at the first that meets. True when one met.
bool muzzle_blocked(gml::GMLInstance* self, double direction);
// An objShotImpactEffect at the character, kept in spawned, moved along the
// direction until it touches an instance, at most 26 pixels.
void impact_placement(gml::GMLInstance* self, double direction);
// An objPlayerBullet at (x, y), kept in spawned; while it exists it gets
// direction - spread / 2 + random(spread), speed speedBase +
// random(speedRange) and its direction as image_angle.
void bullet_launch(gml::GMLInstance* self, double x, double y, double direction, double spread, double speedBase,
                   double speedRange);
// An ejected casing (object 182) 5 pixels out of the gun, kept in spawned,
// with the casing sprite, thrown sideways by the character's y scale.
void casing_ejection(gml::GMLInstance* self, double casingSprite);
// The single-gun shot of one firearm row along the character's facing:
// while attack_delay is above 0 it only counts it down by 1; otherwise it
// fires (sound, alert unless silent, ammo - 1, recoil, delay, shake, muzzle
// check, impacts or bullets, casing, glow) and sets the body mask back.
// Does nothing unless the character shows the row's held sprite.
void single_gun_shot(gml::GMLInstance* self, gml::GMLInstance* other, const SingleGunShot& row);

}  // namespace qwv2::attack
