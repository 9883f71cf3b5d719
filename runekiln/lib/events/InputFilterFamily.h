// The game's input filters: which objects have a filter, which keys and
// mouse buttons each filter maps to which actions, and which object's
// filter answers the rest. 174 objects share 30 filters; the first is the
// player's (player_input_event_test), shared by the player parent (36), the
// player variant parent (1071) and the playable characters.
//
// The game registers the family once with its action map class:
//     const gml::InputFilterFamilyRegistrar<QWV2ActionMap> kInputFilters;
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/InputFilterMap.h"

namespace gml {

namespace input_keys {
// Key codes are virtual-key codes, so a letter has the value of its upper-case character: kA is
// 65, which is 'A'.
constexpr int32_t kEnter = 13;
constexpr int32_t kShift = 16;
constexpr int32_t kCtrl = 17;
constexpr int32_t kAlt = 18;
constexpr int32_t kEscape = 27;
constexpr int32_t kSpace = 32;
constexpr int32_t kLeft = 37;
constexpr int32_t kUp = 38;
constexpr int32_t kRight = 39;
constexpr int32_t kDown = 40;
constexpr int32_t kA = 65;
constexpr int32_t kD = 68;
constexpr int32_t kH = 72;
constexpr int32_t kQ = 81;
constexpr int32_t kR = 82;
constexpr int32_t kS = 83;
constexpr int32_t kT = 84;
constexpr int32_t kU = 85;
constexpr int32_t kW = 87;
// Buttons are numbered apart from keys. Kinds 0 to 2 search a row's key table and kinds 3 to 5 its
// button table, so these small codes cannot be mistaken for a key.
constexpr int32_t kLeftButton = 0;
constexpr int32_t kRightButton = 1;
constexpr int32_t kMiddleButton = 2;
}  // namespace input_keys

// One filter and the objects that share it. The spans own nothing; they point at the constexpr
// arrays below, which live as long as the program, so a row can be copied freely.
struct InputFilterRow {
    std::span<const int32_t> objects;
    InputFilterMap map;
};

namespace input_filter_data {
using namespace input_keys;

inline constexpr int32_t kPlayerObjects[] = {
    35,   36,   85,   143,  146,  169,  185,  187,  190,  191,  192,  266,  310,  324,  763,  791,  792,
    859,  866,  873,  874,  911,  912,  944,  949,  998,  1017, 1044, 1048, 1051, 1057, 1060, 1063, 1065,
    1067, 1070, 1071, 1199, 1225, 1290, 1303, 1320, 1330, 1340, 1344, 1347, 1362, 1363, 1364, 1365, 1469,
    1614, 1750, 1805, 1823, 1844, 1934, 1960, 1962, 2006, 2007, 2008, 2011, 2050, 2060, 2064, 2065, 2067,
    2069, 2086, 2098, 2101, 2104, 2107, 2126, 2147, 2157, 2201, 2222, 2223, 2224, 2259, 2264, 2289, 2323};
// Pairs of code and action number. A press question (kind 0) for code 87 finds {kW, 0} and returns
// IsPressed(0); code 13 has no entry and this row has no chain object, so the answer is false.
inline constexpr InputCodeAction kPlayerKeys[] = {{kW, 0}, {kS, 1}, {kA, 2}, {kD, 3}, {kShift, 4}, {kSpace, 9}};
// A release question for the right button arrives as kind 4, code 1. The kind is reduced to
// question 4 - 3 = 1, so the answer is IsReleased(8).
inline constexpr InputCodeAction kPlayerButtons[] = {{kLeftButton, 6}, {kRightButton, 8}, {kMiddleButton, 5}};

// The number in each of these names is the row's position counted from one, while the family array
// counts from zero: kObjects2 belongs to kInputFilterFamily[1], kObjects30 to
// kInputFilterFamily[29].
inline constexpr int32_t kObjects2[] = {693, 715};
inline constexpr int32_t kObjects3[] = {234, 918, 1360, 2213};
inline constexpr int32_t kObjects4[] = {2253};
inline constexpr int32_t kObjects5[] = {842, 852, 869, 1013, 1153, 1848, 1956, 1989, 2022, 2179, 2235, 2236, 2299};
inline constexpr int32_t kObjects6[] = {976};
inline constexpr int32_t kObjects7[] = {1045};
inline constexpr int32_t kObjects8[] = {1332, 1336, 2244, 2247};
inline constexpr int32_t kObjects9[] = {1052};
inline constexpr int32_t kObjects10[] = {2203};
inline constexpr int32_t kObjects11[] = {1226, 1343};
inline constexpr int32_t kObjects12[] = {142, 2221};
inline constexpr int32_t kObjects13[] = {81, 188, 189, 1361, 1545};
// Object 0 is a real object id, which is why "no chain object" is written as -1 and not as 0.
inline constexpr int32_t kObjects14[] = {0};
inline constexpr int32_t kObjects15[] = {2251};
inline constexpr int32_t kObjects16[] = {325, 1156};
inline constexpr int32_t kObjects17[] = {2290};
inline constexpr int32_t kObjects18[] = {1195};
inline constexpr int32_t kObjects19[] = {1333};
inline constexpr int32_t kObjects20[] = {1040, 1316, 1546, 1649, 1792, 1797, 1843, 2035, 2042, 2043};
inline constexpr int32_t kObjects21[] = {2214, 2260};
inline constexpr int32_t kObjects22[] = {100, 929, 1023, 1145, 1216, 1589, 1625, 1626, 1868, 2009, 2078, 2158};
inline constexpr int32_t kObjects23[] = {1073};
inline constexpr int32_t kObjects24[] = {1514};
inline constexpr int32_t kObjects25[] = {38};
inline constexpr int32_t kObjects26[] = {1472, 1851};
inline constexpr int32_t kObjects27[] = {37, 864};
inline constexpr int32_t kObjects28[] = {750};
inline constexpr int32_t kObjects29[] = {77, 291, 1059};
inline constexpr int32_t kObjects30[] = {768, 772, 855, 860, 863, 928, 1012, 2000, 2010, 2044};

// These tables carry only the mapping, so several rows can share one and still differ in their
// chain object: kLeftTo6 serves one row without a chain and one that chains to 1837.
inline constexpr InputCodeAction kLeftTo6[] = {{kLeftButton, 6}};
inline constexpr InputCodeAction kLeftTo10[] = {{kLeftButton, 10}};
inline constexpr InputCodeAction kLeftTo12[] = {{kLeftButton, 12}};
inline constexpr InputCodeAction kLeftTo20[] = {{kLeftButton, 20}};
inline constexpr InputCodeAction kRightTo8[] = {{kRightButton, 8}};
inline constexpr InputCodeAction kRightTo12[] = {{kRightButton, 12}};
inline constexpr InputCodeAction kRightTo24[] = {{kRightButton, 24}};
inline constexpr InputCodeAction kRightTo28[] = {{kRightButton, 28}};
inline constexpr InputCodeAction kLeft10Right11[] = {{kLeftButton, 10}, {kRightButton, 11}};

// A and D give the same actions, 18 and 19, that the tables with arrow keys give to left and
// right.
inline constexpr InputCodeAction kKeysAD[] = {{kA, 18}, {kD, 19}};
inline constexpr InputCodeAction kKeysEscape21[] = {{kEscape, 21}};
inline constexpr InputCodeAction kKeysR14[] = {{kR, 14}};
inline constexpr InputCodeAction kKeysRight19[] = {{kRight, 19}};
inline constexpr InputCodeAction kKeysMenu[] = {{kUp, 16}, {kDown, 17}, {kLeft, 18}, {kRight, 19}, {kEnter, 20}, {kEscape, 21}};
inline constexpr InputCodeAction kKeysSpace9[] = {{kSpace, 9}};
// W and S ask for actions 16 and 17 here but for 0 and 1 in the player's table. The object being
// asked decides what a key means, so a change here leaves the player's keys alone.
inline constexpr InputCodeAction kKeysMainMenu[] = {{kW, 16}, {kS, 17}, {kEscape, 21}};
inline constexpr InputCodeAction kKeysLeaderboard[] = {{kUp, 16},     {kDown, 17},  {kLeft, 18}, {kRight, 19},
                                                       {kEscape, 21}, {kSpace, 27}, {kAlt, 29},  {kCtrl, 30}};
inline constexpr InputCodeAction kKeysStartupChoice[] = {{kA, 18}, {kD, 19}, {kEnter, 20}};
inline constexpr InputCodeAction kKeysLevelSelect[] = {{kUp, 16},    {kDown, 17},   {kLeft, 18},  {kRight, 19},
                                                       {kEnter, 20}, {kEscape, 21}, {kSpace, 27}};
inline constexpr InputCodeAction kKeysControlsMenu[] = {{kUp, 16}, {kDown, 17}, {kEnter, 20}, {kEscape, 21}};
// Escape maps to action 13 here and in kKeysGameController, but to 21 in the other tables that
// list it.
inline constexpr InputCodeAction kKeysEscapeQ[] = {{kEscape, 13}, {kQ, 15}};
inline constexpr InputCodeAction kKeysPauseMenu[] = {{kUp, 16}, {kDown, 17}, {kA, 18}, {kD, 19}, {kEnter, 20}};
inline constexpr InputCodeAction kKeysGameController[] = {{kShift, 4}, {kEscape, 13}, {kR, 14},
                                                          {kT, 22},    {kH, 23},      {kU, 31}};
inline constexpr InputCodeAction kKeysIntroCard[] = {{kUp, 16}, {kDown, 17}, {kLeft, 18}, {kRight, 19}, {kEnter, 20}};

}  // namespace input_filter_data

// The 30 filters, in the order of the game's filter family.
inline constexpr std::array<InputFilterRow, 30> kInputFilterFamily = [] {
    using namespace input_filter_data;
    // Each row reads objects, then {keys, buttons, chain object}. An own entry hides the chained
    // one: for object 1226, left held (kind 5, code 0) gives IsHeld(10), not the player's action
    // 6, while middle (code 2) is unmapped, goes on to object 1071 and gives IsHeld(5). Objects
    // 39, 997 and 1837 are in none of these rows, so those chains answer false unless a filter is
    // registered for them elsewhere. Chains must not form a loop, since each link is a nested
    // call. The player's row must stay first because player_input_event_test names row 0.
    return std::array<InputFilterRow, 30>{{
        {kPlayerObjects, {kPlayerKeys, kPlayerButtons, -1}},
        {kObjects2, {{}, kRightTo12, 39}},
        {kObjects3, {kKeysAD, kLeftTo20, -1}},
        {kObjects4, {kKeysEscape21, {}, -1}},
        {kObjects5, {{}, kLeftTo12, 39}},
        {kObjects6, {kKeysR14, {}, 997}},
        {kObjects7, {kKeysRight19, {}, -1}},
        {kObjects8, {kKeysMenu, {}, -1}},
        {kObjects9, {{}, kRightTo8, -1}},
        {kObjects10, {kKeysSpace9, {}, 1837}},
        {kObjects11, {{}, kLeft10Right11, 1071}},
        {kObjects12, {kKeysSpace9, {}, -1}},
        {kObjects13, {{}, kLeftTo10, 1071}},
        {kObjects14, {kKeysMainMenu, kLeftTo20, -1}},
        {kObjects15, {kKeysLeaderboard, {}, -1}},
        {kObjects16, {{}, kLeftTo6, -1}},
        {kObjects17, {kKeysStartupChoice, {}, -1}},
        {kObjects18, {{}, kLeftTo6, 1837}},
        {kObjects19, {kKeysLevelSelect, kRightTo28, -1}},
        {kObjects20, {{}, kLeftTo12, 997}},
        {kObjects21, {kKeysControlsMenu, {}, -1}},
        {kObjects22, {{}, kRightTo12, -1}},
        {kObjects23, {kKeysEscapeQ, {}, -1}},
        {kObjects24, {kKeysPauseMenu, {}, -1}},
        {kObjects25, {kKeysGameController, kRightTo24, -1}},
        {kObjects26, {{}, kLeftTo12, 36}},
        {kObjects27, {{}, kLeftTo20, -1}},
        {kObjects28, {kKeysIntroCard, {}, -1}},
        {kObjects29, {kKeysR14, {}, -1}},
        {kObjects30, {{}, kLeftTo12, -1}},
    }};
}();

// Filter row `Row` of the family as a plain filter function.
template <class ActionMap, size_t Row>
bool input_filter_of_row(int32_t kind, int32_t code)
{
    // An InputFilter receives only the kind and the code, so the row has to be part of the
    // function itself; each Row value yields a separate function with its own address.
    return input_filter_answer<ActionMap>(kInputFilterFamily[Row].map, kind, code);
}

// The player's filter (row 0).
template <class ActionMap>
inline constexpr InputFilter player_input_event_test = &input_filter_of_row<ActionMap, 0>;

// Registers every object of the family with its row's filter.
template <class ActionMap>
class InputFilterFamilyRegistrar {
public:
    // The index sequence 0 to 29 comes from the array's size, so a row added to the family gets
    // its filter function without a change here.
    InputFilterFamilyRegistrar() : entries_(Entries(std::make_index_sequence<kInputFilterFamily.size()>{})), registrar_(entries_) {}

private:
    // Static because it runs while entries_ is still being initialised; it must not depend on any
    // member.
    template <size_t... Rows>
    static std::vector<InputFilterRegistration> Entries(std::index_sequence<Rows...>)
    {
        // The pack expands in ascending order, so filters[row] is the function that reads
        // kInputFilterFamily[row]. The loop below relies on this pairing.
        constexpr InputFilter filters[] = {&input_filter_of_row<ActionMap, Rows>...};
        std::vector<InputFilterRegistration> entries;
        // Flattens the rows to one entry per object: row 1 adds {693, filters[1]} and {715,
        // filters[1]}.
        for (size_t row = 0; row < kInputFilterFamily.size(); ++row)
            for (int32_t object : kInputFilterFamily[row].objects) entries.push_back({object, filters[row]});
        return entries;
    }

    // Must stay declared before registrar_. Members are initialised in declaration order, so the
    // list is complete when the registrar receives it, and it is destroyed only after the
    // registrar.
    std::vector<InputFilterRegistration> entries_;
    InputFilterRegistrar registrar_;
};

}  // namespace gml
