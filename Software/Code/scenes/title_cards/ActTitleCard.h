// The act card (objActTitleCard): the act's label over its title, whose
// letters rise one after another into bobbing, rainbow-extruded blocks, over
// a glowing emblem, the drifting motes, grain and a vignette. A curtain opens
// over the first 36 frames; alarm 0 (480 steps) closes it and the card goes
// on to act_next_room (room 0 when that names no room).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objActTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Paints the label and the letters into text_surface and advances the wave
// and the fades.
void objActTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objActTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

// The room the card leaves for: act_next_room when it names a room, else
// room 0.
double act_title_card_next_room();
