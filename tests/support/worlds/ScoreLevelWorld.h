// A level for the scripts that count and show the score: the game
// controller's world (the save-data store, the game's objects with their
// parents, a sprite at every index, one controller in a plain level room;
// the scripts read and write the controller's values, not its events) with
// the sine table, and the registrations its caller gives: the HUD's world
// (HudWorld.h) the HUD's, the score pop-up's and the score checks' tests the
// results subsystem's.
// The controller's panels start hidden, as its creation leaves them, and
// the level's score and combo globals as level entry leaves them.
#pragma once

#include <span>
#include <string>

#include "Software/Code/base/Registration.h"
#include "tests/support/ControllerRoom.h"
#include "Software/Code/state/files/ProgressFile.h"

namespace hudtest {

using namespace qwv2::catalogue;
using gml::script::Value;

class ScoreLevelWorld : public controllertest::ControllerRoom {
protected:
    explicit ScoreLevelWorld(std::span<const qwv2::SubsystemTablesFunction> subsystems) : ControllerRoom(subsystems) {}

    // The sine table too: the HUD's pulse and the pop-up's stack read it.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = true;
        return options;
    }

    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        Set(VariableId::ammo_panel_x, -160);
        Set(VariableId::combo_panel_x, -160);
        Set(VariableId::score_panel_x, 160);
        Set(VariableId::wave, 0);
        for (GlobalSlot slot :
             {GlobalSlot::score, GlobalSlot::score_shown, GlobalSlot::combo, GlobalSlot::score_combo,
              GlobalSlot::level_exit_open, GlobalSlot::exit_objective_enabled, GlobalSlot::second_ammo})
            Set(slot, 0);
        Set(GlobalSlot::combo_timer, -100);
        Set(GlobalSlot::hud_ammo, -1);
        for (int n = 0; n < 29; ++n)
            gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::achievements, n), 0);
    }

    std::string Shown(VariableId text = VariableId::hud_text) { return Text(gml::script::slot(controller_, text)); }
    static bool Achieved(int n) { return qwv2::progress::progress_number(GlobalSlot::achievements, n) == 1; }
};

}  // namespace hudtest
