// The player's bullet as the weapons subsystem registers it: it flies by its
// speed and direction, a wall of either kind stops it, and it is gone once it
// leaves the room.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/app/Registration.h"
#include "Software/Code/weapons/PlayerBullet.h"
#include "platform/ByteCursor.h"
#include "tests/Software/Code/attack_chain/AttackWorld.h"

namespace qwv2 {
SubsystemTables weapons_registrations();
}  // namespace qwv2

namespace {

using namespace attack_test;

class PlayerBullet : public ::testing::Test, public AttackRuntime {
protected:
    void SetUp() override
    {
        for (const qwv2::EventEntry& entry : qwv2::weapons_registrations().events)
            events_.push_back(entry.registration);
        lists_[0] = {"player bullet test", events_, {}};
        ASSERT_TRUE(Start(lists_));
        // The catalogue's collision list of the bullet: the two wall kinds.
        const int32_t table[] = {1, ToIndex(ObjectId::objPlayerBullet), 2, ToIndex(ObjectId::objWall),
                                 ToIndex(ObjectId::objWallSecondary)};
        platform::ByteReader in(reinterpret_cast<const uint8_t*>(table), sizeof table);
        ASSERT_EQ(gml::CollisionManager::Get().ReadCollisionEvents(in, qwv2::catalogue::kObjectIdCount), 1);
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static GMLInstance* Fire(double x, double y, double direction, double speed)
    {
        GMLInstance* bullet = Put(ObjectId::objPlayerBullet, x, y);
        script::set(bullet, Builtin::direction, direction);
        script::set(bullet, Builtin::speed, speed);
        return bullet;
    }
    static bool Alive(GMLInstance* bullet)
    {
        for (GMLInstance* live : All(ObjectId::objPlayerBullet))
            if (live == bullet) return true;
        return false;
    }

    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
};

TEST_F(PlayerBullet, FliesUntilAWallOrTheRoomsEdge)
{
    struct Case {
        const char* name;
        ObjectId wall;  // objPlayerBullet: none
        double x, y, direction;
        int32_t stepsAlive;  // steps after which it still flies
    } cases[] = {
        {"into a wall", ObjectId::objWall, 100, 100, 0, 3},
        {"into a secondary wall", ObjectId::objWallSecondary, 100, 300, 0, 3},
        {"out through the left edge", ObjectId::objPlayerBullet, 30, 100, 180, 2},
        {"out through the top", ObjectId::objPlayerBullet, 100, 30, 90, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall's cell starts 40 pixels ahead of the bullet.
        if (c.wall != ObjectId::objPlayerBullet) Put(c.wall, c.x + 40, c.y - 8);
        GMLInstance* bullet = Fire(c.x, c.y, c.direction, 12);
        for (int32_t i = 0; i < c.stepsAlive; ++i) Step();
        ASSERT_TRUE(Alive(bullet)) << "still in the open";
        const double reached = c.direction == 0 ? X(bullet) - c.x : 0;
        EXPECT_LT(reached, 40);
        for (int32_t i = 0; i < 3; ++i) Step();
        EXPECT_FALSE(Alive(bullet));
    }
    GMLInstance* open = Fire(100, 200, 0, 12);
    for (int32_t i = 0; i < 10; ++i) Step();
    EXPECT_EQ(X(open), 220) << "nothing stops it in the open";
}

}  // namespace
