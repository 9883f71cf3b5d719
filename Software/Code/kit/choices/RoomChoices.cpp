/*
 * Answers questions about the room now showing from constexpr tables, adding tests of script
 * globals and live instances where the room alone does not decide. The exported functions read
 * current_room() on every call, look it up in a table or pass it to a helper, and write a real
 * into result. No answer is kept here, so it can change between calls as flags, instances or the
 * room change. The caller's variables matter only to street_names, which writes location_name, and
 * to level_exit_allowed, which reads the exit's side. Helpers that examine an object look at its
 * first instance, and each decides for itself what a missing instance means.
 */
#include "Software/Code/kit/choices/RoomChoices.h"

#include <array>

#include "Software/Code/kit/choices/NamedObjects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/base/RoomSet.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::choice::named_objects;
using qwv2::choice::NamedObjects;
using qwv2::choice::RoomSet;
using enum qwv2::catalogue::RoomId;

// --- place names ---------------------------------------------------------------

struct PlaceName {
    // Copied to the caller unchanged, including the # inside one of the names.
    const char* text;
    RoomSet rooms;  // the first set, then the second (a repeated room never decides)
};

// Searched from the top, and the first row whose set holds the room wins. The row count is part of
// the type, so adding a name means raising the 20 as well, or the table does not compile.
constexpr std::array<PlaceName, 20> kPlaceNames{{
    {"Harbour Street", {room_89, room_323}},
    {"Alder Avenue", {room_115, room_338}},
    {"Canal Row", {room_92, room_326}},
    {"Mercer Lane", {rmFirstLevelRoom, room_311}},
    {"Foundry Road", {room_122, room_352}},
    {"Palmetto Boulevard", {room_173, room_212}},
    {"Quarry Street", {room_125, room_372}},
    {"Lantern Walk", {room_110, room_321}},
    {"Sawmill Drive", {room_69, room_315}},
    {"Orchid Terrace", {room_136, room_375}},
    {"Beacon Hill Road", {rmCharacterChoiceA, rmCharacterChoiceB}},
    {"Gannet Street", {room_58, room_313}},
    {"Old Ferry Road", {room_127, room_365}},
    {"Juniper Court", {room_131, room_358}},
    {"Tannery Lane", {room_134, room_366}},
    {"Riverside Parkway", {room_88, room_258}},
    {"Saltmarsh Avenue", {room_217, room_378}},
    {"Cinder Street", {room_185, room_344}},
    {"The Grand#Meridian Hotel", {room_139}},
    {"Westgate Station", {room_291}},
}};

// --- level exits -----------------------------------------------------------------

enum class Side : int8_t { None, X, Y };

// One way a level exit is blocked: every test it names must hold. A test of
// the first instance of an object that has none does not block.
struct ExitBlock {
    // Which component of the exit's side is tested. With None the test is skipped and sign is not
    // read.
    Side side = Side::None;
    int8_t sign = 0;    // the side's sign that blocks: 1 above 0, -1 below 0
    // The selectors use -1 for none because 0 is a valid index; the tests therefore ask for >= 0.
    // The flag must equal flagValue exactly, so with flagValue 0 a flag holding 2 does not block.
    int32_t flag = -1;  // a script global, -1 for none
    double flagValue = 0;
    int32_t present = -1;  // an object whose instance blocks, -1 for none
    // variable and variableValue are read only when this is set, so the default talk_flag means
    // nothing in the other blocks.
    int32_t firstOf = -1;  // an object whose first instance's variable blocks
    VariableId variable = VariableId::talk_flag;
    double variableValue = 0;
};

// The restrictions of one room. A room without a rule leaves its exits open.
struct ExitRule {
    int32_t room;
    std::array<ExitBlock, 2> blocks;  // either blocks; an empty one never does
};

