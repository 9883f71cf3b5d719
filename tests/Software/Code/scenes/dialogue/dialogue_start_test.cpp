// Opening a dialogue: a controller made at the caller and the game
// controller scaled, a running dialogue left alone, and no scale writes
// without a game controller.
#include <gtest/gtest.h>

#include "tests/support/LevelRoom.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"

namespace choicetest {
namespace {

// Calls dialogue_start with self_ passed for both instance arguments and judges it by what it
// leaves behind. Start wraps the key in a script value and drops the result, so the tests read
// side effects instead: the live dialogue controllers, new_instance on the caller and the game
// controller's image scales. Each test first creates the instances whose presence or absence the
// call must react to.
class DialogueStartTest : public LevelRoom {
protected:
    void Start(double key)
    {
        Value k(key), result;
        dialogue_start(result.out(), self_.get(), self_.get(), k.get());
    }
};

TEST_F(DialogueStartTest, AControllerIsMadeAtTheCallerAndTheGameControllerScaled)
{
    gml::GMLInstance* game = Create(ObjectId::objGameController);
    // The two coordinates differ, so a controller made with x and y swapped, or at the origin,
    // fails the checks below.
    SetBuiltin(self_.get(), gml::kVarX, 250);
    SetBuiltin(self_.get(), gml::kVarY, 125);
    Start(99);  // a key no content part knows
    std::vector<gml::GMLInstance*> controllers = Instances(ObjectId::objDialogueController);
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_EQ(Builtin(controllers[0], gml::kVarX), 250.0);
    EXPECT_EQ(Builtin(controllers[0], gml::kVarY), 125.0);
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::new_instance), controllers[0]->id);
    EXPECT_EQ(Builtin(game, gml::kVarImageXScale), 2.0);
    EXPECT_EQ(Builtin(game, gml::kVarImageYScale), 2.0);
}

TEST_F(DialogueStartTest, ARunningDialogueIsLeftAlone)
{
    gml::GMLInstance* game = Create(ObjectId::objGameController);
    gml::GMLInstance* running = Create(ObjectId::objDialogueController);
    // A marker value: reading -1234 back shows that the call left new_instance unwritten, which
    // the instance count alone cannot show.
    gml::value_set_real(Variable(self_.get(), VariableId::new_instance), -1234);
    Start(0);
    EXPECT_EQ(Instances(ObjectId::objDialogueController).size(), 1u);
    EXPECT_EQ(Instances(ObjectId::objDialogueController)[0], running);
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::new_instance), -1234.0);
    EXPECT_EQ(Builtin(game, gml::kVarImageXScale), 1.0);
    EXPECT_EQ(Builtin(game, gml::kVarImageYScale), 1.0);
}

TEST_F(DialogueStartTest, WithoutAGameControllerTheScaleWritesAreSkipped)
{
    Start(0);
    EXPECT_EQ(Instances(ObjectId::objDialogueController).size(), 1u);
    EXPECT_TRUE(Instances(ObjectId::objGameController).empty());
}

}  // namespace
}  // namespace choicetest
