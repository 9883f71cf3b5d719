// The Workshop's level package: a saved level's four files pack and unpack
// to the same entries; an empty package holds nothing; packages off the
// format are refused whole; an entry unpacks beside the package under the
// package's name with the entry's ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runekiln/lib/storage/WorkshopPackage.h"

namespace {

using namespace gml::workshop;

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// All four names carry different endings, and ROAD_0.tls has no data, so the round trip also
// covers an entry of size 0 between two filled ones. The test compares by index, so unpacking must
// keep this order.
const std::vector<PackageEntry> kLevel = {{"ROAD.qwv", Bytes("ROAD\n1\n0\n0\n0")},
                                          {"ROAD_0.obj", Bytes("1582\n224\n224\n")},
                                          {"ROAD_0.tls", Bytes("")},
                                          {"ROAD_0.wll", Bytes("7\n128\n128\n62\n0\n")}};

TEST(WorkshopPackage, ALevelsFilesPackAndUnpackToTheSameEntries)
{
    const std::vector<uint8_t> bytes = PackLevelPackage(kLevel);
    ASSERT_FALSE(bytes.empty());
    const auto entries = UnpackLevelPackage(bytes);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*entries)[i].name, kLevel[i].name);
        EXPECT_EQ((*entries)[i].data, kLevel[i].data);
    }
    // A lone count byte of 0 is a complete package. It unpacks to an empty list, which is a
    // different result from the missing value that marks a refusal.
    const auto none = UnpackLevelPackage(std::vector<uint8_t>{0});
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    // Only the ending of the entry's name is used: 123.lvl becomes 123.obj, and ROAD_0 is dropped.
    EXPECT_EQ(UnpackedEntryPath("config:Levels/Workshop/7/My/123.lvl", "ROAD_0.obj"),
              "config:Levels/Workshop/7/My/123.obj");
}

TEST(WorkshopPackage, APackageOffTheFormatIsRefusedWhole)
{
    const std::vector<uint8_t> good = PackLevelPackage(kLevel);
    std::vector<uint8_t> five = good;
    // The first byte is the entry count, so this claims five entries over the bytes of four.
    five[0] = 5;
    std::vector<uint8_t> unended = {1, 'a', 'b', 'c', 'd'};
    std::vector<uint8_t> left_over = good;
    left_over.push_back(0);
    const std::string long_name(256, 'a');
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"no bytes", {}},
        {"five entries", five},
        {"a cut data block", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"a cut size", {1, 'a', '.', 'o', 'b', 'j', 0, 4, 0}},
        {"a name without its end", unended},
        {"bytes left over", left_over},
    };
    for (const auto& c : cases) EXPECT_FALSE(UnpackLevelPackage(c.bytes).has_value()) << c.name;
    const std::vector<std::vector<PackageEntry>> refused = {
        {{"ab", {}}},
        {{long_name, {}}},
        {{"a.obj", {}}, {"b.obj", {}}},
        {{"x.ob!", {}}},
    };
    for (const auto& entries : refused) {
        EXPECT_TRUE(PackLevelPackage(entries).empty()) << entries[0].name.substr(0, 8);
        // The same directory written by hand is refused by the unpacker.
        std::vector<uint8_t> bytes{static_cast<uint8_t>(entries.size())};
        for (const auto& e : entries) {
            bytes.insert(bytes.end(), e.name.begin(), e.name.end());
            // One zero ends the name and the other four are a size of 0. No data has to follow, so
            // these bytes are neither cut short nor left over, and the refusal has to come from
            // the names or their endings.
            bytes.insert(bytes.end(), {0, 0, 0, 0, 0});
        }
        EXPECT_FALSE(UnpackLevelPackage(bytes).has_value()) << entries[0].name.substr(0, 8);
    }
}

}  // namespace
