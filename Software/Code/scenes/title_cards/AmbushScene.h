// objAmbushScene (object 976), the scene of rooms 75 and 320 that is its own
// director and one of its actors. Once the level is cleared it marks the
// door at x 640; the character stepping into that doorway is taken over,
// walks up by itself and is shot by this object, which then walks up behind
// the body, talks (conversation 0) and fires six shots at it. In phase 9 the
// key R carries the scene into room 79 (AmbushSceneExit.cpp), where phases
// 10 to 15 run three conversations and end the level toward room 67.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objAmbushScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The phase blocks in order; a phase set by one block is acted on by the
// later blocks of the same step.
void objAmbushScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The parent's draw, then the bobbing marker at the scene's door once the
// level is cleared.
void objAmbushScene_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Phase 9 only: the scene, the player and the flung piece carried into
// room 79, 480 pixels left and 48 down, with the camera.
void objAmbushScene_KeyR(gml::GMLInstance* self, gml::GMLInstance* other);
// Room 79 only: the camera put back and decal tiles laid round the bodies.
void objAmbushScene_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::cards {

// Phases 10 to 15, the last blocks of the step.
void ambush_exit_phases(gml::GMLInstance* self);

}  // namespace qwv2::cards
