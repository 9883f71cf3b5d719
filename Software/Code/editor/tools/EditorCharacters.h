// The characters a level can be made for, by the editor's character index:
// the sprite and object of each one's player marker (the player object)
// and start marker (the scene-start controller). The editor places markers
// from it, and the test play's loader takes its objects as ones a level
// may hold.
#pragma once

#include <cstdint>
#include <span>

namespace qwv2::editor {

// -1: the character has no such marker.
struct EditorCharacter {
    const char* name;
    int32_t player_sprite;
    int32_t player_object;
    int32_t vehicle_sprite;
    int32_t vehicle_object;
};
std::span<const EditorCharacter> editor_characters();

}  // namespace qwv2::editor
