// The approaching actor through the real update phases: it waits while the
// player is 96 pixels or more below it, walks down 1.5 pixels a step with
// the player frozen and turning toward it, stops within 48 pixels above
// the player (at once when the player starts there or above), turns for 34
// steps and gives control back; then only a press with the player at the
// point in front of it hands over to the playable character, every player
// instance gone. The flash test runs only while it approaches, and without
// a player it stands still. The actor, made first here, is of the player
// family itself and never takes itself for the player.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"
#include "runekiln/lib/builtins/MathBuiltins.h"

namespace qwv2 {
SubsystemTables interaction_points_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace approaching_actor_test {

using namespace sceneworld;

constexpr qwv2::SubsystemTablesFunction kActorSubsystems[] = {&qwv2::interaction_points_registrations,
                                                              &qwv2::story_scenes_registrations};
constexpr double kX = 400, kY = 100;
constexpr double kPlain = 12;

class ApproachingActor : public SceneWorld {
protected:
    ApproachingActor() : SceneWorld(kActorSubsystems) {}
    void SetUp() override
    {
        SceneWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_129)}));
    }
    static void Press(gml::GMLInstance* self) { Fire(self, gml::kEventMouse, gml::kMousePressedAnywhere); }
    static double Phase(gml::GMLInstance* actor) { return Var(actor, VariableId::phase); }
    static gml::GMLInstance* PutActor(double angle)
    {
        gml::GMLInstance* actor = Put(ObjectId::objApproachingActor, kX, kY);
        gml::script::set(actor, Builtin::image_angle, angle);
        return actor;
    }
    static void ClearAll()
    {
        for (ObjectId kind : {ObjectId::objApproachingActor, ObjectId::objPlayerParent}) DestroyAll(kind);
        Flush();
    }
};

TEST_F(ApproachingActor, WalksDownOnlyOnceThePlayerIsLessThan96PixelsBelow)
{
    struct Case {
        const char* what;
        double below;
        double phase;  // after one step
        double y;      // the actor's y after one step
    } cases[] = {
        {"96 below: it waits", 96, 0, kY},
        {"95.5 below: it walks", 95.5, 0, kY + 1.5},
        {"exactly 48 below: it stops at once", 48, 1, kY},
        {"above it: it stops at once", -30, 1, kY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* actor = PutActor(270);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX + 20, kY + c.below, kPlain);
        UpdateStep();
        EXPECT_EQ(Phase(actor), c.phase);
        EXPECT_EQ(Y(actor), c.y);
        const bool noticed = c.below < 96;
        EXPECT_EQ(Var(player, VariableId::in_control), noticed ? 0.0 : 1.0);
        if (c.phase == 1) {
            EXPECT_EQ(SpriteOf(actor), ToIndex(SpriteId::sprite_3202));
        }
        ClearAll();
    }
}

TEST_F(ApproachingActor, StopsWithin48PixelsTurnsAndGivesControlBack)
{
    gml::GMLInstance* actor = PutActor(0);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX + 30, kY + 80, kPlain);
    UpdateStep();
    EXPECT_EQ(Var(actor, VariableId::legs_frame), 0.25);
    EXPECT_NEAR(Frame(actor), 0.15, 1e-12);
    EXPECT_EQ(Var(actor, Builtin::image_angle), -5.0) << "5 degrees toward the player";
    EXPECT_NEAR(Var(player, VariableId::dir), gml::point_direction(X(player), Y(player), X(actor), Y(actor) - 1.5),
                1e-9)
        << "the player faces where the actor stood";
    // 32 pixels to walk: 22 steps of 1.5, the arrival in the 23rd.
    const int arrived = StepUntil([actor] { return Phase(actor) != 0.0; }, 100);
    EXPECT_EQ(arrived + 1, 23);
    EXPECT_EQ(Y(actor), kY + 33);
    // The turn: 34 steps of 0.15 from frame 0 (the first in the arrival step).
    const int turned = StepUntil([actor] { return Phase(actor) == 2.0; }, 100);
    EXPECT_EQ(turned, 34);
    EXPECT_EQ(Var(player, VariableId::in_control), 1.0);
    EXPECT_EQ(Var(player, VariableId::face_cursor), 1.0);
}

