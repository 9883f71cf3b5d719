// The scene figures drawn in two layers, legs (a fixed sprite at legs_frame)
// and body (the own sprite at image_index), each over a black shadow one
// pixel down and right; both step their frames by hand.
// - objWalkingFigure (2141): starts 16 pixels above the room and walks one
//   pixel a step down to y 288, halting (solid) while the player is within
//   56 pixels; arrived, it stands solid on frame 0.
// - objPopInFigure (1752): moved by the visitor scene's director; it shows
//   up half as large again with a white flash that fades as it shrinks by
//   0.05 a draw to its normal size.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void walking_figure_create(gml::GMLInstance* self, gml::GMLInstance* other);
void walking_figure_step(gml::GMLInstance* self, gml::GMLInstance* other);
void walking_figure_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void pop_in_figure_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pop_in_figure_draw(gml::GMLInstance* self, gml::GMLInstance* other);
