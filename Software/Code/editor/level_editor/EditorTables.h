// The level editor's fixed tables: modes and their help texts, tile
// categories and their sheets, the wall palette and the music tracks (the
// characters with their markers are the editor tools' EditorCharacters).
#pragma once

#include <cstdint>
#include <span>

#include "Software/Code/editor/tools/EditorCharacters.h"

namespace qwv2::editor {

struct EditorMode {
    const char* name;
    const char* help;
};
// Build, Items, Enemy, Guns, Level, then the help of the wall tool.
std::span<const EditorMode> editor_modes();
inline constexpr int32_t kWallToolHelp = 5;

struct TileCategory {
    const char* name;
    int32_t background;
};
std::span<const TileCategory> tile_categories();
inline constexpr int32_t kEdgesCategory = 9;
inline constexpr int32_t kLitterCategory = 8;

// Entries 2k and 2k + 1 are the two orientations of one wall kind: the even
// one laid along y, the odd one along x.
struct WallEntry {
    int32_t object;
    int32_t sprite;
};
std::span<const WallEntry> wall_palette();

struct EditorTrack {
    const char* file;  // below the working directory, "\wanderer.mp3"
    const char* title;
};
std::span<const EditorTrack> editor_tracks();

}  // namespace qwv2::editor
