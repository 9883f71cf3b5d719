// The test world of the projectiles: the attack world's objects and sprites
// (walls fill the 16 x 16 cell they are put at; bullets and puffs are 2 x 2)
// with the weapons' tables (the walls, doors, panes and impact effects the
// projectiles meet and make run none of their own), the content's
// collision event lists, and the level-entry values of the shooting
// bonuses. Checked at its end for instance records or cores left over.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "tests/support/worlds/AttackWorld.h"
#include "tests/support/CatalogueObjects.h"

namespace qwv2 {
SubsystemTables weapons_registrations();
}  // namespace qwv2

namespace projectile_test {

using namespace attack_test;
using qwv2::catalogue::GlobalSlot;

class ProjectileWorld : public ::testing::Test, public AttackRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::weapons_registrations()}));
        worldsupport::use_content_collision_lists();
        script::set_global(GlobalSlot::special_bonus_4000, 1);
        script::set_global(GlobalSlot::no_shot_missed, -1);
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    // A projectile sent off as its shooters send it.
    static GMLInstance* Fire(ObjectId object, double x, double y, double direction, double speed)
    {
        GMLInstance* shot = Put(object, x, y);
        script::set(shot, Builtin::direction, direction);
        script::set(shot, Builtin::speed, speed);
        script::set(shot, Builtin::image_angle, direction);
        return shot;
    }
    static size_t Count(ObjectId object) { return All(object).size(); }
    static bool Alive(GMLInstance* instance, ObjectId object)
    {
        for (GMLInstance* live : All(object))
            if (live == instance) return true;
        return false;
    }
    static double Global(GlobalSlot slot) { return script::global_number(slot); }
    static double Hspeed(GMLInstance* i) { return gml::read_hspeed(i); }
    static double Vspeed(GMLInstance* i) { return gml::read_vspeed(i); }
    // Fills the instance pool, then frees `spare` records again; the fillers
    // are left for the runtime's stop to free.
    static void FillPool(size_t spare) { worldsupport::fill_instance_pool(ToIndex(ObjectId::objStainParent), spare); }
};

}  // namespace projectile_test
