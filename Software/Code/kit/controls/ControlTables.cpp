/*
 * Holds the constant label and preview tables of the controls screens and the scripts that copy
 * them out. Two scripts fill arrays on the calling instance, with the character as the first
 * index; the third sets the movement key globals and uses no instance. None of them returns a
 * value, so each clears result.
 */
#include "Software/Code/kit/controls/ControlTables.h"

#include <cstdint>
#include <iterator>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::controls {

// clang-format off
const char* const kActionLabels[kCharacterCount][kEntryCount] = {
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH/ROLL", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "-", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/SPREAD", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "SHOOT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "HAVOC ATTACK", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/END FINISH", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "SWITCH/INTERACT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/INTERACT", "FINISH/ROLL", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "-", "FINISH", "LOOK", "LOCK-ON"},
    {"WALK", "ATTACK/INTERACT", "PICKUP/SPREAD", "FINISH", "LOOK", "LOCK-ON"},
};

// Columns: move, attack, interact, pickup, pickup alt, pickup item, special,
// special alt, finish, finish under, roll, target, moving target.
constexpr double N = kNoPreview;
// Rows follow the same character order as kActionLabels, and the two tables have to agree. Rows 1
// and 13 carry the label FINISH/ROLL and are the ones with a roll sprite; rows 2 and 14 have "-"
// as their pickup label and N in the pickup columns.
const double kPreviewSprites[kCharacterCount][kPreviewArrayCount] = {
    {1584, 16, 12, 12, 1584, 304, N, N, 22, 3803, N, 1558, 1554},
    {326, 317, 326, 326, 327, 303, N, N, 333, 341, 1808, 206, 299},
    {293, 291, 293, N, N, N, N, N, 292, 218, N, 206, 299},
    {1735, 1736, 423, 1738, 1738, N, N, N, 1748, 1750, N, 206, 299},
    {462, 1817, 462, 462, 1810, 302, 1773, 1774, 1824, 217, N, 206, 299},
    {1242, 2339, 1243, 1243, 2334, 2385, N, N, 1437, 2389, N, 2293, 2296},
    {3915, 3912, 3915, 3915, 3914, 303, N, N, 3913, 3802, N, 69, 76},
    {3921, 3919, 3921, 3921, 3922, 3868, N, N, 3920, 3802, N, 69, 76},
    {3918, 3916, 3918, 3871, 3871, N, N, N, 3917, 3802, N, 69, 76},
    {2022, 2013, 2022, 2022, 2014, 158, 2098, 2022, 2098, 2105, N, 69, 76},
    {1786, 1790, 1786, 1786, 1787, 303, N, N, 1801, 341, N, 206, 299},
    {534, 1094, 533, 1092, 1106, N, N, N, 1180, 1182, N, 1117, 1119},
    {2394, 2406, 2394, 2394, 2399, 1197, N, N, 2421, 2427, N, 69, 76},
    {2358, 2365, 2358, 2358, 3229, 303, N, N, 2372, 2316, 2346, 2293, 2296},
    {2358, 2370, 2358, N, N, N, N, N, 2375, 2432, N, 2293, 2296},
    {2349, 2365, 2358, 2358, 2348, 2385, 2433, 2434, 2372, 2316, N, 2293, 2296},
};
// clang-format on

}  // namespace qwv2::controls

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

// Gives the destination of each column of kPreviewSprites, matched by position alone. Column 10 is
// demo_roll_sprite, so the 1808 in row 1 ends up in demo_roll_sprite[1]. Moving a name here
// without moving its column would show the wrong previews and still compile.
constexpr VariableId kPreviewArrays[qwv2::controls::kPreviewArrayCount] = {
    VariableId::demo_move_sprite,          VariableId::demo_attack_sprite,      VariableId::demo_interact_sprite,
    VariableId::demo_pickup_sprite,        VariableId::demo_pickup_alt_sprite,  VariableId::demo_pickup_item_sprite,
    VariableId::demo_special_sprite,       VariableId::demo_special_alt_sprite, VariableId::demo_finish_sprite,
    VariableId::demo_finish_under_sprite,  VariableId::demo_roll_sprite,        VariableId::demo_target_sprite,
    VariableId::demo_target_moving_sprite,
};

// Wraps the text in a temporary Value, which lives until the assignment to the element is done.
void tables_set_text(gml::GMLValue* element, const char* text)
{
    Value value(text);
    gml::value_set(element, value.get());
}

}  // namespace

// Writes action_label[character][entry], with entries in the order used by the table's columns.
gml::GMLValue* action_labels_set(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::GMLValue* labels = slot(self, VariableId::action_label);
    for (uint32_t character = 0; character < qwv2::controls::kCharacterCount; ++character)
        for (uint32_t entry = 0; entry < qwv2::controls::kEntryCount; ++entry)
            tables_set_text(gml::value_element_2d(labels, character, entry),
                            qwv2::controls::kActionLabels[character][entry]);
    return gml::value_clear(result);
}

// Turns the table on its side: a row per character becomes one array per action, indexed by
// character. N is stored like any sprite, so a character without an action has kNoPreview in that
// element instead of an element that was never set.
gml::GMLValue* control_demo_sprites_set(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    for (uint32_t character = 0; character < qwv2::controls::kCharacterCount; ++character)
        for (uint32_t column = 0; column < std::size(kPreviewArrays); ++column)
            gml::value_set_real(gml::value_element(slot(self, kPreviewArrays[column]), character),
                                qwv2::controls::kPreviewSprites[character][column]);
    // This array is not a column of the table. Just the element of kEndFinishCharacter is written,
    // so a reader should check the character before using it.
    gml::value_set_real(
        gml::value_element(slot(self, VariableId::demo_end_finish_sprite), qwv2::controls::kEndFinishCharacter),
        qwv2::controls::kEndFinishSprite);
    return gml::value_clear(result);
}

// Replaces whatever the four globals held, including keys the player has bound. They are stored as
// one-letter strings, the form from which bound_key_held takes its key code.
gml::GMLValue* movement_key_letters_set(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    tables_set_text(global(GlobalSlot::move_key_up), "W");
    tables_set_text(global(GlobalSlot::move_key_left), "A");
    tables_set_text(global(GlobalSlot::move_key_down), "S");
    tables_set_text(global(GlobalSlot::move_key_right), "D");
    return gml::value_clear(result);
}
