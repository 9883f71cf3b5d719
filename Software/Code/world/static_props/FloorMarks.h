// The marks a fight leaves on the floor: the hit decals (objHitDecal 47,
// objHitDecalAlt 1177), a splash that plays to frame 2 and then marks
// itself `settled` for the floor decal controller to bake; the blood pool
// (objBloodPool 52), which spreads once through its frames and is removed
// at once over a footstep area (1274); and the create of the gore pieces
// (1183, 1184, 1185), which spin while they slide and wait `bake_delay`
// steps at rest before they are baked (the first two none in room 93).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void hit_decal_create(gml::GMLInstance* self, gml::GMLInstance* other);
void hit_decal_alt_create(gml::GMLInstance* self, gml::GMLInstance* other);
void hit_decal_step(gml::GMLInstance* self, gml::GMLInstance* other);
void blood_pool_create(gml::GMLInstance* self, gml::GMLInstance* other);
void blood_pool_step(gml::GMLInstance* self, gml::GMLInstance* other);
void gore_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
