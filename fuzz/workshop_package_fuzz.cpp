// The Workshop's level package: a refused package gives nothing; an
// accepted one packs again byte for byte, and its entries keep the
// format's rules (at most four, names of 3 to 255 characters with endings
// apart).
#include "FuzzSupport.h"
#include "runekiln/lib/storage/WorkshopPackage.h"

#include <cstdint>
#include <set>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace gml::workshop;
    const auto entries = UnpackLevelPackage(std::span<const uint8_t>(data, size));
    if (!entries) return 0;
    FUZZ_CHECK(entries->size() <= kPackageEntriesMost);
    std::set<std::string> endings;
    for (const PackageEntry& entry : *entries) {
        FUZZ_CHECK(entry.name.size() >= kEntryNameLeast && entry.name.size() <= kEntryNameMost);
        FUZZ_CHECK(endings.insert(entry.name.substr(entry.name.size() - 3)).second);
    }
    const std::vector<uint8_t> packed = PackLevelPackage(*entries);
    FUZZ_CHECK(packed == std::vector<uint8_t>(data, data + size));
    return 0;
}