// Plain int32_t indices rather than enumerators, because the ExitBlock fields must also be able to
// hold -1.
constexpr int32_t kFlagA = qwv2::catalogue::ToIndex(GlobalSlot::exit_flag_a);
constexpr int32_t kFlagB = qwv2::catalogue::ToIndex(GlobalSlot::exit_flag_b);
constexpr int32_t kFlagC = qwv2::catalogue::ToIndex(GlobalSlot::exit_flag_c);
constexpr int32_t kCollectible = qwv2::catalogue::ToIndex(ObjectId::objClearRoomCollectible);
constexpr int32_t kPickup = qwv2::catalogue::ToIndex(ObjectId::objCharacterPickup);
constexpr int32_t kTalkPoint = qwv2::catalogue::ToIndex(ObjectId::objTalkPoint);

// Fills the second place of a rule that needs one block. It names no test at all and depends on
// blocks() turning it away through empty().
constexpr ExitBlock kNever{};
// Side and flag must both match: an exit with exit_side_x above 0 is shut while flag A is 0, and
// exits on the other sides of the room are not affected.
constexpr ExitBlock kRightWithoutFlagA{.side = Side::X, .sign = 1, .flag = kFlagA, .flagValue = 0};
constexpr ExitBlock kRightWithFlagA{.side = Side::X, .sign = 1, .flag = kFlagA, .flagValue = 1};
// Room y grows downwards, so sign -1 is the top side and sign 1 the bottom.
constexpr ExitBlock kTopWithoutFlagB{.side = Side::Y, .sign = -1, .flag = kFlagB, .flagValue = 0};
constexpr ExitBlock kBottomWithoutFlagC{.side = Side::Y, .sign = 1, .flag = kFlagC, .flagValue = 0};
// Names a side and no flag, so a left exit is shut whatever the state of the game.
constexpr ExitBlock kLeft{.side = Side::X, .sign = -1};
// No side is named, so one live collectible shuts the room's exits in all directions. "Left" here
// means remaining, not the left side; the same goes for kPickupLeft.
constexpr ExitBlock kCollectibleLeft{.present = kCollectible};
constexpr ExitBlock kPickupLeft{.present = kPickup};
// Shuts the exits in all directions while the first talk point's talk_flag is exactly 1. Further
// talk points are not consulted.
constexpr ExitBlock kTalking{.firstOf = kTalkPoint, .variable = VariableId::talk_flag, .variableValue = 1};

// Gives the room as the int32_t that current_room() is compared with, as the enumerators do not
// convert by themselves.
constexpr int32_t room(qwv2::catalogue::RoomId id) { return qwv2::catalogue::ToIndex(id); }

// Each room has one row. Example for room 293 with side x 1 and side y 0: the bottom block fails
// because 0 is not above 0, then the right block applies if flag A is 1 and the exit is shut. With
// flag A at 0 neither block applies and it is open.
constexpr ExitRule kExitRules[] = {
    {room(room_92), {kRightWithoutFlagA, kNever}},
    {room(room_95), {kCollectibleLeft, kNever}},
    {room(room_136), {kRightWithoutFlagA, kNever}},
    {room(room_120), {kTopWithoutFlagB, kNever}},
    {room(room_293), {kBottomWithoutFlagC, kRightWithFlagA}},
    {room(room_294), {kLeft, kPickupLeft}},
    {room(room_84), {kTalking, kNever}},
    {room(room_326), {kRightWithoutFlagA, kNever}},
    {room(room_328), {kCollectibleLeft, kNever}},
    {room(room_375), {kRightWithoutFlagA, kNever}},
    {room(room_356), {kTopWithoutFlagB, kNever}},
    {room(room_368), {kBottomWithoutFlagC, kRightWithFlagA}},
    {room(room_369), {kLeft, kPickupLeft}},
};

// True when none of the four selectors is set; the values that go with them do not count. A new
// kind of test has to be added here too, or a block naming just that test would be taken for empty
// and never block.
bool empty(const ExitBlock& block)
{
    return block.side == Side::None && block.flag < 0 && block.present < 0 && block.firstOf < 0;
}

