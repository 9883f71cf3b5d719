// The third and fourth groups of instance creation code in the keyed rooms:
// every key shows its body's effect with the difficulty mode at 0, 1 and 2
// (the one exit that follows the mode left unwritten at 2), exits write
// their variables in their own order, stretching exits end at their wall or
// go back to their placed scale, the style keeps or destroys the instances
// of rooms 126 and 374 (the destroy event at once, the create event after),
// and an object without an instance reads as the point (0, 0).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BodyEffects.h"
#include "KeyedRoomsWorld.h"
#include "Software/Code/level/creation_code/FourthGroupBodies.h"
#include "Software/Code/level/creation_code/ThirdGroupBodies.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace keyedrooms {
namespace {

using namespace bodyeffects;
using qwv2::creation_code::BodyCode;

// A probe of (-2, 0) reaches the wall 20 pixels on as (0, -2) does.
constexpr double kGroupsProbeXMinus2 = kProbeYMinus2;

// Builds the expectation that a user variable lies between two bounds. The rows below use it for
// aim_dir, which differs from one entry of the room to the next. The bounds are plain numbers, so
// a facing around 0 is given as -2 to 2 and one around 180 as 178 to 182, without wrapping at 360.
Effect groups_within(V variable, double low, double high)
{
    return {Effect::Kind::Variable, ToIndex(variable), low, high};
}

// Every sprite of the world is sprite 1 at frame 0: a copy of the
// instance's own sprite_index is 1, of its image_index 0.
constexpr double kGroupsOwnSprite = 1;

// Pairs the two overlay variables so that a row can join them to its scale and angle. For example,
// icc_112_114024 expects saved_sprite 2170 with overlay_frame 1, while icc_112_114030, which
// copies the instance's own sprite, expects 1 and 0.
std::vector<Effect> groups_overlay(double sprite, double frame)
{
    return {is(V::saved_sprite, sprite), is(V::overlay_frame, frame)};
}

// Holds the expected result of a body as data under the body's name, so one test can check all its
// placed instances. The numbers are written out here and not taken from the bodies, so a wanted
// change to a body needs the same change in its row. The 52 rows of the third group and 51 of the
// fourth leave out the three bodies of groups_style_bodies(). Where a value depends on the mode,
// on another instance or on an array, the row leaves it out and the comment beside it names the
// test that checks it.
const std::vector<BodyEffects>& groups_body_effects()
{
    // Built on the first call and kept until the program ends, so the row pointers that
    // groups_effects_of() hands out stay valid.
    static const std::vector<BodyEffects> rows = {
        // third group: exits that stretch
        {"icc_112_114432", join({next_room(), is(B::image_xscale, kGroupsProbeXMinus2)}, walk(0, -2, 0, 768))},
        {"icc_114_114434", join({previous_room(), is(B::image_xscale, kGroupsProbeXMinus2)}, walk(0, 2, 0, -748))},
        {"icc_126_122533", join({target(RoomId::room_125), is(B::image_xscale, kProbeX2)}, walk(0, 2, 0, -608))},
        {"icc_374_122533", join({target(RoomId::room_372), is(B::image_xscale, kProbeX2)}, walk(0, 2, 0, -608))},
        {"icc_125_122530", join({target(RoomId::room_126), is(B::image_xscale, kProbeX2)}, walk(0, -2, 0, 608))},
        {"icc_372_122530", join({target(RoomId::room_374), is(B::image_xscale, kProbeX2)}, walk(0, -2, 0, 608))},
        {"icc_129_122534", join({target(RoomId::room_125), is(B::image_yscale, kProbeY2)}, walk(-2, 0, 576, 0))},
        {"icc_373_122534", join({target(RoomId::room_372), is(B::image_yscale, kProbeY2)}, walk(-2, 0, 576, 0))},
        {"icc_125_122531", join({target(RoomId::room_129), is(B::image_yscale, kProbeY2)}, walk(2, 0, -576, 0))},
        {"icc_372_122531", join({target(RoomId::room_373), is(B::image_yscale, kProbeY2)}, walk(2, 0, -576, 0))},
        // exits without a loop
        {"icc_106_112872", {next_room(), is(V::entry_offset_x, 0), is(V::entry_offset_y, -320)}},
        {"icc_283_112872", {previous_room(), is(V::entry_offset_x, 0), is(V::entry_offset_y, -320)}},
        {"icc_284_112872", {next_room(), is(V::entry_offset_x, 0), is(V::entry_offset_y, 320)}},
        {"icc_109_112872", {previous_room(), is(V::entry_offset_x, 0), is(V::entry_offset_y, 320)}},
        {"icc_217_133406", join({next_room()}, walk(0, 1, 0, 0))},
        {"icc_218_133415", join({previous_room()}, walk(0, -1, 0, 0))},
        // the roofs (their arrays: RoofsAreSeventeenRectangles)
        {"icc_114_114473", {is(V::spawn_block_count, 17)}},
        // scale, angle and the overlay
        {"icc_112_114024", join({is(B::image_yscale, 7), is(B::image_angle, 90)}, groups_overlay(2170, 1))},
        {"icc_112_114025", join({is(B::image_angle, 180), is(B::image_yscale, 4)}, groups_overlay(2171, 1))},
        {"icc_112_114027", join({is(B::image_yscale, 6)}, groups_overlay(2171, 1))},
        {"icc_112_114028", join({is(B::image_yscale, 3)}, groups_overlay(2171, 1))},
        {"icc_339_114028", join({is(B::image_yscale, 4)}, groups_overlay(2171, 1))},
        {"icc_112_114029", join({is(B::image_yscale, 7)}, groups_overlay(2171, 2))},
        {"icc_112_114030", join({is(B::image_angle, 90), is(B::image_yscale, 5)}, groups_overlay(kGroupsOwnSprite, 0))},
        {"icc_112_114031", {is(B::image_yscale, 6)}},
        {"icc_112_114032", join({is(B::image_angle, 90), is(B::image_yscale, 8)}, groups_overlay(2170, 2))},
        {"icc_112_114435", join({is(B::image_yscale, 4), is(B::image_angle, 90)}, groups_overlay(kGroupsOwnSprite, 0))},
        {"icc_112_114436", join({is(B::image_yscale, 5)}, groups_overlay(kGroupsOwnSprite, 0))},
        {"icc_112_114437", join({is(B::image_yscale, 13)}, groups_overlay(2170, 1))},
        {"icc_112_114438", join({is(B::image_yscale, 6), is(B::image_angle, 90)}, groups_overlay(2170, 2))},
        {"icc_112_114439",
         join({is(B::image_angle, 180), is(B::image_yscale, 16)}, groups_overlay(kGroupsOwnSprite, 0))},
        {"icc_339_114439",
         join({is(B::image_angle, 180), is(B::image_yscale, 15)}, groups_overlay(kGroupsOwnSprite, 0))},
        {"icc_112_114471", join({is(B::image_angle, 90), is(B::image_yscale, 4)}, groups_overlay(2171, 1))},
        {"icc_114_114295", join({is(B::image_yscale, 13)}, groups_overlay(kGroupsOwnSprite, 0))},
        {"icc_340_114295", join({is(B::image_yscale, 12)}, groups_overlay(kGroupsOwnSprite, 0))},
        {"icc_114_114296", join({is(B::image_yscale, 6)}, groups_overlay(kGroupsOwnSprite, 0))},
        // rectangles
        {"icc_126_123324",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 616), is(V::rect_bottom, 616)}},
        {"icc_126_123325",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 488), is(V::rect_bottom, 96)}},
        {"icc_129_123436",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 264), is(V::rect_bottom, 392)}},
        {"icc_125_120760", {is(V::rect_left, 32), is(V::rect_top, 0), is(V::rect_right, 616), is(V::rect_bottom, 552)}},
        // built-in variables
        {"icc_2_100214", {is(B::image_angle, 270)}},
        {"icc_12_101153", {is(B::image_angle, 170)}},
        {"icc_19_105142", {is(B::visible, 0)}},
        {"icc_164_112852", {is(B::image_index, 1), is(B::image_yscale, -1)}},
        {"icc_166_136530", {is(B::y, kKeyedRow + 3), is(B::image_angle, 90)}},
        {"icc_217_133379", {is(B::direction, 180), is(B::sprite_index, 2288)}},
        {"icc_280_137351", {is(B::image_angle, 35)}},
        {"icc_280_137355", {is(B::image_xscale, -1), is(B::image_angle, 90)}},
        {"icc_283_112838", {is(B::image_angle, 55)}},
        // one user variable
        {"icc_126_123326", {is(V::size, 40)}},
        {"icc_126_123334", {is(V::size, 32)}},
        {"icc_2_102038", {is(V::one_way, -1)}},

        // fourth group: exits in their orders (room heights: kKeyedRoomHeights)
        {"icc_379_133448",
         {next_room(), is(V::move_dx, 0), is(V::move_dy, -1), is(V::entry_offset_x, 0),
          height_plus(V::entry_offset_y, 1, 8)}},
        {"icc_218_133448",
         {next_room(), is(V::move_dx, 0), is(V::move_dy, -1), is(V::entry_offset_x, 0),
          height_plus(V::entry_offset_y, 1, -8)}},
        {"icc_380_134294", join({target(RoomId::room_224), is(B::image_xscale, 4.5)}, walk(0, -1, 0, 0))},
        {"icc_223_134294", join({next_room(), is(B::image_xscale, 4.5)}, walk(0, -1, 0, 0))},
        {"icc_223_134298",
         {previous_room(), is(B::image_xscale, 2), is(V::move_dx, 0), is(V::move_dy, 1), is(V::entry_offset_x, 0),
          height_plus(V::entry_offset_y, -1, 0)}},
        {"icc_206_131404", join({next_room(), is(B::image_xscale, 15)}, walk(0, -1, 0, 784))},
        {"icc_2_100429", join({next_room()}, walk(0, 3, 0, 0))},
        {"icc_93_132232", join({next_room()}, walk(-1, 0, 608, 384))},
        {"icc_250_137073", join({next_room()}, walk(-1, 0, 0, 0))},
        {"icc_214_132023", join({next_room()}, walk(1, 0, -576, 384))},
        // its target by the mode: ExitOfRoom224FollowsTheMode
        {"icc_224_134296", join({is(B::image_xscale, 4.5)}, walk(0, 1, 0, 0))},
        // exits that stretch
        {"icc_122_120789", join({next_room(), is(B::image_yscale, kProbeYMinus2)}, walk(-2, 0, 992, -96))},
        {"icc_123_120875", join({previous_room(), is(B::image_yscale, kProbeYMinus2)}, walk(2, 0, -992, 96))},
        {"icc_123_120965", join({next_room(), is(B::image_xscale, kProbeX2)}, walk(0, -2, 0, 684))},
        {"icc_124_120966", join({previous_room(), is(B::image_xscale, kProbeX2)}, walk(0, 2, 0, -672))},
        // points and facings of room 224
        {"icc_224_134869", {is(V::goal_x, 288), is(V::goal_y, 144), groups_within(V::aim_dir, -2, 2)}},
        {"icc_224_134870", {is(V::goal_x, 216), is(V::goal_y, 160), groups_within(V::aim_dir, -2, 2)}},
        {"icc_224_134871", {is(V::goal_x, 224), is(V::goal_y, 192), groups_within(V::aim_dir, -2, 2)}},
        {"icc_224_134872", {is(V::goal_x, 256), is(V::goal_y, 184), groups_within(V::aim_dir, -2, 2)}},
        {"icc_224_134874", {is(V::goal_x, 248), is(V::goal_y, 136), groups_within(V::aim_dir, -2, 2)}},
        {"icc_224_134875", {is(V::goal_x, 696), is(V::goal_y, 192), groups_within(V::aim_dir, 174, 178)}},
        {"icc_224_134876", {is(V::goal_x, 696), is(V::goal_y, 160), groups_within(V::aim_dir, 178, 182)}},
        {"icc_224_134877", {is(V::goal_x, 728), is(V::goal_y, 184), groups_within(V::aim_dir, 178, 182)}},
        {"icc_224_134878", {is(V::goal_x, 688), is(V::goal_y, 152), groups_within(V::aim_dir, 178, 182)}},
        // its aim: TheTenthFigureAimsBelowItsTarget
        {"icc_224_134879", {is(V::goal_x, 736), is(V::goal_y, 144), is(B::sprite_index, 68)}},
        // built-in variables
        {"icc_183_128731", {is(B::sprite_index, 2293)}},
        {"icc_217_133365", {is(B::sprite_index, 2288)}},
        {"icc_122_120853", {is(B::sprite_index, 204)}},
        {"icc_185_128677", {is(B::image_angle, 95)}},
        {"icc_72_107707", {is(B::image_angle, -5)}},
        {"icc_2_100289", {is(B::image_angle, 5)}},
        {"icc_20_102312", {is(B::image_angle, -36)}},
        {"icc_273_137218", {is(B::image_angle, -35)}},
        {"icc_247_140050", {is(B::image_angle, 30)}},
        {"icc_72_107712", {is(B::image_index, 2), is(B::image_angle, 90)}},
        {"icc_12_101048", {is(B::image_index, 1), is(B::image_angle, 90)}},
        {"icc_144_122246", {is(B::image_index, 2), is(B::image_angle, 270)}},
        {"icc_20_102313", {is(B::image_angle, 30), is(B::image_index, 1)}},
        {"icc_246_136785", {is(B::image_xscale, -1), is(B::image_angle, 270)}},
        // the speed along the placed direction (0: to the right)
        {"icc_206_131014", {is(B::speed, 3), is(B::direction, 0), is(B::hspeed, 3)}},
        // direction before speed: left at 3 pixels a step
        {"icc_206_131015", {is(B::direction, 180), is(B::speed, 3), is(B::hspeed, -3), is(B::image_angle, 180)}},
        // turned toward another object
        {"icc_116_115216", {faces(ObjectId::objApproachTalker)}},
        {"icc_9_100535", {faces(ObjectId::object_157), is(B::image_index, 1)}},
        {"icc_9_100536", {faces(ObjectId::object_157), is(B::image_index, 0)}},
        {"icc_9_100537", {faces(ObjectId::object_157), is(B::image_index, 2)}},
        // one user variable
        {"icc_93_112606", {is(V::stretch, 1)}},
        {"icc_207_131327", {is(V::hit_dir, 0)}},
        {"icc_207_131330", {is(V::hit_dir, 180)}},
        {"icc_287_137516", {is(B::image_angle, 90), is(V::talk_count, 13)}},
        // debris of room 214 (the bursts: DebrisOfRoom214LeavesTwoBurstsEach)
        {"icc_214_132282", {within(B::sprite_index, 1460, 1464), within(B::image_angle, 0, 360)}},
        {"icc_214_132289", {within(B::image_angle, 0, 360), is(B::sprite_index, 312), is(B::image_index, 3)}},
    };
    return rows;
}

