// What an instance body leaves on its instance, as a table row per body:
// built-ins, user variables and globals (exactly, or within a range for
// random values), the room before or after the current one in the room order, the
// instance's own x, and the direction towards another object's first
// instance; and the check of a keyed instance of the keyed rooms' world
// against its row. A block's acceptance test writes its rows from the
// bodies' descriptions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KeyedRoomsWorld.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace bodyeffects {

using namespace keyedrooms;
using B = gml::script::Builtin;
using V = VariableId;

struct Effect {
    enum class Kind { Builtin, Variable, Global, NextRoom, PreviousRoom, Faces, OwnX, HeightPlus } kind;
    int32_t which = 0;  // the built-in, variable, global or object
    double low = 0;
    double high = 0;  // low == high: exactly that
};
inline Effect is(B variable, double value)
{
    return {Effect::Kind::Builtin, static_cast<int32_t>(variable), value, value};
}
inline Effect within(B variable, double low, double high)
{
    return {Effect::Kind::Builtin, static_cast<int32_t>(variable), low, high};
}
inline Effect is(V variable, double value) { return {Effect::Kind::Variable, ToIndex(variable), value, value}; }
inline Effect target(RoomId room) { return is(V::target_room, ToIndex(room)); }
inline Effect is(GlobalSlot global, double value) { return {Effect::Kind::Global, ToIndex(global), value, value}; }
inline Effect next_room() { return {Effect::Kind::NextRoom}; }
inline Effect previous_room() { return {Effect::Kind::PreviousRoom}; }
inline Effect faces(ObjectId object) { return {Effect::Kind::Faces, ToIndex(object)}; }
// The variable holds the instance's own x.
inline Effect own_x(V variable) { return {Effect::Kind::OwnX, ToIndex(variable)}; }
// The variable holds the current room's height times a sign, plus a number.
inline Effect height_plus(V variable, double sign, double add)
{
    return {Effect::Kind::HeightPlus, ToIndex(variable), sign, add};
}
// The exit variables of a row: walk and shift.
inline std::vector<Effect> walk(double dx, double dy, double ox, double oy)
{
    return {is(V::move_dx, dx), is(V::move_dy, dy), is(V::entry_offset_x, ox), is(V::entry_offset_y, oy)};
}
// The scale a stretching exit of 8 pixels ends at, its wall 20 pixels on: the
// first step of 0.25 at which the box moved by the probe reaches the wall.
// The box's far edge lies at the position + probe + 0.5 + 7 x scale (its
// mask's last pixel, 7, scaled), truncated: it reaches row 20 at 17.5 / 7
// for a probe of 2 (2.5), at 21.5 / 7 for -2 (3.25), at 23.5 / 7 for -4
// (3.5) and at 15.5 / 7 for 4 (2.25).
constexpr double kProbeY2 = 2.5, kProbeYMinus2 = 3.25, kProbeYMinus4 = 3.5, kProbeX2 = 2.5, kProbeX4 = 2.25;

struct BodyEffects {
    const char* body;
    std::vector<Effect> effects;
};

inline std::vector<Effect> join(std::vector<Effect> a, const std::vector<Effect>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The room after (step 1) or before (step -1) a room in the world's order:
// after the last comes the first, before the first is 0.
inline double neighbour(int32_t room, int step)
{
    const std::vector<int32_t> order = keyed_rooms();
    const auto at = std::find(order.begin(), order.end(), room) - order.begin();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    if (step < 0) return at == 0 ? 0 : order[static_cast<size_t>(at - 1)];
    return order[static_cast<size_t>((at + 1) % n)];
}

// Checks one keyed instance against its body's row.
inline void check_key(int32_t room, int32_t id, const BodyEffects& row, double mode)
{
    const std::string where = std::string(row.body) + " at room " + std::to_string(room) + ", instance " +
                              std::to_string(id) + ", mode " + std::to_string(mode);
    GMLInstance* self = placed_instance(id);
    ASSERT_NE(self, nullptr) << where;
    for (const Effect& effect : row.effects) {
        double value = 0;
        double low = effect.low;
        double high = effect.high;
        switch (effect.kind) {
        case Effect::Kind::Builtin:
            value = gml::script::get(self, static_cast<B>(effect.which));
            break;
        case Effect::Kind::Variable:
            value = gml::value_number(gml::instance_user_slot(self, effect.which));
            break;
        case Effect::Kind::Global:
            value = gml::script::global_number(static_cast<GlobalSlot>(effect.which));
            break;
        case Effect::Kind::NextRoom:
        case Effect::Kind::PreviousRoom:
            value = gml::value_number(gml::instance_user_slot(self, ToIndex(V::target_room)));
            low = high = neighbour(room, effect.kind == Effect::Kind::NextRoom ? 1 : -1);
            break;
        case Effect::Kind::OwnX:
            value = gml::value_number(gml::instance_user_slot(self, effect.which));
            low = high = gml::script::get(self, B::x);
            break;
        case Effect::Kind::HeightPlus:
            value = gml::value_number(gml::instance_user_slot(self, effect.which));
            low = high = effect.low * gml::value_number(&gml::room_height_global()) + effect.high;
            break;
        case Effect::Kind::Faces: {
            GMLInstance* other = gml::script::first_instance(effect.which);
            ASSERT_NE(other, nullptr) << where;
            value = gml::script::get(self, B::image_angle);
            low = high = gml::point_direction(gml::script::get(self, B::x), gml::script::get(self, B::y),
                                              gml::script::get(other, B::x), gml::script::get(other, B::y));
            break;
        }
        }
        if (low == high)
            EXPECT_EQ(value, low) << where << ", effect " << static_cast<int>(effect.kind) << "/" << effect.which;
        else
            EXPECT_TRUE(value >= low && value < high)
                << where << ": " << value << " outside [" << low << ", " << high << ")";
    }
}

}  // namespace bodyeffects
