/*
 * Holds the corpse on its current frame and draws it there; the step is empty.
 */
#include "Software/Code/world/gore/CorpseStandIn.h"

#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;

void objEnemyCorpse_Create(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, 0.0); }

void objEnemyCorpse_Step(GMLInstance*, GMLInstance*) {}

void objEnemyCorpse_Draw(GMLInstance* self, GMLInstance*)
{
    // Scale, colour and alpha are fixed at 1, white (16777215) and opaque; only sprite, frame,
    // place and angle come from the instance.
    Value sprite(get(self, Builtin::sprite_index)), frame(get(self, Builtin::image_index)), x(get(self, Builtin::x)),
        y(get(self, Builtin::y)), xscale(1.0), yscale(1.0), angle(get(self, Builtin::image_angle)), colour(16777215.0),
        alpha(1.0);
    gml::draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}
