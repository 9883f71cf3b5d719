// The blast's stop target on the demo content, in this process with the
// game's own handlers: set on the floor of the spark room it waits while no
// bullet touches it, and the first player or enemy bullet fired into it
// leaves the wreck and the debris and takes the target away.
#include <gtest/gtest.h>

#include "Software/Code/DemoApp.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_stop_target_room_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using script::Builtin;

constexpr int32_t kSparkRoom = 38;
// A spot of the room's open floor, away from its props and its car.
constexpr double kX = 160, kY = 240;

class DemoStopTarget : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        script::Value at(x), down(y), kind(ToIndex(object)), id;
        gml::instance_create(id.out(), at, down, kind);
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }
};

TEST_F(DemoStopTarget, ABulletFiredIntoTheTargetLeavesTheWreckAndTheDebris)
{
    ASSERT_TRUE(StartInRoom(kSparkRoom)) << "the spark room was entered";
    size_t wrecks = 0;
    double y = kY;
    for (ObjectId bullet : {ObjectId::objPlayerBullet, ObjectId::objEnemyBullet}) {
        SCOPED_TRACE(ToIndex(bullet));
        ASSERT_NE(Create(ObjectId::objRammerStopTarget, kX, y), nullptr);
        for (int i = 0; i < 5; ++i) Tick();
        ASSERT_EQ(Instances(ObjectId::objRammerStopTarget).size(), 1u) << "no bullet: it waits";
        EXPECT_EQ(Instances(ObjectId::objWreckDecal).size(), wrecks);

        gml::GMLInstance* shot = Create(bullet, kX - 24, y);
        ASSERT_NE(shot, nullptr);
        script::set(shot, Builtin::direction, 0);
        script::set(shot, Builtin::speed, 8);
        ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objRammerStopTarget).empty(); }, 10))
            << "the bullet meets the target";
        EXPECT_EQ(Instances(ObjectId::objWreckDecal).size(), ++wrecks) << "the wreck";
        EXPECT_GT(Instances(ObjectId::objDebrisBitA).size() + Instances(ObjectId::objSpinningDebris).size() +
                      Instances(ObjectId::objDebrisBitB).size(),
                  0u)
            << "the debris";
        y += 64;
    }
}

}  // namespace demo_stop_target_room_test
