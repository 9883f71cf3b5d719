// objIntroCameraRise (object 2067), the player character that opens the
// scene: it stands still while the view glides up a pixel a step to a top
// of -40, waits three seconds, then starts the scene's sequence object
// (object 2051, its sequence_step to 2). Its other events are the player
// parent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// intro_done = 0; image_speed = 0; rise_wait = 180.
void intro_camera_rise_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Once done, nothing. The view's top up by one while above -40; then the
// wait counted down; then the sequence object's sequence_step = 2 (only when
// one exists: without it the rise keeps waiting) and done.
void intro_camera_rise_step(gml::GMLInstance* self, gml::GMLInstance* other);
