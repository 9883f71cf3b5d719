// The plain shapes the editor's widgets draw: a filled or outlined
// rectangle in a colour, a black line, and a number a sprite query gives.
#pragma once

namespace gml {
struct GMLValue;
}  // namespace gml

namespace qwv2::editor {

void fill_rect(double x1, double y1, double x2, double y2, double colour);
void outline_rect(double x1, double y1, double x2, double y2, double colour);
void black_line(double x1, double y1, double x2, double y2);
double sprite_query(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), double sprite);

}  // namespace qwv2::editor
