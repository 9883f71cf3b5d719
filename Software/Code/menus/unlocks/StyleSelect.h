// The style select (objStyleSelect): the choice of one of three fighting
// styles for a story scene's playable character, made beside the scene's
// style actor, who then turns into that character. Its look is the HUD's
// style-choice overlay; its step paints the ability line and the name.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::choice {

// The style's own look and kit on the styled character: the bodyguard
// sprite for style 0, the lineage sprite with 64 rounds and its flag for
// style 2; style 1 keeps the character's own sprite. style := the number.
void style_character_apply(gml::GMLInstance* character, double style);

}  // namespace qwv2::choice

void objStyleSelect_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objStyleSelect_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objStyleSelect_LeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
