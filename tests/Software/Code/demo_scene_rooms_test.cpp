// The demo's two scene rooms, entered from the game's first rooms and run in
// this process with the game's own handlers: in room 244 the timed double
// stands still for a second, rises for about three and becomes the turning
// character with control; in room 278 the one-line double waits a second,
// talks in its talking pose while its dialogue runs (until the player clicks
// it away), rises and becomes the gun-discarding character where it stood.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kTimedRiseRoom = 244;
constexpr int32_t kOneLineRoom = 278;
constexpr int32_t kSceneRoomsLeftButton = 0;

class DemoSceneRooms : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Only(ObjectId object)
    {
        const std::vector<gml::GMLInstance*> found = Instances(object);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Ticks until the object has an instance (at most the limit); the count.
    int TicksUntil(ObjectId object, int limit)
    {
        int ticks = 0;
        while (Instances(object).empty() && ticks < limit) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(DemoSceneRooms, TheTimedDoubleRisesIntoTheTurningCharacterWithControl)
{
    ASSERT_TRUE(StartInRoom(kTimedRiseRoom));
    gml::GMLInstance* double_ = Only(ObjectId::objTimedRiseSceneDouble);
    ASSERT_NE(double_, nullptr);
    const double x = X(double_), y = Y(double_);
    const int ticks = TicksUntil(ObjectId::objPlayerTurner, 600);
    EXPECT_GE(ticks, 240) << "60 still steps and 181 rising ones";
    EXPECT_LE(ticks, 242);
    EXPECT_TRUE(Instances(ObjectId::objTimedRiseSceneDouble).empty());
    gml::GMLInstance* turner = Only(ObjectId::objPlayerTurner);
    ASSERT_NE(turner, nullptr);
    EXPECT_EQ(X(turner), x);
    EXPECT_EQ(Y(turner), y);
    EXPECT_EQ(script::get(turner, VariableId::has_control), 1);
}

TEST_F(DemoSceneRooms, TheOneLineDoubleTalksRisesAndBecomesTheGunDiscardingCharacter)
{
    ASSERT_TRUE(StartInRoom(kOneLineRoom));
    gml::GMLInstance* double_ = Only(ObjectId::objOneLineSceneDouble);
    ASSERT_NE(double_, nullptr);
    const int waited = TicksUntil(ObjectId::objDialogueController, 200);
    EXPECT_GE(waited, 60);
    EXPECT_LE(waited, 62);
    EXPECT_EQ(script::get(double_, Builtin::sprite_index), 3443) << "the talking pose";
    // The player clicks through the dialogue.
    int talked = 0;
    while (Instances(ObjectId::objPlayerGunDiscarder).empty() && talked < 1000) {
        if (!Instances(ObjectId::objDialogueController).empty()) {
            Press(kSceneRoomsLeftButton);
            ++talked;
        }
        Tick();
        ++talked;
    }
    EXPECT_TRUE(Instances(ObjectId::objOneLineSceneDouble).empty());
    EXPECT_GE(talked, 40) << "the dialogue, then the 40-step rise";
    gml::GMLInstance* character = Only(ObjectId::objPlayerGunDiscarder);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(X(character), 320);
    EXPECT_EQ(Y(character), 180);
}

}  // namespace
