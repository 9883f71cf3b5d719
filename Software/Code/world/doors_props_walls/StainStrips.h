// The stain strips 1266 (still) and 1269 (flowing): a row of image_yscale
// segments running from (x, y) in the direction image_angle - 90, over a
// stain layer exactly as large as the strip into which every instance of
// the stain family is stamped each step. Before the stamps the layer is
// redrawn into itself: the still strip's marks turn red and blur in place,
// the flowing strip's drift one pixel a step toward its far end, widen and
// darken 2 % a step. Only the angles 0, 90, 180 and 270 have a layer; at
// any other the strip makes none and paints nothing.
//
// The layer operations are shared with the linked strip (1270).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::stains {

// A strip's layer in room pixels: its top-left corner and size.
struct LayerBox {
    double left, top, width, height;
};
// The box for the strip's own angle, position, sprite size and length;
// false at an angle other than 0, 90, 180 and 270.
bool layer_box(gml::GMLInstance* strip, LayerBox& box);
// A new layer cleared to transparent black, in surf (nothing at another
// angle).
void make_layer(gml::GMLInstance* strip);
// Whether the strip's surf is live.
bool layer_live(gml::GMLInstance* strip);
// The step's start: the refresh after a room start, a missing layer made
// again, the layer's origin in surface_left and surface_top. False (and
// nothing set) when the strip has no layer at its angle.
bool begin_layer_step(gml::GMLInstance* strip);
// Every instance of the stain family drawn into the current target at its
// place less the layer's origin, in its own blend colour or `colour`.
void stamp_stains(bool ownColour, double colour);
// The segments: the sprite at image_index, except the last, which is
// drawn with the end sprite and frame when `endPiece` is set.
struct SegmentRule {
    double sprite;
    bool endPiece = false;
    double endSprite = 0.0, endFrame = 0.0;
    double offsetX = 0.0, offsetY = 0.0;
};
void draw_segments(gml::GMLInstance* strip, const SegmentRule& rule);
// The layer at its origin in white at the alpha, when it is live.
void draw_layer(gml::GMLInstance* strip, double alpha);

}  // namespace qwv2::stains

void stain_strip_create(gml::GMLInstance* self, gml::GMLInstance* other);
void stain_strip_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
// The room end of 1266 and 1269: surface_free_room_end (surf freed, -1),
// and the layer copy freed.
void stain_strip_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
void still_stain_strip_step(gml::GMLInstance* self, gml::GMLInstance* other);
void flowing_stain_strip_step(gml::GMLInstance* self, gml::GMLInstance* other);
void still_stain_strip_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void flowing_stain_strip_draw(gml::GMLInstance* self, gml::GMLInstance* other);
