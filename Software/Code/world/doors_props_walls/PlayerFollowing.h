// How the characters that keep the player company walk after it (the
// follower 1329 and the puffing companion 1321): farther than 40 pixels
// with a clear line they steer toward the player by 0.5 a step up to speed
// 3 without friction; with the line blocked they wait out path_timer, then
// take a fresh grid path toward a free spot near the player every step;
// within 40 pixels they brake with friction 0.5. Also the sprite-pair test
// that lets a body frame follow the motion.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::props {

// One step of the follow toward the player instance.
void follow_player_step(gml::GMLInstance* self, gml::GMLInstance* player);
// sprite_has_pair: the caller's sprite is in the paired-sprite set.
bool sprite_has_pair(const gml::GMLInstance* self);

}  // namespace qwv2::props
