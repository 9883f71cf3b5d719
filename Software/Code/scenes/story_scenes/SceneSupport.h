// What the scene controllers of this folder share beside the exit request,
// the music calls (SceneMusic.h) and the scene doubles' calls
// (scene_doubles/SceneDoubleSupport.h): a text global, a frame step and
// the three sound hits of the door action that two hosts play.
#pragma once

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// A script global set to a text.
void set_text_global(catalogue::GlobalSlot slot, const char* text);
// image_index += amount while it is below the limit (a frame played up
// to the limit); true when it was below.
bool play_frames_to(gml::GMLInstance* instance, double amount, double limit);
// While the caller's sprite plays the door action: sound 24 at the first
// steps whose image_index is above 8, 13 and 18 (action_sound_count 0 to 3).
void door_action_hits(gml::GMLInstance* self);

}  // namespace qwv2::story
