// The game's hooks into the runtime: what the loader's stages and the game
// start ask of the game that is built on the runtime. The game registers
// them once, before its loader runs; a hook left empty does nothing.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"

class TxMount;

namespace gml {

struct AtlasFrame;
struct RoomRecord;

struct RunekilnGameHooks {
    // Loader stage 4: the patch archive chained to the data archive.
    void (*mountPatchArchive)(const TxPointer<TxMount>& dataArchive, const TxString& dataArchivePath) = nullptr;
    // Loader stage 7: the language setting (argument 0).
    void (*languageSettingLoad)(int32_t mode) = nullptr;
    // Loader stage 8: the splash image of the current language.
    TxString (*splashImageName)() = nullptr;
    // The game start's resource-constant binders, in their order: sprites,
    // backgrounds, objects, rooms, sounds, fonts.
    void (*bindResourceConstants[6])() = {};
    // Loader stage 26, after the game start: the room-size adjustments.
    void (*adjustRoomSizes)(RoomRecord* records, int32_t count) = nullptr;
    // The button picture of a control name in a text's "<img>" tag (also
    // asked on the graphics command thread).
    const AtlasFrame* (*controlImage)(TxStringView controlName, int32_t font) = nullptr;
};

void set_game_hooks(const RunekilnGameHooks& hooks);
const RunekilnGameHooks& game_hooks();

}  // namespace gml
