// The seated talker and the shatter prop through the real update phases:
// the talker's strict area; the take-over (the track and sound 7 once, the
// doors shut and made solid only at exactly 0, the frames through the
// dialogues); block A skipped while dialogue 6 runs; control back, the
// standing-up that pushes the props, the walk at 1.5 at most, and every
// player-parent instance turned into the throw pose on touching. The prop
// plays frames to 5, shatters once into eight fragments within 2 pixels of
// the point 39 behind it, and 15 steps later makes itself and the player
// persistent; it is destroyed only when room 228 ends; no player is no
// fault.
#include <gtest/gtest.h>

#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace seated_talker_scene_test {

using namespace sceneworld;

constexpr qwv2::SubsystemTablesFunction kSeatedTalkerSceneSubsystems[] = {&qwv2::story_scenes_registrations,
                                                                          &qwv2::story_actors_registrations};

class SeatedTalkerScene : public SceneWorld {
protected:
    SeatedTalkerScene() : SceneWorld(kSeatedTalkerSceneSubsystems) {}
    gml::GMLInstance* PutTalker()
    {
        gml::GMLInstance* talker = Put(ObjectId::objSeatedTalker, 320, 300);
        gml::script::set(talker, Builtin::sprite_index, ToIndex(SpriteId::sprite_3343));
        return talker;
    }
    static double State(gml::GMLInstance* i) { return Var(i, VariableId::state); }
};

TEST_F(SeatedTalkerScene, TheAreaHasStrictBounds)
{
    struct Case {
        const char* what;
        double x, y;
        bool taken;
    } cases[] = {
        {"the left bound", 256, 350, false},  {"just inside the left", 256.5, 350, true},
        {"the right bound", 380, 350, false}, {"just inside the right", 379.5, 350, true},
        {"the top line", 320, 336, false},    {"just below the top", 320, 336.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* talker = PutTalker();
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, c.x, c.y, 12);
        Step();
        EXPECT_EQ(State(talker), c.taken ? 1.0 : 0.0);
        ExpectFrozen(player, c.taken ? 0.0 : 1.0);
        EXPECT_EQ(Talking(), c.taken);
        CloseDialogue();
        for (ObjectId kind : {ObjectId::objSeatedTalker, ObjectId::objPlayerWithUseKey}) DestroyAll(kind);
    }
}

TEST_F(SeatedTalkerScene, TheScenePlaysFromTheTakeOverToTheThrowPose)
{
    gml::GMLInstance* talker = PutTalker();
    gml::GMLInstance* doorB = Put(ObjectId::objSwingDoorB, 200, 200);
    gml::GMLInstance* doorA = Put(ObjectId::objSwingDoorA, 440, 200);
    gml::script::set(doorB, Builtin::image_angle, 15.0);
    gml::script::set(doorA, Builtin::image_angle, 15.0);
    SetVar(doorB, VariableId::swing_speed, 3);
    SetVar(doorA, VariableId::swing_speed, 3);
    gml::script::set(doorB, Builtin::solid, 0.0);
    gml::script::set(doorA, Builtin::solid, 0.0);
    gml::GMLInstance* prop = Put(ObjectId::objKnockableProp, 318, 300);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 100, 100, 12);
    Steps(20);
    EXPECT_EQ(State(talker), 0.0);
    Heard();
    MoveTo(player, 320, 380);
    Step();
    EXPECT_EQ(State(talker), 1.0);
    EXPECT_EQ(MusicTrack(), "\\Feathers.mp3");
    EXPECT_EQ(HeardCount(SoundId::sound_7), 1);
    EXPECT_EQ(Var(player, VariableId::dir), 90.0) << "facing the talker";
    EXPECT_EQ(Angle(doorB), 5.0);
    EXPECT_EQ(Var(doorB, Builtin::solid), 0.0) << "solid only once exactly shut";
    EXPECT_EQ(Angle(doorA), 0.0) << "an A door is also a B door: turned twice";
    EXPECT_EQ(Var(doorA, Builtin::solid), 1.0);
    EXPECT_EQ(Var(doorB, VariableId::swing_speed), 0.0);
    Step();
    EXPECT_EQ(Var(doorB, Builtin::solid), 1.0);
    Steps(20);
    EXPECT_DOUBLE_EQ(Frame(talker), 3.0 + 0.0 * 0.2) << "up to 3 during dialogue 0";
    CloseDialogue();
    Step();
    EXPECT_EQ(State(talker), 2.0);
    Steps(20);
    EXPECT_LE(Frame(talker), 0.0) << "back to 0 during the others";
    EXPECT_EQ(SpriteOf(talker), ToIndex(SpriteId::sprite_3343));
    // Dialogue 1 is still up in the first of these steps.
    EXPECT_EQ(PlayUntil([&] { return State(talker) == 7.0; }, 20), 6);
    EXPECT_EQ(dialoguesStarted_, 7);
    // Dialogue 6 runs: block A is skipped, the facing no longer kept.
    SetVar(player, VariableId::dir, 0);
    Steps(5);
    EXPECT_EQ(Var(player, VariableId::dir), 0.0);
    ExpectFrozen(player, 0.0);
    CloseDialogue();
    Step();
    EXPECT_EQ(State(talker), 8.0);
    ExpectFrozen(player, 1.0);
    // The frames ran back to just below 0 during the dialogues; the
    // standing-up already adds its 0.2 in this step.
    EXPECT_NEAR(Frame(talker), 0.0, 1e-9) << "the standing-up runs in the same step";
    EXPECT_EQ(X(talker), 319.65);
    EXPECT_DOUBLE_EQ(Var(prop, Builtin::hspeed), -1.0 + 0.15) << "a prop it touches is pushed aside";
    EXPECT_EQ(StepsUntil([&] { return State(talker) == 9.0; }, 40), 21);
    EXPECT_EQ(SpriteOf(talker), ToIndex(SpriteId::sprite_3344));
    double fastest = 0.0;
    const int reached = StepsUntil(
        [&] {
            // Gone, its record is back in the pool and not read again.
            if (Instances(ObjectId::objSeatedTalker).empty()) return true;
            fastest = std::max(fastest, Var(talker, Builtin::speed));
            return false;
        },
        200);
    EXPECT_GT(reached, 0);
    EXPECT_LE(fastest, 1.5);
    EXPECT_TRUE(Instances(ObjectId::objPlayerWithUseKey).empty());
    EXPECT_EQ(Instances(ObjectId::objClickToRiseSceneDouble).size(), 1u);
}

