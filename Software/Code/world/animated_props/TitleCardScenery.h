// The level-name card's scenery: two skyline rows that the card moves and
// that also paint themselves, two rows of ground tiles that travel and wrap
// by themselves (left in room 5, right in room 182), and the sparks that
// play their animation once.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void title_skyline_create(gml::GMLInstance* self, gml::GMLInstance* other);
void title_skyline_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCardGroundTileWide_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCardGroundTileWide_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objCardGroundTileNarrow_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCardGroundTileNarrow_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objCardSpark_Create(gml::GMLInstance* self, gml::GMLInstance* other);
