/*
 * Gives scripts their load and save calls for scores, times, unlocks, achievements and two
 * single-value settings. The table-driven files are picked by name and handed to the shared load
 * and rewrite functions. Saves of scores, times and level unlocks first merge the current level
 * into the global and then write the whole file, so the matching load has to come first. The
 * censorship and player files have no table row: they are opened through the caller's save_file,
 * read or written as one line and closed within the same call.
 */
#include "Software/Code/state/files/ProgressScripts.h"

#include <cmath>

#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace progress = qwv2::progress;
using namespace gml::script;
using namespace qwv2::catalogue;

// The name must be one in the progress file table, since the lookup result is dereferenced without
// a null check.
const progress::ProgressFileSpec& file_named(const char* name) { return *progress::progress_file(name); }

void load(GMLInstance* self, const char* name) { progress::progress_file_load(self, file_named(name)); }
void rewrite(GMLInstance* self, const char* name) { progress::progress_file_rewrite(self, file_named(name)); }

bool hard_mode() { return global_number(GlobalSlot::hard_mode) != 0.0; }
// Truncates toward zero, so 3.9 is level 3. The result can be negative, which is why the score and
// time saves test it before using it as an index.
int32_t current_level() { return gml::truncate_to_int32(global_number(GlobalSlot::current_level)); }

GMLValue* done(GMLValue* result) { return gml::value_init_real(result, 0.0); }

// The one-value files without a line end, opened into the caller's
// save_file.
GMLValue* open_save_file(GMLInstance* self, const char* name, bool write)
{
    Value path(progress::progress_path(name)), opened;
    if (write) gml::file_text_open_write(opened.get(), path.get());
    else gml::file_text_open_read(opened.get(), path.get());
    // The returned pointer is the caller's own variable, not a copy, so the handle value remains
    // in save_file after the file is closed.
    GMLValue* handle = slot(self, VariableId::save_file);
    gml::value_set(handle, opened.get());
    return handle;
}

// Also closes the handle, so the caller must not use it afterwards. The line has already been
// converted by then, and the result no longer depends on the file.
double read_first_line(GMLValue* handle)
{
    Value line, number, ignored;
    gml::file_text_read_string(line.get(), handle);
    gml::value_to_real(number.get(), line.get());
    gml::file_text_close(ignored.get(), handle);
    return gml::value_number(number.get());
}

// Writes the number without a line end and closes the handle; 1.0 is stored as "1".
void write_only_line(GMLValue* handle, double number)
{
    Value text(progress::progress_number_text(number)), ignored;
    gml::file_text_write_string(ignored.get(), handle, text.get());
    gml::file_text_close(ignored.get(), handle);
}

void delete_when_present(const char* name)
{
    if (!progress::progress_file_exists(name)) return;
    Value path(progress::progress_path(name)), ignored;
    gml::file_delete(ignored.get(), path.get());
}

// A level's reward: the unlock entry it sets and the screen that announces it.
struct LevelReward {
    int32_t level;
    GlobalSlot unlocks;
    int32_t entry;
    ObjectId screen;
};

// Each level appears once. The entries begin after the ones that a new file already sets to 1:
// "trooper.dat" starts with entries 0 and 1 set, so its first reward is entry 2. An entry must
// also stay below the line count of its file, or it would not be saved.
constexpr LevelReward kLevelRewards[] = {
    {1, GlobalSlot::crew_unlocks, 1, ObjectId::objMaskUnlockScreen},
    {6, GlobalSlot::crew_unlocks, 2, ObjectId::objMaskUnlockScreen},
    {8, GlobalSlot::crew_unlocks, 3, ObjectId::objMaskUnlockScreen},
    {9, GlobalSlot::trooper_unlocks, 2, ObjectId::objWeaponUnlockScreen},
    {14, GlobalSlot::trooper_unlocks, 3, ObjectId::objWeaponUnlockScreen},
    {16, GlobalSlot::trooper_unlocks, 4, ObjectId::objWeaponUnlockScreen},
    {3, GlobalSlot::viper_unlocks, 1, ObjectId::objCharacterUnlockChoice},
    {15, GlobalSlot::viper_unlocks, 2, ObjectId::objCharacterUnlockChoice},
    {21, GlobalSlot::heir_unlocks, 1, ObjectId::objStyleUnlockScreen},
    {22, GlobalSlot::heir_unlocks, 2, ObjectId::objStyleUnlockScreen},
};

