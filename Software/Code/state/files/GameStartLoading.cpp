/*
 * Puts a set of script globals back to fixed values, runs the progress loaders in turn, and reads
 * the settings in two separate groups. Both the start values and the loaders are tables walked
 * from first to last, so adding one means adding a row. Results travel through the script globals
 * and whatever the loaders fill, while the return value is 0 except in the choices function, which
 * hands on the answer of its last loader.
 */
#include "Software/Code/state/files/GameStartLoading.h"

#include "Software/Code/base/ControlSettings.h"
#include "Software/Code/state/tables/ChapterTables.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/state/files/SettingLoaders.h"
#include "Software/Code/state/ProgressServices.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::GlobalSlot;

struct StartValue {
    GlobalSlot global;
    double value;
};

constexpr StartValue kStartValues[] = {
    {GlobalSlot::hard_mode, 0.0},
    {GlobalSlot::restart_prompt_enabled, 1.0},
    {GlobalSlot::dynamic_sprite_count, 0.0},
    {GlobalSlot::paused, 0.0},
    {GlobalSlot::scene_flag, 0.0},
    {GlobalSlot::scene_title_flag, 0.0},
    {GlobalSlot::colour_effect_strength, 0.0},
    {GlobalSlot::room_character_flag, 0.0},
    {GlobalSlot::character_variant_a, 0.0},
    {GlobalSlot::character_variant_b, 0.0},
    {GlobalSlot::player_character, 0.0},
    {GlobalSlot::current_level, 0.0},
    {GlobalSlot::test_play, 0.0},
    {GlobalSlot::startup_screen_done, 0.0},
};

using Loader = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

// The array order is the call order, so the place of a new loader matters.
constexpr Loader kLoaders[] = {
    highscores_load,        besttimes_load, level_score_targets_init, character_unlocks_load, achievements_load_all,
    achievement_stats_load, ending_load,    level_unlocks_load,
};

}  // namespace

gml::GMLValue* progress_start_reset(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    for (const StartValue& start : kStartValues) gml::script::set_global(start.global, start.value);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* progress_start_files(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    for (Loader loader : kLoaders) {
        // Each loader gets a fresh value for its answer, so none of them reaches the caller's
        // result, which is set once after the loop.
        gml::script::Value ignored;
        loader(ignored.get(), self, other);
    }
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* progress_start_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The reset comes first: run after the files, it would wipe a start global that a loader had
    // just filled.
    progress_start_reset(result, self, other);
    return progress_start_files(result, self, other);
}

gml::GMLValue* progress_start_settings(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    volume_settings_start_load();
    gml::script::Value ignored;
    sensitivity_setting_load(ignored.get());
    gamepad_setting_load(ignored.out());
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* progress_start_choices(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The default goes in before the loader runs, so it stands when no movement mode is stored.
    gml::script::set_global(GlobalSlot::movement_setting, 0.0);
    gml::script::set_global(GlobalSlot::window_flag, 1.0);
    gml::script::Value ignored;
    movement_setting_load(ignored.out(), self, other);
    autosync_setting_load(ignored.out(), self, other);
    // Automatic cloud sync is on after a start, whatever the file says.
    gml::script::set_global(GlobalSlot::cloud_autosync, 1.0);
    // This loader writes straight into the caller's result, so its answer becomes the function's
    // own.
    return censorship_load(result, self, other);
}