// The named tests are joined by "and": the first one that fails returns false, so reaching the end
// means the exit is blocked. Tests the block does not name are passed over.
bool blocks(const ExitBlock& block, double sideX, double sideY)
{
    // An empty block would pass over all the tests below and reach the final true, shutting the
    // exits of every room that uses kNever.
    if (empty(block)) return false;
    if (block.side != Side::None) {
        const double side = block.side == Side::X ? sideX : sideY;
        // Both comparisons are strict, so a side of 0 matches neither sign.
        if (!(block.sign > 0 ? side > 0.0 : side < 0.0)) return false;
    }
    if (block.flag >= 0 && global_number(static_cast<GlobalSlot>(block.flag)) != block.flagValue) return false;
    if (block.present >= 0 && !exists(block.present)) return false;
    if (block.firstOf >= 0) {
        GMLInstance* first = first_instance(block.firstOf);
        if (first == nullptr) return false;
        const int32_t variable = qwv2::catalogue::ToIndex(block.variable);
        if (gml::value_number(gml::instance_user_slot(first, variable)) != block.variableValue) return false;
    }
    return true;
}

// --- room lists ------------------------------------------------------------------

// Rooms without the exit pointer.
constexpr RoomSet kRoomsWithoutExitPointer{room_65,
                                           room_68,
                                           room_78,
                                           room_84,
                                           room_86,
                                           room_99,
                                           room_100,
                                           room_101,
                                           room_102,
                                           room_106,
                                           room_109,
                                           room_117,
                                           room_164,
                                           room_165,
                                           room_167,
                                           room_168,
                                           room_170,
                                           room_171,
                                           {room_232, room_245},
                                           {room_250, room_255},
                                           room_259,
                                           room_260,
                                           room_261,
                                           room_264,
                                           room_280,
                                           room_281,
                                           room_283,
                                           room_284,
                                           room_285,
                                           room_287,
                                           room_288,
                                           room_298,
                                           room_299};
// Counts rooms, not entries. A nested pair is a range with both ends included: {room_232,
// room_245} adds 14 and {room_250, room_255} adds 6, which with the 31 single rooms makes 51. The
// assertion catches a room dropped or added by accident, so change the number along with the list.
static_assert(kRoomsWithoutExitPointer.Size() == 51);

// Rooms whose HUD never shows the weapon, before the scene test of room 212.
constexpr RoomSet kRoomsWithoutWeapon{room_9,
                                      rmFirstLevelEntryRoom,
                                      room_20,
                                      room_54,
                                      room_60,
                                      room_65,
                                      room_66,
                                      room_68,
                                      room_72,
                                      room_78,
                                      room_80,
                                      room_81,
                                      room_84,
                                      room_86,
                                      room_87,
                                      room_97,
                                      room_98,
                                      room_99,
                                      room_100,
                                      room_101,
                                      room_102,
                                      room_106,
                                      room_109,
                                      room_116,
                                      room_117,
                                      room_146,
                                      room_153,
                                      room_157,
                                      {room_162, room_172},
                                      room_179,
                                      room_189,
                                      room_190,
                                      room_198,
                                      room_199,
                                      room_201,
                                      room_203,
                                      rmCreditsRoom,
                                      {room_232, room_245},
                                      {room_250, room_255},
                                      room_259,
                                      room_260,
                                      room_261,
                                      room_264,
                                      room_280,
                                      room_281,
                                      {room_283, room_288},
                                      room_298,
                                      room_299,
                                      room_302};
// Room 212 has to stay out of this list. weapon_shown looks here first, so an entry for it would
// end the question before the scene test is reached.
static_assert(kRoomsWithoutWeapon.Size() == 82);

// Rooms whose HUD never shows the weapon, after the scene test of room 212.
constexpr RoomSet kLaterRoomsWithoutWeapon{rmFlashBackdrop, rmNoPauseA, rmNoPauseB, room_274,
                                           rmNoPauseC,      rmNoPauseD, rmNoPauseE, rmNewGameChosenRoom};
static_assert(kLaterRoomsWithoutWeapon.Size() == 8);

