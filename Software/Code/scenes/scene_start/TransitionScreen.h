// The scene transition screen (object 1722): a sunset panorama built of the
// transition pieces (posts, sparks, two skyline rows, two ground rows) that
// fades in from black, holds until its alarm raises fading_out 240 steps
// after creation, fades out over 100 drawn frames with the music, and then
// enters scene_room (the menu home room when scene_room names no room); its
// room end waits a second on the black screen and starts scene_track.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objTitleTransitionScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objTitleTransitionScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objTitleTransitionScreen_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objTitleTransitionScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);

// One drawn frame's fade: fade_level 5 up to 180 while fading in, 1.8 down
// to 0 while fading out (the music following it), with the darkening
// rectangle over the camera; once faded out, the room change.
void transition_screen_fades(gml::GMLInstance* self);
// The fade colours of fade_level into fade_colour_soft and fade_colour_hard.
void transition_screen_fade_colours(gml::GMLInstance* self);
