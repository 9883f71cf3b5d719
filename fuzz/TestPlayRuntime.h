// The runtime the test-play readers' targets run on: the catalogue's
// objects, sprites 0 to 9 and backgrounds 0 to 4 (the rest of the tables
// empty), an instance pool, a resident room for the tiles and the globals
// the readers read, started on the first input and kept.
#pragma once

#include <vector>

#include "FuzzRuntime.h"
#include "FuzzSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace testplayfuzz {

constexpr int32_t kSprites = 10;
constexpr int32_t kBackgrounds = 5;

// Starts the runtime on the first call; the room whose tiles the readers add.
inline gml::ResidentRoom& start()
{
    static gml::ResidentRoom room{2};
    FUZZ_CHECK(fuzzsupport::start_runtime_once(
        {.variableCount = worldsupport::kGameVariableCount,
         .globalCount = worldsupport::kGameGlobalCount,
         .rooms = true,
         .resources = true,
         .sprites = true,
         .instances = true,
         .collision = true,
         .tables =
             [](gml::ResourceDatabase& data) {
                 data.SetObjects(worldsupport::catalogue_object_records());
                 data.SetSprites(std::vector<gml::SpriteSize>(kSprites, gml::SpriteSize{1, 16, 16}));
                 data.SetBackgrounds(std::vector<bool>(kBackgrounds, true));
             },
         .handles = true,
         .globals = true,
         .room = &room}));
    gml::script::set_global(qwv2::catalogue::GlobalSlot::testplay_left, 32);
    gml::script::set_global(qwv2::catalogue::GlobalSlot::testplay_top, 64);
    return room;
}

}  // namespace testplayfuzz
