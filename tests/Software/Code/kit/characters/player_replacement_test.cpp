// The player replacement at a swap point and the radial burst of eight:
// the sprite and touch guards, exactly one player character afterwards
// (object 143 with the caller's angle, the caller gone), and the eight
// angles in order with each create event before its angle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/ShootRoom.h"
#include "Software/Code/kit/characters/PlayerReplacement.h"
#include "engine/core/TxString.h"

namespace shared_test {
namespace {

// The sprite_index the caller must show, as a number, before the replacement goes ahead.
constexpr double kSwapSprite = 37;
constexpr int32_t kNewPlayer = 143;
constexpr int32_t kBurstObject = 1196;

// The caller that the burst's create events read, and what they saw.
GMLInstance* g_burstCaller = nullptr;
// One create event of the burst, recorded while it runs, so the tests can check the state during
// the spawn as well as after it.
struct BurstCreate {
    int32_t id;
    double loopIndex;  // the caller's counter while the instance was made
};
// The list is built on first use and shared by all tests in the process, so SetUp has to empty it.
std::vector<BurstCreate>& burst_creates()
{
    static std::vector<BurstCreate> seen;
    return seen;
}

// A create event that turns its instance, which the script's angle must
// then replace.
void burst_create(GMLInstance* self, GMLInstance*)
{
    burst_creates().push_back({self->id, g_burstCaller ? script::get(g_burstCaller, VariableId::loop_index) : -1.0});
    // 7 is no multiple of 45, so an instance whose angle the script failed to set afterwards would
    // stand out, including the first one, which must end at 0.
    script::set(self, script::Builtin::image_angle, 7.0);
}

// Fixture with a burst create event in place of the world's event tables, and helpers that place
// the swap point and collect the player characters.
class PlayerReplacementTest : public ShootRoom {
protected:
    void SetUp() override
    {
        // The room comes first; the event tables are then cleared and rebuilt, so the registration
        // made here is not overwritten by the base set-up.
        ShootRoom::SetUp();
        static const gml::EventRegistration kEvents[] = {{kBurstObject, gml::kEventCreate, 0, burst_create}};
        gml::event_tables_clear();
        worldsupport::build_event_tables("player replacement test", kEvents);
        burst_creates().clear();
        g_burstCaller = nullptr;
    }
    void TearDown() override
    {
        // The pointer is dropped before the room goes, so it never refers to an instance of a room
        // already torn down.
        g_burstCaller = nullptr;
        ShootRoom::TearDown();
    }

    // The swap point: its collision shape is its mask's (sprite 37 is not
    // one of this world's sprites).
    GMLInstance* SwapPoint(double x, double y, double angle)
    {
        GMLInstance* caller = Put(ObjectId::objCharacterSwapPoint, x, y);
        script::set(caller, script::Builtin::mask_index, kActorSprite);
        script::set(caller, script::Builtin::image_angle, angle);
        return caller;
    }

    // Visits the player parent's children, so it counts old characters as well as the new object
    // 143. The pointers hold only until the next destroy and flush.
    static std::vector<GMLInstance*> Players()
    {
        std::vector<GMLInstance*> out;
        script::with_object(ObjectId::objPlayerParent, [&out](GMLInstance* player) { out.push_back(player); });
        return out;
    }

