// objSceneStriker (object 1472): the double the player acts through in the
// strike scene. It waits on the first frame of its strike sprite 2609 (the
// object's own sprite); a left or right press while a strike target is left
// and the scene's walking shooter (objScenePacingShooter, 1473) walks (state
// 2) left of x 270 plays the strike, whose frame past 6 removes every
// objStrikeTarget (1474) with sound 16 each; an enemy bullet turns it into
// its dying animation, sprite 2613, which rests on frame 15. Its create is
// the shared still create with state 0, its draw the shared plain draw, its
// input filter the strike filter (the left button through action 12).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The dying animation on, or the targets removed once the strike is past
// frame 6.
void objSceneStriker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Global left and global right press: the strike, when the scene allows it.
void objSceneStriker_Press(gml::GMLInstance* self, gml::GMLInstance* other);
// In the strike sprite: the strike stops (back on its first frame).
void objSceneStriker_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
// Hit particles; from the strike sprite, frame 0; then the dying sprite.
void objSceneStriker_BulletHit(gml::GMLInstance* self, gml::GMLInstance* other);
