// Room 46's lower floor, entered in this process with the game's own
// handlers and input: through the doorway at the corridor's west end the
// character walks to the two standing gangsters; a left click with the fists
// next to one knocks it down, Space standing on it plays an execution that
// leaves the corpse and brings the character back with the kill's points,
// and a knocked-down enemy left alone gets up after 120 to 219 steps.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_knock_down_room_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using script::Builtin;

constexpr int32_t kRoom = 46;
constexpr int32_t kLeftButton = 0;
// Below the wall under the corridor: the lower floor.
constexpr double kLowerFloorTop = 224;
// Where a click's reach lies: the character stands this far from the enemy.
constexpr double kBeside = 10;
constexpr int32_t kGetUpEarliest = 120, kGetUpLatest = 219;

class DemoKnockDownRoom : public demoapp::DemoTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoTest::SetUp());
        ASSERT_TRUE(StartInRoom(kRoom));
        ASSERT_NE(Player(), nullptr);
    }
    void TearDown() override
    {
        if (app_) Close();
    }

    static gml::GMLInstance* Player()
    {
        const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
        return players.size() == 1u ? players[0] : nullptr;
    }
    // The standing enemies of the lower floor, west first.
    static std::vector<gml::GMLInstance*> LowerFloorEnemies()
    {
        std::vector<gml::GMLInstance*> found;
        for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent))
            if (Y(enemy) >= kLowerFloorTop) found.push_back(enemy);
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return X(a) < X(b); });
        return found;
    }
    void Click()
    {
        Press(kLeftButton);
        Tick();
    }
    void TapSpace()
    {
        Input()->OnSdlKeyDown(SDL_SCANCODE_SPACE, 0);
        Tick();
        Input()->OnSdlKeyUp(SDL_SCANCODE_SPACE, 0);
    }
    // Knocks the enemy down with the fists from below it; the body left.
    gml::GMLInstance* KnockDown(gml::GMLInstance* enemy)
    {
        const std::vector<gml::GMLInstance*> before = Instances(ObjectId::objEnemyDowned);
        Place(Player(), X(enemy), Y(enemy) + kBeside);
        Click();
        Tick(2);
        for (gml::GMLInstance* body : Instances(ObjectId::objEnemyDowned))
            if (std::find(before.begin(), before.end(), body) == before.end()) return body;
        return nullptr;
    }
    void Tick(int32_t ticks = 1)
    {
        for (int32_t i = 0; i < ticks; ++i) DemoTest::Tick();
    }
};

// The character's own mask finds free ground, in 8-pixel steps, from where
// it starts to beside each enemy of the lower floor: no wall or pane stands
// between them.
TEST_F(DemoKnockDownRoom, TheLowerFloorsEnemiesAreReachedOnFootFromTheStart)
{
    gml::GMLInstance* player = Player();
    const std::vector<gml::GMLInstance*> enemies = LowerFloorEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    constexpr int32_t kStep = 8;
    const int32_t sx = static_cast<int32_t>(X(player)), sy = static_cast<int32_t>(Y(player));
    std::set<std::pair<int32_t, int32_t>> seen{{sx, sy}};
    std::deque<std::pair<int32_t, int32_t>> open{{sx, sy}};
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        for (const auto& [dx, dy] : {std::pair{kStep, 0}, {-kStep, 0}, {0, kStep}, {0, -kStep}}) {
            const std::pair next{x + dx, y + dy};
            if (next.first < 0 || next.second < 0 || next.first > 640 || next.second > 360) continue;
            if (seen.count(next) || !script::place_free_at(player, next.first, next.second)) continue;
            seen.insert(next);
            open.push_back(next);
        }
    }
    for (gml::GMLInstance* enemy : enemies) {
        bool reached = false;
        for (const auto& [x, y] : seen)
            if (std::hypot(x - X(enemy), y - Y(enemy)) <= kBeside + kStep) reached = true;
        EXPECT_TRUE(reached) << "the enemy at " << X(enemy) << ", " << Y(enemy) << " is walled off";
    }
}

TEST_F(DemoKnockDownRoom, AFistKnocksAnEnemyDownAndSpaceOnItEndsWithTheCorpseAndTheCharacterBack)
{
    const std::vector<gml::GMLInstance*> enemies = LowerFloorEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    platform::CSrand(1);
    gml::GMLInstance* body = KnockDown(enemies[0]);
    ASSERT_NE(body, nullptr) << "the left click knocked it down";
    EXPECT_EQ(LowerFloorEnemies().size(), 1u);
    const double bx = X(body), by = Y(body);
    const double points = script::global_number(GlobalSlot::kill_points);

    Place(Player(), bx, by);
    TapSpace();
    Tick();
    EXPECT_EQ(Player(), nullptr) << "the executor took the character's place";
    EXPECT_TRUE(Instances(ObjectId::objEnemyDowned).empty());
    ASSERT_EQ(Instances(ObjectId::objPlayerVariantParent).size(), 1u) << "one execution";
    // Clicks on for the executions that strike by the attack button.
    bool back = false;
    for (int32_t click = 0; click < 100 && !back; ++click) {
        Click();
        back = TickUntil([] { return Player() != nullptr; }, 4);
    }
    ASSERT_TRUE(back) << "the execution finished";
    EXPECT_TRUE(Instances(ObjectId::objPlayerVariantParent).empty());
    EXPECT_NEAR(X(Player()), bx, 16);
    EXPECT_NEAR(Y(Player()), by, 16);
    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_NEAR(X(corpses[0]), bx, 16);
    EXPECT_NEAR(Y(corpses[0]), by, 16);
    EXPECT_EQ(script::global_number(GlobalSlot::kill_points), points + 1000);
}

TEST_F(DemoKnockDownRoom, AnUntouchedKnockedDownEnemyGetsUpAfterItsWait)
{
    const std::vector<gml::GMLInstance*> enemies = LowerFloorEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    platform::CSrand(1);
    gml::GMLInstance* body = KnockDown(enemies[1]);
    ASSERT_NE(body, nullptr);
    // The character stands off, on the corridor's west end.
    Place(Player(), 40, 176);
    int32_t steps = 0;
    while (steps <= kGetUpLatest && !Instances(ObjectId::objEnemyDowned).empty()) {
        Tick();
        ++steps;
    }
    EXPECT_GE(steps, kGetUpEarliest);
    EXPECT_LE(steps, kGetUpLatest) << "it got up";
    EXPECT_EQ(LowerFloorEnemies().size(), 2u) << "standing again";
}

}  // namespace demo_knock_down_room_test
