// Every list of the objects that use the kit's shared handlers (each home
// folder's <Folder>SharedUsers.cpp) as one table, for the benchmarks, whose
// programs link the whole game: their worlds run every folder's shared
// creates, draws, alarms and destroys as the game does. A test names the
// lists of the folders whose objects it runs instead (a world its own
// folders' lists, a caller those of the other homes it plays): naming them
// all links every game library into its program.
//
//     room.Start({worldsupport::shared_user_lists(), qwv2::gore_registrations()});
#pragma once

#include <vector>

#include "Software/Code/base/Registration.h"

namespace qwv2 {

// These are declarations only, so including the header by itself asks nothing of the linker.
// shared_user_lists() below takes the address of every one of them, so a program that uses it has
// to link the definitions of all 27; a folder left out of the link shows up as an unresolved
// symbol, not as silently absent rows. A new folder needs two edits: a declaration here and an
// entry in the loop below, since a declaration without the entry adds no rows.
SubsystemTables animated_props_shared_users_registrations();
SubsystemTables backdrops_shared_users_registrations();
SubsystemTables cutscenes_shared_users_registrations();
SubsystemTables devices_shared_users_registrations();
SubsystemTables doors_props_walls_shared_users_registrations();
SubsystemTables downed_enemies_shared_users_registrations();
SubsystemTables emitters_shared_users_registrations();
SubsystemTables enemies_shared_users_registrations();
SubsystemTables executions_shared_users_registrations();
SubsystemTables gore_shared_users_registrations();
SubsystemTables interaction_points_shared_users_registrations();
SubsystemTables level_overlays_shared_users_registrations();
SubsystemTables level_props_shared_users_registrations();
SubsystemTables main_menu_shared_users_registrations();
SubsystemTables results_shared_users_registrations();
SubsystemTables scene_actors_shared_users_registrations();
SubsystemTables scene_doubles_shared_users_registrations();
SubsystemTables scene_effects_shared_users_registrations();
SubsystemTables set_pieces_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables story_actors_shared_users_registrations();
SubsystemTables story_cars_shared_users_registrations();
SubsystemTables story_directors_shared_users_registrations();
SubsystemTables story_scenes_shared_users_registrations();
SubsystemTables story_talkers_shared_users_registrations();
SubsystemTables tools_shared_users_registrations();
SubsystemTables weapons_shared_users_registrations();
}  // namespace qwv2

namespace worldsupport {

// Joins the folders' event rows into one table, gathered on the first call and reused by later
// ones. Just the rows are carried over: each folder's own table name is dropped, and any other
// field a folder's table may fill does not reach the result.
inline qwv2::SubsystemTables shared_user_lists()
{
    // A function-local static: the lambda runs once, when control first gets here, and the vector
    // then lives until program exit, so a returned table that refers to its rows stays valid after
    // the call. Being const, it cannot grow later and move its elements. As the function is
    // inline, all source files that include this header share the one vector.
    static const std::vector<qwv2::EventEntry> rows = [] {
        std::vector<qwv2::EventEntry> all;
        // Folders are called in the order written and their rows appended as they come, with no
        // sorting and no check for duplicates. If the first folder gave 3 rows and the second 2,
        // they would sit at indexes 0 to 2 and 3 to 4. A folder with no rows adds nothing.
        for (qwv2::SubsystemTablesFunction list : {&qwv2::animated_props_shared_users_registrations,
                                                   &qwv2::backdrops_shared_users_registrations,
                                                   &qwv2::cutscenes_shared_users_registrations,
                                                   &qwv2::devices_shared_users_registrations,
                                                   &qwv2::doors_props_walls_shared_users_registrations,
                                                   &qwv2::downed_enemies_shared_users_registrations,
                                                   &qwv2::emitters_shared_users_registrations,
                                                   &qwv2::enemies_shared_users_registrations,
                                                   &qwv2::executions_shared_users_registrations,
                                                   &qwv2::gore_shared_users_registrations,
                                                   &qwv2::interaction_points_shared_users_registrations,
                                                   &qwv2::level_overlays_shared_users_registrations,
                                                   &qwv2::level_props_shared_users_registrations,
                                                   &qwv2::main_menu_shared_users_registrations,
                                                   &qwv2::results_shared_users_registrations,
                                                   &qwv2::scene_actors_shared_users_registrations,
                                                   &qwv2::scene_doubles_shared_users_registrations,
                                                   &qwv2::scene_effects_shared_users_registrations,
                                                   &qwv2::set_pieces_shared_users_registrations,
                                                   &qwv2::static_props_shared_users_registrations,
                                                   &qwv2::story_actors_shared_users_registrations,
                                                   &qwv2::story_cars_shared_users_registrations,
                                                   &qwv2::story_directors_shared_users_registrations,
                                                   &qwv2::story_scenes_shared_users_registrations,
                                                   &qwv2::story_talkers_shared_users_registrations,
                                                   &qwv2::tools_shared_users_registrations,
                                                   &qwv2::weapons_shared_users_registrations})
            for (const qwv2::EventEntry& row : list().events) all.push_back(row);
        return all;
    }();
    // The joined table goes by this single name, so a row's home folder cannot be told from it.
    return {.name = "shared user lists", .events = rows};
}

}  // namespace worldsupport
