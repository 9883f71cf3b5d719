// Every execution the Space action can choose, driven from the key press to
// its finish through the game's own input and update phases: the character
// and the body give way to the chosen execution, which carries the
// character's rounds past a create that clears them and faces away from the
// victim; clicked on as a user does (the executions that wait for the
// attack button take the clicks, the others ignore them), it leaves the
// victim's corpse turned as it was, brings a playable character back and
// shows the points of the kill.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/player_behaviour/CombatTables.h"
#include "Software/Code/state/tables/SpriteTables.h"

namespace qwv2 {
// Both functions are declared by hand because the array below takes their addresses; the names and
// return types have to match the definitions or the test program won't link.
SubsystemTables emitters_registrations();
SubsystemTables executions_shared_users_registrations();
}  // namespace qwv2

namespace executionstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kExecutionChoicesHomes[] = {&qwv2::emitters_registrations,
                                                                    &qwv2::executions_shared_users_registrations};

// Binding the sprite constants changes state that is reached through a free function and not held
// by the fixture, so SetUp and TearDown must stay a pair: what one binds, the other clears.
class ExecutionChoices : public ExecutionWorld {
protected:
    ExecutionChoices() : ExecutionWorld(kExecutionChoicesHomes) {}
    // The game's start: every sprite constant bound to its own index, and
    // the sprite-keyed tables the Space action reads built over them.
    void SetUp() override
    {
        ExecutionWorld::SetUp();
        // A fatal assertion in the base only leaves the base's own SetUp; without this return the
        // binding and the table builds would go on over a world that was not set up.
        if (HasFatalFailure()) return;
        // The binding has to come before the three builds, since the tables are keyed by the
        // values the constants hold at that moment.
        BindSprites(true);
        sprite_tables_build();
        player_anim_end_table_build();
        player_combat_tables_build();
    }
    void TearDown() override
    {
        BindSprites(false);
        ExecutionWorld::TearDown();
    }
    // With true, the constant of sprite 28 holds the number 28, so the plain numbers in the case
    // table match the table keys. With false each constant is left cleared. The old value is
    // destroyed before the clear in both directions, so a second call does not write over a value
    // still held, and an index without a constant is skipped.
    static void BindSprites(bool bound)
    {
        for (int32_t i = 0; i < qwv2::catalogue::kSpriteIdCount; ++i) {
            gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i);
            if (constant == nullptr) continue;
            gml::value_destroy(constant);
            gml::value_clear(constant);
            if (bound) gml::value_set_real(constant, i);
        }
    }
    // The character at (200, 100) in the pose, over a knocked-down body of
    // the sprite at the same place, turned to 30 degrees.
    gml::GMLInstance* Scene(ObjectId character, double pose, double body)
    {
        gml::GMLInstance* player = Put(character, 200, 100);
        SetSprite(player, pose);
        SetVar(player, VariableId::ammo, 3);
        gml::GMLInstance* downed = Put(ObjectId::objEnemyDowned, 200, 100);
        SetSprite(downed, body, 1);
        gml::script::set(downed, Builtin::image_angle, 30);
        return player;
    }
    // The frame between press and release lets one update see the key down. No frame follows the
    // release, so a test can look at the world just as the choosing step left it.
    void TapSpace()
    {
        KeyDown(SDL_SCANCODE_SPACE);
        Frame();
        KeyUp(SDL_SCANCODE_SPACE);
    }
    // A click costs three frames, one held and two released. The released frames make the next
    // call a new press and not a button held on.
    void Click()
    {
        HoldLeft(true);
        Frame();
        HoldLeft(false);
        Frame(2);
    }
    // Each case counts characters, bodies and corpses from nothing, so leftovers would break the
    // next one. The closing frame lets the world settle after the removals before a new scene is
    // placed.
    void Clear()
    {
        for (ObjectId o : {ObjectId::objPlayerParent, ObjectId::objEnemyCorpse, ObjectId::objEnemyDowned,
                           ObjectId::objComboScorePopup, ObjectId::objBloodSpurt, ObjectId::objHitDecal,
                           ObjectId::objFloorPool, ObjectId::objGoreChunk, ObjectId::objGorePiece,
                           ObjectId::objHitParticle, ObjectId::objHitSpray, ObjectId::objKickableShedding,
                           ObjectId::objBurstPiece, ObjectId::objShotImpactEffect, ObjectId::objFlungFragment})
            DestroyAll(o);
        Frame();
    }
};

