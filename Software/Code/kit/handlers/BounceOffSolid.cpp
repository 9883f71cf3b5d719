/*
 * Passes the caller as both instances to move_bounce_solid and drops the result; the zero selects
 * the non-precise test.
 */
#include "Software/Code/kit/handlers/BounceOffSolid.h"

#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void bounce_off_solid(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::Value plain(0.0), ignored;
    gml::move_bounce_solid(ignored.out(), self, self, plain.get());
}
