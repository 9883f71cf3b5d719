// objBeamDarkness (2091): darkens and tints a story scene's view in a
// flickering grey-blue and cuts a light beam out of it for every beam
// source switched on (image_speed above 0), each beam reaching the x of
// the first beam target; a source's beam flickers more as it has been on
// longer. Its view-sized surface is repainted every step, made again when
// it was lost (the view would otherwise stay undarkened), and freed at room
// end and when the overlay is destroyed. Without a beam target no beam is
// drawn.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objBeamDarkness_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objBeamDarkness_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objBeamDarkness_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Room end and destroy: the surface is freed.
void objBeamDarkness_Free(gml::GMLInstance* self, gml::GMLInstance* other);
