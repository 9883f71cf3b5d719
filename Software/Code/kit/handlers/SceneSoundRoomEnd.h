// The room end shared by the conversation scene's player (310), the
// gunmen's leader (823) and the level-ending scene (1943): the static-noise
// sound the level-ending exit starts does not carry into the next room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// sound_stop(sound 31).
void scene_sound_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
