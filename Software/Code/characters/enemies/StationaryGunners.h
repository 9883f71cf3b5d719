// The stationary gunners: they never move. A sight test every 9 steps (range
// 640, through sight blockers) alerts them; alerted, they raise the gun over
// 16 steps, turn their aim toward the player by at most 10 degrees a step
// and fire every 5 steps from a magazine of 24, with spread, a shell casing,
// a sound and a screen shake (a muzzle inside a secondary wall fires only an
// impact effect). They lower the gun over 20 steps when the player is out of
// sight or range, while a dead body lies in the room or when the magazine is
// empty, and then reload: the gunner over its reload animation, the trooper
// twin at once. The twin stands down beyond 240 pixels. A room without a
// player character alerts them only through their alert delay.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void stationary_gunner_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Each kind finds its row by the instance's object.
void stationary_gunner_step(gml::GMLInstance* self, gml::GMLInstance* other);
