// objWalkDownSceneDouble (object 1330): placed in a scene room where
// objPlayerTurner (763) would stand. With the camera on it, it idles in
// sprite 1385 (one play, then a pause of 120 to 219 steps) while dialogues 0
// to 10 play one after the other; then it gets up (sprite 1243, shoving the
// objPushedProp instances it stands on), turns to face down together with
// the scene follower (objFollowerCharacter, 1329), walks down beside it to
// y 300, and hands over: objPlayerTurner takes its place with its facing,
// leg frame and frame, and the follower's own step takes over. In a room
// without a follower, the follower's part of each test counts as met.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.15, state 0, legs_frame 0.
void objWalkDownSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The dialogues, the get-up and turn, the walk and the hand-over, each as
// far as the state reached so far allows.
void objWalkDownSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// In the idle sprite: stopped, alarm 0 in 120 + random(100) steps.
void objWalkDownSceneDouble_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
// In the idle sprite: the idle animation again.
void objWalkDownSceneDouble_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
