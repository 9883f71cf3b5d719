/*
 * Fills two text arrays on the calling instance, titles and descriptions, from constant tables
 * indexed by achievement number. achievement_list_fill first counts the weapons and pictures from
 * global arrays, writes each row, with the counts worked into two of them, and then covers the
 * secret rows that are not yet held. achievement_title gives out a single title straight from the
 * table.
 */
#include "Software/Code/menus/level_select/AchievementListTable.h"

#include <string>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::kAchievementCount;

// clang-format off
constexpr const char* kTitles[kAchievementCount] = {
    "EVERY LAST ONE", "FIRST RUN DONE", "HARD RUN DONE", "ON TARGET", "PROP DANCE",
    "ALL MASKS", "FULL#ARMOURY", "EVERY LOADOUT", "EVERY#STYLE", "THE WHOLE CREW",
    "STYLE CLEARS", "LOADOUT CLEARS", "HANDS#CLEAN", "PICTURE#PERFECT", "ONE OF#EACH",
    "BREAKER#BREAKER", "A THOUSAND CUTS", "FIFTY THOUSAND", "STREET FIGHT", "NINE STAGES",
    "ROAD RUNNER", "CLEAN SWEEP", "NOT A#SHOT", "THE#LONG LIST", "FRESH#START",
    "COMBO#FIVE", "COMBO#TEN", "COMBO#FIFTEEN", "COMBO TWENTY"};

// Rows 13 and 14 are followed by their count and "/10)" or "/33)".
constexpr const char* kDescriptions[kAchievementCount] = {
    "Hold every other achievement",
    "Reach the end of the story",
    "Reach the end of the story on hard mode",
    "Earn an A+ on every level on normal",
    "Dance a full round of Neon Polka on the lounge's cabinet",
    "Unlock every mask",
    "Unlock every weapon for the Trooper",
    "Unlock every loadout",
    "Unlock every one of the Heir's styles",
    "Clear a level with each member of the crew",
    "Clear a level with each of the Heir's styles",
    "Clear a level with each loadout",
    "Clear all of the Author's levels without a kill",
    "Find the hidden pictures (",
    "Use each weapon in the game at least once (",
    "Break 100 electronic devices",
    "Die a thousand times",
    "Kill 50,000 enemies",
    "Shoot two enemies during a chainsaw finish",
    "Do what the Director asks",
    "Clear the 1st floor of NO QUARTER with the silencer",
    "Finish UNDERPASS without the Gangleader seeing you",
    "Finish CASEFILE without firing a gun",
    "Unlock THE CHASM",
    "Meet up with the Rider",
    "Reach a 5x combo",
    "Reach a 10x combo",
    "Reach a 15x combo",
    "Reach a 20x combo"};
// clang-format on

constexpr int kPictureRow = 13;
constexpr int kWeaponRow = 14;
// These limits also stand as text in the /10) and /33) endings below, so the two have to change
// together.
constexpr int kPictures = 10;
constexpr int kWeapons = 33;
// Rows whose description stays hidden until the achievement is held.
constexpr int kSecretRows[] = {4, 23, 24};

// How many of the first n elements of a global array equal exactly 1.
double count_ones(GlobalSlot table, int n)
{
    double count = 0;
    for (int i = 0; i < n; ++i)
        if (gml::value_number(gml::value_element_get(global(table), static_cast<uint32_t>(i))) == 1) ++count;
    return count;
}

std::string count_text(double count)
{
    Value text;
    gml::string(text.out(), Value(count));
    return text.Text();
}

void store(gml::GMLInstance* self, VariableId table, int row, const std::string& text)
{
    // value_element yields the array element to write into, and the TxString temporary lives until
    // the call is done.
    gml::value_set_string(gml::value_element(slot(self, table), static_cast<uint32_t>(row)), TxString(text.c_str()));
}

}  // namespace

// A number outside the table gives an empty string, not null. The # marks stay in, unlike in the
// list, and the pointer is to constant text that must not be freed.
const char* achievement_title(int n) { return n >= 0 && n < kAchievementCount ? kTitles[n] : ""; }

void achievement_list_fill(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Counted afresh on each fill, and kept on the instance as numbers as well as in the two
    // descriptions.
    const double weapons = count_ones(GlobalSlot::weapons_used, kWeapons);
    const double pictures = count_ones(GlobalSlot::collectibles_found, kPictures);
    set(self, VariableId::weapons_used_count, weapons);
    set(self, VariableId::collectibles_found_count, pictures);
    for (int row = 0; row < kAchievementCount; ++row) {
        std::string title = kTitles[row];
        // FULL#ARMOURY becomes FULL ARMOURY, in a copy, since kTitles is constant and
        // achievement_title still gives out the marks.
        for (char& c : title)
            if (c == '#') c = ' ';
        store(self, VariableId::achievement_titles, row, title);
        std::string description = kDescriptions[row];
        // The table text ends in an open bracket, so 3 pictures found gives: Find the hidden
        // pictures (3/10).
        if (row == kPictureRow) description.append(count_text(pictures)).append("/10)");
        if (row == kWeaponRow) description.append(count_text(weapons)).append("/33)");
        store(self, VariableId::achievement_descriptions, row, description);
    }
    // This has to follow the main loop, which would otherwise write the real descriptions back
    // over the question marks. Titles stay readable.
    for (int row : kSecretRows) {
        // The row number doubles as the index into achievement_flags; 0 or less counts as not
        // held.
        const double held = gml::value_number(gml::value_element_get(global(GlobalSlot::achievement_flags), row));
        if (!(held > 0)) store(self, VariableId::achievement_descriptions, row, "???");
    }
}
