// The game's input filters: which objects have a filter, which keys and
// mouse buttons each filter maps to which actions of the game's action map,
// and which object's filter answers the rest. 174 objects share 30 filters;
// the first is the player's (player_input_event_test), shared by the player
// parent, the player variant parent and the playable characters.
//
// The subsystem that owns the action map registers the family with its
// action map class, as a constant table:
//     SubsystemTables input_registrations()
//     {
//         return {"input", {}, input_filter_entries<QWV2ActionMap>};
//     }
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "Software/Code/base/Registration.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/InputFilterMap.h"
#include "runekiln/lib/input/InputFilter.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

// One filter: the objects that share it and what it answers. The map takes a key table, a button
// table and the index of the chain object, with -1 for none. The spans refer to the constexpr
// arrays below, which live as long as the program.
struct InputFilterRow {
    std::span<const catalogue::ObjectId> objects;
    gml::InputFilterMap map;
};

namespace input_filter_data {
using namespace gml::script;
using enum catalogue::ObjectId;
using gml::InputCodeAction;

// The chain objects: filters that answer what a row does not map.
constexpr int32_t kChainSightBlocker = catalogue::ToIndex(objSightBlocker);
// This object, objSightBlocker and objHostileParent have no row in the family, unlike the two
// player parents below.
constexpr int32_t kChainDoorPusher = catalogue::ToIndex(objDoorPusher);
constexpr int32_t kChainHostileParent = catalogue::ToIndex(objHostileParent);
// Both this object and objPlayerParent are listed in kPlayerObjects, so a chain to either leads to
// the filter of the first row.
constexpr int32_t kChainPlayerVariantParent = catalogue::ToIndex(objPlayerVariantParent);
constexpr int32_t kChainPlayerParent = catalogue::ToIndex(objPlayerParent);

// clang-format off
inline constexpr catalogue::ObjectId kPlayerObjects[] = {
    objPlayerWithUseKey, objPlayerParent, objDeadBody, objCarryOverIntroPlayer, objExecutionLateStrike,
    objPlayerSleeper, objPlayerRoller, objExecutionShakingStrike, objExecutionQuickDoubleStrike,
    objExecutionSideSprayStrike, objExecutionWideSprayStrike, objPlayerWalker, objConversationScenePlayer,
    objPlayerGunner, objPlayerTurner, objExecutionBloodBurst, objExecutionGoreStrike, objAkimboPlayer,
    objRushPlayer, objExecutionShot, objExecutionShotVolley, objExecutionCuedDoubleStrike,
    objExecutionDoubleStrike, object_944, objScriptedKillIntro, objCameraPinnedSceneDouble,
    objSceneRestingPlayer, objIdleSceneDouble, objPlayerGunDiscarder, objPlayerWithPartner,
    objExecutionSlowBleedSideways, objDriveScenePlayer, objExecutionSlowBleed, objDeadBodyWithOverlay,
    objPlayerRiser, objExecutionBodyRelease, objPlayerVariantParent, objPlayerTinted, objPlayerBaseVariant,
    objExecutionFlungCorpse, objExecutionBodyThrow, objGetUpSceneDouble, objWalkDownSceneDouble,
    objExecutionTwoStageStrike, objShortExecution, objDualWieldPlayer, objExecutionShakingStrikeLong,
    objExecutionGoreStrikeFast, objExecutionAnimEndStrike, objExecutionTripleStrike, objStrikerSceneAnchor,
    objStartlingScenePlayer, objScenePlayerFigure, objPlayerWalkerTwin, objDeadBodyWithFixedOverlay,
    objExecutionSceneHandover, objClickToRiseSceneDouble, objSlideDownSceneDouble, objTimedRiseSceneDouble,
    objWalkInSceneDouble, objOneLineSceneDouble, objSceneEndingDouble, objFourLineSceneDouble,
    objBroadcastViewer, objIntroPanDown, objIntroPanLeft, objIntroPanLeftAnimate, objIntroCameraRise,
    objIntroPanDownWait, objGatheringPlayer, objGunmanSceneVictim, objScriptedKillAnimation,
    objPlayerPrisonVariant, objExecutionSingleSpurt, objWalkOutPlayer, objDeadBodyVariant,
    objPlayerGuardVariant, objExecutionSetPiece, objExecutionSteppedBloodless, objExecutionSteppedSpray,
    objExecutionSteppedThrowOff, objExecutionEarlyStrike, objExecutionFinisher, objDialogueIntroActor,
    objFinisherWithBloodBurst};
// Action numbers follow the order W, S, A, D. That is not the order of the control names in
// ControlPrompts.cpp, where left is 1 and down is 2, so an index of one list must not be used in
// the other.
inline constexpr InputCodeAction kPlayerKeys[] = {{kVkW, 0}, {kVkS, 1}, {kVkA, 2}, {kVkD, 3}, {kVkShift, 4}, {kVkSpace, 9}};
inline constexpr InputCodeAction kPlayerButtons[] = {{kMbLeft, 6}, {kMbRight, 8}, {kMbMiddle, 5}};

// kObjectsN stands at index N - 1 of kInputFilterFamily, so this list belongs to index 1. The list
// at 22 maps the same button to the same action but has no chain object, and one row can name only
// one chain, so the two cannot be merged.
inline constexpr catalogue::ObjectId kObjects2[] = {
    objAmmoRefillBox, objWeaponRack};
inline constexpr catalogue::ObjectId kObjects3[] = {
    objCharacterSelect, objLoadoutScreen, objStyleSelect, objWeaponChoiceScreen};
inline constexpr catalogue::ObjectId kObjects4[] = {
    objCreditsScroll};
// Lists 5, 20, 26 and 30 all map the left button to action 12 and differ in their chain:
// objSightBlocker, objDoorPusher, objPlayerParent and none. An object moved between them keeps its
// click but changes what answers everything else.
inline constexpr catalogue::ObjectId kObjects5[] = {
    objAnimatedTalkPoint, objConversationSeat, objTalkPropAbove, objRingingTalkPoint, objTalkPropBelow,
    objFlashSeat, objRingingTalkPoint1956, objSceneUseSpot, objReachTalkPoint, objFinalSceneTrigger,
    objPictureCollectible, objPictureCollectibleTwin, objDialoguePickup};
// Shares its key table with list 29, which has no chain object.
inline constexpr catalogue::ObjectId kObjects6[] = {
    objAmbushScene};
inline constexpr catalogue::ObjectId kObjects7[] = {
    objNextRoomKey};
inline constexpr catalogue::ObjectId kObjects8[] = {
    objFilmCard, objFilmCardSingle, objAchievementsMenu, objOptionsMenu};
inline constexpr catalogue::ObjectId kObjects9[] = {
    objCompanionGunner};
// Space is action 9 here as in list 12, but here the rest goes on to objHostileParent.
inline constexpr catalogue::ObjectId kObjects10[] = {
    objSetPieceDowned};
// objPummelExecution must stay first: the static_assert at kExecutionFilterRow recognises the row
// by its first object.
inline constexpr catalogue::ObjectId kObjects11[] = {
    objPummelExecution, objMountedPunchExecution};
inline constexpr catalogue::ObjectId kObjects12[] = {
    objShotCrawler, objFinishableCrawler};
// Only the left button is mapped, so the right button goes on to the player's filter and is action
// 8 there; in list 11 the right button is action 11.
inline constexpr catalogue::ObjectId kObjects13[] = {
    objExecutionPressSwings, objExecutionPressGoreSwings, objExecutionBlowsThenFinisher,
    objExecutionPressStrikes, objExecutionPressBlows};
inline constexpr catalogue::ObjectId kObjects14[] = {
    objMainMenu};
inline constexpr catalogue::ObjectId kObjects15[] = {
    objLeaderboardScreen};
inline constexpr catalogue::ObjectId kObjects16[] = {
    objMouseAimedGun, objShatterPanel};
inline constexpr catalogue::ObjectId kObjects17[] = {
    objStartupChoiceScreen};
inline constexpr catalogue::ObjectId kObjects18[] = {
    objChargingHazard};
inline constexpr catalogue::ObjectId kObjects19[] = {
    objLevelSelect};
inline constexpr catalogue::ObjectId kObjects20[] = {
    objTalkAnimator, objTalkSceneClickTarget, objWeaponFetchActor, objWalkAndTalkPoint, objScenePickup,
    objPropUseScene, objApproachingActor, objConversationPartner, objTalkSequenceNpc, objAutoTalkSequenceNpc};
inline constexpr catalogue::ObjectId kObjects21[] = {
    objControlsMenu, objPauseControlsMenu};
inline constexpr catalogue::ObjectId kObjects22[] = {
    objTakeableWeapon, objUnlockCollectible, objKeysPickup, objClearRoomCollectible, objSceneUnlockedPickup,
    objSpritePickup, objFlashSpritePickup, objSlideAwayPickup, objGunPickupStand, objStageItemPickup,
    objSimplePickup, objCharacterPickup};
inline constexpr catalogue::ObjectId kObjects23[] = {
    objPauseScreen};
inline constexpr catalogue::ObjectId kObjects24[] = {
    objPauseMenu};
inline constexpr catalogue::ObjectId kObjects25[] = {
    objGameController};
// objSceneStriker must stay first, as the static_assert at kStrikeFilterRow tests for it.
inline constexpr catalogue::ObjectId kObjects26[] = {
    objSceneStriker, objStoryScenePlayer};
inline constexpr catalogue::ObjectId kObjects27[] = {
    objDialogueController, objResultsScreen};
inline constexpr catalogue::ObjectId kObjects28[] = {
    objSceneIntroCard};
inline constexpr catalogue::ObjectId kObjects29[] = {
    objFilmIntro, objDemoGameOver, objDeathRestartController};
inline constexpr catalogue::ObjectId kObjects30[] = {
    objNearTalkPoint, objNextSceneTalkTrigger, objScriptedUseSpot, objBurstPickup, objUnlockTalkPoint,
    objChainTalkPoint, objSideTalkPoint1012, objSceneTalkSpot, objSceneTalkSpotTwin, objScenePickup2044};

// The button tables are named after button and action number and are shared between rows:
// kLeftTo12 serves four of them and kLeftTo20 three. Editing a shared table changes every row that
// names it, so a change meant for one row needs a table of its own.
inline constexpr InputCodeAction kLeftTo6[] = {{kMbLeft, 6}};
inline constexpr InputCodeAction kLeftTo10[] = {{kMbLeft, 10}};
inline constexpr InputCodeAction kLeftTo12[] = {{kMbLeft, 12}};
inline constexpr InputCodeAction kLeftTo20[] = {{kMbLeft, 20}};
inline constexpr InputCodeAction kRightTo8[] = {{kMbRight, 8}};
inline constexpr InputCodeAction kRightTo12[] = {{kMbRight, 12}};
inline constexpr InputCodeAction kRightTo24[] = {{kMbRight, 24}};
inline constexpr InputCodeAction kRightTo28[] = {{kMbRight, 28}};
inline constexpr InputCodeAction kLeft10Right11[] = {{kMbLeft, 10}, {kMbRight, 11}};

// The same key means different actions in different rows: A is 18 here and 2 for the player, D is
// 19 here and 3 there. 18 and 19 are also what the left and right arrows give in the menu tables.
inline constexpr InputCodeAction kKeysAD[] = {{kVkA, 18}, {kVkD, 19}};
// Escape is action 21 in the menu tables, but 13 in kKeysEscapeQ and kKeysGameController.
inline constexpr InputCodeAction kKeysEscape21[] = {{kVkEscape, 21}};
inline constexpr InputCodeAction kKeysR14[] = {{kVkR, 14}};
inline constexpr InputCodeAction kKeysRight19[] = {{kVkRight, 19}};
// The full menu set: arrows 16 to 19, Enter 20, Escape 21. The other menu tables keep these
// numbers and leave out, replace or add keys.
inline constexpr InputCodeAction kKeysMenu[] = {{kVkUp, 16}, {kVkDown, 17}, {kVkLeft, 18}, {kVkRight, 19}, {kVkEnter, 20}, {kVkEscape, 21}};
inline constexpr InputCodeAction kKeysSpace9[] = {{kVkSpace, 9}};
// W and S stand in for the up and down arrows. Enter is not mapped; in this row action 20 comes
// from the left mouse button.
inline constexpr InputCodeAction kKeysMainMenu[] = {{kVkW, 16}, {kVkS, 17}, {kVkEscape, 21}};
// There is no Enter here and the row maps no buttons, so action 20 cannot come from this filter.
inline constexpr InputCodeAction kKeysLeaderboard[] = {{kVkUp, 16},     {kVkDown, 17},  {kVkLeft, 18}, {kVkRight, 19},
                                                       {kVkEscape, 21}, {kVkSpace, 27}, {kVkAlt, 29},  {kVkControl, 30}};
inline constexpr InputCodeAction kKeysStartupChoice[] = {{kVkA, 18}, {kVkD, 19}, {kVkEnter, 20}};
// The full menu set plus Space as 27; the row adds the right mouse button as 28.
inline constexpr InputCodeAction kKeysLevelSelect[] = {{kVkUp, 16},    {kVkDown, 17},   {kVkLeft, 18},  {kVkRight, 19},
                                                       {kVkEnter, 20}, {kVkEscape, 21}, {kVkSpace, 27}};
// Without the left and right arrows, so this filter does not give 18 and 19.
inline constexpr InputCodeAction kKeysControlsMenu[] = {{kVkUp, 16}, {kVkDown, 17}, {kVkEnter, 20}, {kVkEscape, 21}};
inline constexpr InputCodeAction kKeysEscapeQ[] = {{kVkEscape, 13}, {kVkQ, 15}};
// Up and down are arrows, but 18 and 19 come from A and D as in kKeysAD. Escape is not mapped
// here.
inline constexpr InputCodeAction kKeysPauseMenu[] = {{kVkUp, 16}, {kVkDown, 17}, {kVkA, 18}, {kVkD, 19}, {kVkEnter, 20}};
// Shift is action 4 here as in the player's table, and R is 14 as in kKeysR14.
inline constexpr InputCodeAction kKeysGameController[] = {{kVkShift, 4}, {kVkEscape, 13}, {kVkR, 14},
                                                          {kVkT, 22},    {kVkH, 23},      {kVkU, 31}};
inline constexpr InputCodeAction kKeysIntroCard[] = {{kVkUp, 16}, {kVkDown, 17}, {kVkLeft, 18}, {kVkRight, 19}, {kVkEnter, 20}};
// clang-format on

}  // namespace input_filter_data

