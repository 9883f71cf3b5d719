// The table-driven form of an object's input filter. A filter maps key
// codes and mouse buttons to action numbers of the game's action map and
// answers, for a kind of question and a code, from the state of the mapped
// action:
//   kind 0 / 3  key / button pressed this tick -> IsPressed (action)
//   kind 1 / 4  key / button released this tick -> IsReleased (action)
//   kind 2 / 5  key / button held               -> IsHeld (action)
// A code the filter does not map (and every kind outside 0 to 5) is passed
// to the chain object's filter when the filter has one (false when that
// object has no filter), else answered false. A filter never looks at the
// devices.
//
// ActionMap is the game's action map class: a static Instance() and the
// three tests IsPressed, IsReleased and IsHeld by action number.
#pragma once

#include <cstdint>
#include <span>

#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/input/InputFilter.h"

namespace gml {

constexpr int32_t kInputKeyPressed = 0;
constexpr int32_t kInputKeyReleased = 1;
constexpr int32_t kInputButtonPressed = 3;
constexpr int32_t kInputButtonReleased = 4;

struct InputCodeAction {
    int32_t code;    // key code or button (0 left, 1 right, 2 middle)
    int32_t action;  // action number of the action map
};

struct InputFilterMap {
    std::span<const InputCodeAction> keys;
    std::span<const InputCodeAction> buttons;
    int32_t chainObject = -1;  // object whose filter answers the rest; -1 for none
};

template <class ActionMap>
bool input_filter_answer(const InputFilterMap& map, int32_t kind, int32_t code)
{
    std::span<const InputCodeAction> codes;
    int32_t question = -1;
    if (kind >= kInputKeyPressed && kind <= kInputKeyHeld) {
        codes = map.keys;
        question = kind;
    } else if (kind >= kInputButtonPressed && kind <= kInputButtonHeld) {
        codes = map.buttons;
        question = kind - kInputButtonPressed;
    }
    for (const InputCodeAction& entry : codes) {
        if (entry.code != code) continue;
        const ActionMap* actions = ActionMap::Instance();
        if (!actions) return false;
        if (question == 0) return actions->IsPressed(entry.action);
        if (question == 1) return actions->IsReleased(entry.action);
        return actions->IsHeld(entry.action);
    }
    if (map.chainObject < 0) return false;
    const InputFilter chained = input_event_table_get(map.chainObject);
    return chained ? chained(kind, code) : false;
}

}  // namespace gml
