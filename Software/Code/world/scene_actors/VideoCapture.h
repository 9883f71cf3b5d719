// The developer's video capture toggle (object 1700). The capture library
// is not part of the game: its three functions are defined as nothing (an
// undefined value each), so no library is loaded and no frame goes
// anywhere. Key 9 starts a recording under the first free name video1.avi,
// video2.avi, ... (looked up among the save files) or stops the running
// one. It has no step and no game end: no frame is handed anywhere, nothing
// is saved, and the game's end does not wait for a recording to finish.
#pragma once

#include <functional>
#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// "video" + n + ".avi" for the first n from 1 whose file does not exist.
std::string first_free_video_name(const std::function<bool(const std::string&)>& exists);

}  // namespace qwv2::level_objects

void video_capture_create(gml::GMLInstance* self, gml::GMLInstance* other);
void video_capture_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
void video_capture_key_nine(gml::GMLInstance* self, gml::GMLInstance* other);
