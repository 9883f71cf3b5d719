/*
 * Turns a gore piece, delays its countdown while blood still spreads, and paints its trail on a
 * surface owned by another instance. The order matters: turning and countdown run on every step,
 * while painting needs a moving piece, a decal controller and a live surface, each checked in
 * turn.
 */
#include "Software/Code/world/static_props/GorePieceStep.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kTrailDrop = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_124);
constexpr double kHeldCountdown = 3.0;
constexpr int kDropsPerStep = 2;

// A pool still spreading through its frames.
bool pool_spreading()
{
    bool spreading = false;
    // One pool short of its last frame is enough; with no pools the answer stays false.
    with_object(ObjectId::objBloodPool, [&spreading](GMLInstance* pool) {
        if (get(pool, Builtin::image_index) < get(pool, VariableId::frame_count) - 1.0) spreading = true;
    });
    return spreading;
}

}  // namespace

void gore_piece_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + speed * get(self, VariableId::turn) * 2.0);
    // The countdown is compared first, so the pools are walked only when it is low. A value of 2
    // goes back to 3, and 3 or more is left alone.
    if (get(self, VariableId::countdown) < kHeldCountdown && pool_spreading())
        set(self, VariableId::countdown, get(self, VariableId::countdown) + 1.0);
    if (speed <= 0.0) return;
    GMLInstance* decals = first_instance(ObjectId::objFloorDecals);
    if (decals == nullptr) return;
    GMLValue* surface = slot(decals, VariableId::surf);
    Value live;
    // Surfaces can be lost while the game runs, so this one is checked before it becomes the
    // target.
    gml::surface_exists(live.out(), surface);
    if (live.Number() <= 0.0) return;
    gml::surface_set_target(surface);
    for (int i = 0; i < kDropsPerStep; ++i) {
        set(self, VariableId::base_angle, gml::random_real(360.0));
        set(self, VariableId::dist, gml::random_real(4.0));
        const double angle = get(self, VariableId::base_angle), dist = get(self, VariableId::dist);
        set(self, VariableId::xx, get(self, Builtin::x) + gml::lengthdir_x(dist, angle));
        set(self, VariableId::yy, get(self, Builtin::y) + gml::lengthdir_y(dist, angle));
        // Surface coordinates are twice the room's: a drop at x 103 is painted at 206, at double
        // scale. The angle that placed the drop also turns it.
        qwv2::props::draw_sprite_with({kTrailDrop, gml::random_real(10.0), get(self, VariableId::xx) * 2.0,
                                       get(self, VariableId::yy) * 2.0, 2.0, 2.0, angle, kWhite, 1.0});
    }
    // Without the reset, later drawing would still land on the floor surface.
    gml::surface_reset_target();
}
