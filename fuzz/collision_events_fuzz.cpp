// The collision events table ("_collision_events.bin"). The first two bytes
// choose the object count (0-4095); the rest is the file. The lists kept
// must be exactly what the file's words say: records of objects outside the
// table are passed over, and so are listed objects outside it; a record
// whose list runs past the end ends the reading. A second reading of the
// same file gives the same lists.
#include "FuzzSupport.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/collision/CollisionManager.h"

#include <cstdint>
#include <map>
#include <vector>

namespace {

int32_t word_at(const uint8_t* data, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(data[at + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

int32_t read_events(gml::CollisionManager& manager, const uint8_t* file, size_t size, int32_t objects)
{
    platform::ByteReader in(file, size);
    return manager.ReadCollisionEvents(in, objects);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static gml::CollisionManager manager;
    fuzzsupport::Choices choices(data, size);
    const int32_t low = choices.Byte();
    const int32_t objects = (low | choices.Byte() << 8) % 4096;
    const uint8_t* file = choices.RestData();
    const size_t fileSize = choices.RestSize();

    std::map<int32_t, std::vector<int32_t>> expected;
    int32_t expectedKept = 0;
    if (fileSize >= 4) {
        const int32_t records = word_at(file, 0);
        size_t at = 4;
        for (int32_t i = 0; i < records; ++i) {
            if (at + 8 > fileSize) break;
            const int32_t object = word_at(file, at);
            const int32_t listed = word_at(file, at + 4);
            at += 8;
            std::vector<int32_t> others;
            if (listed > 0) {
                if (static_cast<uint64_t>(listed) * 4 > fileSize - at) break;
                for (int32_t j = 0; j < listed; ++j, at += 4) {
                    const int32_t other = word_at(file, at);
                    if (other >= 0 && other < objects) others.push_back(other);
                }
            }
            if (object < 0 || object >= objects) continue;
            expected[object] = others;
            ++expectedKept;
        }
    }

    for (int pass = 0; pass < 2; ++pass) {
        FUZZ_CHECK(read_events(manager, file, fileSize, objects) == expectedKept);
        FUZZ_CHECK(manager.EventList(-1) == nullptr);
        FUZZ_CHECK(manager.EventList(objects) == nullptr);
        for (int32_t object = 0; object < objects; ++object) {
            const gml::CollisionEventList* list = manager.EventList(object);
            FUZZ_CHECK(list != nullptr);
            const auto found = expected.find(object);
            FUZZ_CHECK(list->objects == (found != expected.end() ? found->second : std::vector<int32_t>{}));
        }
    }
    return 0;
}
