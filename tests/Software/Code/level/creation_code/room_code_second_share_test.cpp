// The room creation code of the second share entered as the game enters them: every key of every body
// with the modes 0, 1 and 2 (KeyedRooms.h). The rows are the bodies'
// descriptions; random values are checked by their range.
#include <gtest/gtest.h>

#include "Software/Code/level/creation_code/RoomCodeSecondShare.h"
#include "Software/Code/level/creation_code/KeyedRooms.h"

namespace room_code_second_share_test {

using namespace keyedbodies;
using qwv2::creation_code::kRoomCodeSecondShare;

// What each room body leaves.
const std::vector<RoomRow> kRoomRows = {
    {62,
     {62, 80, 238, 239, 246, 247, 249, 250, 252, 259, 261, 273, 274, 287, 314},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}},
     0,
     0},
    {69,
     {69, 315},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::loadout_choice, Kind::Number, 0},
      GlobalWant{GlobalSlot::loadout_set, Kind::Number, 1}},
     kReset | kJump,
     0},
    {226, {226}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kJump, 0},
    {298, {298, 299}, {}, kReset, 0},
    {196,
     {196, 361},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::room_west, Kind::Number, -1},
      GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Next},
      GlobalWant{GlobalSlot::room_south, Kind::Number, -1}},
     kReset | kTimer | kJump,
     0},
    {191,
     {191, 198, 199, 307},
     {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1},
      GlobalWant{GlobalSlot::room_north, Kind::Next}, GlobalWant{GlobalSlot::room_south, Kind::Previous}},
     0,
     0},
    {194,
     {194, 195, 362, 363},
     {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1},
      GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Previous}},
     0,
     0},
    {197,
     {197, 364},
     {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1},
      GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}},
     0,
     0},
    {201,
     {201},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::room_west, Kind::Number, -1},
      GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1},
      GlobalWant{GlobalSlot::room_south, Kind::Number, -1},
      GlobalWant{GlobalSlot::transition_destination, Kind::Number, 196}},
     0,
     0},
    {127, {127, 365}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kReset | kGrid | kTimer | kJump, 0},
    {253, {253}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kReset | kGrid, 0},
    {258, {258}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kReset | kTimer | kJump, 0},
    {88,
     {88, 134, 366},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}},
     kReset | kGrid | kTimer | kJump,
     0},
    {266, {266}, {}, kJumpCancel, 0},
    {112,
     {112, 114, 339, 340},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::loadout_choice, Kind::Number, 0},
      GlobalWant{GlobalSlot::loadout_set, Kind::Number, 1}},
     0,
     0},
    {86,
     {86, 97, 106, 109, 164, 165, 171, 280, 281, 283, 285},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 1}},
     kReset,
     0},
    {125,
     {125, 372},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::global_997, Kind::Number, 0}},
     kReset | kJump,
     0},
    {170,
     {170},
     {GlobalWant{GlobalSlot::character_variant, Kind::Number, 0},
      GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 1}},
     kReset | kGrid,
     0},
    {217,
     {217, 378},
     {GlobalWant{GlobalSlot::loadout_set, Kind::Number, 1}, GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}},
     kReset | kJump,
     0},
    {78,
     {78},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::loadout_set, Kind::Number, 0}},
     kReset | kJump,
     0},
    {122,
     {122, 185, 229, 344, 352},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}},
     kReset | kTimer | kJump,
     0},
    {0, {0}, {GlobalWant{GlobalSlot::global_984, Kind::Number, 0}}, 0, 0},
    {72,
     {72},
     {GlobalWant{GlobalSlot::loadout_set, Kind::Number, 0}, GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 1}},
     kReset,
     0},
    {116,
     {116},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::reserve_ammo, Kind::Number, 0},
      GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1},
      GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}},
     kReset | kGrid,
     0},
    {15, {15, 20, 237, 241}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 1}}, 0, 0},
    {225,
     {225, 228, 232, 234, 236, 248, 275, 282, 302},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}},
     kReset,
     0},
    {157,
     {157},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 1},
      GlobalWant{GlobalSlot::scene_title, Kind::Text, 0, 0, "CITADEL"},
      GlobalWant{GlobalSlot::scene_number, Kind::Text, 0, 0, "14TH SCENE"},
      GlobalWant{GlobalSlot::transition_destination, Kind::Number, 158},
      GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, 145},
      GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}},
     kReset,
     0},
    {58,
     {58, 313},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0},
      GlobalWant{GlobalSlot::no_shot_achievement, Kind::Number, 1},
      GlobalWant{GlobalSlot::knocked_count, Kind::Number, 0}},
     kReset | kTimer | kJump,
     kHideBarrier},
    {290, {290}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kReset, kHideBarrier},
    {318,
     {318},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}},
     kReset | kCameraMarker | kTimer | kJump,
     0},
    {76, {76}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kReset | kCameraMarker | kJump | kTimer, 0},
    {291,
     {291},
     {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::global_993, Kind::Number, 1},
      GlobalWant{GlobalSlot::east_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::north_exit_open, Kind::Number, 0},
      GlobalWant{GlobalSlot::exit_flag_c, Kind::Number, 0}},
     kReset | kTimer | kJump,
     kSkinWalls | kSkinProps},
    {292, {292, 293, 368}, {}, 0, kSkinWalls | kSkinProps},
    {294, {294, 369}, {GlobalWant{GlobalSlot::east_exit_open, Kind::Number, 1}}, 0, kSkinWalls | kSkinProps},
    {295, {295, 370}, {GlobalWant{GlobalSlot::north_exit_open, Kind::Number, 1}}, 0, kSkinWalls | kSkinProps},
    {296, {296, 371}, {GlobalWant{GlobalSlot::exit_flag_c, Kind::Number, 1}}, 0, kSkinWalls | kSkinProps},
    {289, {289}, {}, 0, kDepthProps},
    {93, {93}, {}, 0, kDepthWall7},
    {305, {305}, {}, 0, kUnlock},
};