// The 30 filters, in the order of the game's filter family.
inline constexpr std::array<InputFilterRow, 30> kInputFilterFamily = [] {
    using namespace input_filter_data;
    // The position of a row is its identity: it is the template argument of input_filter_of_row
    // and the value of the row constants below. Add new rows at the end; one put in before index
    // 25 shifts the rows behind it and stops the build at a static_assert. An empty {} maps
    // nothing of that kind, so those codes are left to the chain object, if there is one.
    return std::array<InputFilterRow, 30>{{
        {kPlayerObjects, {kPlayerKeys, kPlayerButtons, -1}},
        {kObjects2, {{}, kRightTo12, kChainSightBlocker}},
        {kObjects3, {kKeysAD, kLeftTo20, -1}},
        {kObjects4, {kKeysEscape21, {}, -1}},
        {kObjects5, {{}, kLeftTo12, kChainSightBlocker}},
        {kObjects6, {kKeysR14, {}, kChainDoorPusher}},
        {kObjects7, {kKeysRight19, {}, -1}},
        {kObjects8, {kKeysMenu, {}, -1}},
        {kObjects9, {{}, kRightTo8, -1}},
        {kObjects10, {kKeysSpace9, {}, kChainHostileParent}},
        {kObjects11, {{}, kLeft10Right11, kChainPlayerVariantParent}},
        {kObjects12, {kKeysSpace9, {}, -1}},
        {kObjects13, {{}, kLeftTo10, kChainPlayerVariantParent}},
        {kObjects14, {kKeysMainMenu, kLeftTo20, -1}},
        {kObjects15, {kKeysLeaderboard, {}, -1}},
        {kObjects16, {{}, kLeftTo6, -1}},
        {kObjects17, {kKeysStartupChoice, {}, -1}},
        {kObjects18, {{}, kLeftTo6, kChainHostileParent}},
        {kObjects19, {kKeysLevelSelect, kRightTo28, -1}},
        {kObjects20, {{}, kLeftTo12, kChainDoorPusher}},
        {kObjects21, {kKeysControlsMenu, {}, -1}},
        {kObjects22, {{}, kRightTo12, -1}},
        {kObjects23, {kKeysEscapeQ, {}, -1}},
        {kObjects24, {kKeysPauseMenu, {}, -1}},
        {kObjects25, {kKeysGameController, kRightTo24, -1}},
        {kObjects26, {{}, kLeftTo12, kChainPlayerParent}},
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
    // A filter receives only kind and code, so the row has to be part of the function itself: each
    // Row makes a function of its own. The action map class is a parameter too, which keeps this
    // header free of its include.
    return gml::input_filter_answer<ActionMap>(kInputFilterFamily[Row].map, kind, code);
}

// The player's filter (row 0).
template <class ActionMap>
inline constexpr gml::InputFilter player_input_event_test = &input_filter_of_row<ActionMap, 0>;

// The executions' filter (row 11, objects 1226 and 1343): the left button
// is action 10 and the right button action 11, pressed, released and held
// alike; every other key and button is answered as the player's filter
// answers it.
inline constexpr size_t kExecutionFilterRow = 10;
// Indexes count from 0, so the eleventh row is 10. This fails the build when the rows shift, where
// otherwise the constant would silently name another filter.
static_assert(kInputFilterFamily[kExecutionFilterRow].objects[0] == catalogue::ObjectId::objPummelExecution);
template <class ActionMap>
inline constexpr gml::InputFilter execution_input_event_test = &input_filter_of_row<ActionMap, kExecutionFilterRow>;

// The scene striker's filter (row 26, objects 1472 and 1851): the left
// button is action 12, pressed, released and held alike; everything else
// (the right button too) is the player's filter's.
inline constexpr size_t kStrikeFilterRow = 25;
// The same guard for the twenty-sixth row, index 25.
static_assert(kInputFilterFamily[kStrikeFilterRow].objects[0] == catalogue::ObjectId::objSceneStriker);
template <class ActionMap>
inline constexpr gml::InputFilter strike_input_event_test = &input_filter_of_row<ActionMap, kStrikeFilterRow>;

namespace input_filter_data {

// A pair of the flattened family: the object and the index of its row, counted from 0.
struct FamilyMember {
    catalogue::ObjectId object;
    size_t row;
};

// The total is needed as a constant because it is the size of the arrays below. It is summed from
// the lists, so an object added to a list needs no number changed by hand.
inline constexpr size_t kMemberCount = [] {
    size_t count = 0;
    for (const InputFilterRow& row : kInputFilterFamily) count += row.objects.size();
    return count;
}();

// Every object of the family with its row, in row order.
inline constexpr std::array<FamilyMember, kMemberCount> kMembers = [] {
    // Filled by the same walk that counted the members, so at ends at kMemberCount. A write past
    // the end would be a compile error, since this runs in a constant expression. The player
    // objects come first with row 0, then objAmmoRefillBox with row 1. Duplicates are not removed:
    // an object in two lists gets two entries.
    std::array<FamilyMember, kMemberCount> members{};
    size_t at = 0;
    for (size_t row = 0; row < kInputFilterFamily.size(); ++row)
        for (catalogue::ObjectId object : kInputFilterFamily[row].objects) members[at++] = {object, row};
    return members;
}();

// Expands to one function pointer per row, so element r is the filter of row r. Taking the
// addresses here is what instantiates the functions for this ActionMap.
template <class ActionMap, size_t... Rows>
constexpr std::array<gml::InputFilter, sizeof...(Rows)> row_filters(std::index_sequence<Rows...>)
{
    return {&input_filter_of_row<ActionMap, Rows>...};
}

// Runs only at compile time, so the registrations are a constant table and need no code at
// start-up. The pack expansion builds each entry in place, so InputFilterEntry needs no default
// constructor.
template <class ActionMap, size_t... Members>
consteval std::array<InputFilterEntry, sizeof...(Members)> family_entries(std::index_sequence<Members...>)
{
    constexpr std::array<gml::InputFilter, kInputFilterFamily.size()> filters =
        row_filters<ActionMap>(std::make_index_sequence<kInputFilterFamily.size()>{});
    // Member 0 is objPlayerWithUseKey of row 0 and gets filters[0]. Objects of one row share one
    // function pointer, and the entries keep the order of kMembers.
    return {InputFilterEntry(kMembers[Members].object, filters[kMembers[Members].row])...};
}

}  // namespace input_filter_data

// The family's registrations: every object with its row's filter.
template <class ActionMap>
inline constexpr std::array<InputFilterEntry, input_filter_data::kMemberCount> input_filter_entries =
    input_filter_data::family_entries<ActionMap>(std::make_index_sequence<input_filter_data::kMemberCount>{});

}  // namespace qwv2
