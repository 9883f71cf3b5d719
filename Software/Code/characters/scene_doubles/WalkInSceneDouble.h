// objWalkInSceneDouble (object 2006): placed in a scene room where
// objPlayerGunDiscarder (1048) would stand. 120 steps after its creation it
// triggers the room's scene use spot (objSceneUseSpot, 1989: its alarm 0 on
// the next step); 100 steps later it takes on sprite 2022, shoves aside the
// objShovedProp (1991) props it stands on, walks down and right to (84, 128)
// while turning to face down, and there becomes objPlayerGunDiscarder. Its
// own alarm 0 stands in place of the parent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.15, alarm 0 in 120 steps, legs_frame 0, state 0.
void objWalkInSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The shove while it overlaps a shoved prop, then the walk and the hand-over.
void objWalkInSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs (sprite 1656) under the walking sprite, a black half-alpha copy at its
// own position, then the sprite.
void objWalkInSceneDouble_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The scene use spot's alarm 0 set to 1; its own alarm 1 in 100 steps.
void objWalkInSceneDouble_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// Sprite 2022, frame 0, still.
void objWalkInSceneDouble_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
