// The props room with the animated decor props' tables joined (their own
// and their uses of the shared prop handlers, no other folder's): the
// catalogue's objects, seeded random, the real update phases. Alarm reads
// and a view-0 set-up for the rain and flyers.
#pragma once

#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables animated_props_registrations();
SubsystemTables animated_props_shared_users_registrations();
}  // namespace qwv2

namespace animated_props_test {

using namespace props_test;

class AnimatedPropsRoomTest : public PropsRoomTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::animated_props_shared_users_registrations(), qwv2::animated_props_registrations()}));
        SetView(0, 0, 480, 270);
    }
    static int32_t Alarm(GMLInstance* self) { return gml::instance_alarm_steps(self->alarms, 0); }
    static void SetView(double x, double y, double w, double h)
    {
        gml::room_array_set(gml::kViewXView, 0, x);
        gml::room_array_set(gml::kViewYView, 0, y);
        gml::room_array_set(gml::kViewWView, 0, w);
        gml::room_array_set(gml::kViewHView, 0, h);
    }
};

}  // namespace animated_props_test
