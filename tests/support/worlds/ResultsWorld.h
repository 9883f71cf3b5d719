// The results screen's world: the finished level's screen world
// (FinishedLevelWorld.h) whose events are the results subsystem's (a caller
// whose tests play the achievement notice adds the level select's tables
// with MoreTables), with the accept action held as the left button held.
#pragma once

#include "tests/support/worlds/FinishedLevelWorld.h"

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "runekiln/lib/input/InputManager.h"

namespace qwv2 {
SubsystemTables results_registrations();
}  // namespace qwv2

namespace resultstest {

class ResultsWorld : public FinishedLevelWorld {
protected:
    qwv2::SubsystemTables Tables() override
    {
        return {.name = "results test", .events = qwv2::results_registrations().events};
    }
    void TearDown() override
    {
        gml::InputManager::Instance()->SetMouseButtonState(0, 0);
        for (ObjectId object : {ObjectId::objResultsScreen, ObjectId::objResultsDrifter}) Clear(object);
        FinishedLevelWorld::TearDown();
    }

    gml::GMLInstance* Open()
    {
        gml::GMLInstance* screen = Create(ObjectId::objResultsScreen, kScreenWidth / 2, kScreenHeight / 2);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // One tick of the screen: its draw, then its step, as the loop runs them.
    static void Tick(gml::GMLInstance* screen)
    {
        Perform(screen, gml::kEventDraw, 0);
        Perform(screen, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static void Hold(bool held) { gml::InputManager::Instance()->SetMouseButtonState(0, held ? 1 : 0); }
    static double Stage(gml::GMLInstance* screen) { return Own(screen, VariableId::tally_stage); }
    // Ticks until the stage is reached; the ticks taken, or -1 past the limit.
    static int TicksUntilStage(gml::GMLInstance* screen, double stage, int limit)
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick(screen);
            if (Stage(screen) >= stage) return ticks;
        }
        return -1;
    }
};

}  // namespace resultstest
