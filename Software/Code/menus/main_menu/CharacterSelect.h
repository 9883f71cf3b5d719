// The character select (objCharacterSelect): the choice of one of four
// playable characters before a level, made beside the scene-opening actor
// that then brings the chosen character in. Its look is the HUD's
// character-choice overlay; its step paints the ability line and the name
// into the screen's surface.
#pragma once

#include <span>

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::front_end {

// The object created for each entry, in entry order.
std::span<const catalogue::ObjectId> character_select_characters();
// The entry whose character is the object, or -1 when none is.
int character_select_entry_of(double object);

}  // namespace qwv2::front_end

void objCharacterSelect_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_KeyA(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_KeyD(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_LeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
