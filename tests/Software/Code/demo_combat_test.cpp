// The demo level's contact kill and finish, run in this process with the
// game's own handlers and scripted input: with the bat taken, a left click
// next to the standing gangster swings into it, which leaves a flung corpse
// in the gangster's class-0 corpse sprite, an "800pts" pop-up and the kill
// in the tallies; Space over the level's knocked-down body (sprite 28)
// replaces character and body by the finisher the tables give the pose,
// showing the victim in its sprite, and at the finish's end the character
// comes back there in the pose it had, beside the victim's corpse.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/CRand.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_combat_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kLevelRoom = 179;
constexpr int32_t kLeftButton = 0;
constexpr int32_t kRightButton = 2;

class DemoCombat : public ::testing::Test, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDemo(folder_));
        ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
        Tick();
        platform::CSrand(1);
        for (int32_t i = 0; i < 10 && Current() != kLevelRoom; ++i) {
            GoTo(kLevelRoom);
            Tick();
        }
        ASSERT_EQ(Current(), kLevelRoom);
        ASSERT_NE(Player(), nullptr);
    }
    void TearDown() override
    {
        if (app_) Close();
    }

    void Tick(int32_t ticks = 1)
    {
        for (int32_t i = 0; i < ticks; ++i) {
            app_->UpdateServices();
            app_->Frame();
            app_->Step();
            app_->EndFrame();
        }
    }
    static TxPCInputManager* Input() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }
    void Click(int32_t button)
    {
        Input()->SetMouseButton(button);
        Tick();
        Input()->ClearMouseButton(button);
        Tick();
    }
    void TapSpace()
    {
        Input()->OnSdlKeyDown(SDL_SCANCODE_SPACE, 0);
        Tick();
        Input()->OnSdlKeyUp(SDL_SCANCODE_SPACE, 0);
    }
    static gml::GMLInstance* Player()
    {
        const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
        return players.size() == 1u ? players[0] : nullptr;
    }
    static void Place(gml::GMLInstance* i, double x, double y)
    {
        script::set(i, Builtin::x, x);
        script::set(i, Builtin::y, y);
    }
    void TakeBat()
    {
        const std::vector<gml::GMLInstance*> bats = Instances(ObjectId::objWeaponBat);
        ASSERT_EQ(bats.size(), 1u);
        Place(Player(), X(bats[0]), Y(bats[0]));
        Click(kRightButton);
        ASSERT_EQ(script::get(Player(), Builtin::sprite_index), 9) << "the bat in hand";
    }
    static double Global(GlobalSlot slot) { return script::global_number(slot); }

    // Space over the level's body with the character in its current pose:
    // the finisher with its sprite and victim sprite, then the character
    // back in that pose where the body lay, beside the victim's corpse.
    void ExpectFinish(ObjectId finisher, double sprite, double victim)
    {
        const double pose = script::get(Player(), Builtin::sprite_index);
        const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objEnemyDowned);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(script::get(bodies[0], Builtin::sprite_index), 28);
        const double bx = X(bodies[0]), by = Y(bodies[0]);
        Place(Player(), bx, by);
        TapSpace();
        Tick();
        EXPECT_EQ(Player(), nullptr) << "the character gave way";
        EXPECT_TRUE(Instances(ObjectId::objEnemyDowned).empty());
        const std::vector<gml::GMLInstance*> finishers = Instances(finisher);
        ASSERT_EQ(finishers.size(), 1u);
        EXPECT_EQ(script::get(finishers[0], Builtin::sprite_index), sprite);
        EXPECT_EQ(script::get(finishers[0], VariableId::victim_sprite), victim);
        // The user clicks on: the executions that strike by the attack
        // button wait for the clicks, the others ignore them.
        bool back = false;
        for (int click = 0; click < 100 && !back; ++click) {
            Click(kLeftButton);
            back = TickUntil([] { return Player() != nullptr; }, 4);
        }
        ASSERT_TRUE(back) << "the finish ended";
        EXPECT_TRUE(Instances(finisher).empty());
        EXPECT_EQ(script::get(Player(), Builtin::sprite_index), pose);
        EXPECT_NEAR(X(Player()), bx, 16);
        EXPECT_NEAR(Y(Player()), by, 16);
        const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
        ASSERT_EQ(corpses.size(), 1u);
        EXPECT_EQ(script::get(corpses[0], Builtin::sprite_index), victim);
    }

    filetest::TempFolder folder_;
};

TEST_F(DemoCombat, ASwingIntoTheGangsterLeavesACorpseAPopupAndTheTallies)
{
    ASSERT_NO_FATAL_FAILURE(TakeBat());
    const std::vector<gml::GMLInstance*> gangsters = Instances(ObjectId::objGangMeleeRandom);
    ASSERT_EQ(gangsters.size(), 1u);
    const double gx = X(gangsters[0]), gy = Y(gangsters[0]);
    const double points = Global(GlobalSlot::kill_points), level = Global(GlobalSlot::level_points);
    const double count = Global(GlobalSlot::kill_count);
    Place(Player(), gx, gy + 10);
    // One class-0 kill in 30 leaves the rare body instead of the corpse (the
    // contact kill's own tests cover it): the sequence starts afresh here, so
    // the enemies the level holds do not decide which this kill makes.
    platform::CSrand(1);
    Click(kLeftButton);
    Tick(3);
    EXPECT_TRUE(Instances(ObjectId::objGangMeleeRandom).empty()) << "the gangster was killed";
    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(script::get(corpses[0], Builtin::sprite_index), 213) << "the gang's class-0 corpse";
    EXPECT_GT(script::get(corpses[0], Builtin::speed), 0) << "flung";
    EXPECT_NEAR(script::get(corpses[0], Builtin::direction), 90, 45) << "away from the character";
    EXPECT_EQ(Instances(ObjectId::objComboScorePopup).size(), 1u);
    EXPECT_EQ(Global(GlobalSlot::kill_points), points + 800);
    EXPECT_EQ(Global(GlobalSlot::level_points), level + 800);
    EXPECT_EQ(Global(GlobalSlot::kill_count), count + 1);
    EXPECT_EQ(Global(GlobalSlot::player_no_kill_flag), 0);
    Tick(120);
    EXPECT_EQ(script::get(corpses[0], Builtin::speed), 0) << "came to rest";
}

TEST_F(DemoCombat, SpaceOverTheKnockedDownBodyUnarmed) { ExpectFinish(ObjectId::objExecutionLateStrike, 22, 46); }

TEST_F(DemoCombat, SpaceOverTheKnockedDownBodyWithTheBat)
{
    ASSERT_NO_FATAL_FAILURE(TakeBat());
    ExpectFinish(ObjectId::objExecutionPressSwings, 19, 45);
}

}  // namespace demo_combat_test
