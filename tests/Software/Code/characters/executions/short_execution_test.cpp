// objShortExecution and the create objExecutionSpray shares with it: 20
// steps to frame 4, the two sounds in the 11th, and in the 21st the corpse
// at frame 5, the character back and the execution gone.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"
#include "Software/Code/characters/executions/ShortExecution.h"
#include "runekiln/lib/events/EventLookup.h"

namespace executionstest {
namespace {

// Steps the execution to its end and checks what each stretch leaves behind, then checks that the
// spray execution runs the same create function yet still finishes through its own step. The first
// test counts its steps in sequence, 10 + 1 + 9 + 1 = 21, so changing one Frame call shifts the
// checks after it.
class ShortExecution : public ExecutionWorld {};

TEST_F(ShortExecution, PlaysTwentyStepsThenLeavesTheCorpseAtFrameFive)
{
    gml::GMLInstance* execution = Execution(ObjectId::objShortExecution, 2283, 1464);
    SetVar(execution, VariableId::kill_count, 1);
    // With no animation speed of its own, the picture advances only through the step code, a fifth
    // of a frame at a time: 20 steps make 4 frames.
    EXPECT_EQ(gml::script::get(execution, Builtin::image_speed), 0);
    EXPECT_EQ(Var(execution, VariableId::body_flip), 1);
    Frame(10);
    EXPECT_TRUE(heard_.empty()) << "frame 2 is not passed yet";
    Frame();
    EXPECT_EQ(HeardCount(103), 1) << "the 11th step";
    EXPECT_EQ(HeardCount(17), 1);
    Frame(9);
    EXPECT_TRUE(Alive(execution));
    // Adding up fifths may not give exactly 4, hence the lower bound instead of equality.
    EXPECT_GE(Index(execution), 4) << "frame 4 reached in the 20th step";
    Frame();
    EXPECT_FALSE(Alive(execution));
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 1464);
    EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), 5) << "always frame 5";
    ASSERT_EQ(Count(ObjectId::objPlayerGunDiscarder), 1u) << "restored in the same step";
    // The count set at the start passes to the character unchanged.
    EXPECT_EQ(Var(First(ObjectId::objPlayerGunDiscarder), VariableId::kill_count), 1);
    EXPECT_EQ(heard_.size(), 2u) << "once per execution";
}

TEST_F(ShortExecution, TheSprayExecutionSharesItsCreate)
{
    for (ObjectId object : {ObjectId::objShortExecution, ObjectId::objExecutionSpray})
        EXPECT_EQ(gml::event_lookup(ToIndex(object), gml::kEventCreate, 0), &objShortExecution_Create);
    gml::GMLInstance* spray = Execution(ObjectId::objExecutionSpray, 2342, 1464);
    EXPECT_EQ(gml::script::get(spray, Builtin::image_speed), 0);
    EXPECT_EQ(Var(spray, VariableId::finisher_flag), 0);
    // The limit of 100 keeps a spray that never finishes from stepping on endlessly; the check
    // below then fails.
    StepUntil([&] { return !Alive(spray); }, 100);
    EXPECT_FALSE(Alive(spray)) << "its step plays its finish by hand";
    EXPECT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
}

}  // namespace
}  // namespace executionstest
