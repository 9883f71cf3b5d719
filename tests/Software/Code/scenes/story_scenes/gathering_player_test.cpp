// The gathering scene through the real update phases: the pan of 240 steps
// from -480, a view already at 0, the flash cues of the eight dialogues and
// the line cue, the speaker rows (the doubled one, the talking frames), the
// 100-step wait and the frames to 17 with the wake-up at 8, the faded change
// to room 7 slowed by 14 a step and the drift capped at 6; a room without
// its figures is no fault.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace gathering_player_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kGatheringSubsystems[] = {&qwv2::story_scenes_registrations};

constexpr ObjectId kFigures[] = {
    ObjectId::objGatheringFigureA, ObjectId::objGatheringFigureB, ObjectId::objGatheringFigureC,
    ObjectId::objGatheringFigureD, ObjectId::objGatheringFigureE, ObjectId::objGatheringFigureF,
    ObjectId::objGatheringFigureG, ObjectId::objGatheringFigureH, ObjectId::objGatheringFigureI,
    ObjectId::objGatheringFigureJ,
};

class GatheringScene : public SceneRoom {
protected:
    GatheringScene() : SceneRoom(kGatheringSubsystems) {}

    void Group()
    {
        anchor_ = Still(ObjectId::objGatheringAnchor, 400, 200);
        double x = 300;
        for (ObjectId figure : kFigures) Still(figure, x += 24, 160);
    }
    static gml::GMLInstance* Still(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Put(object, x, y);
        gml::script::set(instance, Builtin::image_speed, 0);
        gml::script::set(instance, Builtin::image_index, 0);
        return instance;
    }
    static gml::GMLInstance* Gatherer() { return Put(ObjectId::objGatheringPlayer, 240, 200); }
    static gml::GMLInstance* First(ObjectId object) { return gml::script::first_instance(object); }
    static double Frame(ObjectId object) { return gml::script::get(First(object), Builtin::image_index); }
    static double State(gml::GMLInstance* g) { return Var(g, VariableId::scene_state); }
    static double ViewLeft() { return gml::room_array_number(gml::kViewXView, 0); }
    static gml::GMLInstance* Dialogue() { return First(ObjectId::objDialogueController); }
    static void EndDialogue()
    {
        ASSERT_NE(Dialogue(), nullptr);
        gml::instance_destroy(Dialogue());
    }
    // A gatherer past its pan.
    gml::GMLInstance* Talking()
    {
        gml::GMLInstance* g = Gatherer();
        gml::room_array_set(gml::kViewXView, 0, 0);
        SetVar(g, VariableId::pan_done, 1);
        return g;
    }

    gml::GMLInstance* anchor_ = nullptr;
};

TEST_F(GatheringScene, TheOpeningPanTakes240StepsBeforeTheFirstDialogue)
{
    gml::GMLInstance* g = Gatherer();
    EXPECT_EQ(ViewLeft(), -480);
    for (int step = 1; step <= 240; ++step) {
        UpdateStep();
        ASSERT_EQ(Dialogue(), nullptr) << step;
    }
    EXPECT_EQ(ViewLeft(), 0);
    EXPECT_EQ(Var(g, VariableId::pan_done), 1);
    UpdateStep();
    EXPECT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Var(g, VariableId::selection), 1);
}

// A view already at 0 starts the first dialogue at once; a later view left
// of 0 is panned instead of starting the next dialogue.
TEST_F(GatheringScene, OnlyThePanSetsPanDone)
{
    gml::GMLInstance* g = Gatherer();
    gml::room_array_set(gml::kViewXView, 0, 0);
    UpdateStep();
    EXPECT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Var(g, VariableId::pan_done), 0);
    EndDialogue();
    gml::room_array_set(gml::kViewXView, 0, -10);
    UpdateStep();
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_EQ(ViewLeft(), -8);
}