// Searches the table from the top and gives the first row with this name. A null result is normal:
// it marks a body of another group or one of the three style bodies, and callers use it to skip
// such keys.
const BodyEffects* groups_effects_of(const std::string& body)
{
    for (const BodyEffects& row : groups_body_effects())
        if (body == row.body) return &row;
    return nullptr;
}

// The bodies kept or destroyed by the style: StyleKeepsOrDestroys.
const std::set<std::string>& groups_style_bodies()
{
    // These three bodies stand for four keys, since instance 123347 is placed in both room 126 and
    // room 374. They are the 4 taken off the total in EveryKeyShowsItsBodysEffectInEveryMode. A
    // body listed here needs a case in StyleKeepsOrDestroys, because the table test skips it.
    static const std::set<std::string> bodies = {"icc_126_123347", "icc_126_141093", "icc_374_141094"};
    return bodies;
}

// Walks both registration tables, the third group before the fourth, and hands over the body
// alone. A new entry in either table therefore reaches the tests built on this without a change to
// them.
template <class Visit>
void groups_each_body(Visit visit)
{
    for (const BodyCode& entry : qwv2::creation_code::kThirdGroupBodies) visit(entry.body);
    for (const BodyCode& entry : qwv2::creation_code::kFourthGroupBodies) visit(entry.body);
}

