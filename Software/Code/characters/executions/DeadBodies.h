// The dead bodies left where a playable character or a scripted person was
// killed: objDeadBody (85), objDeadBodyWithOverlay (1065),
// objDeadBodyWithFixedOverlay (1823) and objDeadBodyVariant (2147). Each
// slides to rest under friction, stops when it overlaps a solid instance,
// lays one pool once at rest, bleeds at its maker's alarm 0 and stops its
// animation at alarm 1. objDeadBody in room 56 lays no pool; in rooms 133
// and 360 it records the level's end (results room, level time, timer
// stopped); armed by its maker (approach_state 1) it waits approach_delay
// steps, then the nearest enemy lets go of its weapon and gives way to a
// walker going to the point 30 px behind the first body. No enemy: no
// walker, and the approach is done all the same.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objDeadBody_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objDeadBodyWithOverlay_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objDeadBodyWithFixedOverlay_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objDeadBodyVariant_Create(gml::GMLInstance* self, gml::GMLInstance* other);

// The step of the four, chosen by the object.
void dead_body_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 0 of 85 and 2147 (nothing for 2147): 4 particles, 9 sprays over the
// 90 degrees round the body's angle, 3 decals within 12 px.
void dead_body_blood_burst(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 0 of 1065 and 1823: five spurts 12 px ahead at random angles.
void dead_body_spurt_ring(gml::GMLInstance* self, gml::GMLInstance* other);
// Draws: 1065 with its body_sprite over it, 1823 with sprite 3170 over it,
// 2147 with its body_sprite under it (85 uses the shared shadowed draw).
void objDeadBodyWithOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objDeadBodyWithFixedOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objDeadBodyVariant_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// 2147's animation end: sound 12.
void objDeadBodyVariant_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
