/*
 * Keeps the character table in static storage, so the span handed out stays valid for the whole
 * run.
 */
#include "Software/Code/editor/tools/EditorCharacters.h"

namespace qwv2::editor {

namespace {

// A row's position is the character's index, so reordering or inserting rows changes which
// character an index means.
constexpr EditorCharacter kCharacters[] = {
    {"THE CREW", -1, -1, 392, 236},           {"THE INSPECTOR", 1243, 763, 1258, 764},
    {"THE AUTHOR", 2022, 1048, 1731, 1049},   {"THE TROOPER", 533, 324, -1, -1},
    {"THE HEIR", -1, -1, 2439, 1366},         {"THE FOX", 2394, 1225, -1, -1},
    {"THE VIPER", 1401, 866, 1432, 870},      {"THE CLEAVER", 12, 35, -1, -1},
    {"THE ENFORCER", 1786, 1067, 1933, 1147},
};

}  // namespace

std::span<const EditorCharacter> editor_characters() { return kCharacters; }

}  // namespace qwv2::editor
