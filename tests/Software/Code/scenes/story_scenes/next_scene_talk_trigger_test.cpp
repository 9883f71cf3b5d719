// The next-scene talk trigger through the real update phases: the touch of
// its mask moved 12 pixels left only, the player frozen and turned toward
// the point 24 pixels left of it, dialogue 0, and once that has been closed
// the next scene's title and the change to the title card's room; a
// dialogue already running holds it.
#include <gtest/gtest.h>

#include "Software/Code/kit/handlers/TalkPointCreate.h"
#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace next_scene_talk_trigger_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kTriggerSubsystems[] = {&qwv2::story_scenes_registrations};
constexpr double kTriggerX = 300;
constexpr double kTriggerY = 200;

class NextSceneTrigger : public SceneRoom {
protected:
    NextSceneTrigger() : SceneRoom(kTriggerSubsystems) {}

    // Every catalogued room present, so that a room change can be asked for.
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneRoom::Options()); }

    static gml::GMLInstance* Trigger() { return Put(ObjectId::objNextSceneTalkTrigger, kTriggerX, kTriggerY); }
    // A walking player with control, its legs at frame 3.
    static gml::GMLInstance* Player(double x, double y)
    {
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1);
        SetVar(player, VariableId::legs_frame, 3);
        return player;
    }
    static double Triggered(gml::GMLInstance* t) { return Var(t, VariableId::scene_triggered); }
    static std::vector<gml::GMLInstance*> Dialogues() { return Instances(ObjectId::objDialogueController); }
};

TEST_F(NextSceneTrigger, OnlyTheMaskMovedLeftIsTouched)
{
    struct Case {
        const char* what;
        double x;
        bool triggers;
    } cases[] = {
        {"left of it", kTriggerX - 20, true},
        {"on it", kTriggerX, true},
        {"its right side", kTriggerX + 12, false},
        {"far left", kTriggerX - 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* trigger = Trigger();
        EXPECT_EQ(gml::script::get(trigger, Builtin::image_speed), 0.15);
        EXPECT_EQ(Triggered(trigger), 0);
        gml::GMLInstance* player = Player(c.x, kTriggerY);
        UpdateStep();
        EXPECT_EQ(Triggered(trigger), c.triggers ? 1 : 0);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.triggers ? 0 : 1);
        EXPECT_EQ(Var(player, VariableId::legs_frame), c.triggers ? 0 : 3);
        EXPECT_EQ(Dialogues().size(), c.triggers ? 1u : 0u);
        if (c.triggers) {
            EXPECT_NEAR(Var(player, VariableId::wave), gml::point_direction(c.x, kTriggerY, kTriggerX - 24, kTriggerY),
                        1e-9);
        }
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(trigger);
        gml::instance_destroy(player);
    }
}

// The dialogue holds the change; once it has been closed the title is
// filled in and the title card's room is entered.
TEST_F(NextSceneTrigger, TheClosedDialogueLeadsToTheTitleCard)
{
    gml::GMLInstance* running = gml::script::instance_of(gml::script::create(0, 0, ObjectId::objDialogueController));
    Trigger();
    gml::GMLInstance* player = Player(kTriggerX - 8, kTriggerY);
    UpdateStep();
    EXPECT_EQ(Dialogues().size(), 1u) << "no second dialogue while one runs";
    for (int step = 0; step < 5; ++step) UpdateStep();
    EXPECT_EQ(Room(), kPlainRoom);
    gml::instance_destroy(running);
    EXPECT_EQ(gml::RoomManager::Instance()->RoomRequest(), -1);
    UpdateStep();
    EXPECT_EQ(gml::RoomManager::Instance()->RoomRequest(), ToIndex(RoomId::rmSceneTitleCard));
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_title)), "DOWN THE HOLE");
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_number)), "11TH SCENE");
    EXPECT_EQ(Get(GlobalSlot::next_scene_room), ToIndex(RoomId::room_163));
    EXPECT_EQ(Get(GlobalSlot::scene_card_flag), 0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0) << "the room change ends the freeze";
}

// The marker sways while the trigger waits, and is gone once triggered.
TEST_F(NextSceneTrigger, TheMarkerSwaysUntilTriggered)
{
    gml::GMLInstance* trigger = Trigger();
    Draw(trigger);
    Draw(trigger);
    EXPECT_EQ(Var(trigger, VariableId::wave), 8);
    SetVar(trigger, VariableId::scene_triggered, 1);
    Draw(trigger);
    EXPECT_EQ(Var(trigger, VariableId::wave), 8);
}

}  // namespace next_scene_talk_trigger_test
