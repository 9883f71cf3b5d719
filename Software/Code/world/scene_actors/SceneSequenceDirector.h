// The scene sequence director (objSceneSequenceDirector, object 1694): one
// scripted scene of a story room. Made, it puts the camera on itself; it
// holds the player still in its held pose (sprite 2921, frame 0, no control,
// no aim) for 60 steps, plays dialogue parts 0 to 6 in a row, then, with
// the first scene actor (object 1689) posed still in sprite 468, makes a
// burst of eight sparks downward with sound 76 when the animated prop
// (object 1696) stands at frame 0 and runs the prop to frame 9 at a quarter
// frame a step; it plays parts 7 to 11 while it sends scene actors along
// their grid paths (1690 and 1689 to (448, 72) from state 9, 1693 to
// (400, 336) at state 10, 1691 to (448, 72) once part 11 has ended), and
// last raises the player's frame by 0.2 a step to 8 and gives control back
// in sprite 1773, the attack held off for 30 steps.
//
// Without a player the hold and the release wait; without the animated
// prop the scene waits at state 7 (no sparks, no frames run); without
// object 1689 no sparks and no sound are made and the scene goes on.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::scene_director {

void scene_director_create(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_director_step(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::scene_director
