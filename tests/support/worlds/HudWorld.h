// A level for the HUD scripts: the score scripts' level (ScoreLevelWorld.h:
// the game controller's world with the sine table, the panels and the
// score and combo globals as level entry leaves them) with the HUD's own
// events (the stand-alone HUD display). A caller whose tests also play the
// objects the HUD makes (the combo's score pop-up counting itself in) gives
// its own list of registrations.
#pragma once

#include <span>
#include <string>

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/hud/WeaponHud.h"
#include "tests/support/worlds/ScoreLevelWorld.h"

namespace qwv2 {
SubsystemTables hud_registrations();
}  // namespace qwv2

namespace hudtest {

class HudWorld : public ScoreLevelWorld {
protected:
    HudWorld() : ScoreLevelWorld(kHudSubsystems) {}
    explicit HudWorld(std::span<const qwv2::SubsystemTablesFunction> subsystems) : ScoreLevelWorld(subsystems) {}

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

    static constexpr qwv2::SubsystemTablesFunction kHudSubsystems[] = {&qwv2::base_registrations,
                                                                       &qwv2::hud_registrations};
};

}  // namespace hudtest
