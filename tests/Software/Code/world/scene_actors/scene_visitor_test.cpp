// Object 166 by room: in room 9 the visitor walks down to y 96 (one made at
// or below it talks at once), says part 1 and then prepares the first scene
// and the transition, or goes to room 0 after the start-up choice; in room 7
// it is still the opening scene's controller, whose hand-over sends the game
// to the main menu with the flag put back, and which plays the scene
// without it; elsewhere it stands facing down.
#include <string>

#include "tests/support/SceneRoom.h"
#include "Software/Code/world/scene_actors/OpeningSceneController.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace qwv2 {
SubsystemTables scene_actors_figures_registrations();
}  // namespace qwv2

namespace scene_visitor_test {

using namespace exitworld;
using gml::script::get;

constexpr qwv2::SubsystemTablesFunction kVisitorSubsystems[] = {&qwv2::scene_actors_figures_registrations};

class SceneVisitor : public SceneRoom {
protected:
    SceneVisitor() : SceneRoom(kVisitorSubsystems) {}
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneRoom::Options()); }
    static std::string Global(GlobalSlot slot) { return Text(gml::script::global(slot)); }
    static void Step(gml::GMLInstance* v) { objOpeningSceneController_Step(v, v); }
    // Whether the steps asked for a change to `room`.
    static bool ChangedTo(int32_t room) { return gml::RoomManager::Instance()->RoomRequest() == room; }
};

TEST_F(SceneVisitor, InRoomNineItWalksDownToNinetySixThenTalksThenPreparesTheFirstScene)
{
    Enter(ToIndex(RoomId::room_9));
    gml::GMLInstance* visitor = Put(ObjectId::objSceneVisitor, 472, 94);
    EXPECT_EQ(get(visitor, Builtin::image_angle), 270);
    EXPECT_EQ(get(visitor, Builtin::image_speed), 0);
    Step(visitor);
    EXPECT_EQ(Y(visitor), 95);
    EXPECT_DOUBLE_EQ(get(visitor, Builtin::image_index), 0.15);
    Step(visitor);
    EXPECT_EQ(Y(visitor), 96);
    EXPECT_EQ(Var(visitor, VariableId::talk_stage), 0) << "the walking step does nothing else";
    Step(visitor);
    EXPECT_EQ(Var(visitor, VariableId::talk_stage), 1);
    EXPECT_EQ(Y(visitor), 96) << "y 96 stops the walk";
    DestroyAll(ObjectId::objDialogueController);
    Step(visitor);
    EXPECT_EQ(Global(GlobalSlot::scene_name), "BELOW DECK");
    EXPECT_EQ(Global(GlobalSlot::act_name), "First Act");
    EXPECT_EQ(Get(GlobalSlot::level_number), 1);
    EXPECT_EQ(Get(GlobalSlot::scene_room), ToIndex(RoomId::rmFirstLevelEntryRoom));
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::rmNewGameFirstRoom));
    EXPECT_EQ(Text(gml::script::slot(controller_, VariableId::transition_track)), "\\Whiteout.mp3");
}

TEST_F(SceneVisitor, MadeBelowNinetySixItTalksAtOnceAndAfterTheStartUpChoiceGoesToRoomZero)
{
    Enter(ToIndex(RoomId::room_9));
    Set(GlobalSlot::startup_choice, 1);
    gml::RoomManager::Instance()->SetRoomRequest(-1);
    gml::GMLInstance* visitor = Put(ObjectId::objSceneVisitor, 472, 200);
    Step(visitor);
    EXPECT_EQ(Var(visitor, VariableId::talk_stage), 1);
    EXPECT_EQ(Y(visitor), 200);
    DestroyAll(ObjectId::objDialogueController);
    Set(VariableId::transition_room, 5);
    Step(visitor);
    EXPECT_TRUE(ChangedTo(ToIndex(RoomId::rmFirstRoom)));
    EXPECT_EQ(Get(VariableId::transition_room), 5) << "no transition values are written";
    EXPECT_EQ(Global(GlobalSlot::scene_name), "<not a string>");
}

TEST_F(SceneVisitor, ElsewhereItStandsFacingDown)
{
    Enter(ToIndex(RoomId::room_50));
    gml::GMLInstance* visitor = Put(ObjectId::objSceneVisitor, 472, 20);
    for (int i = 0; i < 5; ++i) Step(visitor);
    EXPECT_EQ(Y(visitor), 20);
    EXPECT_EQ(get(visitor, Builtin::image_angle), 270);
    EXPECT_EQ(get(visitor, Builtin::image_index), 0);
}

TEST_F(SceneVisitor, InRoomSevenTheHandOverGoesToTheMenuAndWithoutItTheSceneStays)
{
    struct Case {
        double handedOver;
        bool toMenu;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toMenu ? "handed over" : "not handed over");
        Enter(ToIndex(RoomId::room_7));
        Set(GlobalSlot::startup_screen_done, c.handedOver);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        gml::GMLInstance* controller = Put(ObjectId::objOpeningSceneController, 0, 0);
        EXPECT_NE(get(controller, Builtin::image_angle), 270) << "not the visitor's create";
        Step(controller);
        EXPECT_EQ(Get(GlobalSlot::startup_screen_done), 0);
        EXPECT_EQ(Var(controller, VariableId::talk_stage), 0);
        if (c.toMenu) {
            EXPECT_TRUE(ChangedTo(ToIndex(RoomId::rmMenuHome)));
        } else {
            EXPECT_EQ(Var(controller, VariableId::timer), 1) << "the opening scene plays";
            EXPECT_FALSE(ChangedTo(ToIndex(RoomId::rmMenuHome)));
        }
        DestroyAll(ObjectId::objOpeningSceneController);
    }
}

}  // namespace scene_visitor_test
