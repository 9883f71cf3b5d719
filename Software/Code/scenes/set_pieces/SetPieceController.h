// objSetPieceController (1809): the first fight's controller. It announces
// itself and holds the camera 64 px below itself for 220 steps, then gives
// the player control back and sways while its two chained actors fight;
// once both are beaten it measures each actor's chain and bursts it one
// segment at a time from the actor's end, every 13 steps, and when both
// chains are spent it plays its finale ("\Screenglow.mp3", a radial burst,
// strong shake) and swells to scale 3 before it goes. Its draw shows the
// controller, the chains to every actor with their travelling wave, and a
// glow while its scale is above 1.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSetPieceController_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceController_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceController_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceController_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::set_pieces {

// One actor's chain from the anchor (ax, ay), as the step lays it: the
// measuring pass when the chain is not fixed, else the countdown or the
// burst pass. An actor standing on its anchor gives the wave no weight.
void chain_step(gml::GMLInstance* actor, double ax, double ay);
// The draw's chain pass for one actor from (ax, ay), the wave advancing by
// phaseStep a frame; the left actor's distance form is not halved.
void chain_draw(gml::GMLInstance* actor, double ax, double ay, double phaseStep, bool leftActor);

}  // namespace qwv2::set_pieces
