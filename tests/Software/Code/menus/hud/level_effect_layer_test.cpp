// The level's extra effect layer: made once, at the controller, in each of
// its twelve rooms, and nowhere else.
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/HudLevelStart.h"

namespace level_effect_layer_test {

using namespace hudtest;

// Enters the listed rooms one after another, runs the level-start script on the controller and
// counts the objSwayingBandsOverlay instances present afterwards. A room of the first list must
// end with exactly one, standing where the controller stands, and a room of the second with none.
TEST_F(HudWorld, EffectLayerInItsTwelveRoomsOnly)
{
    const int32_t withLayer[] = {185, 187, 186, 183, 147, 184, 344, 341, 342, 304, 303, 343};
    // Several of these are the direct neighbours of rooms in the first list, such as 146 and 148
    // around 147.
    const int32_t without[] = {11, 146, 148, 182, 188, 302, 305, 340, 345, kPlainRoom};
    for (int32_t room : withLayer) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        EnterRoom(room);
        Value ignored;
        hud_level_start(ignored.out(), controller_, controller_);
        const std::vector<gml::GMLInstance*> layers = Instances(ObjectId::objSwayingBandsOverlay);
        // Fatal on purpose, because the next lines index layers[0].
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(gml::script::get(layers[0], gml::script::Builtin::x), kControllerX);
        EXPECT_EQ(gml::script::get(layers[0], gml::script::Builtin::y), kControllerY);
        // Removed by hand so that the next room's count cannot include this one.
        DestroyAll(ObjectId::objSwayingBandsOverlay);
    }
    for (int32_t room : without) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        EnterRoom(room);
        Value ignored;
        hud_level_start(ignored.out(), controller_, controller_);
        EXPECT_TRUE(Instances(ObjectId::objSwayingBandsOverlay).empty());
    }
}

}  // namespace level_effect_layer_test
