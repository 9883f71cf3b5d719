// The main menu's two kinds of drifting figures, as least stand-ins: only
// what the main menu relies on (their motion, their frame, their end). The
// menu draws both itself, so neither has a draw event.
//
// objMenuBackdropDrifter (object 3): a horizon figure. One of sprites 3 to
// 6 at random, a random frame and frame speed; the lower it starts (y up to
// 284), the nearer it looks: hspeed = 0.3 f - 1 and scale 1.2 - 0.4 f with
// f = (284 - y) / 20. It ends once wholly outside the room.
//
// objMenuSkyDrifter (object 4): a slow sky figure, hspeed -0.25 to -0.5;
// its layer_frame (the frame the menu draws) follows x, 0 at x 234 to 15 at
// x 114, and it ends once x < -120.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMenuBackdropDrifter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMenuBackdropDrifter_OutsideRoom(gml::GMLInstance* self, gml::GMLInstance* other);
void objMenuSkyDrifter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMenuSkyDrifter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
