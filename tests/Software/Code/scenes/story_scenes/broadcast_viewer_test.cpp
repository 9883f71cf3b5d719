// The broadcast scene through the real update phases: the pan to 160 while
// the 160 steps run, the exact cue line, the turn at line pair 11 (or at
// once when the dialogue has ended), the device held from frame 4, the
// prop's 24 frames with the flash, exactly eleven more dialogues, and the
// card 120 steps after the last; a room without its props is no fault.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace broadcast_viewer_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kBroadcastSubsystems[] = {&qwv2::story_scenes_registrations,
                                                                  &qwv2::title_cards_registrations};
constexpr double kSitting = ToIndex(SpriteId::sprite_3514);
constexpr double kTurning = ToIndex(SpriteId::sprite_3521);
constexpr const char* kCueLine = "WE ARE INTERRUPTING THE PROGRAM";

class BroadcastScene : public SceneRoom {
protected:
    BroadcastScene() : SceneRoom(kBroadcastSubsystems) {}

    // Every catalogued room present, so that the card can ask for one.
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneRoom::Options()); }

    gml::GMLInstance* Viewer(double viewLeft = 0)
    {
        gml::room_array_set(gml::kViewXView, 0, viewLeft);
        gml::GMLInstance* viewer = Put(ObjectId::objBroadcastViewer, 300, 200);
        gml::script::set(viewer, Builtin::sprite_index, kSitting);
        return viewer;
    }
    void Props()
    {
        device_ = Put(ObjectId::objLargeElectronicDevice, 100, 100);
        gml::script::set(device_, Builtin::image_speed, 0.3);
        gml::script::set(device_, Builtin::image_index, 3);
        prop_ = Put(ObjectId::objBroadcastProp, 200, 100);
        // The room's props are still until the scene moves their frames.
        gml::script::set(prop_, Builtin::image_speed, 0);
        gml::script::set(prop_, Builtin::image_index, 0);
        card_ = Put(ObjectId::objSceneFilmBurn, 0, 0);
    }
    static double State(gml::GMLInstance* viewer) { return Var(viewer, VariableId::scene_state); }
    static double Frame(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
    static double ViewLeft() { return gml::room_array_number(gml::kViewXView, 0); }
    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    static std::string Music() { return Text(gml::script::global(GlobalSlot::music_track)); }
    // The dialogue on screen shows line pair `pair`, whose first line is
    // `line`.
    static void Show(double pair, const char* line)
    {
        gml::GMLInstance* dialogue = Dialogue();
        ASSERT_NE(dialogue, nullptr);
        gml::script::set(dialogue, VariableId::selection, pair);
        gml::GMLValue* lines = gml::script::slot(dialogue, VariableId::dialogue_line1);
        gml::value_set_string(gml::value_element(lines, static_cast<uint32_t>(pair)), TxString(line));
    }
    static void EndDialogue()
    {
        ASSERT_NE(Dialogue(), nullptr);
        gml::instance_destroy(Dialogue());
    }
    // Steps until the viewer's state is `state`; the steps taken or -1.
    static int StepsUntilState(gml::GMLInstance* viewer, double state, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            UpdateStep();
            if (State(viewer) == state) return step;
        }
        return -1;
    }

    gml::GMLInstance* device_ = nullptr;
    gml::GMLInstance* prop_ = nullptr;
    gml::GMLInstance* card_ = nullptr;
};

