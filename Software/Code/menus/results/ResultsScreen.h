// The results screen of a finished level (objResultsScreen): its create
// event closes the level's accounts (score parts, grade, bests, leaderboard
// entries, next level unlocked); its step counts the eight rows of the table
// up and draws the table into a surface; its draw event shows the table over
// an animated backdrop. The accept action reveals the grade, then leaves,
// through the unlock room when the level granted an unlock.
#pragma once

#include <string>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void objResultsScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objResultsScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objResultsScreen_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objResultsScreen_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objResultsScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::results {

// One row of the table: the value shown and the global it counts up to.
struct ResultsRow {
    catalogue::VariableId shown;
    catalogue::GlobalSlot target;
};
// KILLS, COMBO, FLEXIBILITY, MOBILITY, BOLDNESS, TIME BONUS, SPECIAL, TIME.
inline constexpr int kResultsRows = 8;
inline constexpr int kTimeRow = 7;
extern const ResultsRow kResultsRowTable[kResultsRows];

// tally_stage: the row counting (0 to 7), all counted, grade shown.
inline constexpr double kAllCounted = 8;
inline constexpr double kGradeShown = 9;

// The grant script's flag on its caller: the level granted an unlock.
inline constexpr catalogue::VariableId kUnlockPending = catalogue::VariableId::new_unlock;

// The five palette colours of the screen by hard_mode.
void results_palette(gml::GMLInstance* self);
// Redraws the whole table into results_surface.
void results_table_draw(gml::GMLInstance* self);
// The score line under "LEVEL SCORE": the running level score over the
// current level's target as shown (its 35 percent, in whole thousands).
std::string results_score_line(gml::GMLInstance* self);
// The row-counting, drifter and leaving logic of one step.
void results_tally_step(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::results
