// A short-lived reference to a variable slot, made by the variable accessors
// into caller storage and used at once. It owns nothing.
#pragma once

#include <cstdint>

namespace gml {

struct GMLValue;
class GMLInstance;

struct VariableRef {
    GMLValue* slot = nullptr;      // the whole variable's slot, or one element of it
    GMLInstance* owner = nullptr;  // the instance that holds the slot
    int32_t index = -1;            // element index, -1 for the whole variable
};

}  // namespace gml
