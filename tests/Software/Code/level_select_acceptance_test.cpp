// The road from the level select into the first level, in this process with
// the game's own handlers, on a small description (level_select_rooms.json)
// whose first room is the level select's: an SDL virtual pad picks the first
// scene of the first act, answers the intro prompt with no intro and starts
// it; the level-name card of room 5 shows the chapter tables' texts and goes
// on to room 11 with the scene's track playing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace level_select_acceptance_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;

constexpr int32_t kLevelSelectRoom = 118;
constexpr int32_t kTitleCardRoom = 5;
constexpr int32_t kFirstLevelRoom = 11;

class LevelSelectRoad : public demoapp::MenuRoadApp {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start("level_select_rooms.json")); }

    static gml::GMLInstance* Screen() { return script::first_instance(ObjectId::objLevelSelect); }
};

TEST_F(LevelSelectRoad, APadPicksTheFirstSceneAndEntersItsLevelWithItsTrack)
{
    Tick();
    ASSERT_EQ(Current(), kLevelSelectRoom);
    ASSERT_NE(Screen(), nullptr);
    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_NO_FATAL_FAILURE(UsePad(pad));

    ASSERT_NO_FATAL_FAILURE(PadStartsTheFirstScene(pad));

    ASSERT_TRUE(TickUntil([] { return Current() == kTitleCardRoom; }, 200)) << "the overlay's fade ends in room 5";
    EXPECT_NE(script::first_instance(ObjectId::objLevelTitleCard), nullptr);
    EXPECT_EQ(GlobalText(GlobalSlot::scene_title), "BELOW DECK");
    EXPECT_EQ(GlobalText(GlobalSlot::scene_number), "1ST SCENE");
    EXPECT_NE(LastTrack().find("wanderer"), std::string::npos) << LastTrack();
    ASSERT_TRUE(TickUntil([] { return Current() == kFirstLevelRoom; }, 400)) << "the card goes on to the level";
    EXPECT_NE(script::first_instance(ObjectId::objGameController), nullptr);
    EXPECT_NE(LastTrack().find("wanderer"), std::string::npos) << LastTrack();
}

}  // namespace level_select_acceptance_test
