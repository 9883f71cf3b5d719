/*
 * Holds the level editor's fixed tables as compile-time arrays and gives them out as read-only
 * spans. The arrays have static storage, so a span stays valid for the whole run. Rows are found
 * by position, so their order is part of the interface.
 */
#include "Software/Code/editor/level_editor/EditorTables.h"

namespace qwv2::editor {

namespace {

// The last row has no name because it is not a mode: it sits at index 5, kWallToolHelp, and
// carries only help text. The # signs are line breaks in the engine's text drawing.
constexpr EditorMode kModes[] = {
    {"Build",
     "COMMANDS#-Left click to place tile#-Right click to remove tile#-Hold [CTRL] to place tile freely#-Hold [SHIFT] "
     "and click to sample tile#-Use [SCROLL WHEEL] to change tile"},
    {"Items",
     "COMMANDS#-Left click to place object#-Right click to remove object#-Hold [SHIFT] and right click to rotate "
     "object#-Hold [SHIFT] to snap#-Hold [CTRL] and left click an object to move it"},
    {"Enemy",
     "COMMANDS#-Left click to place enemy#-Right click to remove enemy#-Hold [SHIFT] and right click to rotate "
     "enemy#-Hold [SHIFT] to snap#-Hold [CTRL] and left click an enemy to move it"},
    {"Guns", ""},
    {"Level",
     "COMMANDS#-Left click to place object#-Right click to remove object#-Hold [SHIFT] and right click to rotate "
     "object"},
    {"",
     "COMMANDS#-Left click to place wall#-Right click to remove wall#-Hold [SHIFT] and right click to toggle "
     "Vert/Hor"},
};

// LITTER and EDGES must stay at positions 8 and 9, which the header's constants name and
// editor_tile_layer relies on when it puts categories from 8 up on layer 1000.
constexpr TileCategory kCategories[] = {
    {"FLOOR", 2},   {"RUGS", 6},   {"TILE", 7},     {"BATHROOM", 5}, {"STAIRS", 8},
    {"ASPHALT", 3}, {"TRAIN", 47}, {"OUTDOOR", 17}, {"LITTER", 4},   {"EDGES", 9},
};

// Rows must be added in pairs to keep the even and odd orientations in step: rows 2 and 3, objects
// 31 and 32, are one kind.
constexpr WallEntry kWalls[] = {
    {8, 63},      {7, 62},      {31, 100},  {32, 99},   {33, 97},    {34, 98},    {25, 91},    {26, 92},
    {1271, 2149}, {1272, 2148}, {101, 177}, {102, 176}, {675, 1132}, {677, 1131}, {682, 1143}, {683, 1925},
};

// The file does not identify a track, since several titles share one; the row's position does.
constexpr EditorTrack kTracks[] = {
    {"\\wanderer.mp3", "WANDERER"},
    {"\\Neonoir.mp3", "NEONOIR"},
    {"\\Rift.mp3", "RIFT"},
    {"\\Era.mp3", "ERA DANCE"},
    {"\\NeoTide.mp3", "NEO TIDE NIGHTS"},
    {"\\malice.mp3", "IN THE FACE OF MALICE"},
    {"\\Regret.mp3", "REGRET"},
    {"\\Velvetizer.mp3", "VELVETIZER"},
    {"\\Lag.mp3", "LAG"},
    {"\\Marrowby.mp3", "UNTITLED"},
    {"\\Chase.mp3", "THE CHASE"},
    {"\\wanderer.mp3", "RINK RACKETEER"},
    {"\\Windmill.mp3", "WINDMILL"},
    {"\\QuillwaveTheme.mp3", "QUILLWAVE THEME"},
    {"\\wanderer.mp3", "THE ROAD BACK"},
    {"\\wanderer.mp3", "LE VOYEUR"},
    {"\\GlowingEmbers.mp3", "GLOWING EMBER"},
    {"\\VenomDrip.mp3", "VENOM DRIP"},
    {"\\SNITCH.mp3", "SNITCH"},
    {"\\Duvidod.mp3", "DUVIDOD"},
    {"\\Sensor.mp3", "SENSOR"},
};

}  // namespace

std::span<const EditorMode> editor_modes() { return kModes; }
std::span<const TileCategory> tile_categories() { return kCategories; }
std::span<const WallEntry> wall_palette() { return kWalls; }
std::span<const EditorTrack> editor_tracks() { return kTracks; }

}  // namespace qwv2::editor
