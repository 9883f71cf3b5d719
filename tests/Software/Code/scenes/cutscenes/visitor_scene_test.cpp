// The visitor scene of room 190 through the update phases with the real
// dialogue controller: the 75-step wait with the view drifting, dialogues 0
// to 9 in order, the set-up (flash, sound 79, the first track, the visitor
// 96 px above the reference prop, the area spawner's areas, the props'
// sprites), the walk in to 24 px above the prop, the two animations with
// the second track and the object at the visitor's feet, the walk-off from
// dialogue 8 on and the closing toward room 189; and the same scene with
// each placed instance missing.
#include "tests/support/worlds/DialogueWorld.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables animated_props_registrations();
SubsystemTables cutscenes_registrations();
SubsystemTables doors_props_walls_registrations();
}  // namespace qwv2

namespace visitor_scene_test {

using namespace dialogueworld;
namespace script = gml::script;

constexpr double kMarkX = 300, kMarkY = 300;

constexpr qwv2::SubsystemTablesFunction kVisitorSceneSubsystems[] = {
    &qwv2::animated_props_registrations, &qwv2::cutscenes_registrations, &qwv2::doors_props_walls_registrations};

class VisitorScene : public DialogueWorld {
protected:
    VisitorScene() : DialogueWorld(kVisitorSceneSubsystems) {}
    void SetUp() override
    {
        DialogueWorld::SetUp();
        if (HasFatalFailure()) return;
        Enter(ToIndex(RoomId::room_190));
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_27), ToIndex(SoundId::sound_108),
                                              ToIndex(SoundId::sound_131), ToIndex(SoundId::sound_79)}));
        Set(GlobalSlot::camera_top, 0);
        Set(VariableId::transition_closing, 0);
        Set(VariableId::transition_angle, 180);
    }
    // The room's cast, without the one named (objPlayerParent: none left out).
    static void PlaceCast(ObjectId without)
    {
        const struct {
            ObjectId object;
            double x, y;
        } cast[] = {{ObjectId::object_714, kMarkX, kMarkY},
                    {ObjectId::objPuffingIdler, 200, 200},
                    {ObjectId::object_1606, 250, 320},
                    {ObjectId::object_1607, 350, 320},
                    {ObjectId::objScenePlayerFigure, 300, 360}};
        for (const auto& member : cast)
            if (member.object != without) Put(member.object, member.x, member.y);
    }
    static gml::GMLInstance* Visitor() { return script::first_instance(ObjectId::objPopInFigure); }
    static double State(gml::GMLInstance* d) { return Var(d, VariableId::scene_step); }
    static double Next(gml::GMLInstance* d) { return Var(d, VariableId::cutscene_talk_next); }
    static bool Shows(gml::GMLInstance* i, SpriteId sprite)
    {
        return script::get(i, Builtin::sprite_index) == ToIndex(sprite);
    }
    // Ticks, pressing through every dialogue shown, until the closing has
    // begun (at most `limit` ticks); the dialogues started and the states
    // passed, in order.
    struct Run {
        std::vector<double> dialogues, states;
        int ticks = 0;
    };
    Run RunToClosing(gml::GMLInstance* director, int limit = 6000)
    {
        Run run;
        double shown = 0;
        for (; run.ticks < limit && Get(VariableId::transition_closing) == 0; ++run.ticks) {
            Tick(Talking());
            if (run.states.empty() || run.states.back() != State(director)) run.states.push_back(State(director));
            const double id = Talking() ? script::get(Dialogue(), Builtin::id) : 0;
            if (id != 0 && id != shown) run.dialogues.push_back(Next(director) - 1);
            shown = id;
        }
        return run;
    }
};

TEST_F(VisitorScene, DialogueZeroStartsOnStep76AfterTheViewHasDrifted76Pixels)
{
    PlaceCast(ObjectId::objPlayerParent);
    gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
    for (int step = 1; step <= 75; ++step) Tick(false);
    EXPECT_FALSE(Talking());
    EXPECT_EQ(Get(GlobalSlot::camera_top), 75);
    Tick(false);
    EXPECT_TRUE(Talking()) << "started on the 76th step";
    EXPECT_EQ(Get(GlobalSlot::camera_top), 76);
    EXPECT_EQ(State(director), 1);
    EXPECT_EQ(Next(director), 1);
    EXPECT_EQ(Var(director, VariableId::wait_timer), 30);
}