// Guards the completeness of the table: a body added to a group without a row or a place in the
// style set fails here under its own name. Without this check it would be skipped silently,
// because a body without a row is passed over in the test of effects. EXPECT keeps the walk going,
// so one run names all such bodies.
TEST(KeyedRoomsGroups, EveryBodyOfTheGroupsHasARowOrATestOfItsOwn)
{
    groups_each_body([](CreationCodeBody body) {
        const std::string name = body_name(body);
        EXPECT_TRUE(groups_effects_of(name) || groups_style_bodies().count(name)) << name;
    });
}

// Pins the number of bodies and keys, so that an entry dropped from the key table or moved between
// the groups is noticed. The 55 bodies of the third group hold 994 keys and the 51 of the fourth
// hold 143, 1137 together.
TEST(KeyedRoomsGroups, EveryBodyHasExactlyTheKeysItsPlacedInstancesGive)
{
    int third = 0;
    int fourth = 0;
    for (const BodyCode& entry : qwv2::creation_code::kThirdGroupBodies) third += instance_keys_of(entry.body);
    for (const BodyCode& entry : qwv2::creation_code::kFourthGroupBodies) fourth += instance_keys_of(entry.body);
    EXPECT_EQ(std::size(qwv2::creation_code::kThirdGroupBodies), 55u);
    EXPECT_EQ(std::size(qwv2::creation_code::kFourthGroupBodies), 51u);
    EXPECT_EQ(third, 994);
    EXPECT_EQ(fourth, 143);
    // The totals could still agree if one body lost a key and another gained one, so the count is
    // also compared body by body. The body's enum value is the index into kCreationCodeBodies,
    // which requires that table to keep the order of the enum.
    groups_each_body([](CreationCodeBody body) {
        EXPECT_EQ(instance_keys_of(body), kCreationCodeBodies[static_cast<int>(body)].keyCount) << body_name(body);
    });
    // A body used by many placed instances, with the number of its keys and the number of
    // different rooms they lie in.
    struct Shared {
        CreationCodeBody body;
        int keys;
        int rooms;
    };
    for (const Shared& shared :
         {Shared{CreationCodeBody::icc_2_100214, 810, 178}, Shared{CreationCodeBody::icc_2_102038, 49, 29},
          Shared{CreationCodeBody::icc_12_101153, 12, 11}}) {
        // A set, because several instances of one room can share a body: the 810 keys of
        // icc_2_100214 lie in just 178 rooms.
        std::set<int32_t> rooms;
        for (const InstanceCodeKey& key : kInstanceCodeKeys)
            if (key.body == shared.body) rooms.insert(ToIndex(key.room));
        EXPECT_EQ(instance_keys_of(shared.body), shared.keys) << body_name(shared.body);
        EXPECT_EQ(static_cast<int>(rooms.size()), shared.rooms) << body_name(shared.body);
    }
}