// Rooms whose HUD shows no combo and points.
constexpr RoomSet kRoomsWithoutScore{room_2,
                                     room_8,
                                     room_9,
                                     room_54,
                                     room_56,
                                     room_60,
                                     room_65,
                                     room_68,
                                     room_72,
                                     room_84,
                                     room_86,
                                     room_93,
                                     room_99,
                                     room_100,
                                     room_101,
                                     room_102,
                                     room_106,
                                     room_109,
                                     room_116,
                                     room_117,
                                     room_157,
                                     room_162,
                                     room_164,
                                     room_165,
                                     {room_167, room_171},
                                     room_189,
                                     room_190,
                                     room_201,
                                     room_203,
                                     room_206,
                                     room_207,
                                     rmCreditsRoom,
                                     {room_211, room_216},
                                     {room_232, room_245},
                                     {room_250, room_255},
                                     room_259,
                                     room_260,
                                     room_261,
                                     room_264,
                                     room_280,
                                     room_281,
                                     {room_283, room_288},
                                     room_298,
                                     room_299,
                                     room_302};
// The range {room_211, room_216} takes in room 212, so the score stays hidden there even at times
// when weapon_shown answers true.
static_assert(kRoomsWithoutScore.Size() == 77);

// Two single rooms, not a range: only a pair in its own inner braces covers the rooms between.
constexpr RoomSet kRoomsWithoutFeature{room_233, room_237};

constexpr RoomSet kRoomsWithoutRestartPrompt{room_98, room_231};

// The front-end screens during which no restart prompt appears.
constexpr ObjectId kFrontEndScreens[] = {ObjectId::objCharacterSelect, ObjectId::objWeaponChoiceScreen,
                                         ObjectId::objLoadoutScreen, ObjectId::objStyleSelect};

// Doubles, because they are returned as, or compared with, GML reals.
constexpr double kExitPointerSprite = qwv2::catalogue::ToIndex(SpriteId::sprite_285);
constexpr double kBodySeenSprite = qwv2::catalogue::ToIndex(SpriteId::sprite_2570);

// 1 while the first instance of the named object (when it has one) has
// the stage; an object without instances does not block.
bool first_stage_is(int32_t object, double stage)
{
    GMLInstance* first = first_instance(object);
    if (first == nullptr) return true;
    return gml::value_number(gml::instance_user_slot(first, qwv2::catalogue::ToIndex(VariableId::stage))) == stage;
}

// The ambush scene of rooms 75 and 320 holds the player while its phase
// lies strictly between 0 and 9; without the scene nothing holds it.
bool ambush_holding()
{
    GMLInstance* scene = first_instance(ObjectId::objAmbushScene);
    if (scene == nullptr) return false;
    const double phase = gml::value_number(gml::instance_user_slot(scene, qwv2::catalogue::ToIndex(VariableId::phase)));
    return phase > 0.0 && phase < 9.0;
}

// A dead body exists and the first shows the sprite of a body found.
bool body_seen()
{
    GMLInstance* body = first_instance(ObjectId::objDeadBody);
    // sprite_index is a built-in variable and is reached through Slot, while script variables such
    // as body_flag go through instance_user_slot. Without a body the answer is false.
    return body != nullptr && gml::value_number(body->Slot(gml::kVarSpriteIndex)) == kBodySeenSprite;
}

// The first test that settles the matter returns, so the order counts: room exclusions and the
// body maker come first, then the rooms with a rule of their own, then the front-end screens, and
// last the state of the first dead body.
bool restart_prompt(int32_t here)
{
    if (kRoomsWithoutRestartPrompt.Has(here)) return false;
    if (exists(named_objects().objSceneActorBodyMaker) || here == room(room_179)) return false;
    // Returns outright, so here and in room 360 neither the front-end screens nor body_flag are
    // consulted. With no body the prompt is refused, the opposite of what the general test at the
    // end does.
    if (here == room(room_133)) return body_seen();
    // Can only refuse. When the scene is absent, or its phase is 0 or has reached 9, the room goes
    // on to the general tests like any other.
    if (here == room(room_75) && ambush_holding()) return false;
    if (here == room(room_360)) return body_seen();
    if (here == room(room_320) && ambush_holding()) return false;
    for (ObjectId screen : kFrontEndScreens)
        if (exists(screen)) return false;
    // Without a body the prompt is allowed. With one, the first body's body_flag must be nonzero,
    // whatever other bodies hold.
    GMLInstance* body = first_instance(ObjectId::objDeadBody);
    if (body == nullptr) return true;
    return gml::value_number(gml::instance_user_slot(body, qwv2::catalogue::ToIndex(VariableId::body_flag))) != 0.0;
}