    static void Replace(GMLInstance* caller)
    {
        gml::GMLValue result;
        player_replace_at_caller(&result, caller, caller);
    }
};

// A touching player and the swap sprite let the replacement run. The new player takes the caller's
// position and angle, and the old players and the caller go.
TEST_F(PlayerReplacementTest, TheCallerTakesThePlayersPlaceWithObject143)
{
    GMLInstance* caller = SwapPoint(100.0, 120.0, 30.0);
    script::set(caller, script::Builtin::sprite_index, kSwapSprite);
    // The ids are copied before the call, because the instances behind them are destroyed by it
    // and are later looked up by id.
    const int32_t callerId = caller->id;
    const int32_t touching = Put(ObjectId::objPlayerWalkerTwin, 104.0, 124.0)->id;
    const int32_t elsewhere = Put(ObjectId::objPlayerGunner, 400.0, 400.0)->id;
    Replace(caller);

    EXPECT_FALSE(Alive(touching));
    EXPECT_FALSE(Alive(elsewhere)) << "every player character goes, not only the one touched";
    EXPECT_FALSE(Alive(callerId)) << "the caller destroys itself";
    // The caller is already marked destroyed but still readable. This read has to come before the
    // flush, after which FindById no longer finds it.
    const double made = Var(caller, VariableId::new_instance);
    Step();
    gml::InstanceManager::Instance()->FlushDestroyQueue();

    const std::vector<GMLInstance*> players = Players();
    ASSERT_EQ(players.size(), 1u) << "exactly one player character";
    GMLInstance* player = players[0];
    EXPECT_EQ(player->id, made) << "new_instance names it";
    EXPECT_EQ(player->core->objectIndex, kNewPlayer);
    EXPECT_EQ(X(player), 100.0);
    EXPECT_EQ(Y(player), 120.0);
    EXPECT_EQ(script::get(player, script::Builtin::image_angle), 30.0);
    EXPECT_EQ(player->core->imageAngle, 30.0) << "the native record follows the variable";
    EXPECT_EQ(gml::InstanceManager::Instance()->FindById(callerId), nullptr) << "gone at the end of the step";
}

// One attempt in which a single condition of the replacement fails.
struct GuardCase {
    const char* name;
    bool stringSprite;  // sprite_index holds the text "37"
    double sprite;
    double playerX, playerY;
};

// The first two rows put the player at (104, 124), where it touches, and get the sprite wrong. The
// last two show sprite 37 but keep the player away; 30 to the side of the point is already no
// touch.
const GuardCase kGuardCases[] = {
    {"another sprite", false, 12, 104, 124},
    {"sprite 37 as text", true, 0, 104, 124},
    {"the player elsewhere", false, kSwapSprite, 300, 300},
    {"the player beside the point", false, kSwapSprite, 130, 120},
};

TEST_F(PlayerReplacementTest, NothingChangesWithoutTheSwapSpriteOrTheTouch)
{
    for (const GuardCase& c : kGuardCases) {
        SCOPED_TRACE(c.name);
        GMLInstance* caller = SwapPoint(100.0, 120.0, 30.0);
        if (c.stringSprite) {
            // The text goes straight into the variable's slot, as script::set would store a
            // number. Text "37" does not equal the number 37, so the guard holds.
            gml::value_set_string(caller->Slot(gml::kVarSpriteIndex), TxString("37"));
        } else {
            script::set(caller, script::Builtin::sprite_index, c.sprite);
        }
        // A successful replacement would write new_instance, so -5 surviving shows that nothing
        // was made.
        script::set(caller, VariableId::new_instance, -5.0);
        GMLInstance* player = Put(ObjectId::objPlayerWalkerTwin, c.playerX, c.playerY);
        Replace(caller);
        EXPECT_TRUE(Alive(caller->id));
        EXPECT_TRUE(Alive(player->id));
        EXPECT_EQ(Players().size(), 1u);
        EXPECT_EQ(Var(caller, VariableId::new_instance), -5.0);
        // Both instances are destroyed and flushed, so the next case again counts exactly one
        // player.
        gml::instance_destroy(caller);
        gml::instance_destroy(player);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(PlayerReplacementTest, TheRadialBurstTurnsEightInstancesInStepsOf45)
{
    GMLInstance* caller = Put(ObjectId::objCharacterSwapPoint, 10.0, 10.0);
    // Must be set before the spawn, because the create events read the caller's counter while the
    // script is still running.
    g_burstCaller = caller;
    gml::GMLValue result, x, y;
    gml::value_init_real(&x, 250.0);
    gml::value_init_real(&y, 180.0);
    spawn_radial_eight(&result, caller, caller, &x, &y);

    std::vector<GMLInstance*> bursts;
    script::with_object(ObjectId::objRadialStreak, [&bursts](GMLInstance* burst) { bursts.push_back(burst); });
    ASSERT_EQ(bursts.size(), 8u);
    ASSERT_EQ(burst_creates().size(), 8u);
    // Instance k must hold 45 * k degrees, so k = 3 gives 135. Its create event saw the counter at
    // k, which means that the counter moves on only after the instance is made.
    for (size_t k = 0; k < bursts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(burst_creates()[k].id, bursts[k]->id) << "made in this order";
        EXPECT_EQ(burst_creates()[k].loopIndex, static_cast<double>(k)) << "the caller's counter";
        EXPECT_EQ(script::get(bursts[k], script::Builtin::image_angle), 45.0 * static_cast<double>(k))
            << "set after the create event";
        EXPECT_EQ(bursts[k]->core->imageAngle, 45.0 * static_cast<double>(k));
        EXPECT_EQ(X(bursts[k]), 250.0);
        EXPECT_EQ(Y(bursts[k]), 180.0);
    }
    // The counter stops at 8, one past the last index 7, whose angle is 45 * 7 = 315.
    EXPECT_EQ(Var(caller, VariableId::loop_index), 8.0);
    EXPECT_EQ(Var(caller, VariableId::new_instance), bursts.back()->id) << "the one turned 315";
}

}  // namespace
}  // namespace shared_test
