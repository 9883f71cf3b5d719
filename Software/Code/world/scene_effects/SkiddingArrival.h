// The skidding arrival (objSkiddingArrival, object 1074), the moving piece
// of the character choice rooms' opening (rooms 14 and 329): it keeps the
// camera on a point below itself, brakes once past x 650 (turning a little
// as it slows, its braking sound once), and 20 steps after it has come to
// rest it restarts the arrival controllers' animation and gives way to the
// scene-opening actor (turned as it was, with its partner) and the
// character select. Elsewhere it only keeps the motion it was given.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void skidding_arrival_create(gml::GMLInstance* self, gml::GMLInstance* other);
void skidding_arrival_step(gml::GMLInstance* self, gml::GMLInstance* other);
