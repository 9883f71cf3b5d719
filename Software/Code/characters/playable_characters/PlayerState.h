// The standard create sequence of a playable character: the shared state
// every player-side script reads (facing, aim, cooldowns, walking velocity,
// legs, body flip, control, carry-over offsets), the movement keys and the
// look-ahead reach. A character's create runs it before anything of its own.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// Whether the sequence's last step sets countdown to 0 (the walking-only
// characters leave it unset).
enum class CreateCountdown { Set, Unset };

// image_speed 0; facing, camera_step, attack_cooldown, glow_size,
// move_direction, legs_frame, ammo 0; can_aim, body_flip, alive 1;
// base_sprite the placed sprite; has_control 1 and a standing walk; then
// player_create_defaults; then attack_cooldown, countdown (unless Unset) and
// the room-end offsets 0.
void standard_create(gml::GMLInstance* self, gml::GMLInstance* other, CreateCountdown countdown = CreateCountdown::Set);
// The sequence as the create handler of a character that adds nothing.
void standard_create_handler(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::player
