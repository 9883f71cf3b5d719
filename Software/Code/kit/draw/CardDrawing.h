// Small drawing and variable helpers that the credit, studio and intro
// objects of this folder share: built-ins called with plain numbers, the
// room and view sizes, and string array elements of an instance.
#pragma once

#include <cstdint>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::cards {

using gml::script::Value;

inline double room_w() { return gml::value_number(&gml::room_width_global()); }
inline double room_h() { return gml::value_number(&gml::room_height_global()); }
inline double view_w() { return gml::room_array_number(gml::kViewWView, 0); }
inline double view_h() { return gml::room_array_number(gml::kViewHView, 0); }

inline void font(double index) { gml::draw_set_font(Value(index)); }
inline void align(double horizontal, double vertical)
{
    gml::draw_set_halign(Value(horizontal));
    gml::draw_set_valign(Value(vertical));
}
inline void colour(double value) { gml::draw_set_colour(Value(value)); }
inline void alpha(double value) { gml::draw_set_alpha(Value(value)); }
inline void blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }
inline void filled_rect(double x1, double y1, double x2, double y2)
{
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(0));
}
inline void text_scaled(double x, double y, const gml::GMLValue* text, double xscale, double yscale, double angle)
{
    gml::draw_text_transformed(Value(x), Value(y), text, Value(xscale), Value(yscale), Value(angle));
}

// Element `index` (truncated toward zero) of an array variable of the
// instance.
inline gml::GMLValue* element(gml::GMLInstance* self, catalogue::VariableId variable, double index)
{
    return gml::value_element(gml::script::slot(self, variable), static_cast<uint32_t>(index < 0 ? 0 : index));
}
inline void set_element(gml::GMLInstance* self, catalogue::VariableId variable, uint32_t index, const char* text)
{
    gml::value_set(gml::value_element(gml::script::slot(self, variable), index), Value(text));
}
inline void set_text(gml::GMLInstance* self, catalogue::VariableId variable, const char* text)
{
    gml::value_set(gml::script::slot(self, variable), Value(text));
}

}  // namespace qwv2::cards