// The view pans one pixel a step up to a left edge of 160 while the 160
// steps run; dialogue 0 starts in the 161st step.
TEST_F(BroadcastScene, TheViewPansTo160WhileTheViewerWaits)
{
    struct Case {
        const char* what;
        double start, end;
    } cases[] = {{"from 0", 0, 160}, {"from 100", 100, 160}, {"from 200", 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* viewer = Viewer(c.start);
        for (int step = 0; step < 160; ++step) UpdateStep();
        EXPECT_EQ(ViewLeft(), c.end);
        EXPECT_EQ(Dialogue(), nullptr);
        UpdateStep();
        EXPECT_NE(Dialogue(), nullptr);
        EXPECT_EQ(State(viewer), 1);
        gml::instance_destroy(Dialogue());
        gml::instance_destroy(viewer);
    }
}

// Only the exact line starts the track, once.
TEST_F(BroadcastScene, OnlyTheExactCueLineStartsTheTrack)
{
    struct Case {
        const char* what;
        const char* line;
        double started;
    } cases[] = {
        {"the line", kCueLine, 1},
        {"words within a line", "AND NOW: WE ARE INTERRUPTING THE PROGRAM", 0},
        {"another case", "We are interrupting the program", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* viewer = Viewer();
        SetVar(viewer, VariableId::timer, 0);
        UpdateStep();
        Show(3, c.line);
        UpdateStep();
        EXPECT_EQ(Var(viewer, VariableId::track_started), c.started);
        EXPECT_EQ(Music().find("Screenglow.mp3") != std::string::npos, c.started == 1);
        gml::instance_destroy(Dialogue());
        gml::instance_destroy(viewer);
        gml::value_set_real(gml::script::global(GlobalSlot::music_track), 0);
    }
}

// The whole scene: the turn at line pair 11 with frames to 2, on to 9 after
// the dialogue with the device held from frame 4 and the track started
// there when the cue line never came; the prop to 24, the flash, dialogues
// 1 to 11 and the card 120 steps after the last.
TEST_F(BroadcastScene, TheSceneRunsFromTheTurnToTheCard)
{
    Props();
    gml::GMLInstance* viewer = Viewer();
    SetVar(viewer, VariableId::timer, 0);
    UpdateStep();
    Show(10, "SOMETHING ELSE");
    UpdateStep();
    EXPECT_EQ(Sprite(viewer), kSitting);
    Show(11, "SOMETHING ELSE");
    UpdateStep();
    EXPECT_EQ(Sprite(viewer), kTurning);
    EXPECT_EQ(State(viewer), 2);
    for (int step = 0; step < 40; ++step) UpdateStep();
    EXPECT_NEAR(Frame(viewer), 2.1, 1e-9) << "frames 0 to 2 while the dialogue runs";
    EndDialogue();
    bool heldOnce = false;
    while (State(viewer) == 2) {
        const double before = Frame(viewer);
        gml::script::set(device_, Builtin::image_index, 3);
        UpdateStep();
        if (State(viewer) != 2) break;
        const bool held = Frame(device_) == 0;
        EXPECT_EQ(held, before > 4) << before;
        heldOnce = heldOnce || held;
        EXPECT_EQ(Var(viewer, VariableId::track_started), before > 4 ? 1 : 0) << "the track waits for frame 4";
    }
    EXPECT_TRUE(heldOnce);
    EXPECT_EQ(Sprite(viewer), kSitting);
    EXPECT_EQ(Frame(viewer), 0);
    EXPECT_EQ(State(viewer), 3);
    EXPECT_GT(StepsUntilState(viewer, 4, 400), 0);
    EXPECT_GE(Frame(prop_), 24);
    // The level controller's own flash, the one its draw shows and lowers.
    EXPECT_EQ(Get(VariableId::white_flash), 1);
    int dialogues = 0;
    while (State(viewer) == 4 && dialogues < 20) {
        UpdateStep();
        if (Dialogue() != nullptr) {
            ++dialogues;
            EndDialogue();
        }
    }
    EXPECT_EQ(dialogues, 11);
    EXPECT_EQ(State(viewer), 5);
    // The wait's first step is the one that ended the dialogues.
    EXPECT_EQ(StepsUntilState(viewer, 6, 200), 120);
    // Started with burn_phase 2, which the film burn's own step (after the
    // viewer's) turns into its burning.
    EXPECT_EQ(Var(card_, VariableId::burn_phase), 1);
    EXPECT_EQ(gml::instance_alarm_steps(card_->alarms, 0), 540);
    EXPECT_NE(Music().find("BloodAndBone.mp3"), std::string::npos);
}

// The dialogue ended before line pair 11: the turn comes at once and the
// frames run from 0 straight on to 9.
TEST_F(BroadcastScene, AnEndedDialogueTurnsTheViewerAtOnce)
{
    Props();
    gml::GMLInstance* viewer = Viewer();
    SetVar(viewer, VariableId::timer, 0);
    UpdateStep();
    EndDialogue();
    UpdateStep();
    EXPECT_EQ(Sprite(viewer), kTurning);
    EXPECT_NEAR(Frame(viewer), 0.15, 1e-9);
    EXPECT_EQ(StepsUntilState(viewer, 3, 100), 60);
}

// A room without the device, the prop, the card or the level controller:
// the scene still reaches its end and nothing else is written.
TEST_F(BroadcastScene, MissingPropsAreNoFault)
{
    gml::instance_destroy(controller_);
    gml::GMLInstance* viewer = Viewer();
    gml::GMLInstance* bystander = Put(ObjectId::objSceneMarker, 10, 10);
    SetVar(viewer, VariableId::timer, 0);
    UpdateStep();
    EndDialogue();
    for (int step = 0; step < 80 && State(viewer) < 4; ++step) UpdateStep();
    EXPECT_EQ(State(viewer), 4);
    while (State(viewer) == 4) {
        UpdateStep();
        if (Dialogue() != nullptr) EndDialogue();
    }
    EXPECT_EQ(StepsUntilState(viewer, 6, 200), 120);
    EXPECT_EQ(Var(bystander, VariableId::active), 0);
    EXPECT_EQ(Var(bystander, VariableId::flash_level), 0);
}

// The film burn the scene starts: burnt for 540 steps, then the view
// whitens by 0.01 a frame and, once white, it leaves (from room 273 for
// room 268).
TEST_F(BroadcastScene, TheStartedCardWhitensAndLeaves)
{
    Enter(ToIndex(RoomId::rmNoPauseB));
    gml::GMLInstance* card = Put(ObjectId::objSceneFilmBurn, 0, 0);
    // The room fades in from white long before the scene starts the burn.
    for (int frame = 0; frame < 101; ++frame) Draw(card);
    SetVar(card, VariableId::burn_phase, 2);
    UpdateStep();
    EXPECT_EQ(Var(card, VariableId::burn_phase), 1);
    EXPECT_EQ(gml::instance_alarm_steps(card->alarms, 0), 540);
    for (int step = 0; step < 540; ++step) {
        UpdateStep();
        Draw(card);
    }
    EXPECT_EQ(Var(card, VariableId::leaving), 1);
    int frames = 0;
    while (gml::RoomManager::Instance()->RoomRequest() < 0 && frames < 200) {
        UpdateStep();
        Draw(card);
        ++frames;
    }
    EXPECT_GE(frames, 98);
    EXPECT_LE(frames, 101);
    EXPECT_EQ(gml::RoomManager::Instance()->RoomRequest(), ToIndex(RoomId::room_268));
}

}  // namespace broadcast_viewer_test
