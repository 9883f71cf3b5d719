// The creation code of the demo rooms: in the decor room 304 both linked
// stain strips take their own sprite for their last segment, at frame 3, in
// every difficulty mode.
#include <gtest/gtest.h>

#include "BodyEffects.h"
#include "KeyedRoomsWorld.h"
#include "Software/Code/creation_code/DemoRoomBodies.h"

namespace keyedrooms {
namespace {

using namespace bodyeffects;

// Every sprite of the world is sprite 1: a copy of the own sprite_index is 1.
constexpr double kDemoOwnSprite = 1;

TEST_F(KeyedRoomsWorld, TheDecorRoomsLinkedStripsCloseWithTheirOwnSprite)
{
    const BodyEffects row = {"icc_304_218305", {is(V::saved_sprite, kDemoOwnSprite), is(V::end_frame, 3)}};
    int checked = 0;
    for (double mode : {0.0, 1.0, 2.0}) {
        SetGlobal(GlobalSlot::hard_mode, mode);
        ASSERT_TRUE(Enter(ToIndex(RoomId::room_304)));
        for (const InstanceCodeKey& key : kInstanceCodeKeys) {
            if (key.body != CreationCodeBody::icc_304_218305) continue;
            EXPECT_EQ(ToIndex(key.room), ToIndex(RoomId::room_304));
            check_key(ToIndex(key.room), key.instanceId, row, mode);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3 * 2) << "both strips, in every mode";
    EXPECT_EQ(std::size(qwv2::creation_code::kDemoRoomBodies), 1u);
}

}  // namespace
}  // namespace keyedrooms
