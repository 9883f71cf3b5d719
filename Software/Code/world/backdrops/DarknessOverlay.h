// objDarknessOverlay (1642): darkens a story scene's view but for soft
// circles of light round every player character and every animated scene
// prop, with 29 drifting specks, and a white flash fading out over its
// first 20 draws. Its view-sized surface is repainted every step, made
// again when it was lost, and freed at room end and when the overlay is
// destroyed (one would otherwise be left behind per room visit).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objDarknessOverlay_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objDarknessOverlay_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objDarknessOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Room end and destroy: the surface is freed.
void objDarknessOverlay_Free(gml::GMLInstance* self, gml::GMLInstance* other);
