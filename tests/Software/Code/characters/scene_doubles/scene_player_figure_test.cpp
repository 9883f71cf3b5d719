// The scene player figure (1750): the player as a cutscene shows it, made
// without control and without an animation of its own.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"

namespace playerobjectstest {
namespace {

class ScenePlayerFigure : public CharacterWorld {};

TEST_F(ScenePlayerFigure, StandsStillWithoutControl)
{
    gml::GMLInstance* figure = Put(ObjectId::objScenePlayerFigure, 100, 100);
    EXPECT_EQ(Var(figure, VariableId::has_control), 0);
    EXPECT_EQ(gml::script::get(figure, Builtin::image_speed), 0);
}

}  // namespace
}  // namespace playerobjectstest
