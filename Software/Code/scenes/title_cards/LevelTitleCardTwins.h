// The three level-name card twins (objLevelTitleCardRed, White and Blue):
// the level's title over its scene number with drips smeared behind, a
// fade in, a hold of 240 steps, a fade out and the level's own room (room 0
// when current_level_room names no room). They share the level-name card's
// alarm and room end, and differ in their palette, their drip rule and the
// red one's vignette; the blue one always shows "LOSSES".
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelTitleCardRed_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardRed_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardRed_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardWhite_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardWhite_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardWhite_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardBlue_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardBlue_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCardBlue_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
