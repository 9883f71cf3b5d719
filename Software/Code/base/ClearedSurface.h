// A new surface cleared to transparent black, as the screens that render
// their text layers into a surface make it (and make it again when lost).
#pragma once

#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {

inline double new_cleared_surface(double width, double height)
{
    gml::script::Value made;
    gml::surface_create(made.get(), gml::script::Value(width), gml::script::Value(height));
    gml::surface_set_target(made);
    gml::draw_clear_alpha(gml::script::Value(0), gml::script::Value(0));
    gml::surface_reset_target();
    return made.Number();
}

}  // namespace qwv2
