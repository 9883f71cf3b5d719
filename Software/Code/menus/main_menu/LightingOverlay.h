// The scene lighting overlay objLightingOverlay (object 320), placed in its
// story-scene room: a 640 x 640 darkness map drawn over the room with the
// darkening blend (each room pixel times one minus the map's colour). In its
// first mode twenty light spots (objLightSpot, object 321) wander the room
// and every step a grey band is repainted into the map with a light of a
// random hue burned in at each spot. Once the scene's player character
// (object 310) sets blackout, the whole map flickers light grey with light
// left around objLightSourceProp (object 315) and the player, and 29 motes
// drift through it. flash_amount lays a white flash over the room that
// fades by 0.05 per drawn frame. A lost map is made again, cleared.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The cleared map, the twenty light spots, the hundred motes.
void objLightingOverlay_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Paints the map in the current mode.
void objLightingOverlay_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The map over the room, then the flash while it lasts.
void objLightingOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
