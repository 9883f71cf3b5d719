// The palette panel on the right quarter of the editor screen: the mode
// tabs over a pulsing gradient, and the current mode's palette: the tile
// category with its sheet and chosen tile, the wall palette, the player and
// vehicle boxes of Level mode, and each mode's help text.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void editor_draw_palette_panel(gml::GMLInstance* self);
