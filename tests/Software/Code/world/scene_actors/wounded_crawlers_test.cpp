// The wounded crawlers through the event and update phases: Space on the
// finishable crawler hands the character over to the stepped execution of
// the character in play, which finishes it and brings the character back;
// each character's finisher takes its own pose and the victim's sprite;
// once its crawl has run out it lies over one pool and ignores Space; the
// shot crawler is never handed over while a knocked-down enemy remains.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"

namespace qwv2 {
SubsystemTables level_props_pieces_registrations();
SubsystemTables scene_actors_figures_registrations();
}  // namespace qwv2

namespace executionstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kWoundedCrawlersHomes[] = {&qwv2::level_props_pieces_registrations,
                                                                   &qwv2::scene_actors_figures_registrations};

class WoundedCrawlers : public ExecutionWorld {
protected:
    WoundedCrawlers() : ExecutionWorld(kWoundedCrawlersHomes) {}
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

TEST_F(WoundedCrawlers, EachCharacterGetsItsFinisherPoseAndVictimAndComesBackAfterIt)
{
    // The finisher's pose by the character in play, the victim's by the
    // crawler's sprite (3813: the two characters' own for 1051 and for 859
    // and 866; 3817: character 35's own) and the character.
    struct Case {
        const char* what;
        ObjectId character;
        double crawlerSprite;
        ObjectId finisher;
        double pose, victim;
    };
    const Case cases[] = {
        {"the use-key character", ObjectId::objPlayerWithUseKey, 3817, ObjectId::objExecutionSteppedSpray, 3849, 3854},
        {"the use-key character, another crawler", ObjectId::objPlayerWithUseKey, 3813,
         ObjectId::objExecutionSteppedSpray, 3849, 3814},
        {"the rushing character", ObjectId::objRushPlayer, 3813, ObjectId::objExecutionSteppedSpray, 3828, 3833},
        {"the rushing character, another crawler", ObjectId::objRushPlayer, 3817, ObjectId::objExecutionSteppedSpray,
         3828, 3818},
        {"the roller", ObjectId::objPlayerRoller, 3813, ObjectId::objExecutionSteppedBloodless, 3825, 3814},
        {"the partnered character", ObjectId::objPlayerWithPartner, 3813, ObjectId::objExecutionSteppedThrowOff, 3829,
         3832},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objPlayerParent);
        Frame();
        gml::GMLInstance* player = Put(c.character, 200, 100);
        SetSprite(player, 12);
        gml::GMLInstance* crawler = Put(ObjectId::objFinishableCrawler, 202, 100);
        SetSprite(crawler, c.crawlerSprite);
        TapSpace();
        EXPECT_FALSE(Alive(crawler));
        ASSERT_EQ(Count(c.finisher), 1u);
        gml::GMLInstance* execution = First(c.finisher);
        EXPECT_EQ(gml::script::get(execution, Builtin::sprite_index), c.pose);
        EXPECT_EQ(Var(execution, VariableId::body_sprite), c.victim);
        StepUntil([&] { return !Alive(execution); }, 200);
        EXPECT_FALSE(Alive(execution));
        ASSERT_EQ(Count(ObjectId::objPlayerParent), 1u) << "the character back";
        EXPECT_EQ(gml::script::get(First(ObjectId::objPlayerParent), Builtin::object_index), ToIndex(c.character));
        DestroyAll(ObjectId::objEnemyCorpse);
    }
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
