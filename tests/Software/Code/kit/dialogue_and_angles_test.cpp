// Opening a dialogue, whether a playable character is present, and the two
// angle scripts with their snaps and single corrections.
#include <gtest/gtest.h>

#include "tests/support/LevelRoom.h"
#include "Software/Code/characters/player_behaviour/AngleDifference.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "Software/Code/kit/characters/PlayerExists.h"

namespace choicetest {
namespace {

class DialogueStartTest : public LevelRoom {
protected:
    // Calls the script with the preset instance as caller and the dialogue key as its one
    // argument. The result is dropped; the tests look at the instances and variables left behind.
    void Start(double key)
    {
        Value k(key), result;
        dialogue_start(result.out(), self_.get(), self_.get(), k.get());
    }
};

TEST_F(DialogueStartTest, AControllerIsMadeAtTheCallerAndTheGameControllerScaled)
{
    gml::GMLInstance* game = Create(ObjectId::objGameController);
    // The two coordinates differ from each other and from 0, so swapped axes or a controller made
    // at the origin would fail.
    SetBuiltin(self_.get(), gml::kVarX, 250);
    SetBuiltin(self_.get(), gml::kVarY, 125);
    Start(99);  // a key no content part knows
    std::vector<gml::GMLInstance*> controllers = Instances(ObjectId::objDialogueController);
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_EQ(Builtin(controllers[0], gml::kVarX), 250.0);
    EXPECT_EQ(Builtin(controllers[0], gml::kVarY), 125.0);
    // The caller keeps the id of the new controller in new_instance, which is how code after the
    // call can find it.
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::new_instance), controllers[0]->id);
    EXPECT_EQ(Builtin(game, gml::kVarImageXScale), 2.0);
    EXPECT_EQ(Builtin(game, gml::kVarImageYScale), 2.0);
}

// With a controller already present the call must change nothing: no second controller, no new id
// on the caller, no scaling.
TEST_F(DialogueStartTest, ARunningDialogueIsLeftAlone)
{
    gml::GMLInstance* game = Create(ObjectId::objGameController);
    gml::GMLInstance* running = Create(ObjectId::objDialogueController);
    // A value that is no instance id, so any write to new_instance by the script shows up below.
    gml::value_set_real(Variable(self_.get(), VariableId::new_instance), -1234);
    Start(0);
    EXPECT_EQ(Instances(ObjectId::objDialogueController).size(), 1u);
    // The count alone would also hold if the old controller were replaced, so the instance itself
    // is compared.
    EXPECT_EQ(Instances(ObjectId::objDialogueController)[0], running);
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::new_instance), -1234.0);
    EXPECT_EQ(Builtin(game, gml::kVarImageXScale), 1.0);
    EXPECT_EQ(Builtin(game, gml::kVarImageYScale), 1.0);
}

// The scaling depends on the game controller, but creating the dialogue controller does not.
TEST_F(DialogueStartTest, WithoutAGameControllerTheScaleWritesAreSkipped)
{
    Start(0);
    EXPECT_EQ(Instances(ObjectId::objDialogueController).size(), 1u);
    EXPECT_TRUE(Instances(ObjectId::objGameController).empty());
}

class PlayerExistsTest : public LevelRoom {
protected:
    double Ask()
    {
        Value result;
        player_exists(result.out(), self_.get(), self_.get());
        return result.Number();
    }
};

TEST_F(PlayerExistsTest, OnlyTheSeventeenPlayableCharactersCount)
{
    const int32_t kPlayable[] = {1805, 2157, 1048, 2104, 1225, 1347, 1199, 35,  866,
                                 859,  266,  763,  185,  1051, 169,  324,  1067};
    // The room starts without a playable character; otherwise the answers of 1 below would prove
    // nothing.
    EXPECT_EQ(Ask(), 0.0);
    for (int32_t character : kPlayable) {
        Create(character);
        EXPECT_EQ(Ask(), 1.0) << character;
        // Clearing by the parent removes whichever character was made, and the 0 that follows
        // confirms it before the next one is created.
        Clear(ObjectId::objPlayerParent);
        EXPECT_EQ(Ask(), 0.0) << character;
    }
    // Other children of the player parent, and the parent itself.
    for (int32_t other : {143, 2126, 85, 36}) {
        // These are left in place and add up, so the last question is asked with all four present
        // and must still give 0.
        Create(other);
        EXPECT_EQ(Ask(), 0.0) << other;
    }
}

struct TurnCase {
    double current, target, step;
    double result;
};

// With target 10 and step 5, starts of 370 and 359.5 both give 5, which is 0 plus one step; -10
// towards 300 gives 354, which is 359 less one step. A start of 359 is kept and stops at 360. The
// result is not folded back: 350 to 10 by 30 covers the 20 degrees and stops at 370. Exactly 180
// apart takes the direct way, so 180 to 0 by 10 gives 170.
const TurnCase kTurnCases[] = {
    {350, 10, 5, 355},   {350, 10, 30, 370}, {370, 10, 5, 5},     {0, 180, 10, 10},      {180, 0, 10, 170},
    {90, 90, 0, 90},     {-10, 300, 5, 354}, {359, 0, 5, 360},    {359.5, 10, 5, 5},     {10, 350, 5, 5},
    {10, 350, 100, -10}, {0, 720, 10, 10},   {0, 540, 1000, 180}, {45, 44.9, 0.1, 44.9}, {0, -90, 45, -45},
};

TEST(AngleScripts, TurningSnapsFirstAndStopsAtTheTarget)
{
    for (const TurnCase& c : kTurnCases) {
        // The tolerance is for the row with 44.9 and 0.1, which have no exact binary form.
        EXPECT_NEAR(angle_turn_towards(c.current, c.target, c.step), c.result, 1e-9)
            << c.current << " -> " << c.target << " by " << c.step;
    }
}

struct DifferenceCase {
    double a, b;
    double result;
};

// The result is a minus b, moved by 360 once if it lies beyond 180 either way: 10 - 350 = -340
// becomes 20, and 181 - 0 becomes -179. Both 180 and -180 stay as they are. A difference of 720
// ends at 360, so callers with angles outside one turn can get a result beyond 180.
const DifferenceCase kDifferenceCases[] = {
    {10, 350, 20},  {350, 10, -20}, {720, 0, 360}, {0, 720, -360}, {180, 0, 180},
    {0, 180, -180}, {181, 0, -179}, {90, 90, 0},   {-200, 0, 160},
};

TEST(AngleScripts, TheDifferenceIsCorrectedAtMostOnce)
{
    for (const DifferenceCase& c : kDifferenceCases)
        EXPECT_EQ(angle_difference(c.a, c.b), c.result) << c.a << " - " << c.b;
}

// The script forms take their arguments as value pointers and must give the same numbers as the
// plain functions. Both instances are null, so neither script may rely on a caller.
TEST(AngleScripts, ScriptFormsTakeTheScalarViewOfTheirArguments)
{
    gml::GMLValue a, b, step, result;
    gml::value_init_real(&a, 350);
    gml::value_init_real(&b, 10);
    gml::value_init_real(&step, 5);
    angle_turn_towards(&result, nullptr, nullptr, &a, &b, &step);
    EXPECT_EQ(gml::value_number(&result), 355.0);
    // Uses the same a and b again, so the turn before must not have changed its arguments. 350 -
    // 10 = 340 is above 180 and becomes -20.
    angle_difference(&result, nullptr, nullptr, &a, &b);
    EXPECT_EQ(gml::value_number(&result), 340.0 - 360.0);
}

}  // namespace
}  // namespace choicetest
