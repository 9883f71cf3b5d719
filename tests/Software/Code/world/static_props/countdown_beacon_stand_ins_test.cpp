// The least forms of the countdown timer and the light beacon: the timer
// starts with both fades at 0 and replaces the player by a dead body where
// it stands once both fades equal 1 (not before, and only while a player
// is there); the beacon starts its phase at 0.
#include <vector>

#include "Software/Code/level/controller/ControllerWorld.h"
#include "Software/Code/world/static_props/CountdownBeaconStandIns.h"

namespace countdown_beacon_stand_ins_test {

using namespace controllertest;
using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

class CountdownBeacon : public ControllerWorld {};

TEST_F(CountdownBeacon, TheTimerReplacesThePlayerOnceBothFadesAreFull)
{
    struct Case {
        double fast, slow;
        bool replaced;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, false}, {0.99, 1, false}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fast << ", " << c.slow);
        gml::GMLInstance* timer = Create(ObjectId::objCountdownTimer);
        objCountdownTimer_Create(timer, timer);
        EXPECT_EQ(get(timer, VariableId::fade_in_fast), 0);
        EXPECT_EQ(get(timer, VariableId::fade_in_slow), 0);
        Create(ObjectId::objPlayerWalker, 210, 130);
        set(timer, VariableId::fade_in_fast, c.fast);
        set(timer, VariableId::fade_in_slow, c.slow);
        objCountdownTimer_Step(timer, timer);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Instances(ObjectId::objPlayerWalker).size(), c.replaced ? 0u : 1u);
        const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBody);
        ASSERT_EQ(bodies.size(), c.replaced ? 1u : 0u);
        if (c.replaced) {
            EXPECT_EQ(get(bodies[0], Builtin::x), 210);
            EXPECT_EQ(get(bodies[0], Builtin::y), 130);
            objCountdownTimer_Step(timer, timer);
            EXPECT_EQ(Instances(ObjectId::objDeadBody).size(), 1u) << "no player left to replace";
        }
        for (ObjectId o : {ObjectId::objCountdownTimer, ObjectId::objPlayerParent}) DestroyAll(o);
    }
}

TEST_F(CountdownBeacon, TheBeaconStartsItsPhaseAtZero)
{
    gml::GMLInstance* beacon = Create(ObjectId::objLightBeacon);
    set(beacon, VariableId::wave, 33);
    objLightBeacon_Create(beacon, beacon);
    EXPECT_EQ(get(beacon, VariableId::wave), 0);
}

}  // namespace countdown_beacon_stand_ins_test
