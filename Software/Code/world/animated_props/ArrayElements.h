// Element i of a user array variable of an instance, as the scripts'
// var[i] reads and writes it (the index truncated to a whole number).
#pragma once

#include <cstdint>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::animated_props {

inline double element(gml::GMLInstance* self, catalogue::VariableId variable, double index)
{
    return gml::value_number(gml::value_element_get(gml::script::slot(self, variable), static_cast<uint32_t>(index)));
}

inline void set_element(gml::GMLInstance* self, catalogue::VariableId variable, double index, double value)
{
    gml::value_set_real(gml::value_element(gml::script::slot(self, variable), static_cast<uint32_t>(index)), value);
}

}  // namespace qwv2::animated_props
