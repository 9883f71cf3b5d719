// objClimaxScene (object 290): the scene that closes the level played in
// its room. It opens the nearest door and pans the camera to itself while
// the frozen players are walked left (the opening pan); once the playable
// character enters the scene zone it seats it beside the host (a still
// figure in its stead), then its draw runs the sequence: two
// conversations, the host's sprites with six hit bursts fired by the step,
// the seat figures moving with them and a change of track. When the
// sequence ends the level controller leaves for room 67 and the act card
// that follows shows "PEAK" and "Third Act".
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objClimaxScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The opening pan, the completion (once), the approach and the hit bursts.
void objClimaxScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The sequence (once per drawn frame), then the host, the seat figures.
void objClimaxScene_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::cards {

// Moves the camera's corner 5 % of the way toward the point that puts the
// view's centre 64 px right of the scene (left while the view is turned).
void climax_camera_pan(gml::GMLInstance* self);
// One approach step for the player standing in the scene zone: the seat
// character's walk to its place (seats 1 to 3, or the seatless character's
// stop at x 500), hidden with its figure shown on arrival.
void climax_seat_approach(gml::GMLInstance* self, gml::GMLInstance* player);

}  // namespace qwv2::cards
