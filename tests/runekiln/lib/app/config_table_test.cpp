/*
 * Checks the parser of the binary configuration table from two sides: tables written by the real
 * content tool, which the test runs through the shell, and tables built byte by byte in memory. A
 * table is 80 bytes, twenty 32-bit little-endian fields. Tables that must be refused are parsed
 * into a config that already holds known counts, so a parser that stores a field before it has
 * checked the whole table is caught.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runekiln/lib/app/ConfigTable.h"

namespace {

using gml::ParseConfigTable;
using gml::RuntimeConfig;

// Runs the content tool's writer and returns the bytes it wrote.
std::vector<uint8_t> WriteWithTool(const std::string& arguments)
{
    // An unset and an empty TMPDIR both fall back to /tmp. The process id in the name keeps test
    // processes that run at the same time from overwriting each other's file.
    const char* base = std::getenv("TMPDIR");
    std::string path = std::string(base && *base ? base : "/tmp") + "/rk_config_" + std::to_string(::getpid()) + ".bin";
    std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/config_table.py --out '" +
                          path + "' " + arguments;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. If no file was written the result is empty, and the callers' check for 80
    // bytes stops the test.
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return bytes;
}

TEST(ConfigTable, ReadsWhatTheContentToolWrites)
{
    std::vector<uint8_t> bytes = WriteWithTool(
        "--set backgrounds=12 --set fonts=5 --set objects=2334 --set rooms=300 --set sounds=90 --set sprites=4000 "
        "--set globals=0 --set variables=48 --set 0=7 --set 17=1000000");
    ASSERT_EQ(bytes.size(), 80u);
    RuntimeConfig config;
    ASSERT_TRUE(ParseConfigTable(bytes.data(), bytes.size(), config)) << "1000000 is within the limit";
    EXPECT_EQ(config.BackgroundCount(), 12);
    EXPECT_EQ(config.FontCount(), 5);
    EXPECT_EQ(config.ObjectCount(), 2334);
    EXPECT_EQ(config.RoomCount(), 300);
    EXPECT_EQ(config.SoundCount(), 90);
    EXPECT_EQ(config.SpriteCount(), 4000);
    EXPECT_EQ(config.values[0], 7u);
    // Stored 0 and 48: a global table of 50 values, 98 variable ids.
    EXPECT_EQ(config.globalCount, 50);
    EXPECT_EQ(config.variableCount, 98);
}

TEST(ConfigTable, TruncatedOrOversizedTablesChangeNothing)
{
    // Stored 1 and 60 become 51 globals and 110 variable ids, the values the refused tables below
    // must leave alone.
    std::vector<uint8_t> good = WriteWithTool("--set objects=10 --set globals=1 --set variables=60");
    ASSERT_EQ(good.size(), 80u);
    RuntimeConfig config;
    ASSERT_TRUE(ParseConfigTable(good.data(), good.size(), config));

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> huge = good;
    huge[72 + 3] = 0x80;  // a global count above 2^31
    std::vector<uint8_t> overLimit = good;
    overLimit[32 + 2] = 0x20;  // an object count of 2 MiB + 10
    const Case cases[] = {
        {"empty", {}},
        {"one short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"half", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
        {"huge count", huge},
        {"over the limit", overLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps one failure from spoiling the next. Storing before checking
        // would show here: the last case would leave 2,097,162 objects instead of 10.
        RuntimeConfig copy = config;
        EXPECT_FALSE(ParseConfigTable(c.bytes.data(), c.bytes.size(), copy));
        EXPECT_EQ(copy.ObjectCount(), 10);
        EXPECT_EQ(copy.globalCount, 51);
        EXPECT_EQ(copy.variableCount, 110);
    }
    EXPECT_FALSE(ParseConfigTable(nullptr, 80, config));
}

// Each count has a limit that keeps the tables it sizes allocatable: the
// variable id and global counts (stored + 50) stop at 65,535 because slot
// numbers are 16-bit; the other counts at 2^20. A table past a limit is
// refused whole and changes nothing, as a missing one.
TEST(ConfigTable, EachCountHasALimitAndATablePastItIsRefused)
{
    struct Case {
        const char* name;
        int32_t field;
        uint32_t stored;
        bool accepted;
    };
    // For variables and globals the limit applies after 50 is added: 65485 + 50 = 65535 passes,
    // 65486 + 50 = 65536 does not.
    const Case cases[] = {
        {"variables at the limit", gml::kConfigVariableCount, 65485, true},
        {"variables one past", gml::kConfigVariableCount, 65486, false},
        {"variables in the slot-table pool's old range", gml::kConfigVariableCount, 327680, false},
        {"variables at the old limit", gml::kConfigVariableCount, 1u << 20, false},
        {"globals at the limit", gml::kConfigGlobalCount, 65485, true},
        {"globals one past", gml::kConfigGlobalCount, 65486, false},
        {"objects at the limit", gml::kConfigObjectCount, 1u << 20, true},
        {"objects one past", gml::kConfigObjectCount, (1u << 20) + 1, false},
        {"sprites one past", gml::kConfigSpriteCount, (1u << 20) + 1, false},
        {"an unused count at the limit", 17, 1u << 20, true},
        {"an unused count one past", 17, (1u << 20) + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other fields stay zero, so a refusal can only come from the field under test.
        std::vector<uint8_t> bytes(80, 0);
        // Lowest byte first: 65485 is 0xFFCD and is written as CD FF 00 00.
        for (int i = 0; i < 4; ++i) bytes[c.field * 4 + i] = static_cast<uint8_t>(c.stored >> (8 * i));
        RuntimeConfig config;
        config.variableCount = 98;
        config.globalCount = 51;
        EXPECT_EQ(ParseConfigTable(bytes.data(), bytes.size(), config), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(config.values[c.field], c.stored);
            EXPECT_LE(config.variableCount, 65535);
            EXPECT_LE(config.globalCount, 65535);
        } else {
            EXPECT_EQ(config.values[c.field], 0u);
            EXPECT_EQ(config.variableCount, 98);
            EXPECT_EQ(config.globalCount, 51);
        }
    }
}

TEST(ConfigTable, MissingFileFailsWithoutChangingTheCounts)
{
    // The config is shared by the whole process, so the count is compared with what it was before,
    // not with a fixed number.
    int32_t before = gml::runtime_config().globalCount;
    EXPECT_FALSE(gml::ReadConfig(TxString("absent_config.bin")));
    EXPECT_EQ(gml::runtime_config().globalCount, before);
}

}  // namespace
