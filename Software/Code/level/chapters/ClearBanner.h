// The banner shown once a level has no enemies left (objClearBanner): eleven
// one-pixel rows of its picture slide together from both sides while it
// fades in and flickers, hold, slide apart and fade, then it removes itself.
// It draws into its own surface; the HUD puts that surface on the screen.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void clear_banner_create(gml::GMLInstance* self, gml::GMLInstance* other);
void clear_banner_step(gml::GMLInstance* self, gml::GMLInstance* other);
void clear_banner_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
// staying = 0: the banner's rows start leaving.
void stop_staying(gml::GMLInstance* self, gml::GMLInstance* other);