using KeyedRoomsGroupsWorld = KeyedRoomsWorld;

// Drives the whole table: for each of the three modes it enters the keyed rooms one by one and
// compares the instances found there with their rows. Entering a room once per mode and checking
// all its keys then saves a room change for each key.
TEST_F(KeyedRoomsGroupsWorld, EveryKeyShowsItsBodysEffectInEveryMode)
{
    // Keeps the style fixed during the run. The bodies that depend on it have no row and are left
    // to StyleKeepsOrDestroys.
    SetGlobal(GlobalSlot::character_variant, 0);
    int checked = 0;
    int keyed = 0;
    // Adds 1 for a key whose body has a row and 0 for the others, which gives the number of checks
    // expected in one mode.
    for (const InstanceCodeKey& key : kInstanceCodeKeys) keyed += groups_effects_of(body_name(key.body)) != nullptr;
    for (double mode : {0.0, 1.0, 2.0}) {
        for (int32_t room : keyed_rooms()) {
            // The mode has to be set before the room is entered, because the creation code runs
            // during the room change and reads it there.
            SetGlobal(GlobalSlot::hard_mode, mode);
            ASSERT_TRUE(Enter(room)) << "room " << room << " finishes its change";
            // The rows built with height_plus depend on the room's height, so the height in the
            // world is compared with the table first. A wrong height then stops the test here and
            // does not show up as a wrong entry_offset_y.
            ASSERT_EQ(gml::value_number(&gml::room_height_global()), keyed_room_height(room));
            for (const InstanceCodeKey& key : kInstanceCodeKeys) {
                if (ToIndex(key.room) != room) continue;
                const BodyEffects* row = groups_effects_of(body_name(key.body));
                // Keys of other groups and of the style bodies have no row; they are passed over
                // and not counted.
                if (!row) continue;
                check_key(room, key.instanceId, *row, mode);
                ++checked;
            }
        }
    }
    // 994 + 143 - 4 gives 1133 keys with a row.
    EXPECT_EQ(keyed, 994 + 143 - 4) << "every key but the four the style may destroy";
    // Proves that the loops did reach the keys: three modes over 1133 keys make 3399 checks. If
    // keyed_rooms() left out a room that has keys, no single check would fail, but this total
    // would fall short.
    EXPECT_EQ(checked, 3 * keyed);
}

