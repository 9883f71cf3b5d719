// The least form of the visitor of room 190 (objPopInFigure, object 1752)
// until its own subsystem's full form: its create (still frames, legs at
// frame 0, drawn half as large again) and its draw (the legs sprite 541 at
// frame anim_counter under its own sprite at image_index, both turned by
// image_angle).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void pop_in_figure_stand_in_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pop_in_figure_stand_in_draw(gml::GMLInstance* self, gml::GMLInstance* other);
