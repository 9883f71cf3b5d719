// The main menu's horizon figures. The menu draws them itself, so they have
// no draw event; the sky figures (object 4) are the title drift pieces of
// world/backdrops.
//
// objMenuBackdropDrifter (object 3): a horizon figure. One of sprites 3 to
// 6 at random, a random frame and frame speed; the lower it starts (y up to
// 284), the nearer it looks: hspeed = 0.3 f - 1 and scale 1.2 - 0.4 f with
// f = (284 - y) / 20. It ends once wholly outside the room.

#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMenuBackdropDrifter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMenuBackdropDrifter_OutsideRoom(gml::GMLInstance* self, gml::GMLInstance* other);