// Shared by the load and the save of the character unlocks, so a name added here is handled by
// both; it needs a row in the progress file table too.
constexpr const char* kCharacterUnlockFiles[] = {"crew.dat", "viper.dat", "trooper.dat", "heir.dat", "money.dat"};

// The highest option number a choice screen offers.
constexpr int32_t kLastChoice = 4;

}  // namespace

// Loads the files of both modes whichever one is on, so a later save in either mode compares
// against stored values.
GMLValue* highscores_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    load(self, "highscore");
    load(self, "hardscore");
    return done(result);
}

GMLValue* besttimes_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    load(self, "besttime");
    load(self, "hardtime");
    return done(result);
}

GMLValue* highscores_save(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    const progress::ProgressFileSpec& file = file_named(hard_mode() ? "hardscore" : "highscore");
    int32_t level = current_level();
    double score = get(self, VariableId::level_score);
    // Only a higher score replaces the stored one: with 1200 stored, 1500 is taken and another
    // 1200 is not. The file is rewritten in either case.
    if (level >= 0 && score > progress::progress_number(file.global, level))
        gml::value_set_real(progress::progress_element(file.global, level), score);
    progress::progress_file_rewrite(self, file);
    return done(result);
}

GMLValue* besttimes_save(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    const progress::ProgressFileSpec& file = file_named(hard_mode() ? "hardtime" : "besttime");
    int32_t level = current_level();
    double time = global_number(GlobalSlot::level_time);
    if (level >= 0) {
        double best = progress::progress_number(file.global, level);
        // Lower is better here, and -1 stands for no time yet. That needs its own test, because -1
        // is never greater than a real time. With 80 stored, 75 replaces it and 90 does not.
        if (best > time || best == -1.0) gml::value_set_real(progress::progress_element(file.global, level), time);
    }
    progress::progress_file_rewrite(self, file);
    return done(result);
}

GMLValue* level_unlocks_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    load(self, "levels.dat");
    load(self, "hardlevels.dat");
    return done(result);
}

GMLValue* level_unlocks_save(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    double mode = global_number(GlobalSlot::hard_mode);
    const char* name = mode == 0.0 ? "levels.dat" : mode == 1.0 ? "hardlevels.dat" : nullptr;
    // Any mode other than exactly 0 or 1 has no file, so nothing is unlocked or written.
    if (name == nullptr) return done(result);
    const progress::ProgressFileSpec& file = file_named(name);
    double level = global_number(GlobalSlot::current_level);
    // Finishing level 24 unlocks entry 25; from level 25 on there is nothing further to unlock,
    // but the file is still rewritten. Entries are only ever set to 1 here, so replaying an early
    // level takes nothing away.
    if (level < 25.0) {
        int32_t next = gml::truncate_to_int32(level + 1.0);
        if (next >= 0) gml::value_set_real(progress::progress_element(file.global, next), 1.0);
    }
    progress::progress_file_rewrite(self, file);
    return done(result);
}

GMLValue* achievements_load_all(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    Value path(progress::progress_path("achievements")), exists, ignored;
    gml::directory_exists(exists.get(), path.get());
    // Has to come before the loaders, since they may create their files inside this directory.
    if (!(gml::value_number(exists.get()) > 0.0)) gml::directory_create(ignored.get(), path.get());
    achievement14_load(result, self, other);
    achievement9_load(result, self, other);
    achievement10_load(result, self, other);
    achievement11_load(result, self, other);
    achievement12_load(result, self, other);
    achievement13_load(result, self, other);
    return done(result);
}

// The number becomes part of both the function name and the file name: 9 defines
// achievement9_load, which loads "achievements\achievement9".
#define RK_MARK_LOADER(number)                                                              \
    GMLValue* achievement##number##_load(GMLValue* result, GMLInstance* self, GMLInstance*) \
    {                                                                                       \
        load(self, "achievements\\achievement" #number);                                    \
        return done(result);                                                                \
    }
RK_MARK_LOADER(9)
RK_MARK_LOADER(10)
RK_MARK_LOADER(11)
RK_MARK_LOADER(12)
RK_MARK_LOADER(13)
RK_MARK_LOADER(14)
#undef RK_MARK_LOADER

GMLValue* achievement_stats_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    load(self, "achievements.dat");
    return done(result);
}

