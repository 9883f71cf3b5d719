// The pieces drifting over the menus' backdrops, which the menus draw
// themselves (none has a draw but the flyer, drawn by the runtime):
// - the title drift piece (objTitleDriftPiece, 4) of the main menu: left
//   at 0.25 to 0.5 a step; its `pick_frame`, the frame the menu draws,
//   rises by one every 8 pixels from 0 at x 234 to 15 at x 114; it ends
//   past x -120.
// - the three parallax layers (objMenuDriftLayerNear, Mid, Far: 2215 to
//   2217) of the options, controls and achievements menus: left at 2, 1 and
//   0.5 a step on a random frame, a shading phase `base_angle` that grows
//   by 4 a step; each ends once wholly past the left edge.
// - the menu drift piece (objOptionsFlyerB, 2219) the same menus send right:
//   one in four animates slowly, the others hold a random whole frame and
//   turn a degree a step; it ends 32 pixels past the right edge.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void title_drift_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
void title_drift_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_drift_layer_create(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_drift_layer_step(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_drift_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_drift_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);
