// The visitor scene of room 190 through the update phases with the real
// dialogue controller and the cutscenes' tables alone: the 75-step wait with
// the view drifting, the set-up (flash, sound 79, the first track, the
// visitor 96 px above the reference prop, the area spawner's areas, the
// props' sprites), the walk-off from dialogue 8 on; and the same scene with
// each placed instance missing. (The whole scene, dialogues 0 to 9 to the
// closing carried into room 189 by the level controller, is a case of the
// game root's tests: cutscenes_played_test.cpp.)
#include "tests/support/worlds/CutsceneRooms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace visitor_scene_test {

using namespace cutscenerooms;
namespace script = gml::script;

using VisitorScene = cutscenerooms::VisitorSceneRoom;

// A wait of 75 steps runs out before the scene acts, so the dialogue opens on the step after it.
// The view moves one pixel in each step, the opening one included, which is why camera_top reads
// 75 and then 76.
TEST_F(VisitorScene, DialogueZeroStartsOnStep76AfterTheViewHasDrifted76Pixels)
{
    // PlaceCast takes the object to leave out, as the last test uses it. objPlayerParent is not
    // among the props and figures listed there, so the full cast stands.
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
    // The next wait is loaded as soon as dialogue 0 starts. The set-up test below enters that wait
    // at its end, with scene_step 1 and the timer at 1.
    EXPECT_EQ(Var(director, VariableId::wait_timer), 30);
}

TEST_F(VisitorScene, TheSetUpBringsTheVisitorTheSpawnerAndTheNewSprites)
{
    PlaceCast(ObjectId::objPlayerParent);
    gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
    // These three values jump to the moment after dialogue 4, with one step of the wait left, so
    // that two ticks reach the set-up without playing the earlier dialogues.
    SetVar(director, VariableId::scene_step, 1);
    SetVar(director, VariableId::cutscene_talk_next, 5);
    SetVar(director, VariableId::wait_timer, 1);
    Tick(false);
    EXPECT_EQ(Visitor(), nullptr) << "the 30-step wait's last step";
    // Called for its side effect: it drops the sounds gathered so far, so the exact list compared
    // below holds only what the set-up step played.
    Heard();
    Tick(false);
    gml::GMLInstance* visitor = Visitor();
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(X(visitor), kMarkX);
    // Angle 270 points down the screen, where y grows, so a visitor placed at kMarkY - 96 stands
    // at kMarkY - 95 when the step ends.
    EXPECT_EQ(Y(visitor), kMarkY - 96 + 1) << "the set-up step already walks it one pixel";
    EXPECT_EQ(script::get(visitor, Builtin::image_angle), 270);
    EXPECT_EQ(State(director), 2);
    EXPECT_EQ(Get(VariableId::screen_flash), 1);
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ToIndex(SoundId::sound_79)}));
    EXPECT_EQ(MusicTrack(), "\\Feathers.mp3");
    gml::GMLInstance* spawner = script::first_instance(ObjectId::objRainController);
    ASSERT_NE(spawner, nullptr);
    // The visitor appears in the same step, yet last_spawn ends with the spawner's id.
    EXPECT_EQ(Var(director, VariableId::last_spawn), script::get(spawner, Builtin::id));
    EXPECT_EQ(Var(spawner, VariableId::area_count), 3);
    // One row per area, in the order of sides. The spawner keeps one array per side, indexed by
    // area, so area 1 has its left edge at area_left[1] = 232.
    const double areas[3][4] = {{96, 64, 232, 232}, {232, 128, 328, 232}, {152, 296, 488, 408}};
    const VariableId sides[4] = {VariableId::area_left, VariableId::area_top, VariableId::area_right,
                                 VariableId::area_bottom};
    for (uint32_t area = 0; area < 3; ++area)
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(gml::value_number(gml::value_element(script::slot(spawner, sides[side]), area)),
                      areas[area][side])
                << "area " << area << " side " << side;
    // These four are placed by PlaceCast and changed by the set-up, not created by it.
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

TEST_F(VisitorScene, TheVisitorWalksOffFromDialogueEightOnUpThenDiagonally)
{
    PlaceCast(ObjectId::objPlayerParent);
    gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
    // The set-up is skipped here, so the visitor gets its place, angle and sprite by hand.
    // Starting at y 275 keeps the straight part of the walk to a few steps.
    gml::GMLInstance* visitor = Put(ObjectId::objPopInFigure, kMarkX, 275);
    script::set(visitor, Builtin::image_angle, 270);
    script::set(visitor, Builtin::sprite_index, ToIndex(SpriteId::sprite_3025));
    SetVar(director, VariableId::scene_step, 4);
    // Starting a dialogue leaves the number of the following one here, so 9 goes with dialogue 8
    // being open.
    SetVar(director, VariableId::cutscene_talk_next, 9);
    Start(director, 8);
    // From 270 to 90 is 180 degrees, which at 5 a step takes 36 steps. The walk begins only on the
    // 37th.
    for (int step = 0; step < 36; ++step) Tick(false);
    EXPECT_EQ(script::get(visitor, Builtin::image_angle), 90) << "turned 5 degrees a step from 270";
    EXPECT_EQ(Y(visitor), 275) << "not yet walking";
    Tick(false);
    EXPECT_EQ(Y(visitor), 274);
    // Four walking steps take y from 275 to 271, while x gains a single pixel, so just one of them
    // was diagonal.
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
        // The rounds share one room, so the closing of one round must not be taken for that of the
        // next.
        Set(VariableId::transition_closing, 0);
        const Run run = RunToClosing(director);
        EXPECT_EQ(run.dialogues, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_189));
        EXPECT_EQ(Visitor() != nullptr, missing != ObjectId::object_714) << "placed only above its prop";
        // Both the placed cast and what the scene created go. Otherwise the idler placed in the
        // first round would still be there in the second, which is meant to run without it.
        for (ObjectId object :
             {ObjectId::object_714, ObjectId::objPuffingIdler, ObjectId::object_1606, ObjectId::object_1607,
              ObjectId::objScenePlayerFigure, ObjectId::objPopInFigure, ObjectId::objRainController,
              ObjectId::object_1755, ObjectId::objDialogueController, ObjectId::objVisitorSceneDirector})
            DestroyAll(object);
        Flush();
    }
}

}  // namespace visitor_scene_test
