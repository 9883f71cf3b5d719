/*
 * Translates Win32 virtual keys and SDL scan codes into one engine key code space, so that both
 * input paths set the same button bits. Two compact range lists are expanded into 256-entry tables
 * during static initialization, and the two mapping functions handle what a table cannot decide
 * before or after the lookup.
 */
#include "engine/input/TxKeyTranslation.h"

#include "platform/window/RawInput.h"

#include <array>
#include <cstddef>

namespace {

// Keys first..last get the codes code, code + 1, ...
struct Range {
    int32_t first;
    int32_t last;
    int32_t code;
};

// Virtual key -> engine code, for every key whose code does not depend on
// its prefix.

constexpr Range kVirtualKeys[] = {
    {8, 8, 7},       {9, 9, 8},       {27, 27, 27},    {32, 32, 31},    {33, 33, 32},    {34, 34, 33},
    {35, 35, 34},    {36, 36, 35},    {37, 37, 36},    {38, 38, 37},    {39, 39, 38},    {40, 40, 39},
    {45, 45, 45},    {46, 46, 46},    {48, 57, 48},    {65, 90, 65},    {91, 91, 166},   {92, 92, 167},
    {96, 107, 96},   {108, 108, 76},  {109, 109, 109}, {110, 110, 108}, {111, 111, 111}, {112, 123, 112},
    {160, 161, 160}, {186, 186, 186}, {187, 187, 124}, {188, 188, 188}, {189, 189, 125}, {190, 190, 190},
    {191, 191, 191}, {192, 192, 192}, {219, 222, 219},
};

// Keys no range covers stay 0, the code for "no key". In {187, 187, 124} key 187 becomes 124,
// while {112, 123, 112} maps key 115 to itself.
std::array<uint8_t, 256> BuildVirtualKeyTable()
{
    std::array<uint8_t, 256> table{};
    for (const Range& range : kVirtualKeys)
        for (int32_t key = range.first; key <= range.last; ++key)
            table[static_cast<size_t>(key)] = static_cast<uint8_t>(range.code + key - range.first);
    return table;
}

const std::array<uint8_t, 256> kVirtualKeyTable = BuildVirtualKeyTable();

// SDL scan code -> engine code.
constexpr Range kScancodes[] = {
    {4, 29, 65},     {40, 40, 13},    {41, 41, 27},    {42, 42, 7},     {43, 43, 8},     {44, 44, 31},
    {45, 45, 125},   {46, 46, 124},   {47, 47, 219},   {48, 48, 221},   {49, 49, 220},   {51, 51, 186},
    {52, 52, 222},   {53, 53, 192},   {54, 54, 188},   {55, 55, 190},   {56, 56, 191},   {58, 69, 112},
    {73, 73, 45},    {74, 74, 35},    {75, 75, 32},    {76, 76, 46},    {77, 77, 34},    {78, 78, 33},
    {79, 79, 38},    {80, 80, 36},    {81, 81, 39},    {82, 82, 37},    {84, 84, 111},   {85, 85, 106},
    {86, 86, 109},   {87, 87, 107},   {88, 88, 126},   {89, 97, 97},    {220, 220, 108}, {224, 224, 162},
    {225, 225, 160}, {226, 226, 164}, {227, 227, 166}, {228, 228, 163}, {229, 229, 161}, {230, 230, 165},
    {231, 231, 167},
};

// Scan codes the table does not list hold -1 (decided by the key code).
std::array<int16_t, 256> BuildScancodeTable()
{
    // The entries are signed 16-bit because they must hold both -1 and codes above 127. From {4,
    // 29, 65}, scan code 7 becomes 65 + 7 - 4 = 68, the letter D.
    std::array<int16_t, 256> table{};
    table.fill(-1);
    for (const Range& range : kScancodes)
        for (int32_t scancode = range.first; scancode <= range.last; ++scancode)
            table[static_cast<size_t>(scancode)] = static_cast<int16_t>(range.code + scancode - range.first);
    return table;
}

const std::array<int16_t, 256> kScancodeTable = BuildScancodeTable();

}  // namespace

int32_t MapVirtualKeyToEngine(int32_t virtualKey, int32_t makeCode, bool e0, bool e1)
{
    // Must come before the switch and the table: the make code turns the unsided Shift into 160 or
    // 161, which the table then passes through.
    if (virtualKey == 16)
        virtualKey = static_cast<int32_t>(
            platform::MapVirtualKeyW(static_cast<uint32_t>(makeCode), platform::MAPVK_VSC_TO_VK_EX));
    switch (virtualKey) {
    case 13:
        // The E0 prefix picks the second key of a pair: keypad Enter here, right Ctrl and right
        // Alt below.
        return e0 ? 126 : 13;
    case 17:
        return e0 ? 163 : 162;
    case 18:
        return e0 ? 165 : 164;
    default:
        break;
    }
    if (virtualKey < 0 || virtualKey > 255) return 0;
    return kVirtualKeyTable[static_cast<size_t>(virtualKey)];
}

int32_t MapSdlScancodeToEngine(int32_t scancode, int32_t keycode)
{
    // A listed scan code wins whatever the key code says; the range check keeps the index inside
    // the table.
    if (scancode >= 0 && scancode < 256 && kScancodeTable[static_cast<size_t>(scancode)] >= 0)
        return kScancodeTable[static_cast<size_t>(scancode)];
    // The top-row digits, scan codes 30 to 39, are not in the table, so the layout decides: scan
    // code 30 with key code 49 gives 49, but with key code 38 it gives 0.
    return keycode >= 48 && keycode <= 57 ? keycode : 0;
}