// Covers the target that the row of icc_224_134296 leaves out. Mode 0 leads to the previous room
// and mode 1 to room 380, while 2 and -1 write nothing, which shows that the body has no fallback
// target for other modes.
TEST_F(KeyedRoomsGroupsWorld, ExitOfRoom224FollowsTheMode)
{
    // One mode, whether the body writes target_room in it, and the number then read from the
    // variable, which is 0 when nothing was written.
    struct ModeCase {
        double mode;
        bool written;
        double target;
    };
    // The neighbour one step back in the room order, looked up and not written as a room number,
    // so the case holds if the order of the rooms changes.
    const double previous = neighbour(ToIndex(RoomId::room_224), -1);
    for (const ModeCase& c : {ModeCase{0, true, previous}, ModeCase{1, true, ToIndex(RoomId::room_380) * 1.0},
                              ModeCase{2, false, 0}, ModeCase{-1, false, 0}}) {
        SetGlobal(GlobalSlot::hard_mode, c.mode);
        ASSERT_TRUE(Enter(ToIndex(RoomId::room_224)));
        for (int32_t id : {134296, 134297}) {
            GMLInstance* exit = Placed(id);
            ASSERT_NE(exit, nullptr);
            const gml::GMLValue* target = gml::instance_user_slot(exit, ToIndex(V::target_room));
            // The number alone cannot tell a variable that was set to 0 from one that was not
            // written, since both read as 0. The tag separates the two: it stays Undefined until
            // the first write.
            EXPECT_EQ(target->tag != gml::ValueTag::Undefined, c.written) << "mode " << c.mode << ", " << id;
            EXPECT_EQ(gml::value_number(target), c.target) << "mode " << c.mode << ", " << id;
        }
    }
}

// The slots the exit variables got, in the order the body first wrote them.
TEST_F(KeyedRoomsGroupsWorld, ExitsWriteTheirVariablesInTheirOwnOrder)
{
    const V target = V::target_room, dx = V::move_dx, dy = V::move_dy, ex = V::entry_offset_x, ey = V::entry_offset_y;
    // A placed exit and its variables in the order its body should write them. Exits such as
    // 112872 write no movement, so their list has three entries and not five.
    struct OrderCase {
        RoomId room;
        int32_t id;
        std::vector<V> order;
    };
    const OrderCase cases[] = {
        {RoomId::room_112, 114432, {ex, ey, target, dy, dx}},  // stretch last
        {RoomId::room_126, 122533, {dx, dy, ex, ey, target}},  // stretch first
        {RoomId::room_129, 122534, {dx, dy, ex, ey, target}},
        {RoomId::room_106, 112872, {target, ex, ey}},
        {RoomId::room_217, 133406, {ex, ey, dy, dx, target}},
        {RoomId::room_380, 134294, {dy, dx, ex, ey, target}},  // order A
        {RoomId::room_218, 133448, {dx, dy, ex, ey, target}},  // order B
        {RoomId::room_223, 134298, {dx, dy, ex, ey, target}},  // order C
        {RoomId::room_2, 100429, {ex, ey, dx, dy, target}},    // order D
        {RoomId::room_214, 132023, {target, ex, ey, dx, dy}},  // order E
        {RoomId::room_122, 120789, {target, dx, dy, ex, ey}},
        {RoomId::room_123, 120875, {target, ex, ey, dx, dy}},
        {RoomId::room_124, 120966, {target, ex, ey, dx, dy}},
        {RoomId::room_224, 134296, {dy, dx, ex, ey, target}},
    };
    // In mode 0 exit 134296 of room 224 writes its target. In mode 2 it would not, and its list of
    // five variables could not match.
    SetGlobal(GlobalSlot::hard_mode, 0);
    for (const OrderCase& c : cases) {
        ASSERT_TRUE(Enter(ToIndex(c.room)));
        GMLInstance* exit = Placed(c.id);
        ASSERT_NE(exit, nullptr);
        std::vector<std::ptrdiff_t> slots;
        // Turns each variable's address into its distance from the instance's first slot.
        // Variables take their slots in the order of their first write, so the distances reveal
        // the order in which the body ran.
        for (V variable : c.order) slots.push_back(gml::instance_user_slot(exit, ToIndex(variable)) - exit->Slot(0));
        // Compares neighbours only, so the first variable may stand in any slot. With {target, ex,
        // ey}, distances of 4, 5 and 6 pass, while 4, 6 and 5 fail at step 1, which means that ey
        // was written before ex. A gap fails too, as it shows another variable was first written
        // in between.
        for (size_t i = 1; i < slots.size(); ++i)
            EXPECT_EQ(slots[i], slots[i - 1] + 1) << "room " << ToIndex(c.room) << ", " << c.id << ", step " << i;
    }
}

