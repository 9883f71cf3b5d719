// The input mappings the content tool writes, read by the runtime's reader,
// list for every filtered object exactly the codes its filter (and the
// filters it passes the rest to) maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Software/Code/base/GameObjects.h"
#include "Software/Code/base/InputFilterFamily.h"
#include "engine/files/FileTestSupport.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/input/InputManager.h"

namespace {

using qwv2::kInputFilterFamily;

// The row whose objects include the object, or -1.
int32_t row_of(int32_t object)
{
    for (size_t row = 0; row < kInputFilterFamily.size(); ++row)
        for (qwv2::catalogue::ObjectId id : kInputFilterFamily[row].objects)
            if (qwv2::catalogue::ToIndex(id) == object) return static_cast<int32_t>(row);
    return -1;
}

// The row's codes, then those of its chain that are not there yet.
std::vector<int32_t> codes_of(int32_t row, bool keys, int32_t depth = 0)
{
    const gml::InputFilterMap& map = kInputFilterFamily[static_cast<size_t>(row)].map;
    std::vector<int32_t> codes;
    for (const gml::InputCodeAction& entry : keys ? map.keys : map.buttons) codes.push_back(entry.code);
    const int32_t chained = map.chainObject >= 0 ? row_of(map.chainObject) : -1;
    if (chained < 0 || depth > 4) return codes;
    for (int32_t code : codes_of(chained, keys, depth + 1))
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return codes;
}

TEST(InputMappingsContent, TheToolsTableMatchesTheFilters)
{
    filetest::TempFolder folder;
    const std::string out = folder / "qwv2_input_mappings.bin";
    const std::string command = std::string("'") + RK_PYTHON + "' '" + RK_SOURCE_DIR +
                                "/tools/content/input_mappings.py' build --out '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string bytes = filetest::ReadFile(out).value_or("");
    ASSERT_FALSE(bytes.empty());

    gml::InputManager input;
    platform::ByteReader in(bytes.data(), bytes.size());
    EXPECT_EQ(input.ReadMappings(in, bytes.size(), qwv2::kGameObjectCount),
              static_cast<int32_t>(qwv2::input_filter_data::kMemberCount));
    for (const qwv2::input_filter_data::FamilyMember& member : qwv2::input_filter_data::kMembers) {
        const int32_t object = qwv2::catalogue::ToIndex(member.object);
        const gml::InputManager::ObjectMapping* mapping = input.Mapping(object);
        ASSERT_NE(mapping, nullptr) << object;
        EXPECT_EQ(mapping->keys, codes_of(static_cast<int32_t>(member.row), true)) << object;
        EXPECT_EQ(mapping->buttons, codes_of(static_cast<int32_t>(member.row), false)) << object;
    }
}

}  // namespace
