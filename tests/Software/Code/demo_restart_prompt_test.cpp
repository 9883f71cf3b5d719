// The restart prompt in the demo's small level with a dead body lying in it
// (room 57), run in this process with the game's own handlers. A body
// counts as the player's death from its create, so the prompt rises to its
// full 64 pixels and R restarts the game (there is no checkpoint), leaving
// the room; a body whose flag is cleared (the cars' hidden stand-in) offers
// no restart.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kBodyLevelRoom = 57;

class DemoRestartPrompt : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Controller() { return script::first_instance(ObjectId::objGameController); }
    static double Rise() { return script::get(Controller(), VariableId::restart_prompt_rise); }
    void TapR()
    {
        Input()->OnSdlKeyDown(SDL_SCANCODE_R, 0);
        Tick();
        Input()->OnSdlKeyUp(SDL_SCANCODE_R, 0);
    }
};

TEST_F(DemoRestartPrompt, ABodyWithItsFlagClearedOffersNoRestart)
{
    ASSERT_TRUE(StartInRoom(kBodyLevelRoom));
    const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBody);
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_NE(Controller(), nullptr);
    // The room's first frames may already have begun the rise; from the
    // clear on it goes no further.
    script::set(bodies[0], VariableId::body_flag, 0);
    const double risen = Rise();
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(Rise(), risen) << "a body that does not count as a death offers no restart";
    EXPECT_LT(Rise(), 64);
    EXPECT_EQ(script::get(Controller(), VariableId::restart_ready), 0);
}

TEST_F(DemoRestartPrompt, ThePromptRisesOverADeathsBodyAndRRestarts)
{
    ASSERT_TRUE(StartInRoom(kBodyLevelRoom));
    const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBody);
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(script::get(bodies[0], VariableId::body_flag), 1) << "a new body counts as the player's death";
    ASSERT_TRUE(TickUntil([] { return Rise() >= 64; }, 120)) << "the prompt rises while the body lies there";
    EXPECT_EQ(script::get(Controller(), VariableId::restart_ready), 1);
    TapR();
    EXPECT_TRUE(TickUntil([] { return Current() != kBodyLevelRoom; }, 240)) << "R restarts the game";
}

}  // namespace