// Checks the four arrays behind spawn_block_count, for which the table has just the count of 17.
// Instance 114473 is placed in both rooms, and both must give the same rectangles.
TEST_F(KeyedRoomsGroupsWorld, RoofsAreSeventeenRectangles)
{
    for (RoomId room : {RoomId::room_114, RoomId::room_340}) {
        ASSERT_TRUE(Enter(ToIndex(room)));
        GMLInstance* roofs = Placed(114473);
        ASSERT_NE(roofs, nullptr);
        // Copies one of the arrays into plain numbers. When the variable does not hold an array,
        // the result is empty and the payload is not touched, so the failure appears as a wrong
        // size below.
        auto edges = [roofs](V variable) {
            std::vector<double> out;
            const gml::GMLValue* array = gml::instance_user_slot(roofs, ToIndex(variable));
            if (array->tag != gml::ValueTag::Array) return out;
            for (const gml::GMLValue* entry : array->payload.node->payload.array->elements)
                out.push_back(gml::value_number(entry));
            return out;
        };
        const std::vector<double> left = edges(V::spawn_block_left), right = edges(V::spawn_block_right),
                                  top = edges(V::spawn_block_top), bottom = edges(V::spawn_block_bottom);
        // The sizes are asserted before any indexing, since the loop and the corner checks read up
        // to entry 16 of all four arrays.
        ASSERT_EQ(left.size(), 17u);
        ASSERT_EQ(right.size(), 17u);
        ASSERT_EQ(top.size(), 17u);
        ASSERT_EQ(bottom.size(), 17u);
        for (size_t k = 0; k < 17; ++k) {
            // Strictly less, so a rectangle with no width or height fails as well as one with its
            // edges swapped.
            EXPECT_LT(left[k], right[k]) << k;
            EXPECT_LT(top[k], bottom[k]) << k;
        }
        // The first and last rectangles are compared whole. This also ties each array to its edge,
        // because swapped names would put the four numbers in another order.
        EXPECT_EQ((std::vector<double>{left[0], top[0], right[0], bottom[0]}), (std::vector<double>{0, 0, 40, 800}));
        EXPECT_EQ(bottom[3], 369) << "entry 3 ends at 369";
        EXPECT_EQ((std::vector<double>{left[16], top[16], right[16], bottom[16]}),
                  (std::vector<double>{424, 768, 608, 800}));
    }
}

// The tenth figure's direction depends on where its target stands, so it is computed here from the
// live instance. It is taken from the goal point (736, 144) and not from the figure's own
// position, toward a point 15 pixels under the target, as y grows downward.
TEST_F(KeyedRoomsGroupsWorld, TheTenthFigureAimsBelowItsTarget)
{
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_224)));
    GMLInstance* figure = Placed(134879);
    GMLInstance* target = gml::script::first_instance(ToIndex(ObjectId::objSetPieceTargetLayered));
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(VariableNumber(figure, V::aim_dir),
              gml::point_direction(736, 144, gml::script::get(target, B::x), gml::script::get(target, B::y) + 15));
}

// The ranges in the table would also accept a facing that is the same at each entry. Here two
// entries are compared: the four facings are collected in the same order both times, and one
// differing value is enough to make the lists unequal.
TEST_F(KeyedRoomsGroupsWorld, EachEntryToRoom224DrawsNewFacings)
{
    std::vector<double> first;
    std::vector<double> second;
    for (std::vector<double>* facings : {&first, &second}) {
        ASSERT_TRUE(Enter(ToIndex(RoomId::room_224)));
        for (int32_t id : {134869, 134870, 134875, 134876}) facings->push_back(VariableNumber(Placed(id), V::aim_dir));
    }
    EXPECT_NE(first, second);
}

// Looks at what the debris bodies leave in the room besides their own sprite and angle. It must
// read the particles right after the room change, before steps of the game could move or remove
// them.
TEST_F(KeyedRoomsGroupsWorld, DebrisOfRoom214LeavesTwoBurstsEach)
{
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_214)));
    int bursts = 0;
    for (GMLInstance* particle : Instances(ObjectId::objHitParticle)) {
        const double x = gml::script::get(particle, B::x);
        bool atDebris = false;
        // A burst is matched to its piece by exact x, which works because it is created at the
        // placed position. Instance 132289 is left out, as it has a body and a row of its own.
        for (int32_t id = 132282; id <= 132288; ++id)
            atDebris = atDebris || x == keyed_x(ToIndex(RoomId::room_214), id);
        EXPECT_TRUE(atDebris) << "a burst at " << x;
        ++bursts;
    }
    // Seven pieces, 132282 to 132288, with two bursts of two particles each make 28 instances.
    EXPECT_EQ(bursts, 2 * 2 * 7) << "two bursts of two particles at each piece";
    for (int32_t id = 132282; id <= 132288; ++id) {
        const double sprite = gml::script::get(Placed(id), B::sprite_index);
        // The row accepts any number from 1460 to 1464, so 1461.5 would pass there. A sprite index
        // has to be whole, which this comparison with its own floor ensures.
        EXPECT_EQ(sprite, std::floor(sprite)) << id;
    }
}

