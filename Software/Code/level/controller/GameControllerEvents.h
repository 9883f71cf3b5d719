// objGameController's key, alarm and room-start events: Esc opens the pause
// screen; R, once the player has died and the restart prompt is up, goes
// back to the level's checkpoint (or restarts the game when there is none),
// keeping or choosing the music that the level plays after it; room start
// fades the level in, makes the floor-decal controller and chooses the
// screen overlay; alarm 0 ends the pause one step after the room start.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objGameController_KeyPressEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objGameController_KeyPressR(gml::GMLInstance* self, gml::GMLInstance* other);
void objGameController_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objGameController_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);

// Frees the level's surfaces and asks for the checkpoint's load when there
// is one; false (and nothing done) otherwise.
bool game_controller_load_checkpoint(gml::GMLInstance* self, gml::GMLInstance* other);
