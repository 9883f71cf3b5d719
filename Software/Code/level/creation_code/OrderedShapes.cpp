/*
 * Carries out one built-in statement described by a BuiltinSet, and measures the direction from an
 * instance to a point.
 */
#include "Software/Code/level/creation_code/OrderedShapes.h"

#include "runekiln/lib/builtins/MathBuiltins.h"

namespace qwv2::creation_code {

void apply_builtin(GMLInstance* self, const BuiltinSet& set)
{
    switch (set.kind) {
    case BuiltinSet::Kind::Assign:
        set_builtin(self, set.variable, set.value);
        return;
    case BuiltinSet::Kind::Add:
        add_to_builtin(self, set.variable, set.value);
        return;
    // Only set.sprite counts here; the variable and the value that sprite() fills in are not read.
    case BuiltinSet::Kind::Sprite:
        set_sprite(self, set.sprite);
        return;
    }
}

double direction_to_point(GMLInstance* self, double x, double y)
{
    return gml::point_direction(gml::script::get(self, Builtin::x), gml::script::get(self, Builtin::y), x, y);
}

}  // namespace qwv2::creation_code