// Reads of an object without an instance: the guarded path gives the
// point (0, 0) and no null access.
TEST_F(KeyedRoomsGroupsWorld, TargetsWithoutAnInstanceReadAsTheOrigin)
{
    // Room 2 serves as a room without either target. The two asserts below make sure of that,
    // because with a target present the expected directions would be different.
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_2)));
    ASSERT_TRUE(Instances(ObjectId::objSetPieceTargetLayered).empty());
    ASSERT_TRUE(Instances(ObjectId::objApproachTalker).empty());
    // A stand-alone instance at (300, 200) that the bodies are called on directly, as both self
    // and other, without the room change that runs them elsewhere.
    GMLInstance* figure = Create(ObjectId::object_2, 300, 200);
    ASSERT_NE(figure, nullptr);
    icc_224_134879(figure, figure);
    // With the target read as (0, 0), the offset of 15 below it still applies, so the aim goes
    // from (736, 144) to (0, 15).
    EXPECT_EQ(VariableNumber(figure, V::aim_dir), gml::point_direction(736, 144, 0, 15));
    icc_116_115216(figure, figure);
    // This body turns the figure from its own position, so the expected angle starts at (300, 200)
    // and ends at the origin itself.
    EXPECT_EQ(gml::script::get(figure, B::image_angle), gml::point_direction(300, 200, 0, 0));
    icc_9_100537(figure, figure);
    EXPECT_EQ(gml::script::get(figure, B::image_index), 2) << "the frame still follows";
}

// --- stretching exits --------------------------------------------------------------

const RoomId kGroupsStretchRooms[] = {RoomId::room_112, RoomId::room_339, RoomId::room_114, RoomId::room_340,
                                      RoomId::room_125, RoomId::room_126, RoomId::room_129, RoomId::room_372,
                                      RoomId::room_373, RoomId::room_374, RoomId::room_122, RoomId::room_123,
                                      RoomId::room_124, RoomId::room_352, RoomId::room_353, RoomId::room_354};

// The keyed rooms without walls beside the exits (Walls false) or without
// a shape for the exits (Masks false).
template <bool Walls, bool Masks>
class KeyedRoomsGroupsShaped : public KeyedRoomsWorld {
protected:
    // The shape is set before the base fixture starts, so that the world is set up with it.
    // Setting it afterwards would leave the walls and masks as they were.
    void SetUp() override
    {
        Shape() = {.walls = Walls, .masks = Masks, .extraRooms = false};
        KeyedRoomsWorld::SetUp();
    }
    // Shape() is shared by all tests of the program. It goes back to its defaults once the base
    // has torn the world down, so that the next fixture does not inherit rooms without walls or
    // masks.
    void TearDown() override
    {
        KeyedRoomsWorld::TearDown();
        Shape() = {};
    }

    // Every stretching exit of the rooms ends at its placed scale, and the
    // rest of its body still runs.
    static void ExpectPlacedScales()
    {
        // A failed ASSERT leaves just this helper. As both tests that use it do nothing after the
        // call, no later step runs on a half-checked room.
        for (RoomId room : kGroupsStretchRooms) {
            ASSERT_TRUE(Enter(ToIndex(room))) << "room " << ToIndex(room) << " finishes its change";
            int exits = 0;
            for (const InstanceCodeKey& key : kInstanceCodeKeys) {
                // exit_probe() picks out the bodies that stretch; the other keys of the room are
                // passed over.
                if (key.room != room || !exit_probe(body_name(key.body))) continue;
                GMLInstance* exit = Placed(key.instanceId);
                ASSERT_NE(exit, nullptr);
                // The placed scale is 1 on both axes. Checking both also covers the axis that the
                // exit does not stretch.
                EXPECT_EQ(gml::script::get(exit, B::image_xscale), 1) << key.instanceId;
                EXPECT_EQ(gml::script::get(exit, B::image_yscale), 1) << key.instanceId;
                // An unwritten target_room reads as 0. In a body that stretches first, such as
                // 122533 in room 126, the target is written after the loop, so a number other than
                // 0 shows that the loop was left normally.
                EXPECT_NE(gml::value_number(gml::instance_user_slot(exit, ToIndex(V::target_room))), 0)
                    << key.instanceId << ": the rest of the body still runs";
                ++exits;
            }
            // Stops a room from passing with nothing checked, for instance if exit_probe() no
            // longer recognised its bodies.
            EXPECT_GT(exits, 0) << "room " << ToIndex(room);
        }
    }
};

using KeyedRoomsGroupsWithoutWalls = KeyedRoomsGroupsShaped<false, true>;
using KeyedRoomsGroupsWithoutMasks = KeyedRoomsGroupsShaped<true, false>;

// No wall can stop the stretching here, so the loop has to end by itself and the scale it reached
// has to be undone.
TEST_F(KeyedRoomsGroupsWithoutWalls, StretchingExitsGoBackToTheirPlacedScale) { ExpectPlacedScales(); }

// Here the walls are present but the exits cannot touch them, so the scale must still be 1 after
// the loop.
TEST_F(KeyedRoomsGroupsWithoutMasks, ExitsWithoutAShapeEndTheirLoopAtOnce) { ExpectPlacedScales(); }

// --- kept or destroyed by the style ------------------------------------------------

// What the props' events saw: (instance, event), in order; the direction an
// instance had at its create event.
std::vector<std::pair<int32_t, int32_t>> g_groupsStyleEvents;
// Both logs are globals because the event table holds plain function pointers, which cannot carry
// the fixture with them.
std::vector<std::pair<int32_t, double>> g_groupsCreateDirections;