GMLValue* achievement_stats_save(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    const progress::ProgressFileSpec& file = file_named("achievements.dat");
    bool allSet = true;
    // An entry that reads as 0 is enough to hold back the award, and that includes a global that
    // is not an array yet, whose entries past the first read as 0.
    for (int32_t index = 0; index < file.lines; ++index)
        if (progress::progress_number(file.global, index) == 0.0) allSet = false;
    // Written before the award is reported, so the flags are already stored when the hub is
    // called.
    progress::progress_file_rewrite(self, file);
    // The award for holding every achievement is reported again on every
    // save once all flags are set (its flag is already set, so the hub does
    // not come back here).
    if (allSet) {
        Value number;
        gml::value_init_real(number.get(), 0.0);
        Value ignored;
        achievement_unlock(ignored.get(), self, other, number.get());
    }
    return done(result);
}

GMLValue* character_unlocks_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    for (const char* name : kCharacterUnlockFiles) load(self, name);
    return done(result);
}

GMLValue* character_unlocks_save(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    // All five files are written on each save, whichever of their globals changed, so all of them
    // must have been loaded before.
    for (const char* name : kCharacterUnlockFiles) rewrite(self, name);
    return done(result);
}

GMLValue* results_unlock_award(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    int32_t level = current_level();
    double target = level >= 0 ? progress::progress_number(GlobalSlot::level_score_targets, level) : 0.0;
    if (get(self, VariableId::level_score) >= target * 0.0) {
        for (const LevelReward& reward : kLevelRewards) {
            // Compares the untruncated global, so a fractional level matches no reward.
            if (global_number(GlobalSlot::current_level) != reward.level) continue;
            // A reward already held is passed over, so replaying its level does not announce it
            // again.
            if (progress::progress_number(reward.unlocks, reward.entry) != 0.0) continue;
            gml::value_set_real(slot(self, VariableId::new_unlock), 1.0);
            gml::value_set_real(global(GlobalSlot::unlock_screen), qwv2::catalogue::ToIndex(reward.screen));
            gml::value_set_real(progress::progress_element(reward.unlocks, reward.entry), 1.0);
            // On level 9 with entry 2 still 0, this leaves new_unlock at 1, unlock_screen at the
            // index of objWeaponUnlockScreen, trooper entry 2 at 1 and unlocked_item at 2.
            set_global(GlobalSlot::unlocked_item, reward.entry);
            break;
        }
    }
    // Runs with or without a new reward, so the unlock files and "money.dat" are written after
    // every call.
    return character_unlocks_save(result, self, other);
}

GMLValue* ending_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    load(self, "ending.dat");
    return done(result);
}

GMLValue* censorship_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    // The result tells the caller whether a file was found: 0 leaves the censorship global as it
    // was, 1 means it was replaced by the stored value.
    if (!progress::progress_file_exists("censorship")) return gml::value_init_real(result, 0.0);
    double value = read_first_line(open_save_file(self, "censorship", false));
    set_global(GlobalSlot::censorship, value);
    return gml::value_init_real(result, 1.0);
}

GMLValue* censorship_save(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    delete_when_present("censorship");
    write_only_line(open_save_file(self, "censorship", true), global_number(GlobalSlot::censorship));
    Value ignored;
    // Comes after the write because the flush uses this very file as its handle and does nothing
    // while the file is absent.
    savedata_flush(ignored.get());
    return done(result);
}

double player_file_number(GMLInstance* self)
{
    const double value = read_first_line(open_save_file(self, "player", false));
    // An infinity or NaN would pass through later arithmetic unnoticed, so both become 0.
    return std::isfinite(value) ? value : 0.0;
}

GMLValue* player_file_load(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    double value = player_file_number(self);
    // The number picks an option of a choice screen: anything outside the
    // options reads as the first one.
    if (!(value >= 0.0 && value < kLastChoice + 1.0)) value = 0.0;
    // Fractions are dropped after the range test: 4.7 gives 4, while 5 and -1 have already become
    // 0.
    return gml::value_init_real(result, std::trunc(value));
}

GMLValue* player_file_save(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* value)
{
    // A missing argument is stored as 0. The value is not limited to the valid choices here;
    // player_file_load does that when reading.
    write_only_line(open_save_file(self, "player", true), value ? gml::value_number(value) : 0.0);
    Value ignored;
    // Saving the player file also starts the level timer, so this call is more than a plain write.
    level_timer_start(ignored.get());
    return done(result);
}
