// The tape transition's five pictures, one per mode, painted into its frame
// surface every step (self is the transition, the draw target its frame
// surface, room coordinates). Mode 0 is a translucent blue; modes 1 and 2
// grow bands of white noise in from the top and bottom edges, crossed by
// static lines; modes 3 and 4 lay a broad white noise bar over a faint grey,
// which in mode 4 rises and grows until it fills the room and the room
// changes to the transition's destination.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Mode 0: the blue clear; holds deck_symbol_blink at 2 so the deck symbol
// shows throughout.
gml::GMLValue* draw_tape_transition_blue(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Mode 1: fine edge bands (rows 1 px apart, 24 to 10 pieces a row); deepens
// edge_band_depth by 2 while it is below 40.
gml::GMLValue* draw_tape_transition_edge_bands_fine(gml::GMLValue* result, gml::GMLInstance* self,
                                                    gml::GMLInstance* other);
// Mode 2: coarse edge bands (rows 2 px apart, 24 to 3 pieces a row) and 16
// pairs of edge lines over their inner edges.
gml::GMLValue* draw_tape_transition_edge_bands_coarse(gml::GMLValue* result, gml::GMLInstance* self,
                                                      gml::GMLInstance* other);
// Mode 3: the noise bar wanders, jumping now and then to a new height and
// size.
gml::GMLValue* draw_tape_transition_noise_bar(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Mode 4: the bar rises by 10 and grows by 20 a call; once it is the room's
// height the room's track starts (an empty name keeps the music), the return
// sound plays and the room becomes the transition's destination.
gml::GMLValue* draw_tape_transition_exit(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
