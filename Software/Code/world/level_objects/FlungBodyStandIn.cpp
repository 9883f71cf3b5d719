/*
 * Handles a flung body's alarm and Space press: the first sheds two particles where it lies, the
 * second goes straight to the player replacement script.
 */
#include "Software/Code/world/level_objects/FlungBodyStandIn.h"

#include "Software/Code/kit/characters/PlayerReplacement.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void flung_body_alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::ObjectId;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Each piece rolls its own direction, so the two need not fly the same way.
    set_direction(create(x, y, ObjectId::objHitParticle), gml::random_real(360.0));
    set_direction(create(x, y, ObjectId::objHitSpray), gml::random_real(360.0));
}

void flung_body_key_press_space(gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::script::Value ignored;
    player_replace_at_caller(ignored.out(), self, other);
}
