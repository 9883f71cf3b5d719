// The positions of the level-clear chains, in chain order: per position its
// rooms in the "HARD" chain and in the "NORMAL" chain, what it counts and
// what it creates once the count is 0. A room is named by at most one
// position of a chain, so a consteval index finds a room's position with one
// look-up.
#pragma once

#include <array>
#include <cstdint>

#include "Software/Code/state/tables/RoomList.h"
#include "catalogue/Objects.h"

namespace qwv2::room_setup {

// What a position counts: the base set (every enemy, downed enemy, enemy
// bullet and dead body) with up to one object more, or two objects alone.
struct ClearCounted {
    // True unless an entry says otherwise, so a constant that names only `also` still counts the
    // base set; kOnlyKillAnimations alone turns it off.
    bool base = true;
    // Only the first alsoCount slots carry meaning. An unused slot holds the enum's zero value,
    // which is not a marker for "none", so a reader of this array must stop at the count and not
    // test the ids.
    std::array<catalogue::ObjectId, 2> also{};
    // Ranges from 0 to 2 and is written by hand next to `also`; nothing derives one from the
    // other. Adding an object to a constant without raising this leaves the object uncounted.
    int32_t alsoCount = 0;
};

// All defaults: the base set and nothing more.
inline constexpr ClearCounted kBase{};
// Used by positions 1, 2 and 5: the room stays uncleared while a break-in prop exists, even with
// no enemy, bullet or body left.
inline constexpr ClearCounted kBaseAndBreakIn{.also = {catalogue::ObjectId::objEnemyBreakInProp}, .alsoCount = 1};
// Position 10 only.
inline constexpr ClearCounted kBaseAndPickup{.also = {catalogue::ObjectId::objCharacterPickup}, .alsoCount = 1};
// Position 50 only. It adds objHostileParent to the base set, whereas kOnlyKillAnimations counts
// that same object without the base set.
inline constexpr ClearCounted kBaseAndHostiles{.also = {catalogue::ObjectId::objHostileParent}, .alsoCount = 1};
// Position 56 only: the execution has to be over as well before the count can reach 0.
inline constexpr ClearCounted kBaseAndPummel{.also = {catalogue::ObjectId::objPummelExecution}, .alsoCount = 1};
// Position 12 only, which is room_289 in both chains. With the base set off, downed enemies,
// bullets and dead bodies do not hold the room back as such; both slots of `also` are in use, so
// alsoCount is 2.
inline constexpr ClearCounted kOnlyKillAnimations{
    .base = false,
    .also = {catalogue::ObjectId::objScriptedKillAnimation, catalogue::ObjectId::objHostileParent},
    .alsoCount = 2};

// One step of both chains at once. The entries use designated initialisers, which C++ accepts only
// in declaration order, so moving a field here means reordering the entries that name it. Fields
// an entry leaves out take the defaults below.
struct ClearPosition {
    // One entry may name several rooms that share the same rule, as position 20 does with four per
    // chain. The two lists need not be equally long: position 3 has one hard room and two normal
    // ones.
    RoomList hard{};
    // May be empty: position 54 has a hard room only, and stays in the table so that the later
    // positions keep the same index in both chains.
    RoomList normal{};
    ClearCounted counted{};
    // Has no default of its own. An entry that left it out would still compile and get the enum's
    // zero value, so each entry names it.
    catalogue::ObjectId made;
    // Then also creates the alarm trigger at the controller's position.
    bool alarmAtController = false;
    // The three-room group: its first room drops the invisible passable
    // blockers each step, and the group's third clear creates the
    // level-clear banner where the first two create `made`.
    bool roomGroup = false;
};

// The positions from the guard's target on run whether or not the
// controller's flag is already set (index into kClearPositions).
inline constexpr int32_t kClearPositionsAfterGuard = 52;

// Built by a lambda called on the spot, so the `using enum` names stay inside it and do not spill
// into whatever includes this header. The numbers in the comments start at 1 while indices start
// at 0: position 53 is index 52, the value of kClearPositionsAfterGuard. Inserting or removing an
// entry before that point shifts the boundary, and the constant has to move with it.
inline constexpr std::array<ClearPosition, 56> kClearPositions = [] {
    using enum catalogue::RoomId;
    using enum catalogue::ObjectId;
    // The size is stated, not deduced. One entry too many fails to compile, but one too few
    // compiles and leaves a default position with no rooms at the end, so change the size here and
    // in the declaration together with the entries.
    return std::array<ClearPosition, 56>{
        /*  1 */ ClearPosition{
            .hard = {room_139}, .normal = {room_139}, .counted = kBaseAndBreakIn, .made = objLevelClearBanner},
        /*  2 */
        ClearPosition{.hard = {room_141, room_140},
                      .normal = {room_141, room_140},
                      .counted = kBaseAndBreakIn,
                      .made = objClearBanner},
        /*  3 */
        ClearPosition{.hard = {room_328}, .normal = {room_95, room_83}, .counted = kBase, .made = objLevelClearBanner},
        /*  4 */
        ClearPosition{
            .hard = {room_326, room_327}, .normal = {room_92, room_94}, .counted = kBase, .made = objClearBanner},
        /*  5 */
        ClearPosition{.hard = {room_318, room_319},
                      .normal = {room_76, room_74},
                      .counted = kBaseAndBreakIn,
                      .made = objClearBanner},
        /*  6 */ ClearPosition{.hard = {room_380}, .normal = {room_223}, .counted = kBase, .made = objClearBanner},
        /*  7 */
        ClearPosition{
            .hard = {room_382, room_383}, .normal = {room_227, room_230}, .counted = kBase, .made = objClearBanner},
        /*  8 */
        ClearPosition{
            .hard = {room_378, room_379}, .normal = {room_217, room_218}, .counted = kBase, .made = objClearBanner},
        /*  9 */ ClearPosition{.hard = {room_371}, .normal = {room_296}, .counted = kBase, .made = objLevelClearBanner},
        /* 10 */
        ClearPosition{.hard = {room_369}, .normal = {room_294}, .counted = kBaseAndPickup, .made = objClearBanner},
        /* 11 */
        ClearPosition{
            .hard = {room_368, room_370}, .normal = {room_293, room_295}, .counted = kBase, .made = objClearBanner},
        /* 12 */
        ClearPosition{.hard = {room_289}, .normal = {room_289}, .counted = kOnlyKillAnimations, .made = objClearBanner},
        /* 13 */
        ClearPosition{.hard = {room_372, room_374, room_373},
                      .normal = {room_125, room_126, room_129},
                      .counted = kBase,
                      .made = objClearBanner,
                      .roomGroup = true},
        /* 14 */ ClearPosition{.hard = {room_257}, .normal = {room_130}, .counted = kBase, .made = objLevelClearBanner},
        /* 15 */ ClearPosition{.hard = {room_367}, .normal = {room_135}, .counted = kBase, .made = objLevelClearBanner},
        /* 16 */ ClearPosition{.hard = {room_256}, .normal = {room_128}, .counted = kBase, .made = objLevelClearBanner},
        /* 17 */
        ClearPosition{.hard = {room_361, room_307, room_362},
                      .normal = {room_196, room_191, room_194},
                      .counted = kBase,
                      .made = objClearBanner},
        /* 18 */
        ClearPosition{.hard = {room_365, room_366, room_258},
                      .normal = {room_127, room_134, room_88},
                      .counted = kBase,
                      .made = objClearBanner},
        /* 19 */ ClearPosition{.hard = {room_363}, .normal = {room_195}, .counted = kBase, .made = objLevelClearBanner},
        /* 20 */
        ClearPosition{.hard = {room_341, room_342, room_304, room_303},
                      .normal = {room_187, room_186, room_183, room_147},
                      .counted = kBase,
                      .made = objClearBanner},
        /* 21 */ ClearPosition{.hard = {room_343}, .normal = {room_184}, .counted = kBase, .made = objLevelClearBanner},
        /* 22 */
        ClearPosition{.hard = {room_346},
                      .normal = {room_175},
                      .counted = kBase,
                      .made = objClearBanner,
                      .alarmAtController = true},
        /* 23 */
        ClearPosition{.hard = {room_347},
                      .normal = {room_174},
                      .counted = kBase,
                      .made = objClearBanner,
                      .alarmAtController = true},
        /* 24 */
        ClearPosition{.hard = {room_348},
                      .normal = {room_176},
                      .counted = kBase,
                      .made = objClearBanner,
                      .alarmAtController = true},
        /* 25 */ ClearPosition{.hard = {room_349}, .normal = {room_177}, .counted = kBase, .made = objLevelClearBanner},
        /* 26 */
        ClearPosition{.hard = {room_311}, .normal = {rmFirstLevelRoom}, .counted = kBase, .made = objClearBanner},
        /* 27 */ ClearPosition{.hard = {room_312}, .normal = {room_12}, .counted = kBase, .made = objLevelClearBanner},
        /* 28 */ ClearPosition{.hard = {room_355}, .normal = {room_119}, .counted = kBase, .made = objClearBanner},
        /* 29 */ ClearPosition{.hard = {room_356}, .normal = {room_120}, .counted = kBase, .made = objClearBanner},
        /* 30 */
        ClearPosition{.hard = {room_357},
                      .normal = {room_121},
                      .counted = kBase,
                      .made = objLevelClearBanner,
                      .alarmAtController = true},
        /* 31 */ ClearPosition{.hard = {room_375}, .normal = {room_136}, .counted = kBase, .made = objClearBanner},
        /* 32 */ ClearPosition{.hard = {room_376}, .normal = {room_138}, .counted = kBase, .made = objClearBanner},
        /* 33 */ ClearPosition{.hard = {room_377}, .normal = {room_137}, .counted = kBase, .made = objLevelClearBanner},
        /* 34 */ ClearPosition{.hard = {room_358}, .normal = {room_131}, .counted = kBase, .made = objClearBanner},
        /* 35 */ ClearPosition{.hard = {room_359}, .normal = {room_132}, .counted = kBase, .made = objClearBanner},
        /* 36 */ ClearPosition{.hard = {room_360}, .normal = {room_133}, .counted = kBase, .made = objLevelClearBanner},
        /* 37 */ ClearPosition{.hard = {room_323}, .normal = {room_89}, .counted = kBase, .made = objClearBanner},
        /* 38 */ ClearPosition{.hard = {room_324}, .normal = {room_90}, .counted = kBase, .made = objClearBanner},
        /* 39 */ ClearPosition{.hard = {room_325}, .normal = {room_91}, .counted = kBase, .made = objLevelClearBanner},
        /* 40 */
        ClearPosition{
            .hard = {rmCharacterChoiceB}, .normal = {rmCharacterChoiceA}, .counted = kBase, .made = objClearBanner},
        /* 41 */ ClearPosition{.hard = {room_330}, .normal = {room_13}, .counted = kBase, .made = objLevelClearBanner},
        /* 42 */ ClearPosition{.hard = {room_338}, .normal = {room_115}, .counted = kBase, .made = objLevelClearBanner},
        /* 43 */ ClearPosition{.hard = {room_339}, .normal = {room_112}, .counted = kBase, .made = objClearBanner},
        /* 44 */ ClearPosition{.hard = {room_340}, .normal = {room_114}, .counted = kBase, .made = objLevelClearBanner},
        /* 45 */ ClearPosition{.hard = {room_332}, .normal = {room_49}, .counted = kBase, .made = objClearBanner},
        /* 46 */ ClearPosition{.hard = {room_334}, .normal = {room_47}, .counted = kBase, .made = objClearBanner},
        /* 47 */
        ClearPosition{.hard = {room_337},
                      .normal = {room_50},
                      .counted = kBase,
                      .made = objLevelClearBanner,
                      .alarmAtController = true},
        /* 48 */ ClearPosition{.hard = {room_352}, .normal = {room_122}, .counted = kBase, .made = objClearBanner},
        /* 49 */ ClearPosition{.hard = {room_353}, .normal = {room_123}, .counted = kBase, .made = objClearBanner},
        /* 50 */
        ClearPosition{
            .hard = {room_354}, .normal = {room_124}, .counted = kBaseAndHostiles, .made = objLevelClearBanner},
        /* 51 */ ClearPosition{.hard = {room_313}, .normal = {room_58}, .counted = kBase, .made = objClearBanner},
        /* 52 */ ClearPosition{.hard = {room_314}, .normal = {room_62}, .counted = kBase, .made = objLevelClearBanner},
        /* 53 */ ClearPosition{.hard = {room_315}, .normal = {room_70}, .counted = kBase, .made = objClearBanner},
        /* 54 */ ClearPosition{.hard = {room_316}, .normal = {}, .counted = kBase, .made = objClearBanner},
        /* 55 */ ClearPosition{.hard = {room_317}, .normal = {room_71}, .counted = kBase, .made = objLevelClearBanner},
        /* 56 */
        ClearPosition{.hard = {room_321}, .normal = {room_110}, .counted = kBaseAndPummel, .made = objClearBanner},
    };
}();

// A chain's index: the position (index into kClearPositions) that names a
// room, -1 for a room no position names.
using ClearIndex = std::array<int8_t, kRoomIndexCapacity>;

// Inverts one chain at compile time, from position-to-rooms into room-to-position. For example,
// position 2 names room_141 and room_140, so both slots get 1. In the normal chain room_95 and
// room_83 get 2, while in the hard chain they stay -1, since position 3 names room_328 there.
consteval ClearIndex clear_index(bool hard)
{
    ClearIndex index{};
    // Zero is a real index (position 1), so without this fill the zeroed slots would send unnamed
    // rooms to the first position.
    index.fill(-1);
    for (size_t p = 0; p < kClearPositions.size(); ++p) {
        // Only the chosen chain's list is looked at. That is why room_139, named in both lists of
        // position 1, does not count as a duplicate: each call sees it once.
        const RoomList& rooms = hard ? kClearPositions[p].hard : kClearPositions[p].normal;
        // An empty list simply writes nothing. So index 53 (position 54) appears in the hard index
        // but in no slot of the normal one.
        for (int32_t i = 0; i < rooms.Size(); ++i) {
            // A throw reached during constant evaluation is a compile error, so naming a room
            // twice in one chain stops the build and nothing is ever thrown at run time. Without
            // it the later position would silently replace the earlier one. A room number beyond
            // kRoomIndexCapacity stops the build too, as an out-of-range access is no constant
            // expression.
            if (index[static_cast<size_t>(rooms[i])] >= 0) throw "a room is named by one position of a chain";
            // int8_t holds up to 127 and the largest index now is 55. The cast would hide an
            // overflow: index 128 would turn into -128 and read as a room without a position.
            index[static_cast<size_t>(rooms[i])] = static_cast<int8_t>(p);
        }
    }
    return index;
}

// Both indexes yield positions in the same table, so a hard room and its normal counterpart give
// the same number: room_311 here and rmFirstLevelRoom in kNormalClearIndex are both 25.
inline constexpr ClearIndex kHardClearIndex = clear_index(true);
// Look up the index that matches the mode: room_328 gives 2 in the hard index but -1 in this one.
inline constexpr ClearIndex kNormalClearIndex = clear_index(false);

}  // namespace qwv2::room_setup
