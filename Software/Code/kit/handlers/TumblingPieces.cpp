/*
 * Spins loose pieces each step through one shared helper, which turns image_angle by speed with
 * the sign of vspeed; the create handlers set the friction that brings them to rest.
 */
#include "Software/Code/kit/handlers/TumblingPieces.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;

constexpr double kTurnPerSpeed = 3.0;
constexpr double kFlungFriction = 0.2;
constexpr double kTumblingFriction = 0.1;

// Adds to the angle each call, so the turn builds up: at speed 2 moving down a step adds 6
// degrees, moving up it takes 6 away.
void turn(GMLInstance* self)
{
    const double down = qwv2::props::sign_of(qwv2::props::slot_number(self, gml::kVarVSpeed));
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + down * get(self, Builtin::speed) * kTurnPerSpeed);
}

}  // namespace

void tumbling_piece_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, Builtin::speed) > 0.0) turn(self);
}

void flung_piece_step(gml::GMLInstance* self, gml::GMLInstance*) { turn(self); }

void flung_piece_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_friction(self, kFlungFriction);
    set(self, Builtin::image_speed, 0.0);
    // Only a piece still on frame 0 draws a random frame; any other frame already set is kept.
    if (get(self, Builtin::image_index) == 0.0) set(self, Builtin::image_index, choose(0.0, 1.0));
}

void tumbling_piece_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using qwv2::catalogue::VariableId;
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::base_angle, 0.0);
    set(self, VariableId::ammo, 0.0);
    qwv2::props::set_friction(self, kTumblingFriction);
}
