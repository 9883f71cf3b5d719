/*
 * Turns the records kept during a level into four score parts, added to their globals by script
 * addition. Mobility walks the kill positions, flexibility empties a list of sprites, the time
 * bonus weighs kills against steps, and the specials multiply points by flags. Since the parts are
 * added to and not set, a second run would count mobility, time and specials twice; flexibility
 * would find its list empty.
 */
#include "Software/Code/state/scores/ResultsScores.h"

#include <algorithm>

#include "Software/Code/state/scores/ScoreValues.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace qwv2::scores {
namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::VariableId;

// Each leg between two kills earns this share of its length, rounded down.
constexpr double kMobilityPerPixel = 0.1;

// Earned whenever an entry differs from the one before it, which in a sorted list happens once per
// distinct value.
constexpr double kFlexibilityPerSprite = 1000.0;
// What no kill's sprite is taken for before the first.
constexpr double kNoPreviousSprite = -1234.0;

// Three minutes at 60 steps per second.
constexpr double kTimeBonusSteps = 10800.0;

// The special bonuses, by flag, in the order they are added.
struct SpecialBonus {
    // Used as a factor, not as a condition: 0 earns nothing, 1 the full points, and another number
    // scales them.
    GlobalSlot flag;
    double points;
};

constexpr SpecialBonus kBonusesBeforeAccuracy[] = {
    {GlobalSlot::special_no_gun_flag, 4000.0},
    {GlobalSlot::special_flag_2000, 2000.0},
    {GlobalSlot::special_no_throw_flag, 10000.0},
    {GlobalSlot::special_flag_8000a, 8000.0},
};
constexpr double kAccuracyPoints = 8000.0;
constexpr SpecialBonus kBonusAfterAccuracy = {GlobalSlot::special_flag_8000b, 8000.0};

// How many positions a kill-record global holds: its elements, or one for
// a plain value (a single write of element 0 leaves a plain number).
double recorded_positions(GlobalSlot slot)
{
    // The tag must be checked before the payload is read as an array node.
    const GMLValue* value = global(slot);
    if (gml::value_tag(value) != gml::ValueTag::Array) return 1.0;
    return value->payload.node->payload.array->Size();
}

// Kills at (100, 0) and (157, 0) are 57 apart, which gives 5.7 and so 5 points. Rounding is done
// per leg, so short legs under 10 earn nothing.
double leg_points(double from)
{
    const double x1 = global_element_number(GlobalSlot::kill_x, from);
    const double y1 = global_element_number(GlobalSlot::kill_y, from);
    const double x2 = global_element_number(GlobalSlot::kill_x, from + 1.0);
    const double y2 = global_element_number(GlobalSlot::kill_y, from + 1.0);
    return gml::floor_real(kMobilityPerPixel * gml::point_distance(x1, y1, x2, y2));
}

double list_size(const GMLValue* list)
{
    Value size;
    gml::ds_list_size(size.get(), list);
    return size.Number();
}

}  // namespace
}  // namespace qwv2::scores

gml::GMLValue* score_mobility_add(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::scores;
    using namespace gml::script;
    gml::GMLValue* counter = slot(self, VariableId::loop_index);
    // With no kills this is -1 and with one kill 0, so the loop does not run.
    const double legs = global_number(GlobalSlot::kill_count) - 1.0;
    // A leg needs both its ends recorded: a count above the record (a
    // damaged count could be huge) ends the walk at the last recorded kill.
    const double recorded = std::min(recorded_positions(GlobalSlot::kill_x), recorded_positions(GlobalSlot::kill_y));
    double i = 0.0;
    gml::value_set_real(counter, i);
    // Both ends, i and i + 1, must lie inside the record. With a count of 5 and 3 recorded
    // positions the legs 0-1 and 1-2 are scored, and loop_index ends at 2.
    for (; i < legs && i + 1.0 < recorded; i += 1.0) {
        add_to_global(GlobalSlot::score_mobility, leg_points(i));
        gml::value_set_real(counter, i + 1.0);
    }
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* score_flexibility_add(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace qwv2::scores;
    using namespace gml::script;
    const GMLValue* list = global(GlobalSlot::level_list);
    Value ascending(1.0);
    Value first(0.0);
    Value ignored;
    // Sorting brings equal sprites together, so comparing neighbours is enough: 7, 3, 7 becomes 3,
    // 7, 7 and earns 2000.
    gml::ds_list_sort(ignored.get(), list, ascending.get());
    Value previous(kNoPreviousSprite);
    // The size is read anew on every turn because the body deletes the head entry; that deletion
    // is what ends the loop.
    while (list_size(list) > 0.0) {
        Value entry;
        gml::ds_list_find_value(entry.get(), list, first.get());
        if (!gml::value_equal(entry.get(), previous.get()))
            add_to_global(GlobalSlot::score_flexibility, kFlexibilityPerSprite);
        gml::value_copy(previous.out(), entry.get());
        gml::ds_list_delete(ignored.out(), list, first.get());
    }
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* score_time_bonus_add(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace qwv2::scores;
    using namespace gml::script;
    const double kills = global_number(GlobalSlot::kill_count);
    const double stepsLeft = kTimeBonusSteps - global_number(GlobalSlot::danger_steps);
    // Amounts to a tenth of kills times steps left, rounded to a multiple of ten. 12 kills and
    // 4800 danger steps leave 6000 steps, so 720 is rounded and becomes 7200.
    const double bonus = 10.0 * gml::round_real(0.1 * kills * stepsLeft * 0.1);
    // More than 10800 danger steps make the product negative; it then adds 0 and takes nothing
    // away.
    add_to_global(GlobalSlot::score_time_bonus, std::max(bonus, 0.0));
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* score_special_add(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace qwv2::scores;
    using namespace gml::script;
    for (const SpecialBonus& bonus : kBonusesBeforeAccuracy)
        add_to_global(GlobalSlot::score_special, bonus.points * global_number(bonus.flag));
    const GMLValue* accuracy = global(GlobalSlot::special_accuracy_flag);
    // A value of -1 or less adds nothing. Above that, three factors are multiplied: 0.5 with
    // special_flag_2000 at 1 adds 4000, and with that flag at 0 nothing.
    if (gml::value_greater_real(accuracy, -1.0))
        add_to_global(GlobalSlot::score_special,
                      gml::value_number(accuracy) * kAccuracyPoints * global_number(GlobalSlot::special_flag_2000));
    add_to_global(GlobalSlot::score_special, kBonusAfterAccuracy.points * global_number(kBonusAfterAccuracy.flag));
    return gml::value_init_real(result, 0.0);
}
