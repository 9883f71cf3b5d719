// A level for the HUD scripts: the game controller's world (the save-data
// store, the game's objects with their parents, a sprite at every index,
// one controller in a plain level room; the HUD scripts draw through the
// controller's values, not its events), the sine table, and the results
// subsystem's events, so that a score pop-up counts itself into the combo,
// and the HUD's own (the stand-alone HUD display).
// The controller's panels start hidden, as its creation leaves them, and
// the level's score and combo globals as level entry leaves them.
#pragma once

#include <string>

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/hud/WeaponHud.h"
#include "tests/support/ControllerRoom.h"
#include "Software/Code/state/files/ProgressFile.h"

namespace qwv2 {
SubsystemTables results_registrations();
SubsystemTables hud_registrations();
}  // namespace qwv2

namespace hudtest {

using namespace qwv2::catalogue;
using gml::script::Value;

class HudWorld : public controllertest::ControllerRoom {
protected:
    HudWorld() : ControllerRoom(kHudSubsystems) {}

    // The sine table too: the pulse and the pop-up's stack read it.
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

    // A playable character drawn with the sprite and holding the
    // ammunition.
    static gml::GMLInstance* PlacePlayer(ObjectId character, double sprite, double ammo, double x = 200, double y = 150)
    {
        gml::GMLInstance* player = Create(character, x, y);
        gml::script::set(player, gml::script::Builtin::sprite_index, sprite);
        gml::script::set(player, VariableId::ammo, ammo);
        return player;
    }

    // One drawn frame of the main HUD, or of the two-weapon form.
    void Hud()
    {
        Value ignored;
        hud_weapon_and_objectives(ignored.out(), controller_, controller_);
    }
    void HudAlt()
    {
        Value ignored;
        hud_weapon_alt(ignored.out(), controller_, controller_);
    }
    void Frames(int n, bool alt = false)
    {
        for (int i = 0; i < n; ++i) alt ? HudAlt() : Hud();
    }

    std::string Shown(VariableId text = VariableId::hud_text) { return Text(gml::script::slot(controller_, text)); }
    static bool Achieved(int n) { return qwv2::progress::progress_number(GlobalSlot::achievements, n) == 1; }

    static constexpr qwv2::SubsystemTablesFunction kHudSubsystems[] = {
        &qwv2::base_registrations, &qwv2::results_registrations, &qwv2::hud_registrations};
};

}  // namespace hudtest
