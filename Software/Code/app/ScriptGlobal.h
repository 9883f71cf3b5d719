// Script values of the game's natives: a script global by its slot (a
// scratch value when the table does not hold the slot), and output
// arguments, whose element 0 is written.
#pragma once

#include <cstdint>

#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/variables/VariableAccess.h"

inline gml::GMLValue* qwv2_script_global(int32_t slot)
{
    gml::GlobalVariables& globals = gml::global_variables();
    return gml::global_variable_slot(globals.values, globals.count, slot);
}

inline void qwv2_set_out(gml::GMLValue* out, double number)
{
    if (out) gml::value_set_real(gml::value_element(out, 0), number);
}
