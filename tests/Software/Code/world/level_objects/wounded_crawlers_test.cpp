// The wounded crawlers through the event and update phases: Space on the
// finishable crawler hands the character over to the stepped execution of
// the character in play, which finishes it and brings the character back;
// once its crawl has run out it lies over one pool and ignores Space; the
// shot crawler is never handed over while a knocked-down enemy remains.
#include <gtest/gtest.h>

#include "tests/Software/Code/characters/executions/ExecutionWorld.h"

namespace executionstest {
namespace {

class WoundedCrawlers : public ExecutionWorld {
protected:
    void TapSpace()
    {
        KeyDown(SDL_SCANCODE_SPACE);
        Frame();
        KeyUp(SDL_SCANCODE_SPACE);
    }
};

TEST_F(WoundedCrawlers, SpaceHandsTheCharacterOverToItsSteppedExecution)
{
    DestroyAll(ObjectId::objPlayerParent);
    Frame();
    gml::GMLInstance* player = Put(ObjectId::objPlayerWithPartner, 200, 100);
    SetSprite(player, 12);
    gml::GMLInstance* crawler = Put(ObjectId::objFinishableCrawler, 202, 100);
    gml::script::set(crawler, Builtin::direction, 90);
    TapSpace();
    EXPECT_FALSE(Alive(crawler));
    ASSERT_EQ(Count(ObjectId::objExecutionSteppedThrowOff), 1u) << "the partnered character's finisher";
    gml::GMLInstance* execution = First(ObjectId::objExecutionSteppedThrowOff);
    EXPECT_EQ(gml::script::get(execution, Builtin::image_angle), 90);
    EXPECT_EQ(Var(execution, VariableId::start_x), 200);
    const int steps = 1 + StepUntil([&] { return !Alive(execution); }, 100);
    EXPECT_EQ(steps, 29) << "the Space press's step counted";
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(gml::script::get(First(ObjectId::objEnemyCorpse), Builtin::image_angle), 90);
    EXPECT_EQ(Count(ObjectId::objPlayerParent), 1u) << "the character back";
}

TEST_F(WoundedCrawlers, ACrawlerThatHasStoppedLiesOverOnePoolAndIgnoresSpace)
{
    gml::GMLInstance* crawler = Put(ObjectId::objFinishableCrawler, 300, 200);
    SetVar(crawler, VariableId::crawl_time, 3);
    Frame(10);
    EXPECT_EQ(Count(ObjectId::objBloodPool), 1u);
    EXPECT_EQ(gml::script::get(crawler, Builtin::image_speed), 0);
    Put(ObjectId::objPlayerWithUseKey, 300, 200);
    Fire(crawler, gml::kEventKeyPress, gml::script::kVkSpace);
    EXPECT_TRUE(Alive(crawler));
    EXPECT_EQ(gml::script::get(crawler, Builtin::image_xscale), 1);
}

TEST_F(WoundedCrawlers, TheShotCrawlerIsNotHandedOverWhileAKnockedDownEnemyRemains)
{
    Put(ObjectId::objPlayerWithUseKey, 300, 200);
    gml::GMLInstance* crawler = Put(ObjectId::objShotCrawler, 300, 200);
    SetSprite(crawler, 37);
    Put(ObjectId::objEnemyDowned, 500, 300);
    Fire(crawler, gml::kEventKeyPress, gml::script::kVkSpace);
    EXPECT_TRUE(Alive(crawler));
    EXPECT_EQ(Count(ObjectId::objStoryScenePlayer), 0u);
}

}  // namespace
}  // namespace executionstest