TEST_F(ApproachingActor, OnlyAPressAtThePointInFrontHandsOverToEveryPlayersEnd)
{
    gml::GMLInstance* actor = PutActor(270);  // facing down: the point is 4 px below
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX, kY + 14, kPlain);
    gml::GMLInstance* other = PutPlayer(ObjectId::objPlayerWalker, kX + 200, kY + 200, kPlain);
    SetVar(actor, VariableId::phase, 1.0);
    Press(actor);
    EXPECT_TRUE(Alive(actor, ObjectId::objApproachingActor)) << "not before it waits";
    SetVar(actor, VariableId::phase, 2.0);
    MoveTo(player, kX, kY + 24);
    Press(actor);
    Flush();
    EXPECT_TRUE(Alive(actor, ObjectId::objApproachingActor)) << "the player not at the point";
    MoveTo(player, kX, kY + 19);
    Press(actor);
    Flush();
    EXPECT_FALSE(Alive(actor, ObjectId::objApproachingActor));
    EXPECT_FALSE(Alive(player, ObjectId::objPlayerParent));
    EXPECT_FALSE(Alive(other, ObjectId::objPlayerParent)) << "every player instance goes";
    const std::vector<gml::GMLInstance*> made = Instances(ObjectId::objPlayableCharacter1844);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(X(made[0]), kX);
    EXPECT_EQ(Y(made[0]), kY);
    EXPECT_EQ(Var(made[0], Builtin::image_angle), 270.0);
}

TEST_F(ApproachingActor, FlashesOnceForThePlayerLeftOf288OnlyWhileApproaching)
{
    gml::GMLInstance* controller = Instances(ObjectId::objGameController).at(0);
    struct Case {
        const char* what;
        double px, phase;
        bool flashes;
    } cases[] = {
        {"far below, left of 288", 287, 0, true},
        {"at x 288", 288, 0, false},
        {"after the approach", 100, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetVar(controller, VariableId::flash, 0.0);
        gml::GMLInstance* actor = PutActor(270);
        SetVar(actor, VariableId::phase, c.phase);
        gml::GMLInstance* player =
            PutPlayer(ObjectId::objPlayerWithUseKey, c.px, kY + 300, ToIndex(SpriteId::sprite_2347));
        Fire(actor, gml::kEventStep, gml::kStepNormal);
        EXPECT_EQ(Var(controller, VariableId::flash), c.flashes ? 1.0 : 0.0);
        EXPECT_EQ(SpriteOf(player), c.flashes ? ToIndex(SpriteId::sprPreviewHeir) : ToIndex(SpriteId::sprite_2347));
        EXPECT_EQ(Heard(ToIndex(SoundId::sound_129)), c.flashes);
        SetVar(controller, VariableId::flash, 0.0);
        Fire(actor, gml::kEventStep, gml::kStepNormal);
        EXPECT_EQ(Var(controller, VariableId::flash), 0.0) << "its own pose change ends it";
        ClearAll();
    }
}

TEST_F(ApproachingActor, WithoutAPlayerItStandsStill)
{
    gml::GMLInstance* actor = PutActor(270);
    UpdateSteps(10);
    EXPECT_EQ(Y(actor), kY);
    EXPECT_EQ(Phase(actor), 0.0);
    SetVar(actor, VariableId::phase, 2.0);
    Press(actor);
    Flush();
    EXPECT_TRUE(Alive(actor, ObjectId::objApproachingActor));
    EXPECT_TRUE(Instances(ObjectId::objPlayableCharacter1844).empty());
}

}  // namespace approaching_actor_test
