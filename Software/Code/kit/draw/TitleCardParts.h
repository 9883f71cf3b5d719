// The drawing pieces the level-name card and the transition screen share:
// sprite parts with four corner colours, four-colour boxes, the skyline
// pieces' parts and their turned look, the subtracting fade over the camera,
// the grain and the vignette.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// A part (left, top, width, height) of a sprite's frame drawn placed,
// scaled and turned, with four corner colours (top-left, top-right,
// bottom-right, bottom-left), and a filled rectangle with four.
struct TitleCardPart {
    double frame, left, top, width, height, x, y, xscale, yscale, angle;
    double c1, c2, c3, c4, alpha;
};
void title_card_part(double sprite, const TitleCardPart& part);
void title_card_box(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4);
// The part (0, 0, 160, 64) of a skyline piece's frame, placed, scaled,
// turned and faded as the piece is; the corner colours are the caller's.
TitleCardPart title_card_skyline_part(gml::GMLInstance* piece, double frame);
// In the view-turned mode (1) every skyline piece takes its second look:
// sprite 3963 for the far row, 3964 for the near row.
void title_card_turn_skylines();
// The wipe rectangle over the camera grown by 20 pixels (subtracting).
void title_card_fade_box(double c1, double c2, double c3, double c4);
// The grain: a frame of sprite 61 tiled from a random offset, subtracting.
void title_card_grain(gml::GMLInstance* self, double frame);
// The vignette: a circle from black to its rim colour, subtracting.
void title_card_vignette(double rim);
