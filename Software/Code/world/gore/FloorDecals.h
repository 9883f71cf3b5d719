// objFloorDecals, the floor-decal controller of a level room: it holds the
// floor surface `screen_surface` (twice the room's size, into which settled
// decals are drawn) and the picture of the room's static floor
// `scene_surf`, takes that picture when the room starts and again on
// its alarm 1, frees both when the room ends, and draws both. Its step
// makes both again when the picture is lost or a temporary save has just
// been loaded (and then runs the repairs such a load needs).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objFloorDecals_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFloorDecals_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objFloorDecals_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objFloorDecals_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
void objFloorDecals_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objFloorDecals_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
