// The chase marker through the update phases: made by the player parent's
// end step once enemies are present, it plans at its second step and then
// every 11th, jumping onto the player-side instance more than 70 px away
// (and trying again 10 steps after a plan that found no route); Ctrl+G
// switches its visibility, G alone leaves it as it is.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"
#include "runekiln/lib/input/InputManager.h"

namespace executionstest {
namespace {

class ChaseMarker : public ExecutionWorld {};

TEST_F(ChaseMarker, ItJumpsOntoAFarPlayerAtEachPlanningStep)
{
    DestroyAll(ObjectId::objPlayerParent);
    DestroyAll(ObjectId::objPlayerOverlayToggle);
    Frame();
    gml::GMLInstance* lying = Put(ObjectId::objDeadBody, 100, 100);
    Put(ObjectId::objGangMeleeRandom, 500, 300);
    Frame();
    ASSERT_EQ(Count(ObjectId::objPlayerOverlayToggle), 1u) << "made by the end step while enemies remain";
    gml::GMLInstance* marker = First(ObjectId::objPlayerOverlayToggle);
    EXPECT_EQ(X(marker), 100);
    gml::script::set(lying, Builtin::x, 300);
    Frame();
    EXPECT_EQ(X(marker), 100) << "its first step waits";
    Frame();
    EXPECT_EQ(X(marker), 300) << "200 px away: the jump";
    gml::script::set(lying, Builtin::x, 340);
    Frame(11);
    EXPECT_EQ(X(marker), 300) << "40 px away at the next plan: it stays (no route on a room without a grid)";
    gml::script::set(lying, Builtin::x, 500);
    Frame(10);
    EXPECT_EQ(X(marker), 300);
    Frame();
    EXPECT_EQ(X(marker), 500) << "the next try, ten steps after the last";
}

TEST_F(ChaseMarker, CtrlAndGSwitchItsVisibilityAndGAloneLeavesIt)
{
    struct Case {
        const char* name;
        bool ctrl;
        double visible;
        double after;
    };
    const Case cases[] = {
        {"Ctrl+G hides a shown marker", true, 1.0, 0.0},
        {"Ctrl+G shows a hidden marker", true, 0.0, 1.0},
        {"G alone leaves a shown marker", false, 1.0, 1.0},
        {"G alone leaves a hidden marker", false, 0.0, 0.0},
    };
    gml::GMLInstance* marker = Put(ObjectId::objPlayerOverlayToggle, 100, 100);
    const int32_t ctrl = gml::InputManager::RuntimeKeyAt(17).engineCode;
    for (const Case& c : cases) {
        gml::InputManager::Instance()->SetKeyHeld(ctrl, c.ctrl ? 1 : 0);
        gml::script::set(marker, Builtin::visible, c.visible);
        Fire(marker, gml::kEventKeyPress, 71);
        EXPECT_EQ(gml::script::get(marker, Builtin::visible), c.after) << c.name;
    }
    gml::InputManager::Instance()->SetKeyHeld(ctrl, 0);
}

}  // namespace
}  // namespace executionstest