// Two lists with the special case of room 212 between them. A room in neither list shows the
// weapon.
bool weapon_shown(int32_t here)
{
    if (kRoomsWithoutWeapon.Has(here)) return false;
    if (here == room(room_212)) {
        const NamedObjects& named = named_objects();
        // All three must hold: a player exists, scene A is at stage 1 or has no instance, and no
        // instance of the child object exists. At stage 2, for example, the weapon is hidden.
        return player_exists() && first_stage_is(named.objScriptedSceneA, 1.0) && !exists(named.objScriptedSceneAChild);
    }
    // Room 212 has already returned, so this list has no say in it.
    return !kLaterRoomsWithoutWeapon.Has(here);
}

// Gives a yes-or-no answer as the 1 or 0 that scripts receive.
double yes(bool answer) { return answer ? 1.0 : 0.0; }

}  // namespace

// Stops at the first matching row. The name is delivered through the caller's location_name, and
// result only tells whether one was found, so a caller that ignores a 0 goes on with whatever name
// it held before.
gml::GMLValue* street_names(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const int32_t here = current_room();
    for (const PlaceName& name : kPlaceNames) {
        if (!name.rooms.Has(here)) continue;
        gml::value_set_string(slot(self, VariableId::location_name), TxString(name.text));
        return gml::value_init_real(result, 1.0);
    }
    return gml::value_init_real(result, 0.0);
}

// An exit is open unless a block of its room applies. The table is read to its end instead of
// stopping at the first matching row, so a second row for the same room would add its blocks to
// the first.
gml::GMLValue* level_exit_allowed(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const int32_t here = current_room();
    // The sides belong to the calling exit, so two exits of one room can get different answers in
    // the same step.
    const double sideX = get(self, VariableId::exit_side_x);
    const double sideY = get(self, VariableId::exit_side_y);
    for (const ExitRule& rule : kExitRules) {
        if (rule.room != here) continue;
        for (const ExitBlock& block : rule.blocks)
            if (blocks(block, sideX, sideY)) return gml::value_init_real(result, 0.0);
    }
    return gml::value_init_real(result, 1.0);
}

// The answer is a sprite index rather than a yes or no, with 0 standing for no pointer, so a
// caller has to test for 0 before drawing.
gml::GMLValue* room_based_sprite_choice(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    const bool without = kRoomsWithoutExitPointer.Has(current_room());
    return gml::value_init_real(result, without ? 0.0 : kExitPointerSprite);
}

gml::GMLValue* hud_weapon_shown(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, yes(weapon_shown(current_room())));
}

// Decided by the list alone; no instance or flag is consulted, unlike the weapon.
gml::GMLValue* hud_score_shown(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, yes(!kRoomsWithoutScore.Has(current_room())));
}

// Two rooms are refused outright. Room 182 is refused only while the next_room global equals room
// 235, so its answer follows that global and can change during the visit.
gml::GMLValue* room_feature_allowed(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    const int32_t here = current_room();
    if (kRoomsWithoutFeature.Has(here)) return gml::value_init_real(result, 0.0);
    if (here == room(room_182) && gml::value_equal_real(global(GlobalSlot::next_room), room(room_235)))
        return gml::value_init_real(result, 0.0);
    return gml::value_init_real(result, 1.0);
}

gml::GMLValue* restart_prompt_allowed(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, yes(restart_prompt(current_room())));
}