// The direction is read at the moment of the event. This shows that the creation code had already
// set it, and it keeps the value for an instance that is destroyed and can no longer be found once
// the room change is done.
void groups_style_create(GMLInstance* self, GMLInstance*)
{
    g_groupsStyleEvents.push_back({self->id, gml::kEventCreate});
    g_groupsCreateDirections.push_back({self->id, gml::script::get(self, B::direction)});
}
void groups_style_destroy(GMLInstance* self, GMLInstance*)
{
    g_groupsStyleEvents.push_back({self->id, gml::kEventDestroy});
}

// Adds recording create and destroy events to object_2, so that a test can see in which order the
// creation code and the events touched an instance.
class KeyedRoomsGroupsStyle : public KeyedRoomsWorld {
protected:
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = KeyedRoomsWorld::Options();
        // Replaces the event lists of the base options; the other options stay as the keyed rooms
        // set them. The lists are static members, so they outlive the world that uses them.
        options.events = kStyleLists;
        return options;
    }
    void SetUp() override
    {
        KeyedRoomsWorld::SetUp();
        // Cleared after the base has started the world, so that events logged during the start do
        // not count as events of a test.
        g_groupsStyleEvents.clear();
        g_groupsCreateDirections.clear();
    }

    // Where an instance's event stands in the log, -1 when it is not there.
    static std::ptrdiff_t At(int32_t id, int32_t event)
    {
        // Gives the first match, which is why the log has to be emptied between cases that use the
        // same instance.
        for (size_t i = 0; i < g_groupsStyleEvents.size(); ++i)
            if (g_groupsStyleEvents[i] == std::pair<int32_t, int32_t>{id, event}) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    // Position of the earliest create event of any logged instance, or -1 if there was none.
    // Comparing with it tells whether something ran before the create events of the room began.
    static std::ptrdiff_t FirstCreate()
    {
        for (size_t i = 0; i < g_groupsStyleEvents.size(); ++i)
            if (g_groupsStyleEvents[i].second == gml::kEventCreate) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    static constexpr gml::EventRegistration kStyleEvents[] = {
        {ToIndex(ObjectId::object_2), gml::kEventCreate, 0, &groups_style_create},
        {ToIndex(ObjectId::object_2), gml::kEventDestroy, 0, &groups_style_destroy},
    };
    static constexpr gml::RegistrationList kStyleLists[] = {{"style test", kStyleEvents, {}}};
};

TEST_F(KeyedRoomsGroupsStyle, StyleKeepsOrDestroys)
{
    // A room, a style, and the placed instances that should survive or be gone after entering. The
    // style is the value of character_variant.
    struct StyleCase {
        RoomId room;
        double style;
        std::vector<int32_t> kept;
        std::vector<int32_t> destroyed;
    };
    // Style 1 keeps the 1410xx instance and destroys 123347. Styles 0 and 2 do the reverse in room
    // 126, so the bodies ask whether the style is 1 and not whether it is other than 0.
    const StyleCase cases[] = {
        {RoomId::room_126, 1, {141093}, {123347}}, {RoomId::room_126, 0, {123347}, {141093}},
        {RoomId::room_126, 2, {123347}, {141093}}, {RoomId::room_374, 1, {141094}, {123347}},
        {RoomId::room_374, 0, {123347}, {141094}},
    };
    for (const StyleCase& c : cases) {
        const std::string where = "room " + std::to_string(ToIndex(c.room)) + ", style " + std::to_string(c.style);
        SetGlobal(GlobalSlot::character_variant, c.style);
        // Without this the second case would find the first case's destroy event: 123347 is
        // destroyed in room 126 under style 1 and kept there under style 0.
        g_groupsStyleEvents.clear();
        g_groupsCreateDirections.clear();
        ASSERT_TRUE(Enter(ToIndex(c.room))) << where;
        for (int32_t id : c.kept) {
            GMLInstance* kept = Placed(id);
            ASSERT_NE(kept, nullptr) << where << ", " << id;
            EXPECT_EQ(At(id, gml::kEventDestroy), -1) << where << ", " << id;
            // Instances 141093 and 141094 also set alert_exempt when they are kept; 123347 is not
            // checked for it.
            if (id != 123347) {
                EXPECT_EQ(VariableNumber(kept, V::alert_exempt), 1) << where;
            }
            if (id == 141094) {
                EXPECT_EQ(gml::script::get(kept, B::direction), 180) << where;
            }
        }
        for (int32_t id : c.destroyed) {
            EXPECT_EQ(Placed(id), nullptr) << where << ", " << id;
            // The instance is gone by now, so the log is the one witness of its events. A log of
            // destroy 123347, create 141093, create 123347 gives destroyed 0, first create 1 and
            // own create 2, and passes. If no create event had run, FirstCreate() would be -1 and
            // the comparison would fail.
            const std::ptrdiff_t destroyed = At(id, gml::kEventDestroy);
            ASSERT_GE(destroyed, 0) << where << ", " << id;
            EXPECT_LT(destroyed, FirstCreate()) << where << ": the destroy event runs inside the creation code";
            EXPECT_GT(At(id, gml::kEventCreate), destroyed) << where << ": the create event still comes, after";
        }
        // Goes through the log and not through the room, so it also reaches 141094 under style 0,
        // where it has been destroyed. Cases of room 126 have no such entry and pass through
        // without a check.
        for (const auto& [id, direction] : g_groupsCreateDirections) {
            if (id == 141094) {
                EXPECT_EQ(direction, 180) << where << ": the direction is set in both cases";
            }
        }
    }
}

}  // namespace
}  // namespace keyedrooms
