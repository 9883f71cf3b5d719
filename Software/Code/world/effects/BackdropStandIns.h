// Least forms, until their own full forms: the sky backdrop that the timed
// backdrop scene draws (a gradient with a sun, its phase wave_angle + 0.5
// a frame) and the transition overlay (objFadeTransitionOverlay) that the
// scene tells to close: once `closing` is 1 it darkens the room over 36
// frames and then enters the next room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void sky_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void transition_overlay_create(gml::GMLInstance* self, gml::GMLInstance* other);
void transition_overlay_step(gml::GMLInstance* self, gml::GMLInstance* other);
void transition_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);
