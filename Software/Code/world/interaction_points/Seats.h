// The seats the player characters sit down on. The flash seat
// (objFlashSeat, 1848) waits until the story-scene player enables it, then
// shows a marker; the heir character pressing the confirm action just below
// it is put into the seated pose at a fixed place, and once the character
// starts it the device runs 30 steps, flashes the view, turns to its
// after-sprite and pushes the players clear of solids. The conversation
// seat (objConversationSeat, 852) is a prop on a random frame; in room 84
// the author character, just above it and within 6 pixels of its centre,
// sits down for eleven dialogue parts and stands up again.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flash_seat_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
void flash_seat_press(gml::GMLInstance* self, gml::GMLInstance* other);
void flash_seat_step(gml::GMLInstance* self, gml::GMLInstance* other);
void flash_seat_draw(gml::GMLInstance* self, gml::GMLInstance* other);

void conversation_seat_create(gml::GMLInstance* self, gml::GMLInstance* other);
void conversation_seat_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void conversation_seat_press(gml::GMLInstance* self, gml::GMLInstance* other);
void conversation_seat_step(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::interaction {

// The conversation seat takes a character strictly closer than this to its
// centre, across.
inline constexpr double kSeatWindow = 6;

}  // namespace qwv2::interaction
