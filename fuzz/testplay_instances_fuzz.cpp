// The test-play instance file, as the user may have edited it: whatever its
// bytes, every instance made is of an object of the tables and shows no
// sprite or a sprite of the tables; no more instances are made than whole
// records.
#include "Software/Code/editor/tools/TestPlayReaders.h"
#include "Software/Code/editor/tools/TestPlayRecords.h"
#include "TestPlayRuntime.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using gml::script::Builtin;
    testplayfuzz::start();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    gml::GMLInstance loader;
    qwv2::editor::testplay_create_instances(&loader, text);

    std::vector<gml::GMLInstance*> made;
    const gml::ResourceDatabase* tables = gml::ResourceDatabase::Instance();
    for (int32_t object = 0; object < tables->ObjectCount(); ++object)
        gml::script::with_object(static_cast<qwv2::catalogue::ObjectId>(object), [&](gml::GMLInstance* instance) {
            if (gml::script::get(instance, Builtin::object_index) == object) made.push_back(instance);
        });
    FUZZ_CHECK(made.size() <= qwv2::editor::testplay_parse_records(text).size());
    for (gml::GMLInstance* instance : made) {
        const double sprite = gml::script::get(instance, Builtin::sprite_index);
        FUZZ_CHECK(sprite == -1 || (sprite >= 0 && sprite < testplayfuzz::kSprites));
        gml::instance_destroy(instance);
    }
    gml::events_update_instances(1.0);
    return 0;
}
