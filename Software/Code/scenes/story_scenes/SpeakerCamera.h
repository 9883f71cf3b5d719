// The speaker camera of the conversation scenes: while a dialogue is shown,
// the portrait of the line being spoken (or the dialogue controller's
// sprite, by scene) is compared with the scene's table of portrait sprites,
// and the camera eases toward each matching character with
// camera_follow_point.
#pragma once

#include <optional>
#include <span>

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// Where a scene reads whose line is shown.
enum class SpeakerKey {
    DialoguePortrait,    // the dialogue controller's portrait
    DialogueSprite,      // the dialogue controller's sprite_index
    ControllerPortrait,  // the level controller's portrait
};

// One row of a scene's table: the portrait sprite and the character it
// belongs to (its object's first instance; objPlayerParent for the player).
struct SpeakerRow {
    catalogue::SpriteId portrait;
    catalogue::ObjectId character;
};

// The dialogue controller (the first objDialogueController), null when no
// dialogue is shown.
gml::GMLInstance* dialogue_controller();
// The key of the line being shown; nothing when the instance it is read
// from is missing.
std::optional<double> speaker_key(SpeakerKey source);
// The dialogue controller's line_index; nothing without a dialogue.
std::optional<double> dialogue_line_index();

// For every row whose portrait equals the key, in table order, the caller
// runs camera_follow_point at that character's x and y (a row whose
// character has no instance is skipped). The number of rows that matched.
int follow_speaker(gml::GMLInstance* self, double key, std::span<const SpeakerRow> rows);
// The key read from the source and the rows followed; 0 when the key
// cannot be read.
int follow_speaker(gml::GMLInstance* self, SpeakerKey source, std::span<const SpeakerRow> rows);

}  // namespace qwv2::story