// Adds nothing to KeyedRooms; gtest groups tests by class name, so these two can be picked with
// the filter RoomCodeSecondShare.*.
class RoomCodeSecondShare : public KeyedRooms {};

// A row of kRoomRows reads: the room that names the body, the rooms keyed to it, the globals it
// leaves, a mask of calls and a mask of with effects. Row 69, for instance, covers rooms 69 and
// 315 and wants level_exit_open 0, loadout_choice 0 and loadout_set 1, the kReset and kJump calls,
// and no with effect. The masks are joined with |, so the order of their flags carries no meaning:
// the rows for 318 and 76 name the same four calls in different orders.
TEST_F(RoomCodeSecondShare, EachRoomBodyLeavesItsGlobalsCallsAndWithEffects)
{
    // The walk through rooms and modes happens in the helper, so a body whose effects change calls
    // for a change in its row, not in this test.
    CheckRoomBodies(kRoomCodeSecondShare, kRoomRows);
}

// The unlock room creates nothing while no announcement was chosen, or the
// global holds no object index; room 76 without its marker centres on the
// marker's place read as (0, 0).
TEST_F(RoomCodeSecondShare, AMissingChoiceOrMarkerChangesNothingElse)
{
    // A fatal assertion inside a helper only returns from that helper. The macro ends this test
    // too, so no body runs after a room entry that failed.
    ASSERT_NO_FATAL_FAILURE(Enter(1, 0));
    // Both instances live on the stack and serve as self and other in each body called directly
    // below, so they must stay in scope until the last call.
    gml::GMLInstance self;
    gml::GMLInstance other;
    self.MarkLive();
    other.MarkLive();
    const gml::CreationCodeFunction unlock = gml::get_room_creation_code(305);
    ASSERT_NE(unlock, nullptr);
    // Counted after self and other are marked live, so whatever the marking adds is already in the
    // baseline and the later comparison sees just what the body creates.
    const size_t before = LiveCount();
    // The number 0 would still lie inside the range of object indexes, so it is the clear on the
    // next line that turns the slot into no choice at all.
    ResetGlobal(GlobalSlot::unlock_screen, 0);
    gml::value_clear(gml::script::global(GlobalSlot::unlock_screen));
    unlock(&self, &other);
    // The text reads like an object's name, but a string is not an index: the body is expected to
    // leave it alone rather than look an object up by name.
    gml::value_set_string(gml::script::global(GlobalSlot::unlock_screen), TxString("objMaskUnlockScreen"));
    unlock(&self, &other);
    // The two numbers just outside the object range, which runs from 0 to kObjectIdCount - 1. The
    // cast is needed because a braced list in a range for must have one element type.
    for (double chosen : {-1.0, static_cast<double>(kObjectIdCount)}) {
        ResetGlobal(GlobalSlot::unlock_screen, chosen);
        unlock(&self, &other);
    }
    // One check covers the four calls above: the cleared slot, the text, -1 and kObjectIdCount. A
    // failure therefore does not tell which of them created something.
    EXPECT_EQ(LiveCount(), before);
    // The counterpart with a valid index: the same function now does create its object, which
    // shows that the unchanged count came from the rejected values and not from a body that
    // creates nothing.
    ResetGlobal(GlobalSlot::unlock_screen, ToIndex(ObjectId::objWeaponUnlockScreen));
    unlock(&self, &other);
    EXPECT_NE(gml::script::first_instance(ObjectId::objWeaponUnlockScreen), nullptr);

    // The view numbers below hold only without a marker. One left in the room would supply its own
    // position in place of (0, 0), so its absence is checked before the body runs.
    ASSERT_EQ(gml::script::first_instance(ObjectId::object_945), nullptr);
    gml::get_room_creation_code(76)(&self, &other);
    // With the marker read as (0, 0) the centre is (64, 12), and the view's corner lies half a
    // view to the left of it and above it: a view 400 wide would start at 64 - 200 = -136. The
    // expectation is not held at 0, so a negative corner is a legal result.
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 64 - kViewWidth / 2);
    EXPECT_EQ(gml::room_array_number(gml::kViewYView, 0), 12 - kViewHeight / 2);
}

}  // namespace room_code_second_share_test
