// The character select (objCharacterSelect): the choice of one of four
// playable characters before a level, made beside the scene-opening actor
// that then brings the chosen character in. Its look is the HUD's
// character-choice overlay; its step paints the ability line and the name
// into the screen's surface.
#pragma once

#include "Software/Code/kit/choices/SelectableCharacters.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void objCharacterSelect_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_KeyA(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_KeyD(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSelect_LeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
