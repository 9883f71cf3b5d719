// The main menu's painting, shared by its step and draw: the two passes the
// step paints into the title surface, and the small helpers they and the
// create event use.
#pragma once

#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The title artwork: the spaced subtitle, the product name extruded in ten
// layers, and the numeral "2" whose depth pulses between 1 and 10 layers.
// Leaves the menu's i at the numeral's layer count; sets text_layers and
// the two upper tints.
void main_menu_paint_title(gml::GMLInstance* self);
// The shown rows, each a stack of one-pixel-shifted layers; the highlighted
// row in cycling colours with a bright face, its stack deepening by 0.5 a
// step up to 8, the others flattening back to 3.
void main_menu_paint_rows(gml::GMLInstance* self);

// A new surface's id.
double main_menu_new_surface(double width, double height);
// Whether the menu's surface variable names a live surface.
bool main_menu_surface_live(gml::GMLInstance* self, qwv2::catalogue::VariableId surface);
// random(n) of the script runtime.
double main_menu_random(double n);
// Width and height of view 0 in the room.
double main_menu_view_width();
double main_menu_view_height();
