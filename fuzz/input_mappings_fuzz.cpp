// The runtime's input mappings ("_input_mappings.bin"). The first two bytes
// choose the object count (0-4095); the rest is the file. The mappings kept
// must be exactly what the file's words say: a record of an object outside
// the table is its index alone, counts of 0 or less mean none, and a record
// whose counts run past the end is not kept and ends the reading.
#include "FuzzSupport.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/input/InputManager.h"

#include <cstdint>
#include <map>
#include <vector>

namespace {

struct Expected {
    std::vector<int32_t> keys;
    std::vector<int32_t> buttons;
};

// The file's words, read the plain way.
class Words {
public:
    Words(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Has(uint64_t words) const { return at_ + words * 4 <= size_; }
    bool AtEnd() const { return at_ >= size_; }
    int32_t Next()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(data_[at_ + i]) << (8 * i);
        at_ += 4;
        return static_cast<int32_t>(value);
    }
    // A count and its codes; false when they run past the end.
    bool Codes(std::vector<int32_t>& codes)
    {
        if (!Has(1)) return false;
        const int32_t count = Next();
        if (count <= 0) return true;
        if (!Has(static_cast<uint64_t>(count))) return false;
        for (int32_t i = 0; i < count; ++i) codes.push_back(Next());
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    uint64_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Choices choices(data, size);
    const int32_t low = choices.Byte();
    const int32_t objects = (low | choices.Byte() << 8) % 4096;
    const uint8_t* file = choices.RestData();
    const size_t fileSize = choices.RestSize();

    std::map<int32_t, Expected> expected;
    int32_t expectedKept = 0;
    Words words(file, fileSize);
    while (!words.AtEnd() && words.Has(1)) {
        const int32_t object = words.Next();
        if (object < 0 || object >= objects) continue;
        Expected mapping;
        if (!words.Codes(mapping.keys) || !words.Codes(mapping.buttons)) break;
        expected[object] = mapping;
        ++expectedKept;
    }

    gml::InputManager input;
    platform::ByteReader in(file, fileSize);
    FUZZ_CHECK(input.ReadMappings(in, fileSize, objects) == expectedKept);
    for (int32_t object = -1; object <= objects; ++object) {
        const gml::InputManager::ObjectMapping* mapping = input.Mapping(object);
        const auto found = expected.find(object);
        FUZZ_CHECK((mapping != nullptr) == (found != expected.end()));
        if (!mapping) continue;
        FUZZ_CHECK(mapping->keys == found->second.keys);
        FUZZ_CHECK(mapping->buttons == found->second.buttons);
    }
    return 0;
}
