// The homes the transition screen's benchmark runs beside the level select's
// (LevelSelectWorld): the transition screen, the title cards, their scenery
// (the skylines, posts, drips and passing lights), the overlays and figures
// they make and the scenes a card leads into.
#pragma once

#include "Software/Code/base/Registration.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
SubsystemTables animated_props_registrations();
SubsystemTables level_props_pieces_registrations();
SubsystemTables level_overlays_registrations();
SubsystemTables scene_actors_figures_registrations();
SubsystemTables gore_registrations();
SubsystemTables scene_start_registrations();
SubsystemTables cutscenes_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace levelselecttest {

constexpr qwv2::SubsystemTablesFunction kTransitionHomes[] = {
    &qwv2::title_cards_registrations,          &qwv2::animated_props_registrations,
    &qwv2::level_props_pieces_registrations,   &qwv2::level_overlays_registrations,
    &qwv2::scene_actors_figures_registrations, &qwv2::gore_registrations,
    &qwv2::scene_start_registrations,          &qwv2::cutscenes_registrations,
    &qwv2::story_scenes_registrations};

}  // namespace levelselecttest
