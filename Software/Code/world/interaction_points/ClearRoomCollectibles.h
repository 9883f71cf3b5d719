// The collectibles taken only once the room is fought clear (no enemy,
// knocked-down enemy, enemy bullet or player-side variant left), with the
// confirm press closer than 40 pixels: objUnlockCollectible (929), which
// opens as the player comes near, hops, and saves the unlock flag when
// taken; objClearRoomCollectible (1145), the level's objective item, which
// shows a hopping marker while the room is clear and completes the
// objective.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void unlock_collectible_create(gml::GMLInstance* self, gml::GMLInstance* other);
void unlock_collectible_step(gml::GMLInstance* self, gml::GMLInstance* other);
void unlock_collectible_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void unlock_collectible_press(gml::GMLInstance* self, gml::GMLInstance* other);

void clear_room_collectible_create(gml::GMLInstance* self, gml::GMLInstance* other);
void clear_room_collectible_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void clear_room_collectible_press(gml::GMLInstance* self, gml::GMLInstance* other);
