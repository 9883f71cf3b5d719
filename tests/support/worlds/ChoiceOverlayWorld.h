// The choice screens' world with their overlays drawn: one frame of every
// overlay as the level controller draws it (the HUD's choice overlays), and
// frames of the overlays followed by a step of every instance.
#pragma once

#include "Software/Code/menus/hud/ChoiceOverlays.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "tests/support/worlds/ChoiceScreenWorld.h"

namespace choicescreentest {

class ChoiceOverlayWorld : public ChoiceScreenWorld {
protected:
    using ChoiceScreenWorld::ChoiceScreenWorld;

    // One frame of the four overlays, as the level controller draws them.
    void Overlays()
    {
        Value ignored;
        draw_character_choice(ignored.out(), controller_, controller_);
        draw_loadout_choice(ignored.out(), controller_, controller_);
        draw_style_choice(ignored.out(), controller_, controller_);
        draw_weapon_choice(ignored.out(), controller_, controller_);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // A frame: the overlays draw, then every instance steps.
    void Frames(int n)
    {
        for (int k = 0; k < n; ++k) {
            Overlays();
            UpdateStep();
        }
    }
};

}  // namespace choicescreentest
