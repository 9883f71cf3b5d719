// The creation code of the demo rooms: in the decor room 304 both linked
// stain strips take their own sprite for their last segment, at frame 3; in
// the level-exits room 265 the exit vehicle and the folding-gate exit lead
// to room 300, each with its own arrival point; in room 3 the light wall
// takes its rectangle (x 264, from the top down to y 96); in room 75 the
// ambush scene's door is solid and turned across the doorway; in room 247
// the final-scene trigger stands at frame 1; in room 39 both rain
// controllers take two roofs; the lounges' partners in rooms 251 and 252
// take three parts each; the results room 67 continues
// to the level select, whose track the results choose by the same room; the
// first fight's second walk-in piece in room 351 turns to walk left; the
// ambush room's gunner and the demo level's two gunners nearest the start
// (rooms 75 and 179) take the sprites of empty guns; in every difficulty
// mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BodyEffects.h"
#include "KeyedRoomsWorld.h"
#include "Software/Code/level/creation_code/DemoRoomBodies.h"

namespace keyedrooms {
namespace {

using namespace bodyeffects;

// Every sprite of the world is sprite 1: a copy of the own sprite_index is 1.
constexpr double kDemoOwnSprite = 1;

TEST_F(KeyedRoomsWorld, TheDemoRoomsBodiesLeaveTheirValuesOnEveryKeyedInstance)
{
    // The rooms the body's keys are in, the first one given apart.
    struct Case {
        CreationCodeBody body;
        RoomId room;
        BodyEffects row;
        int keys;
        std::vector<RoomId> alsoIn = {};
    };
    const Case cases[] = {
        {CreationCodeBody::icc_304_218305,
         RoomId::room_304,
         {"icc_304_218305", {is(V::saved_sprite, kDemoOwnSprite), is(V::end_frame, 3)}},
         2},
        {CreationCodeBody::icc_265_165197,
         RoomId::room_265,
         {"icc_265_165197", {target(RoomId::room_300), is(V::arrival_x, 320), is(V::arrival_y, 180)}},
         1},
        {CreationCodeBody::icc_265_165198,
         RoomId::room_265,
         {"icc_265_165198", {target(RoomId::room_300), is(V::arrival_x, 160), is(V::arrival_y, 280)}},
         1},
        {CreationCodeBody::icc_3_155003,
         RoomId::room_3,
         {"icc_3_155003", {is(V::x1, 264), is(V::y1, 0), is(V::y2, 96)}},
         1},
        {CreationCodeBody::icc_209_209003,
         RoomId::rmCreditsRoom,
         {"icc_209_209003", {is(V::x1, 264), is(V::y1, 0), is(V::y2, 96)}},
         1},
        {CreationCodeBody::icc_75_160006,
         RoomId::room_75,
         {"icc_75_160006", {is(B::solid, 1), is(B::image_angle, 90)}},
         1},
        {CreationCodeBody::icc_247_168203, RoomId::room_247, {"icc_247_168203", {is(B::image_index, 1)}}, 1},
        {CreationCodeBody::icc_38_138010, RoomId::room_38, {"icc_38_138010", {is(V::stretch, 1)}}, 2},
        {CreationCodeBody::icc_38_138012, RoomId::room_38, {"icc_38_138012", {is(V::width, 96), is(V::height, 48)}}, 1},
        {CreationCodeBody::icc_351_185010, RoomId::room_351, {"icc_351_185010", {is(B::image_angle, 180)}}, 1},
        {CreationCodeBody::icc_39_139024, RoomId::room_39, {"icc_39_139024", {is(V::roof_count, 2)}}, 2},
        {CreationCodeBody::icc_251_151901, RoomId::room_251, {"icc_251_151901", {is(V::part_count, 3)}}, 1},
        {CreationCodeBody::icc_252_152901, RoomId::room_252, {"icc_252_152901", {is(V::part_count, 3)}}, 1},
        {CreationCodeBody::icc_67_170000,
         RoomId::room_67,
         {"icc_67_170000",
          {is(GlobalSlot::continue_room, ToIndex(RoomId::rmContinueRoom)),
           is(GlobalSlot::target_room, ToIndex(RoomId::rmContinueRoom))}},
         1},
        {CreationCodeBody::icc_75_160005,
         RoomId::room_75,
         {"icc_75_160005", {is(B::sprite_index, ToIndex(SpriteId::sprWeaponChooser))}},
         2,
         {RoomId::room_179}},
        {CreationCodeBody::icc_179_101222, RoomId::room_179, {"icc_179_101222", {is(B::sprite_index, 580)}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.body);
        int checked = 0;
        std::vector<RoomId> rooms = {c.room};
        rooms.insert(rooms.end(), c.alsoIn.begin(), c.alsoIn.end());
        for (double mode : {0.0, 1.0, 2.0}) {
            SetGlobal(GlobalSlot::hard_mode, mode);
            for (RoomId room : rooms) {
                ASSERT_TRUE(Enter(ToIndex(room)));
                for (const InstanceCodeKey& key : kGeneratedInstanceCodeKeys) {
                    if (key.body != c.body) continue;
                    EXPECT_NE(std::find(rooms.begin(), rooms.end(), key.room), rooms.end());
                    if (key.room != room) continue;
                    check_key(ToIndex(key.room), key.instanceId, c.row, mode);
                    ++checked;
                }
            }
        }
        EXPECT_EQ(checked, 3 * c.keys) << "every keyed instance, in every mode";
    }
    EXPECT_EQ(std::size(qwv2::creation_code::kDemoRoomBodies), std::size(cases));
}

}  // namespace
}  // namespace keyedrooms
