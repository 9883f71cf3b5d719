// The test-play tile file, as the user may have edited it: whatever its
// bytes, every tile added shows a background of the tables, and no more
// tiles are added than whole records. Tile ids are slots of the room's
// tiles, the last freed one handed out first, so the tiles of an input can
// sit anywhere in the slots an earlier input left: every slot is read, and
// every input's tiles are deleted after it.
#include "Software/Code/editor/tools/TestPlayReaders.h"
#include "Software/Code/editor/tools/TestPlayRecords.h"
#include "TestPlayRuntime.h"
#include "runekiln/lib/resources/TileBuiltins.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using gml::script::Value;
    gml::ResidentRoom& room = testplayfuzz::start();
    FUZZ_CHECK(room.layers.TileCount() == 0);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qwv2::editor::testplay_add_tiles(text);
    const double records = static_cast<double>(qwv2::editor::testplay_parse_records(text).size());
    double added = 0;
    for (int32_t slot = 0; slot < room.layers.SlotCount(); ++slot) {
        const double id = slot;
        Value exists, background, deleted;
        gml::tile_exists(exists.out(), Value(id));
        if (exists.Number() == 0) continue;
        ++added;
        gml::tile_get_background(background.out(), Value(id));
        FUZZ_CHECK(background.Number() >= 0 && background.Number() < testplayfuzz::kBackgrounds);
        gml::tile_delete(deleted.out(), Value(id));
    }
    FUZZ_CHECK(added <= records);
    FUZZ_CHECK(room.layers.TileCount() == 0);
    return 0;
}
