// The mouse-aimed gun's shot stream: the first shot unlinked (-1234), each
// later one linked to the one before while it lives, and a shot the full
// instance pool has no room for written nothing, the previous link kept.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables interaction_points_registrations();
}  // namespace qwv2

namespace mouse_aimed_gun_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kGunSubsystems[] = {&qwv2::interaction_points_registrations};

class MouseAimedGun : public SceneRoom {
protected:
    MouseAimedGun() : SceneRoom(kGunSubsystems) {}
    static gml::GMLInstance* Fire(gml::GMLInstance* gun)
    {
        SceneRoom::Fire(gun, gml::kEventMouse, gml::kMouseHeldAnywhere);
        return gml::script::instance_of(Var(gun, VariableId::last_shot));
    }
};

TEST_F(MouseAimedGun, EachShotLinksToTheLastLiveOneAndAFullPoolKeepsTheLink)
{
    gml::GMLInstance* gun = Put(ObjectId::objMouseAimedGun, 200, 100);
    ASSERT_EQ(Var(gun, VariableId::last_shot), -1234);
    gml::GMLInstance* first = Fire(gun);
    ASSERT_NE(first, nullptr);
    // The shot's own create (not registered here) would leave -1234; the
    // gun writes no link into it.
    EXPECT_EQ(Var(first, VariableId::frame_count), 0) << "the first shot gets no link";
    EXPECT_EQ(gml::script::get(first, Builtin::speed), 8);
    const double firstId = Var(gun, VariableId::last_shot);
    gml::GMLInstance* second = Fire(gun);
    EXPECT_EQ(Var(second, VariableId::frame_count), firstId);

    gml::instance_destroy(second);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    gml::GMLInstance* third = Fire(gun);
    EXPECT_EQ(Var(third, VariableId::frame_count), 0) << "a destroyed shot is no link";

    const double thirdId = Var(gun, VariableId::last_shot);
    const std::vector<gml::GMLInstance*> fillers =
        worldsupport::fill_instance_pool(ToIndex(ObjectId::objStainParent), 0);
    Fire(gun);
    EXPECT_EQ(Var(gun, VariableId::last_shot), thirdId) << "no shot made: the link stays";
    for (gml::GMLInstance* filler : fillers) gml::instance_destroy(filler);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    gml::GMLInstance* fourth = Fire(gun);
    EXPECT_EQ(Var(fourth, VariableId::frame_count), thirdId);
}

}  // namespace mouse_aimed_gun_test