TEST_F(VisitorScene, TheSetUpBringsTheVisitorTheSpawnerAndTheNewSprites)
{
    PlaceCast(ObjectId::objPlayerParent);
    gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
    SetVar(director, VariableId::scene_step, 1);
    SetVar(director, VariableId::cutscene_talk_next, 5);
    SetVar(director, VariableId::wait_timer, 1);
    Tick(false);
    EXPECT_EQ(Visitor(), nullptr) << "the 30-step wait's last step";
    Heard();
    Tick(false);
    gml::GMLInstance* visitor = Visitor();
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(X(visitor), kMarkX);
    EXPECT_EQ(Y(visitor), kMarkY - 96 + 1) << "the set-up step already walks it one pixel";
    EXPECT_EQ(script::get(visitor, Builtin::image_angle), 270);
    EXPECT_EQ(State(director), 2);
    EXPECT_EQ(Get(VariableId::screen_flash), 1);
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ToIndex(SoundId::sound_79)}));
    EXPECT_EQ(MusicTrack(), "\\Feathers.mp3");
    gml::GMLInstance* spawner = script::first_instance(ObjectId::objRainController);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(Var(director, VariableId::last_spawn), script::get(spawner, Builtin::id));
    EXPECT_EQ(Var(spawner, VariableId::area_count), 3);
    const double areas[3][4] = {{96, 64, 232, 232}, {232, 128, 328, 232}, {152, 296, 488, 408}};
    const VariableId sides[4] = {VariableId::area_left, VariableId::area_top, VariableId::area_right,
                                 VariableId::area_bottom};
    for (uint32_t area = 0; area < 3; ++area)
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(gml::value_number(gml::value_element(script::slot(spawner, sides[side]), area)),
                      areas[area][side])
                << "area " << area << " side " << side;
    gml::GMLInstance* p1606 = script::first_instance(ObjectId::object_1606);
    gml::GMLInstance* p1607 = script::first_instance(ObjectId::object_1607);
    gml::GMLInstance* figure = script::first_instance(ObjectId::objScenePlayerFigure);
    gml::GMLInstance* idler = script::first_instance(ObjectId::objPuffingIdler);
    EXPECT_TRUE(Shows(p1607, SpriteId::sprite_3031));
    EXPECT_TRUE(Shows(p1606, SpriteId::sprite_3030));
    EXPECT_EQ(script::get(p1606, Builtin::image_angle), 90);
    EXPECT_EQ(Y(p1606), 324);
    EXPECT_TRUE(Shows(figure, SpriteId::sprWeaponChooser));
    EXPECT_EQ(Y(figure), 364);
    EXPECT_TRUE(Shows(idler, SpriteId::sprite_2242));
    EXPECT_EQ(script::get(idler, Builtin::image_speed), 0);
}

TEST_F(VisitorScene, TheWholeSceneRunsItsDialoguesAndClosesTowardRoom189)
{
    PlaceCast(ObjectId::objPlayerParent);
    gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
    const Run run = RunToClosing(director);
    EXPECT_EQ(run.dialogues, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(run.states, (std::vector<double>{0, 1, 2, 3, 4}));
    ASSERT_EQ(Get(VariableId::transition_closing), 1);
    EXPECT_EQ(Get(VariableId::transition_to_room), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_189));
    EXPECT_EQ(Get(VariableId::transition_track_change), 1);
    EXPECT_EQ(Track(), "\\Phantom.mp3");
    EXPECT_EQ(MusicTrack(), "\\Screenglow.mp3") << "the second track plays until the room changes";
    EXPECT_EQ(script::first_instance(ObjectId::object_1755) != nullptr, true) << "left at the visitor's feet";
    gml::GMLInstance* visitor = Visitor();
    ASSERT_NE(visitor, nullptr);
    EXPECT_TRUE(Shows(visitor, SpriteId::sprite_3025));
    // Every step of the closing adds 12.5, the controller's end step takes 15.
    const double angle = Get(VariableId::transition_angle);
    Tick(false);
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), angle + 12.5 - 15);
    // The visitor, still turning when the last dialogue ended, walks off
    // during the closing.
    for (int step = 0; step < 40; ++step) Tick(false);
    EXPECT_EQ(Var(director, VariableId::walking_off), 1);
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), angle + 41 * (12.5 - 15));
    EXPECT_GT(StepsUntilRoom(ToIndex(RoomId::room_189), 200), 0) << "the screen closes into room 189";
}

TEST_F(VisitorScene, TheVisitorWalksOffFromDialogueEightOnUpThenDiagonally)
{
    PlaceCast(ObjectId::objPlayerParent);
    gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
    gml::GMLInstance* visitor = Put(ObjectId::objPopInFigure, kMarkX, 275);
    script::set(visitor, Builtin::image_angle, 270);
    script::set(visitor, Builtin::sprite_index, ToIndex(SpriteId::sprite_3025));
    SetVar(director, VariableId::scene_step, 4);
    SetVar(director, VariableId::cutscene_talk_next, 9);
    Start(director, 8);
    for (int step = 0; step < 36; ++step) Tick(false);
    EXPECT_EQ(script::get(visitor, Builtin::image_angle), 90) << "turned 5 degrees a step from 270";
    EXPECT_EQ(Y(visitor), 275) << "not yet walking";
    Tick(false);
    EXPECT_EQ(Y(visitor), 274);
    for (int step = 0; step < 3; ++step) Tick(false);
    EXPECT_EQ(Y(visitor), 271);
    EXPECT_EQ(X(visitor), kMarkX + 1) << "above y 272 it goes up and right";
    EXPECT_EQ(script::get(visitor, Builtin::image_angle), 45);
}

TEST_F(VisitorScene, EachMissingInstanceLeavesItsUsesOutAndTheSceneStillEnds)
{
    for (ObjectId missing : {ObjectId::object_714, ObjectId::objPuffingIdler, ObjectId::object_1606,
                             ObjectId::object_1607, ObjectId::objScenePlayerFigure}) {
        SCOPED_TRACE(ToIndex(missing));
        PlaceCast(missing);
        gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
        Set(VariableId::transition_closing, 0);
        const Run run = RunToClosing(director);
        EXPECT_EQ(run.dialogues, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_189));
        EXPECT_EQ(Visitor() != nullptr, missing != ObjectId::object_714) << "placed only above its prop";
        for (ObjectId object :
             {ObjectId::object_714, ObjectId::objPuffingIdler, ObjectId::object_1606, ObjectId::object_1607,
              ObjectId::objScenePlayerFigure, ObjectId::objPopInFigure, ObjectId::objRainController,
              ObjectId::object_1755, ObjectId::objDialogueController, ObjectId::objVisitorSceneDirector})
            DestroyAll(object);
        Flush();
    }
}

}  // namespace visitor_scene_test
