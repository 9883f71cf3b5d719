// What the scene-room player characters share: children of objPlayerParent
// that stand for the player in a story-scene room, take no movement input
// (the player's input filter, no input events of their own) and run their
// room's scene. They take the parent's events they do not answer
// themselves; player_exists stays 0 while only one of them is present.
#pragma once

#include <cstdint>

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// The scene-room player characters: the drive scene's, the conversation
// scene's (static-noise opening) and the carry-over intro's.
inline constexpr catalogue::ObjectId kSceneRoomPlayers[] = {
    catalogue::ObjectId::objDriveScenePlayer,
    catalogue::ObjectId::objConversationScenePlayer,
    catalogue::ObjectId::objCarryOverIntroPlayer,
};

// Whether the object is one of them.
bool is_scene_room_player(int32_t object);

// One step of a camera pan toward (tx, ty): the panner's pan_distance and
// dir become the distance and direction from the camera's top-left corner
// (camera_left, camera_top) to the target, and the corner covers 5 percent
// of the remaining way.
void scene_camera_pan(gml::GMLInstance* panner, double tx, double ty);

}  // namespace qwv2::story
