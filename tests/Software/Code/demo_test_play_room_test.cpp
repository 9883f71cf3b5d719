// The editor's test play on the demo content, in this process with the
// game's own handlers: in the editor's room the player, the scene start and
// an enemy near the player are placed with the editor's own press, the
// floor is exported as Ctrl+P does, and after the level title card the play
// room holds the player, the scene start and the enemy where they were
// placed (shifted into the play room), the enemy inside the player's view
// and the car drawn with its own picture; back in the editor, its pointer is
// where the pointer is.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/DemoTestPlay.h"
#include "Software/Code/editor/tools/EditorPointer.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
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

class DemoTestPlayRoom : public demoapp::DemoTestPlay {
protected:
    // The editor in its room, with the first character chosen.
    gml::GMLInstance* StartTheEditor() { return DemoTestPlay::StartTheEditor(1); }
};

TEST_F(DemoTestPlayRoom, TheEnemyPlacedNearThePlayerStandsBesideItInThePlayRoom)
{
    gml::GMLInstance* editor = StartTheEditor();
    ASSERT_NE(editor, nullptr) << "the editor's room was entered";

    // The player and the scene start in the level mode, an enemy in the
    // enemy mode, 64 pixels right of the player.
    PlaceThePlayer(editor, 224, 224);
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

    ASSERT_TRUE(PlayTheLevel(editor)) << "the level title card goes on to the play room";
    gml::GMLInstance* enemy = nullptr;
    for (gml::GMLInstance* e : Instances(ObjectId::objEnemyParent))
        if (script::get(e, Builtin::object_index) == enemyObject) enemy = e;
    ASSERT_NE(enemy, nullptr) << "the placed enemy is in the play room";
    // Its marker's figure as the play begins (a gunner that sees the player
    // takes its aiming pose soon after).
    EXPECT_EQ(script::get(enemy, Builtin::sprite_index), enemySprite);
    for (int i = 0; i < 30; ++i) Tick();

    const double left = script::global_number(GlobalSlot::testplay_left);
    const double top = script::global_number(GlobalSlot::testplay_top);
    ASSERT_TRUE(script::exists(enemy->id));
    EXPECT_NEAR(X(enemy), 288 - left + 32, 2);
    EXPECT_NEAR(Y(enemy), 224 - top + 32, 2);
    EXPECT_EQ(script::get(enemy, Builtin::visible), 1);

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

// Back from a test play whose view was scrolled and turned (the camera's
// lag and tilt), the editor's pointer is where the pointer is: the editor
// stands on the room point under the pointer (to the room's whole pixel it
// works in) wherever the pointer is put, and so does the point its glow is
// drawn at.
TEST_F(DemoTestPlayRoom, BackFromATestPlayThatScrolledAndTurnedTheViewThePointerIsWhereItIs)
{
    gml::GMLInstance* editor = StartTheEditor();
    ASSERT_NE(editor, nullptr) << "the editor's room was entered";
    PlaceThePlayer(editor, 224, 224);
    ASSERT_TRUE(PlayTheLevel(editor)) << "the play room";
    for (int i = 0; i < 30; ++i) Tick();
    gml::room_array_set(gml::kViewAngle, 0, 7);
    gml::room_array_set(gml::kViewXView, 0, gml::room_array_number(gml::kViewXView, 0) + 250);
    gml::room_array_set(gml::kViewYView, 0, gml::room_array_number(gml::kViewYView, 0) + 190);
    // The pointer left at one place while the play held the game's mouse at
    // another (the aim held in the facing direction).
    const double w = gml::graphics_base_width(), h = gml::graphics_base_height();
    Input()->SetMousePosition(static_cast<float>(w * 0.3), static_cast<float>(h * 0.4));
    Tick();
    script::Value heldX(w * 0.5 + 250), heldY(h * 0.5 + 190), ignored;
    gml::window_mouse_set(ignored.out(), heldX.get(), heldY.get());

    GoTo(kEditorRoom);  // the pause menu's EJECT in a test play
    ASSERT_TRUE(TickUntil([] { return Current() == kEditorRoom; }, 10)) << "back in the editor";
    for (int i = 0; i < 12; ++i) Tick();
    editor = script::first_instance(ObjectId::objLevelEditor);
    ASSERT_NE(editor, nullptr);
    // The pointer still, then moved to three places.
    for (const auto& [fx, fy] : {std::pair{0.3, 0.4}, std::pair{0.5, 0.5}, std::pair{0.1, 0.1}, std::pair{0.9, 0.85}}) {
        const float x = static_cast<float>(w * fx), y = static_cast<float>(h * fy);
        Input()->SetMousePosition(x, y);
        Tick();
        Tick();
        const gml::ScreenPoint under = gml::screen_to_room({x, y}, 0);
        EXPECT_NEAR(X(editor), under.x, 1.01) << "the pointer at " << x << ", " << y;
        EXPECT_NEAR(Y(editor), under.y, 1.01) << "the pointer at " << x << ", " << y;
        EXPECT_NEAR(qwv2::editor::editor_mouse_x(), under.x, 1.01) << "the glow, the pointer at " << x << ", " << y;
        EXPECT_NEAR(qwv2::editor::editor_mouse_y(), under.y, 1.01) << "the glow, the pointer at " << x << ", " << y;
    }
}

}  // namespace demo_test_play_room_test
