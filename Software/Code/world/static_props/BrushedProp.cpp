/*
 * The two brush handlers and the settle handler work together through image_speed alone: a brush
 * sets it, and settling lowers it to 0 and then winds image_index back. A new brush during either
 * phase simply restarts the animation from the frame reached.
 */
#include "Software/Code/world/static_props/BrushedProp.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

#include <cmath>

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kBrushSpeed = 0.35;
constexpr double kSlowestRun = 0.2;
constexpr double kSlowing = 0.01;
constexpr double kWindBack = 0.1;

constexpr ObjectId kListedPlayers[] = {
    ObjectId::objPlayerWithUseKey,   ObjectId::objPlayerSleeper,       ObjectId::objPlayerRoller,
    ObjectId::objPlayerGunner,       ObjectId::objPlayerTurner,        ObjectId::objAkimboPlayer,
    ObjectId::objPlayerGunDiscarder, ObjectId::objPlayerRiser,         ObjectId::objPlayerBaseVariant,
    ObjectId::objDualWieldPlayer,    ObjectId::objPlayerPrisonVariant, ObjectId::objPlayerGuardVariant,
};

// The speed is set, not added to, so repeated or overlapping brushes can't push it above 0.35.
void stir(GMLInstance* self) { set(self, Builtin::image_speed, kBrushSpeed); }

}  // namespace

namespace qwv2::props {

bool is_listed_player_object(double object)
{
    for (ObjectId listed : kListedPlayers)
        if (object == ToIndex(listed)) return true;
    return false;
}

}  // namespace qwv2::props

void brushed_prop_player_brush(GMLInstance* self, GMLInstance* other)
{
    if (other == nullptr || !qwv2::props::is_listed_player_object(get(other, Builtin::object_index))) return;
    // The player's movement is read from its own move_hspeed and move_vspeed, whereas the enemy
    // handler reads the built-in speeds.
    if (std::fabs(get(other, VariableId::move_hspeed)) > 0.0 || std::fabs(get(other, VariableId::move_vspeed)) > 0.0)
        stir(self);
}

void brushed_prop_enemy_brush(GMLInstance* self, GMLInstance* other)
{
    if (other == nullptr) return;
    const double vspeed = gml::value_number(other->Slot(gml::kVarVSpeed));
    if (std::fabs(get(other, Builtin::hspeed)) > 0.0 || std::fabs(vspeed) > 0.0) stir(self);
}

void brushed_prop_settle(GMLInstance* self, GMLInstance*)
{
    const double speed = get(self, Builtin::image_speed);
    // From 0.35 the speed falls by 0.01 a step for about 15 steps, then drops from roughly 0.2
    // straight to 0.
    if (speed > 0.0) {
        set(self, Builtin::image_speed, speed > kSlowestRun ? speed - kSlowing : 0.0);
        return;
    }
    const double frame = get(self, Builtin::image_index);
    // Frames of 0.1 or less are left alone, which keeps the index from going below 0.
    if (frame > kWindBack) set(self, Builtin::image_index, frame - kWindBack);
}
