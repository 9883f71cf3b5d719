/*
 * Works out whose line is shown from a live controller instance and steers the camera there.
 * speaker_key yields a sprite index, and follow_speaker compares it with the caller's rows.
 * Optional results keep a missing instance apart from a sprite index of 0.
 */
#include "Software/Code/scenes/story_scenes/SpeakerCamera.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

using namespace gml::script;
using namespace qwv2::catalogue;

GMLInstance* dialogue_controller() { return first_instance(ObjectId::objDialogueController); }

std::optional<double> speaker_key(SpeakerKey source)
{
    switch (source) {
    case SpeakerKey::DialoguePortrait:
        if (GMLInstance* dialogue = dialogue_controller()) return get(dialogue, VariableId::saved_sprite);
        return std::nullopt;
    case SpeakerKey::DialogueSprite:
        if (GMLInstance* dialogue = dialogue_controller()) return get(dialogue, Builtin::sprite_index);
        return std::nullopt;
    case SpeakerKey::ControllerPortrait:
        if (GMLInstance* controller = progress::level_controller()) return get(controller, VariableId::saved_sprite);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> dialogue_line_index()
{
    if (GMLInstance* dialogue = dialogue_controller()) return get(dialogue, VariableId::talk_index);
    return std::nullopt;
}

int follow_speaker(GMLInstance* self, double key, std::span<const SpeakerRow> rows)
{
    int matched = 0;
    for (const SpeakerRow& row : rows) {
        if (key != ToIndex(row.portrait)) continue;
        // Counted before the character is looked up, and the loop goes on after a match: two
        // matching rows with one character absent return 2 but move the camera once.
        ++matched;
        GMLInstance* character = first_instance(row.character);
        if (character == nullptr) continue;
        player::camera_follow(self, get(character, Builtin::x), get(character, Builtin::y));
    }
    return matched;
}

int follow_speaker(GMLInstance* self, SpeakerKey source, std::span<const SpeakerRow> rows)
{
    const std::optional<double> key = speaker_key(source);
    // Tests whether a key is present, not its value, so a key of 0 is still compared with the
    // rows.
    return key ? follow_speaker(self, *key, rows) : 0;
}

}  // namespace qwv2::story