TEST_F(SeatedTalkerScene, ThePropShattersOnceAndLeavesFifteenStepsLater)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 100, 100, 12);
    Steps(20);
    gml::GMLInstance* prop = Put(ObjectId::objShatterProp, 300, 200);
    gml::script::set(prop, Builtin::image_angle, 180.0);
    Heard();
    // Frames 0 to 5 at 0.2 a step, sliding to a stop meanwhile; the step
    // after the last frame shatters it (run here without the motion pass,
    // so the fragments are seen where they are made).
    EXPECT_EQ(StepsUntil([&] { return !(Frame(prop) < 5.0); }, 100), 25);
    EXPECT_EQ(Var(prop, VariableId::shattered), 0.0);
    MoveTo(prop, 300, 200);
    Fire(prop, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Var(prop, VariableId::shattered), 1.0);
    EXPECT_EQ(HeardCount(SoundId::sound_91), 1);
    EXPECT_EQ(MusicTrack(), "\\Screenglow.mp3");
    // 39 pixels behind the prop's angle of 180: the point (339, 200).
    std::vector<gml::GMLInstance*> fragments = Instances(ObjectId::objSpinningFragment);
    ASSERT_EQ(fragments.size(), 8u);
    for (gml::GMLInstance* fragment : fragments) {
        EXPECT_LE(std::abs(X(fragment) - 339.0), 2.0);
        EXPECT_LE(std::abs(Y(fragment) - 200.0), 2.0);
        EXPECT_EQ(SpriteOf(fragment), ToIndex(SpriteId::sprite_3347));
        const double speed = Var(fragment, Builtin::speed);
        EXPECT_GE(speed, 1.0);
        EXPECT_LT(speed, 3.0);
        EXPECT_NEAR(Var(fragment, Builtin::direction), gml::point_direction(339.0, 200.0, X(fragment), Y(fragment)),
                    1e-3)
            << "away from the point";
    }
    Fire(prop, gml::kEventStep, gml::kStepNormal);
    Steps(14);
    EXPECT_EQ(Instances(ObjectId::objSpinningFragment).size(), 8u) << "once";
    EXPECT_EQ(qwv2::player::persistent_of(prop), 0.0);
    Step();
    EXPECT_EQ(qwv2::player::persistent_of(prop), 1.0) << "alarm 0, 15 steps after";
    EXPECT_EQ(qwv2::player::persistent_of(player), 1.0);
    Fire(prop, gml::kEventOther, gml::kOtherRoomEnd);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Alive(prop, ObjectId::objShatterProp)) << "only room 228's end destroys it";
    Enter(ToIndex(RoomId::room_228));
    Fire(prop, gml::kEventOther, gml::kOtherRoomEnd);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(prop, ObjectId::objShatterProp));
}

TEST_F(SeatedTalkerScene, NoPlayerIsNoFault)
{
    gml::GMLInstance* talker = PutTalker();
    gml::GMLInstance* bystander = Put(ObjectId::objSceneGunman, 320, 380);
    Steps(20);
    EXPECT_EQ(State(talker), 0.0);
    EXPECT_EQ(Var(bystander, VariableId::can_move), 0.0) << "nothing written to another instance";
    for (double state : {7.0, 8.0, 9.0}) {
        SetVar(talker, VariableId::state, state);
        Steps(30);
    }
    EXPECT_TRUE(Alive(talker, ObjectId::objSeatedTalker));
    Draw(talker);
}

}  // namespace seated_talker_scene_test
