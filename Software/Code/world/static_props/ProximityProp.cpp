/*
 * Places two helper instances at create and keeps their ids on the prop, then lets the distance to
 * the player drive one helper's frame each step. The frame itself is the whole state of the
 * opening, so a half-open part can turn back at any moment.
 */
#include "Software/Code/world/static_props/ProximityProp.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kSpotLeft = 39;
constexpr double kPointBelow = 9;
constexpr double kOpenReach = 64;
constexpr double kPartOpen = 6;
constexpr double kPartStep = 0.2;

}  // namespace

void proximity_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, std::floor(gml::random_real(5)));
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // The point sits 9 pixels lower than the spot the step measures from; that spot uses the
    // prop's own y.
    const double point = create(x - kSpotLeft, y + kPointBelow, ObjectId::objPropInteractionPoint);
    set(self, VariableId::interaction_point, point);
    set_image_angle(point, get(self, Builtin::image_angle) + 90);
    set(self, VariableId::moving_part, create(x, y, ObjectId::objProximityPropPart));
}

void proximity_prop_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* part = instance_of(get(self, VariableId::moving_part));
    GMLInstance* player = qwv2::characters::first_player();
    if (part == nullptr || player == nullptr) return;
    const double distance = gml::point_distance(get(self, Builtin::x) - kSpotLeft, get(self, Builtin::y),
                                                get(player, Builtin::x), get(player, Builtin::y));
    const double frame = get(part, Builtin::image_index);
    if (distance < kOpenReach) {
        // Opening from 0 to 6 takes about 30 steps. A distance of exactly 64 counts as outside and
        // closes.
        if (frame < kPartOpen) set(part, Builtin::image_index, frame + kPartStep);
        return;
    }
    if (frame > 0) set(part, Builtin::image_index, frame - kPartStep);
    // A step of 0.2 can pass zero: a frame of 0.1 becomes -0.1 and is put back to 0.
    if (get(part, Builtin::image_index) < 0) set(part, Builtin::image_index, 0.0);
}
