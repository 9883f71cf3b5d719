// The front end's scene objects in their rooms of the demo content, entered
// from the game's first rooms and run in this process with the game's own
// handlers and input path: in room 247 a click while the final scene's
// player stands below the trigger unlocks the secret level into the level
// file, plays the use animation and gives control back; in room 248 the
// scenery speeds up while the scene's pacer is there; in room 249 the
// lighting overlay's spots wander inside the room over its darkness map; in
// room 246 the shade gradient eases from white to grey once the player has
// walked in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kFrontEndLeftButton = 0;

class DemoFrontEndSceneRooms : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Only(ObjectId object)
    {
        const std::vector<gml::GMLInstance*> found = Instances(object);
        return found.size() == 1 ? found[0] : nullptr;
    }
};

TEST_F(DemoFrontEndSceneRooms, AClickAtTheFinalSceneTriggerUnlocksTheSecretLevel)
{
    ASSERT_TRUE(StartInRoom(247));
    gml::GMLInstance* trigger = Only(ObjectId::objFinalSceneTrigger);
    gml::GMLInstance* player = Only(ObjectId::objFinalScenePlayer);
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(script::get(trigger, Builtin::image_index), 1) << "its creation code";
    script::set_global(GlobalSlot::hard_mode, 0);
    Tick();
    Place(player, X(trigger), Y(trigger) + 22);
    Press(kFrontEndLeftButton);
    EXPECT_EQ(script::get(trigger, VariableId::state), 1);
    EXPECT_EQ(gml::value_number(gml::value_element_get(script::global(GlobalSlot::levels_normal), 26)), 1);
    const std::optional<std::string> file = SaveFile("levels.dat");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->size(), 54u) << "27 lines of one digit";
    EXPECT_EQ(file->substr(52), "1\n") << "the secret level's line";
    EXPECT_FALSE(SaveFile("levels.dat.new").has_value());
    EXPECT_TRUE(TickUntil([&] { return script::get(trigger, VariableId::state) == 0; }, 200));
    EXPECT_EQ(script::global_number(GlobalSlot::final_scene_cue), 1);
    EXPECT_EQ(script::get(trigger, Builtin::image_index), 0);
    EXPECT_EQ(script::get(player, Builtin::sprite_index), ToIndex(SpriteId::sprFinalAfterUse));
    EXPECT_EQ(script::get(player, VariableId::active), 1);
}

TEST_F(DemoFrontEndSceneRooms, TheSceneryBuildsUpSpeedWhileThePacerIsThere)
{
    ASSERT_TRUE(StartInRoom(248));
    gml::GMLInstance* scenery = Only(ObjectId::objScrollingScenery);
    ASSERT_NE(scenery, nullptr);
    ASSERT_FALSE(Instances(ObjectId::objSceneryPacer).empty());
    for (int tick = 0; tick < 55; ++tick) Tick();
    EXPECT_EQ(script::get(scenery, VariableId::scroll_speed), 0);
    EXPECT_TRUE(TickUntil([&] { return script::get(scenery, VariableId::scroll_speed) >= 1; }, 120));
    EXPECT_EQ(script::get(scenery, VariableId::scenery_background), ToIndex(qwv2::catalogue::BackgroundId::bgSceneryA));
}

TEST_F(DemoFrontEndSceneRooms, TheLightSpotsWanderInsideTheRoomOverTheDarknessMap)
{
    ASSERT_TRUE(StartInRoom(249));
    gml::GMLInstance* overlay = Only(ObjectId::objLightingOverlay);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Instances(ObjectId::objLightSpot).size(), 20u);
    for (int tick = 0; tick < 300; ++tick) {
        Tick();
        for (gml::GMLInstance* spot : Instances(ObjectId::objLightSpot)) {
            ASSERT_GT(X(spot), -4);
            ASSERT_LT(X(spot), 960 + 4);
        }
    }
    script::Value surface(script::get(overlay, VariableId::surface)), live;
    gml::surface_exists(live.out(), surface);
    EXPECT_EQ(live.Number(), 1);
}

TEST_F(DemoFrontEndSceneRooms, TheShadeGradientEasesFromWhiteTowardGrey)
{
    ASSERT_TRUE(StartInRoom(246));
    gml::GMLInstance* gradient = Only(ObjectId::objSceneShadeGradient);
    ASSERT_NE(gradient, nullptr);
    // Once the player has walked in, the colour starts white and is grey
    // (half dark) about 20 steps later.
    ASSERT_TRUE(TickUntil([&] { return script::get(gradient, VariableId::tint) != 0; }, 1200));
    EXPECT_EQ(static_cast<uint32_t>(script::get(gradient, VariableId::tint)), 0xFFFFFFu);
    for (int tick = 0; tick < 25; ++tick) Tick();
    EXPECT_EQ(static_cast<uint32_t>(script::get(gradient, VariableId::tint)), 0x808080u);
}

}  // namespace
