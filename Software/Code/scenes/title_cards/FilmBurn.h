// What the two freeze-frame film burns share: the frozen frame's surface,
// the capture of the view into it, the burn that stamps and smears it, and
// the draw that glows, shakes and whitens it under grain and a vignette.
// The instance's own variables hold the state: burn_phase, capture_surface,
// burn_progress, edge_glow, smear_zoom, glitch_level, glitch_scale,
// shake_x/shake_y and grain_x/grain_y.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::cards {

// burn_phase 0, a new transparent screen-size surface, burn_progress 0,
// smear_zoom 1, glitch_level 0.
void film_burn_create(gml::GMLInstance* self);
// A surface that is no longer live is made again, empty.
void film_burn_keep_surface(gml::GMLInstance* self);
// The view into the surface: every instance with a sprite above depth -20
// drawn at its place in the view, every instance with a sprite hidden, the
// walls drawn by their row and column scripts, then `overlay` (frame 0 at
// the room's origin; none when negative). The render target is reset after.
void film_burn_capture(gml::GMLInstance* self, double overlay);
// Once burn_progress is above 0.5: glitch stamps and an additive smear of
// the frame over itself, drawn from a copy taken just before.
void film_burn_step(gml::GMLInstance* self);
// The glow over the view, the shaken frozen frame and its white
// silhouette, burn_progress raised by 0.0025 up to 1, then the view's own
// projection.
void film_burn_draw_frame(gml::GMLInstance* self);
// Grain at new random offsets and the flickering vignette, both darkening;
// blend mode normal after.
void film_burn_grain_and_vignette(gml::GMLInstance* self);

}  // namespace qwv2::cards
