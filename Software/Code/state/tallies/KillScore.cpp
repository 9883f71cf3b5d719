/*
 * Keeps the running tallies of kills in global variables and creates the two effects that go with
 * a kill. The functions do not call one another, so a caller picks the ones its kill needs. What
 * they share lies in the globals: kill_count is both the number of kills and the next index of
 * kill_x and kill_y. The body echo and the score pop-up are instances, and their ids go back to
 * the caller.
 */
#include "Software/Code/state/tallies/KillScore.h"

#include "Software/Code/base/InstanceWrites.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::kills {

namespace {

constexpr double kEchoFriction = 0.15;

// The index must not be negative, since it is cast to an unsigned type; record_kill_position
// clamps it first.
void set_global_element(catalogue::GlobalSlot array, double index, double number)
{
    gml::value_set_real(gml::value_element(gml::script::global(array), static_cast<uint32_t>(index)), number);
}

}  // namespace

void record_kill_position(double x, double y)
{
    using catalogue::GlobalSlot;
    const double count = gml::script::global_number(GlobalSlot::kill_count);
    // The count is cut to its whole part, and a negative one writes at entry 0. With a count of 3
    // the position goes to entry 3 of both arrays and the count becomes 4.
    const double index = count < 0.0 ? 0.0 : static_cast<double>(static_cast<int64_t>(count));
    set_global_element(GlobalSlot::kill_x, index, x);
    set_global_element(GlobalSlot::kill_y, index, y);
    // Grows only after both writes, and from the unclamped count: -2 becomes -1, not 1.
    gml::script::set_global(GlobalSlot::kill_count, count + 1.0);
}

void add_kill_points(double points)
{
    using catalogue::GlobalSlot;
    gml::script::set_global(GlobalSlot::kill_score, gml::script::global_number(GlobalSlot::kill_score) + points);
    gml::script::set_global(GlobalSlot::level_score, gml::script::global_number(GlobalSlot::level_score) + points);
}

// Reads combo_multiplier without changing it: a multiplier of 4 and a multiple of 2 add 8 to the
// bonus.
void add_combo_bonus(double multiple)
{
    using catalogue::GlobalSlot;
    gml::script::set_global(GlobalSlot::combo_bonus,
                            gml::script::global_number(GlobalSlot::combo_bonus) +
                                gml::script::global_number(GlobalSlot::combo_multiplier) * multiple);
}

void record_kill_sprite()
{
    using catalogue::GlobalSlot;
    const gml::GMLInstance* player = gml::script::first_instance(catalogue::ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // The sprite is the one shown at the moment of the call, so a caller that changes the player's
    // sprite must mind the order.
    gml::script::Value sprite(gml::script::get(player, gml::script::Builtin::sprite_index)), ignored;
    gml::ds_list_add(ignored.out(), gml::script::global(GlobalSlot::kill_sprites), sprite);
}

void make_body_echo(gml::GMLInstance* self, double x, double y, double direction, double angle, double speed)
{
    using namespace gml::script;
    // Without the controller the caller's body_effect keeps its earlier value.
    if (!exists(catalogue::ObjectId::objDeathRestartController)) return;
    const double id = create(x, y, catalogue::ObjectId::objBodyOneShotEffect);
    set(self, catalogue::VariableId::body_effect, id);
    gml::GMLInstance* echo = instance_of(id);
    // body_effect is already written here, so it holds the result of create even when no instance
    // was made.
    if (echo == nullptr) return;
    set(echo, Builtin::direction, direction);
    set(echo, Builtin::image_angle, angle);
    set(echo, Builtin::speed, speed);
    enemy_writes::set_friction(echo, kEchoFriction);
}

double create_score_popup(double x, double y, const char* text)
{
    const double id = gml::script::create(x, y, catalogue::ObjectId::objComboScorePopup);
    if (gml::GMLInstance* popup = gml::script::instance_of(id))
        gml::value_set_string(gml::script::slot(popup, catalogue::VariableId::popup_text), TxString(text));
    return id;
}

}  // namespace qwv2::kills