TEST_F(ExecutionChoices, EveryChosenExecutionRunsFromSpaceToItsFinish)
{
    // The choice depends on both sprites: pose 9 over body 28 gives the press swings, while the
    // same pose over body 297 gives the two-stage strike. A new row therefore needs the pair, not
    // the pose alone.
    struct Case {
        const char* name;
        ObjectId character;
        double pose, body;
        ObjectId execution;
    } cases[] = {
        {"bat swing", ObjectId::objPlayerWithUseKey, 9, 28, ObjectId::objExecutionPressSwings},
        {"unarmed, late strike", ObjectId::objPlayerWithUseKey, 12, 28, ObjectId::objExecutionLateStrike},
        {"blows then finisher", ObjectId::objPlayerWithUseKey, 326, 28, ObjectId::objExecutionBlowsThenFinisher},
        {"press strikes", ObjectId::objPlayerWithUseKey, 2349, 28, ObjectId::objExecutionPressStrikes},
        {"shaking strike, long", ObjectId::objPlayerWithUseKey, 2347, 28, ObjectId::objExecutionShakingStrikeLong},
        {"shaking strike", ObjectId::objPlayerWithUseKey, 1239, 28, ObjectId::objExecutionShakingStrike},
        {"shot", ObjectId::objPlayerWithUseKey, 1237, 28, ObjectId::objExecutionShot},
        {"volley", ObjectId::objPlayerWithUseKey, 1244, 28, ObjectId::objExecutionShotVolley},
        {"early strike", ObjectId::objPlayerWithUseKey, 3908, 28, ObjectId::objExecutionEarlyStrike},
        {"strike at the animation end", ObjectId::objPlayerWithUseKey, 2354, 28, ObjectId::objExecutionAnimEndStrike},
        {"triple strike", ObjectId::objPlayerWithUseKey, 2350, 28, ObjectId::objExecutionTripleStrike},
        {"double strike", ObjectId::objPlayerWithUseKey, 1403, 28, ObjectId::objExecutionDoubleStrike},
        {"cued double strike", ObjectId::objPlayerWithUseKey, 1404, 28, ObjectId::objExecutionCuedDoubleStrike},
        {"gore strike", ObjectId::objPlayerWithUseKey, 1401, 28, ObjectId::objExecutionGoreStrike},
        {"press gore swings", ObjectId::objPlayerWithUseKey, 321, 28, ObjectId::objExecutionPressGoreSwings},
        {"press blows", ObjectId::objPlayerWithUseKey, 2357, 28, ObjectId::objExecutionPressBlows},
        {"side spray", ObjectId::objPlayerWithUseKey, 323, 28, ObjectId::objExecutionSideSprayStrike},
        {"burst", ObjectId::objPlayerWithUseKey, 3923, 28, ObjectId::objExecutionBurstStrike},
        {"single spurt", ObjectId::objPlayerWithUseKey, 3602, 28, ObjectId::objExecutionSingleSpurt},
        {"two-stage strike (the character's own)", ObjectId::objPlayerWithUseKey, 9, 297,
         ObjectId::objExecutionTwoStageStrike},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene(c.character, c.pose, c.body);
        TapSpace();
        std::vector<gml::GMLInstance*> made = Instances(c.execution);
        ASSERT_EQ(made.size(), 1u) << "the chosen execution";
        gml::GMLInstance* execution = made[0];
        EXPECT_TRUE(Instances(ObjectId::objEnemyDowned).empty());
        // The execution itself counts under the player parent, so a count of one means that the
        // old character is gone and nothing else took its place.
        EXPECT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u) << "the execution stands in for the character";
        EXPECT_EQ(Var(execution, VariableId::ammo), 3) << "the rounds handed over after the create";
        // The body lay at 30 degrees and 30 - 180 = -150. The raw value is compared, so an equal
        // angle written as 210 would fail.
        EXPECT_EQ(gml::script::get(execution, Builtin::image_angle), -150) << "facing away from the victim";
        // Read after the execution has begun and never reset between cases, so only the difference
        // up to the finish is compared.
        const double score = Score();
        // At three frames a click this allows at most 1200 frames. An execution that never ends
        // leaves the loop still alive and fails the assertion below instead of hanging the run.
        for (int click = 0; click < 400 && Alive(execution); ++click) Click();
        ASSERT_FALSE(Alive(execution)) << "the execution ended";
        std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
        ASSERT_FALSE(corpses.empty()) << "the victim's corpse stays";
        EXPECT_EQ(gml::script::get(corpses.back(), Builtin::image_angle), -150);
        std::vector<gml::GMLInstance*> back = Instances(ObjectId::objPlayerParent);
        ASSERT_EQ(back.size(), 1u) << "a playable character is back";
        EXPECT_NE(gml::script::object_parent(static_cast<int32_t>(gml::script::get(back[0], Builtin::object_index))),
                  ToIndex(ObjectId::objPlayerVariantParent));
        EXPECT_EQ(Score() - score, 1000) << "the points of the kill";
        EXPECT_FALSE(Instances(ObjectId::objComboScorePopup).empty());
        Clear();
    }
}

TEST_F(ExecutionChoices, OfTwoBodiesUnderTheCharacterOnlyTheFirstIsExecuted)
{
    Scene(ObjectId::objPlayerWithUseKey, 12, 28);
    // Placed 4 px to the side and after the first body, so both lie within reach of the character.
    // The pointer is kept so that the survivor can be told apart by identity, not just by count.
    gml::GMLInstance* second = Put(ObjectId::objEnemyDowned, 204, 100);
    SetSprite(second, 28, 1);
    TapSpace();
    EXPECT_EQ(Instances(ObjectId::objExecutionLateStrike).size(), 1u);
    ASSERT_EQ(Instances(ObjectId::objEnemyDowned).size(), 1u);
    EXPECT_EQ(Instances(ObjectId::objEnemyDowned)[0], second) << "the second stays down";
}

TEST_F(ExecutionChoices, ACharacterThatWouldStandInAWallComesBackWhereItStood)
{
    Scene(ObjectId::objPlayerWithUseKey, 12, 28);
    TapSpace();
    gml::GMLInstance* execution = First(ObjectId::objExecutionLateStrike);
    ASSERT_NE(execution, nullptr);
    // The remembered start is overwritten with a place far from (200, 100), so a character found
    // at (120, 60) can only have come from these two variables.
    SetVar(execution, VariableId::start_x, 120);
    SetVar(execution, VariableId::start_y, 60);
    // The wall goes in after the execution has begun, 4 px from its place on each axis, so it
    // cannot affect the choice made by the Space press, only the return at the end.
    SolidWall(196, 96);
    StepUntil([&] { return !Alive(execution); }, 200);
    std::vector<gml::GMLInstance*> back = Instances(ObjectId::objPlayerParent);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(X(back[0]), 120);
    EXPECT_EQ(Y(back[0]), 60);
}

}  // namespace
}  // namespace executionstest