// Dialogues 0 to 24, one a step at most: the flash cues by the new
// selection, the line cue once at figure C's frame 0; then 100 steps, the
// frames to 17 with the anchor and figure J woken at 8, and the faded change
// to room 7 with "\Sensor.mp3", slowed by 14 a step, the drift capped.
TEST_F(GatheringScene, TheSceneRunsFromTheDialoguesToTheFadedExit)
{
    Group();
    gml::GMLInstance* g = Talking();
    struct Cue {
        double selection;
        ObjectId figure;
        double frame;
    } cues[] = {
        {4, ObjectId::objGatheringFigureG, 1},  {6, ObjectId::objGatheringFigureE, 1},
        {8, ObjectId::objGatheringFigureB, 1},  {12, ObjectId::objGatheringFigureH, 2},
        {14, ObjectId::objGatheringFigureF, 1}, {18, ObjectId::objGatheringFigureA, 2},
        {20, ObjectId::objGatheringFigureI, 2}, {25, ObjectId::objGatheringFigureD, 2},
    };
    int started = 0;
    while (State(g) == 0 && started < 40) {
        // The level controller's own flash, the one its draw shows and lowers.
        Set(VariableId::white_flash, 0);
        UpdateStep();
        if (Dialogue() == nullptr) continue;
        ++started;
        const double selection = Var(g, VariableId::selection);
        EXPECT_EQ(selection, started);
        const Cue* cue = nullptr;
        for (const Cue& c : cues)
            if (c.selection == selection) cue = &c;
        EXPECT_EQ(Get(VariableId::white_flash), cue != nullptr ? 1 : 0) << selection;
        if (cue != nullptr) {
            EXPECT_EQ(Frame(cue->figure), cue->frame) << selection;
        }
        if (selection == 10) {
            Set(VariableId::white_flash, 0);
            gml::script::set(Dialogue(), VariableId::selection, 2);
            gml::value_set_string(gml::value_element(gml::script::slot(Dialogue(), VariableId::dialogue_line1), 2),
                                  TxString("YOU DON'T CARE WHAT HAPPENS TO"));
            UpdateStep();
            EXPECT_EQ(Frame(ObjectId::objGatheringFigureC), 2);
            EXPECT_EQ(Get(VariableId::white_flash), 1);
        }
        UpdateStep();
        EXPECT_EQ(Var(g, VariableId::selection), selection) << "no second dialogue while one runs";
        EndDialogue();
    }
    EXPECT_EQ(started, 25);
    EXPECT_EQ(State(g), 1);
    // The wait's first step is the one that saw the last dialogue end.
    for (int step = 0; step < 99; ++step) UpdateStep();
    EXPECT_EQ(gml::script::get(g, Builtin::image_index), 0);
    int woken = -1;
    for (int step = 1; step <= 200 && State(g) == 1; ++step) {
        UpdateStep();
        if (woken < 0 && gml::script::get(anchor_, Builtin::image_speed) == 0.3) woken = step;
    }
    EXPECT_EQ(gml::script::get(First(ObjectId::objGatheringFigureJ), Builtin::image_speed), 0.5);
    EXPECT_GE(woken, 81);
    EXPECT_LE(woken, 82);
    EXPECT_EQ(State(g), 2);
    EXPECT_EQ(Get(VariableId::room_change_target), ToIndex(RoomId::room_7));
    EXPECT_EQ(Get(VariableId::music_fade_on_exit), 1);
    EXPECT_NE(Track().find("Sensor.mp3"), std::string::npos);
    Set(VariableId::fade_angle, 100);
    const double view = ViewLeft();
    gml::script::set(controller_, VariableId::fade_mode, 0);  // the fade itself is the controller's
    for (int step = 0; step < 200; ++step) Fire(g, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Get(VariableId::fade_angle), 100 + 200 * 14);
    EXPECT_GE(Var(g, VariableId::camera_speed), 6);
    EXPECT_LT(Var(g, VariableId::camera_speed), 6.05);
    EXPECT_GT(ViewLeft(), view);
}

// The speaker rows: a talking figure steps its frames (sprite 3096's row
// twice a step, a frame-2 figure back to 0), a non-talking row only moves
// the view, an unknown portrait moves nothing.
TEST_F(GatheringScene, TheSpeakerRowsMoveTheViewAndTheTalkers)
{
    Group();
    gml::GMLInstance* g = Talking();
    SetVar(g, VariableId::selection, 25);
    SetVar(g, VariableId::talk_count, 25);
    gml::script::create(0, 0, ObjectId::objDialogueController);
    struct Case {
        const char* what;
        SpriteId portrait;
        ObjectId figure;
        double from, to;
    } cases[] = {
        {"a talking row", SpriteId::sprite_1271, ObjectId::objGatheringFigureA, 0, 0.05},
        {"the doubled row", SpriteId::sprite_3096, ObjectId::objGatheringFigureD, 0, 0.1},
        {"a frame-2 talker", SpriteId::sprite_2082, ObjectId::objGatheringFigureH, 2, 0},
        {"a silent row", SpriteId::sprite_449, ObjectId::objGatheringFigureB, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::script::set(First(c.figure), Builtin::image_index, c.from);
        Set(VariableId::portrait_sprite, ToIndex(c.portrait));
        gml::room_array_set(gml::kViewXView, 0, 0);
        Fire(g, gml::kEventStep, gml::kStepNormal);
        EXPECT_NEAR(Frame(c.figure), c.to, 1e-9);
    }
    Set(VariableId::portrait_sprite, 7);
    gml::room_array_set(gml::kViewXView, 0, 0);
    Set(GlobalSlot::camera_left, 0);
    const double left = Get(GlobalSlot::camera_left);
    Fire(g, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Get(GlobalSlot::camera_left), left) << "an unknown portrait leaves the view";
}

// A room with only the gatherer and no level controller: the whole scene
// runs through and writes nowhere else.
TEST_F(GatheringScene, MissingFiguresAreNoFault)
{
    gml::instance_destroy(controller_);
    gml::GMLInstance* bystander = Still(ObjectId::objSceneMarker, 10, 10);
    gml::GMLInstance* g = Talking();
    for (int step = 0; step < 400 && State(g) < 2; ++step) {
        UpdateStep();
        if (Dialogue() != nullptr) EndDialogue();
    }
    EXPECT_EQ(State(g), 2);
    UpdateStep();
    EXPECT_EQ(gml::script::get(bystander, Builtin::image_index), 0);
    EXPECT_EQ(Var(bystander, VariableId::flash_level), 0);
}

}  // namespace gathering_player_test
