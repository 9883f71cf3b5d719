// The furnished story rooms of the demo content, in this process with the
// game's own handlers and the placed instances' creation code: in the
// second lounge (252) the partner talks as soon as the player walks up,
// from its part 1, and lets the player go after its last part; in the dark
// lounge (251) the partner talks after a confirm press beside it and keeps
// the end on itself; the first lounge's reach cabinet (250) waits with its
// marker; the wet yard (81) keeps its rain controller's two roofs from the
// catalogue's creation code, and no drop falls under them.
#include <gtest/gtest.h>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_furnished_lounges_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kMouseLeft = 0;

class FurnishedLounges : public demoapp::DemoTest {
protected:
    gml::GMLInstance* Player() { return script::first_instance(ObjectId::objPlayerParent); }
    static bool Talking() { return script::exists(ObjectId::objDialogueController); }
    // Closes every part shown, until the partner has finished; the parts.
    int TalkThrough(gml::GMLInstance* partner)
    {
        int parts = 0;
        for (int i = 0; i < 600 && script::get(partner, VariableId::state) != 2.0; ++i) {
            if (Talking()) {
                ++parts;
                for (gml::GMLInstance* d : Instances(ObjectId::objDialogueController)) gml::instance_destroy(d);
            }
            Tick();
        }
        return parts;
    }
};

TEST_F(FurnishedLounges, TheSecondLoungesPartnerTalksAsThePlayerWalksUp)
{
    ASSERT_TRUE(StartInRoom(252));
    for (int i = 0; i < 5; ++i) Tick();
    gml::GMLInstance* partner = Instances(ObjectId::objProximityPartner).at(0);
    EXPECT_EQ(script::get(partner, VariableId::state), 0.0) << "waiting for the player";
    EXPECT_EQ(script::get(partner, VariableId::part_count), 3.0) << "its creation code";
    Place(Player(), X(partner) - 24, Y(partner));
    Tick();
    Tick();
    EXPECT_EQ(script::get(partner, VariableId::state), 1.0);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(script::get(Player(), VariableId::in_control), 0.0);
    EXPECT_EQ(TalkThrough(partner), 2) << "parts 1 and 2";
    EXPECT_EQ(script::get(partner, VariableId::done), 1.0) << "room 252 keeps the end on the partner";
    EXPECT_EQ(script::get(Player(), VariableId::in_control), 1.0);
}

TEST_F(FurnishedLounges, TheDarkLoungesPartnerTalksAfterAPressBesideIt)
{
    ASSERT_TRUE(StartInRoom(251));
    for (int i = 0; i < 5; ++i) Tick();
    gml::GMLInstance* partner = Instances(ObjectId::objConversationPartner).at(0);
    Press(kMouseLeft);
    EXPECT_EQ(script::get(partner, VariableId::state), 0.0) << "the player is far away";
    Place(Player(), X(partner), Y(partner) + 20);
    Tick();
    Press(kMouseLeft);
    Tick();
    EXPECT_EQ(script::get(partner, VariableId::state), 1.0);
    EXPECT_EQ(TalkThrough(partner), 3);
    EXPECT_EQ(script::get(partner, VariableId::done), 1.0) << "room 251 keeps the end on the partner";
}

TEST_F(FurnishedLounges, TheFirstLoungesCabinetWaitsWithItsMarker)
{
    ASSERT_TRUE(StartInRoom(250));
    Tick();
    gml::GMLInstance* cabinet = Instances(ObjectId::objReachTalkPoint).at(0);
    EXPECT_EQ(script::get(cabinet, VariableId::state), 1.0) << "waiting";
    EXPECT_EQ(script::get(cabinet, script::Builtin::image_speed), 0.15);
}

TEST_F(FurnishedLounges, TheYardKeepsItsRainControllersRoofs)
{
    ASSERT_TRUE(StartInRoom(81));
    gml::GMLInstance* rain = Instances(ObjectId::objRainController).at(0);
    EXPECT_EQ(script::get(rain, VariableId::roof_count), 2.0);
    for (int i = 0; i < 60; ++i) {
        Tick();
        for (gml::GMLInstance* drop : Instances(ObjectId::objRainDrop)) {
            const double x = X(drop), y = Y(drop);
            EXPECT_FALSE(x > 32 && x < 168 && y > 192 && y < 392) << x << ", " << y;
            EXPECT_FALSE(x > 160 && x < 456 && y > 96 && y < 520) << x << ", " << y;
        }
    }
    EXPECT_EQ(Instances(ObjectId::objRingingTalkPoint).size(), 1u);
}

}  // namespace demo_furnished_lounges_test
