// The editor's test play on the demo content, in this process with the
// game's own handlers: in the editor's room the player, the scene start and
// an enemy near the player are placed with the editor's own press, the
// floor is exported as Ctrl+P does, and after the level title card the play
// room holds the player, the scene start and the enemy where they were
// placed (shifted into the play room), the enemy inside the player's view
// and the car drawn with its own picture.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/DemoEditorRoom.h"
#include "Software/Code/editor/level_editor/LevelEditorPress.h"
#include "Software/Code/editor/tools/TestPlayExport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace demo_test_play_room_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kTitleCardRoom = 5;
constexpr double kLevelMode = 4;
constexpr double kEnemyMode = 2;

class DemoTestPlayRoom : public demoapp::DemoEditorRoom {
protected:
    // The editor's own press at a point of its room.
    static void PressAt(gml::GMLInstance* editor, double x, double y)
    {
        gml::InputManager::Instance()->SetMouseGlobals(x, y);
        script::set(editor, VariableId::inputCooldown, 0);
        objLevelEditor_LeftPressed(editor, nullptr);
    }
};

TEST_F(DemoTestPlayRoom, TheEnemyPlacedNearThePlayerStandsBesideItInThePlayRoom)
{
    ASSERT_TRUE(StartInRoom(kEditorRoom)) << "the editor's room was entered";
    gml::GMLInstance* editor = script::first_instance(ObjectId::objLevelEditor);
    ASSERT_NE(editor, nullptr);
    script::set_global(GlobalSlot::level_character, 1);

    // The player and the scene start in the level mode, an enemy in the
    // enemy mode, 64 pixels right of the player.
    script::set(editor, VariableId::mode, kLevelMode);
    script::set(editor, VariableId::placingPlayer, 1);
    PressAt(editor, 224, 224);
    script::set(editor, VariableId::placingVehicle, 1);
    PressAt(editor, 160, 288);
    script::set(editor, VariableId::mode, kEnemyMode);
    PressAt(editor, 288, 224);
    ASSERT_EQ(Instances(ObjectId::objEditorPlayerMarker).size(), 1u);
    ASSERT_EQ(Instances(ObjectId::objEditorStartMarker).size(), 1u);
    const std::vector<gml::GMLInstance*> markers = Instances(ObjectId::objEditorEnemyMarker);
    ASSERT_EQ(markers.size(), 1u);
    const double enemyObject = script::get(markers[0], VariableId::spawn_object);
    const double enemySprite = script::get(markers[0], Builtin::sprite_index);
    const double startObject = script::get(Instances(ObjectId::objEditorStartMarker)[0], VariableId::spawn_object);
    ASSERT_GT(enemyObject, 0);

    testplay_export(editor);
    const double playRoom = script::get(editor, VariableId::testplay_room);
    ASSERT_TRUE(TickUntil([] { return Current() == kTitleCardRoom; }, 10)) << "the level title card";
    ASSERT_TRUE(TickUntil([&] { return Current() == playRoom; }, 1200)) << "the card goes on to the play room";
    for (int i = 0; i < 30; ++i) Tick();

    const double left = script::global_number(GlobalSlot::testplay_left);
    const double top = script::global_number(GlobalSlot::testplay_top);
    gml::GMLInstance* enemy = nullptr;
    for (gml::GMLInstance* e : Instances(ObjectId::objEnemyParent))
        if (script::get(e, Builtin::object_index) == enemyObject) enemy = e;
    ASSERT_NE(enemy, nullptr) << "the placed enemy is in the play room";
    EXPECT_NEAR(X(enemy), 288 - left + 32, 2);
    EXPECT_NEAR(Y(enemy), 224 - top + 32, 2);
    EXPECT_EQ(script::get(enemy, Builtin::visible), 1);
    EXPECT_EQ(script::get(enemy, Builtin::sprite_index), enemySprite);

    gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerParent);
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(X(player), 224 - left + 32, 8);
    EXPECT_NEAR(Y(player), 224 - top + 32, 8);
    const double viewLeft = gml::room_array_number(gml::kViewXView, 0);
    const double viewTop = gml::room_array_number(gml::kViewYView, 0);
    const double viewWidth = gml::room_array_number(gml::kViewWView, 0);
    const double viewHeight = gml::room_array_number(gml::kViewHView, 0);
    EXPECT_GE(X(enemy), viewLeft);
    EXPECT_LE(X(enemy), viewLeft + viewWidth);
    EXPECT_GE(Y(enemy), viewTop);
    EXPECT_LE(Y(enemy), viewTop + viewHeight);

    // The scene start is the character's car: it stands where its marker
    // was, drawn with a picture of its own.
    const std::vector<gml::GMLInstance*> cars = Instances(static_cast<int32_t>(startObject));
    ASSERT_EQ(cars.size(), 1u) << "the scene start's car";
    EXPECT_NEAR(X(cars[0]), 160 - left + 32, 2);
    EXPECT_NEAR(Y(cars[0]), 288 - top + 32, 2);
    EXPECT_EQ(script::get(cars[0], Builtin::visible), 1);
    const gml::SpriteRecord* picture = gml::ResourceDatabase::Instance()->GetSpriteRecord(
        static_cast<int32_t>(script::get(cars[0], Builtin::sprite_index)));
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->width, 32) << "a car's picture, not a marker's";
    EXPECT_GT(picture->frameCount, 0);
}

}  // namespace demo_test_play_room_test
