// The homes every choice screen works with: the level controller, the HUD's
// overlays, the front end's character select and weapon choice, the loadout
// and style screens, the actors, talkers and directors beside them, the
// arrival vehicle, the emitters, backdrops and scene effects they make. A
// test that plays them all gives them to ChoiceScreenWorld.
#pragma once

#include "Software/Code/base/Registration.h"

namespace qwv2 {
SubsystemTables level_controller_registrations();
SubsystemTables hud_registrations();
SubsystemTables main_menu_registrations();
SubsystemTables unlocks_registrations();
SubsystemTables story_talkers_registrations();
SubsystemTables story_directors_registrations();
SubsystemTables story_cars_registrations();
SubsystemTables story_actors_registrations();
SubsystemTables emitters_registrations();
SubsystemTables backdrops_registrations();
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace choicescreentest {

constexpr qwv2::SubsystemTablesFunction kChoiceScreenHomes[] = {
    &qwv2::level_controller_registrations, &qwv2::hud_registrations,           &qwv2::main_menu_registrations,
    &qwv2::unlocks_registrations,          &qwv2::story_talkers_registrations, &qwv2::story_directors_registrations,
    &qwv2::story_cars_registrations,       &qwv2::story_actors_registrations,  &qwv2::emitters_registrations,
    &qwv2::backdrops_registrations,        &qwv2::scene_effects_registrations};

}  // namespace choicescreentest
