// The fixed tables of the two controls screens, by playable character
// (0-15) and entry (0 movement, 1 attack, 2 pick up or the character's
// special action, 3 finish, 4 look, 5 lock on): the entry labels of the
// pause menu's controls screen, the preview sprites of the options menu's
// controls screen, and the four movement key letters.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::controls {

constexpr int32_t kCharacterCount = 16;
constexpr int32_t kEntryCount = 6;
// A label of an entry the character does not have.
constexpr const char* kNoEntryLabel = "-";
// A preview sprite the character does not have.
constexpr double kNoPreview = -123;
// The preview arrays in the order of the table's columns.
constexpr int32_t kPreviewArrayCount = 13;
// The character whose second special preview ends a finish.
constexpr int32_t kEndFinishCharacter = 9;
constexpr double kEndFinishSprite = 2105;

extern const char* const kActionLabels[kCharacterCount][kEntryCount];
extern const double kPreviewSprites[kCharacterCount][kPreviewArrayCount];

}  // namespace qwv2::controls

// (), no result: self's `action_label`[character][entry] := the labels.
gml::GMLValue* action_labels_set(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// (), no result: self's thirteen preview arrays, indexed by character, and
// element 9 of `demo_end_finish_sprite`.
gml::GMLValue* control_demo_sprites_set(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// (), no result: the movement key letters "W", "A", "S", "D" (up, left,
// down, right).
gml::GMLValue* movement_key_letters_set(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
