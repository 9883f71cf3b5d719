/*
 * Prepares the results screen when it is created and cleans up when its room ends. Create clears
 * out old surfaces and paths, makes the screen's own surface, then runs the scoring scripts, takes
 * the grade and the sum, saves and submits them, and finally sets the displayed values back to
 * zero for the count-up. The row table defined here is shared with the step code, which uses
 * tally_stage as an index into it. The order inside Create matters, since later calls read what
 * earlier ones leave in globals and on the instance.
 */
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/CloudSave.h"
#include "Software/Code/state/files/LevelLeaderboards.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "Software/Code/kit/choices/ObjectChoices.h"
#include "Software/Code/state/scores/LevelGrade.h"
#include "Software/Code/state/scores/ResultsScores.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::results {

using catalogue::GlobalSlot;
using catalogue::VariableId;

// The position in this table is the row number used by tally_stage and by kRowLabels, so all three
// must keep the same order. The time row stays last because the score sums stop just before it.
const ResultsRow kResultsRowTable[kResultsRows] = {
    {VariableId::kills_shown, GlobalSlot::kills_score},
    {VariableId::combo_shown, GlobalSlot::combo_score},
    {VariableId::flexibility_shown, GlobalSlot::flexibility_score},
    {VariableId::mobility_shown, GlobalSlot::mobility_score},
    {VariableId::boldness_shown, GlobalSlot::boldness_score},
    {VariableId::time_bonus_shown, GlobalSlot::time_bonus_score},
    {VariableId::special_shown, GlobalSlot::special_score},
    {VariableId::time_shown, GlobalSlot::level_time},
};

void results_palette(gml::GMLInstance* self)
{
    using namespace gml::script;
    // Any hard_mode value other than 0 selects the hard colours.
    const bool hard = global_number(GlobalSlot::hard_mode) != 0;
    set(self, VariableId::face_colour, hard ? kNavy : kMaroon);
    set(self, VariableId::shade_colour, hard ? kTeal : kRed);
    set(self, VariableId::glow_colour, hard ? merge_colour(kAqua, kGreen, 0.25) : kOrange);
    set(self, VariableId::accent_colour, hard ? kAqua : kYellow);
    set(self, VariableId::edge_colour, hard ? kBlue : kFuchsia);
}

}  // namespace qwv2::results

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

// The ids below this that the level may have left surfaces and paths under.
constexpr int kLeftoverIds = 1000;
// Must cover the reflection rows of the draw code, which reads one phase for each of its 138 rows.
constexpr int kShimmerRows = 138;
constexpr double kStartDelay = 30;
constexpr const char* kRowLabels[qwv2::results::kResultsRows] = {"KILLS",    "COMBO",      "FLEXIBILITY", "MOBILITY",
                                                                 "BOLDNESS", "TIME BONUS", "SPECIAL",     "TIME"};

using ScreenScript = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

void run(ScreenScript script, gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    script(ignored.out(), self, other);
}

void free_leftovers()
{
    // Sweeps ids 0 to 999 whoever made them, so it has to run before results_surface is created,
    // or it could free that one too. A path under these ids does not survive this screen either.
    for (int id = 0; id < kLeftoverIds; ++id) {
        Value surface(id), live;
        gml::surface_exists(live.get(), surface);
        if (live.Number() > 0) gml::surface_free(surface.get());
        Value path(id), exists, ignored;
        gml::path_exists(exists.get(), path);
        if (exists.Number() > 0) gml::path_delete(ignored.get(), path);
    }
}

double score_sum()
{
    double sum = 0;
    // Adds the seven point rows and leaves out the time, which is not a score.
    for (int row = 0; row < qwv2::results::kTimeRow; ++row)
        sum += global_number(qwv2::results::kResultsRowTable[row].target);
    return sum;
}

}  // namespace

void objResultsScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::results::results_palette(self);
    run(level_unlocks_save, self, other);
    free_leftovers();
    set(self, VariableId::wave_time, 0);
    GMLValue* phases = slot(self, VariableId::shimmer_phases);
    // Each row gets its own starting angle, so the rows of the reflection shimmer out of step.
    for (int row = 0; row < kShimmerRows; ++row)
        gml::value_set_real(gml::value_element(phases, static_cast<uint32_t>(row)), gml::random_real(360));
    set(self, VariableId::countdown, 1);
    Value surface;
    gml::surface_create(surface.get(), &gml::room_width_global(), &gml::room_height_global());
    gml::value_set(slot(self, VariableId::results_surface), surface.get());
    set(self, VariableId::drifter_timer, 0);
    set(self, VariableId::curtain_angle, 0);
    set(self, VariableId::exit_requested, 0);
    run(sprite_list_delete_all, self, other);
    // Counting starts from 0 in each row, whatever the targets hold.
    for (const qwv2::results::ResultsRow& row : qwv2::results::kResultsRowTable) set(self, row.shown, 0);
    set(self, VariableId::start_delay, kStartDelay);

    // The four add scripts run before the grade and the sum are taken, so both see the score
    // globals as those scripts leave them.
    run(score_mobility_add, self, other);
    run(score_flexibility_add, self, other);
    run(score_time_bonus_add, self, other);
    run(score_special_add, self, other);
    Value grade;
    level_grade(grade.out(), self, other);
    gml::value_set(slot(self, VariableId::grade), grade.get());
    set(self, VariableId::level_score, score_sum());
    run(highscores_save, self, other);
    run(besttimes_save, self, other);
    Value detail, ignored;
    persistent_number_get(detail.out());
    // level_score holds the full sum only up to this call. It is set back to 0 below because the
    // screen then uses it as the running total, so the submission cannot move after that reset.
    leaderboard_submit_level(ignored.out(), global(GlobalSlot::leaderboard_room), slot(self, VariableId::level_score),
                             global(GlobalSlot::level_time), detail.get(), global(GlobalSlot::hard_mode));

    set(self, VariableId::tally_stage, 0);
    GMLValue* labels = slot(self, VariableId::row_labels);
    for (int row = 0; row < qwv2::results::kResultsRows; ++row)
        gml::value_set_string(gml::value_element(labels, static_cast<uint32_t>(row)), TxString(kRowLabels[row]));
    set(self, VariableId::level_score, 0);
    set(self, VariableId::grade_flash, 0);
    set(self, qwv2::results::kUnlockPending, 0);
    cloud_save_sync_once(ignored.out(), self, other, Value(0));
    cloud_save_sync_start(0);
    level_jump_cancel(ignored.out());
}

void objResultsScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The surface belongs to this screen and is released with the room. level_number goes up only
    // here, so it keeps the finished level's value while the exit code runs.
    gml::surface_free(slot(self, VariableId::results_surface));
    set_global(GlobalSlot::level_number, global_number(GlobalSlot::level_number) + 1);
}
