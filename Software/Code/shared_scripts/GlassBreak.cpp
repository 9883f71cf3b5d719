/*
 * Breaks the intact panes a corpse touches: each gets a break sound, its broken frame and a row of
 * shards with some crumbs among them. corpse_break_glass() finds the panes, break_pane() copies
 * the hit from the corpse onto the pane, and shard() then runs once per half pixel, reading its
 * offset from the pane's loop_index and moving it on. kPaneLies holds what differs between the two
 * pane objects, so one routine serves both. The counter, the hit and the newest id live in
 * instance variables of the pane rather than in locals.
 */
#include "Software/Code/shared_scripts/GlassBreak.h"

#include <cmath>
#include <cstdint>

#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"
#include "Software/Code/shared_scripts/ChoiceAccess.h"
#include "Software/Code/shared_scripts/ScriptAccess.h"

namespace qwv2::glass {
namespace {

using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;
using gml::GMLInstance;
using shared::Builtin;
using shared::Value;

// 64 steps of 0.5 cover the 32 px of a pane, at offsets 0, 0.5 and so on up to 31.5. Changing one
// constant without the other leaves part of the pane bare or runs past its end.
constexpr int32_t kShards = 64;
constexpr double kShardStep = 0.5;
constexpr int32_t kIntactFrame = 0;
constexpr double kBrokenFrame = 2;

using RefFunction = gml::VariableRef* (*)(gml::VariableRef*, GMLInstance*);
using SetFunction = gml::VariableRef* (*)(gml::VariableRef*, const gml::GMLValue*);

// How a pane lies: the vertical pane runs 32 px along y and its shards fly
// off sideways (hspeed), the horizontal pane runs along x and its shards fly
// off up or down (vspeed).
struct PaneLie {
    ObjectId object;
    bool alongY;
    VariableId impact;        // the corpse's coordinate across the pane
    double shardAcross;       // shards sit this far into the pane
    double crumbAcross;       // and crumbs this far
    double wave;              // the wave term's phase
    RefFunction pushRef;      // the speed the shards are pushed along
    SetFunction pushSet;
};

constexpr PaneLie kPaneLies[] = {
    {ObjectId::objPaneVertical, true, VariableId::impact_y, 4, 2, -45, gml::ref_hspeed,
     gml::set_hspeed_via_ref},
    {ObjectId::objPaneHorizontal, false, VariableId::impact_x, 4, 4, 45, gml::ref_vspeed,
     gml::set_vspeed_via_ref},
};

// The lie picks hspeed or vspeed and the value goes through that variable's own setter, so callers
// give only a signed amount.
void push(GMLInstance* instance, const PaneLie& lie, double speed)
{
    gml::VariableRef ref;
    lie.pushRef(&ref, instance);
    Value value(speed);
    lie.pushSet(&ref, value.get());
}

// The result can be null, so callers test it before they touch the new instance.
GMLInstance* instance_of(double id)
{
    Value held(id);
    return gml::value_to_instance(held.get());
}

// place_meeting(x, y, id) with the caller as self.
bool meets(GMLInstance* self, double x, double y, double id)
{
    Value vx(x), vy(y), what(id), result;
    gml::place_meeting(result.out(), self, self, vx.get(), vy.get(), what.get());
    return result.Number() > 0.0;
}

double choose_of(double first, double second)
{
    Value a(first), b(second), chosen;
    gml::choose_2(chosen.out(), a.get(), b.get());
    return chosen.Number();
}

double sign_of(double value) { return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0); }

// One shard at the pane's loop_index, and on an even chance a crumb beside it.
void shard(GMLInstance* pane, const PaneLie& lie, const shared::NamedResources& named)
{
    const double px = shared::get(pane, Builtin::x);
    const double py = shared::get(pane, Builtin::y);
    const double along = shared::get(pane, VariableId::loop_index);
    const double impact = shared::get(pane, lie.impact);
    const double direction = shared::get(pane, VariableId::impact_direction);

    // The offset along the pane varies and the one across it is fixed. With along at 10, a
    // vertical pane puts the shard at (px + 4, py + 10) and a horizontal one at (px + 10, py + 4).
    const double sx = lie.alongY ? px + lie.shardAcross : px + along;
    const double sy = lie.alongY ? py + along : py + lie.shardAcross;
    const double id = choice::create(sx, sy, named.objGlassShard);
    shared::set(pane, VariableId::new_instance, id);
    GMLInstance* piece = instance_of(id);
    if (piece) {
        shared::set(piece, lie.impact, impact);
        shared::set(piece, VariableId::impact_direction, direction);
        // Only the side is kept from the corpse's direction: for a vertical pane 0 gives 1 and 180
        // gives -1, while a horizontal pane gets -1 from 90 because y grows downward. A half-step
        // shard then flies at a speed of 1 to 4 towards that side.
        const double s = sign_of(lie.alongY ? gml::lengthdir_x(1, direction) : gml::lengthdir_y(1, direction));
        // Half-step shards fly straight off; whole-step ones follow a wave
        // along the pane.
        if (std::fmod(along, 1.0) > 0.0)
            push(piece, lie, s * (gml::random_real(3) + 1));
        else
            push(piece, lie, gml::lengthdir_y(1, along * 0.71 + lie.wave) * s + s * (gml::random_real(1) + 0.5));
        // Drawn in its own statement to fix the order of the two random draws, which a single
        // product would leave to the compiler. Draws of 0.5 and 2.3 give 0.5 * 3 = 1.5.
        const double frame = gml::random_real(1);
        shared::set(piece, Builtin::image_index, frame * gml::ceil_real(gml::random_real(8)));
        shared::set(piece, VariableId::loop_index, along);

        // With the shard as self: the nearer the impact, the harder the push.
        const double x = shared::get(piece, Builtin::x);
        const double y = shared::get(piece, Builtin::y);
        const double own = shared::get(piece, VariableId::loop_index);
        const double ownImpact = shared::get(piece, lie.impact);
        // Both points share one coordinate, so this is half the gap measured along the pane. A gap
        // of 10 gives a distance of 5 and a push of 2 / 5 = 0.4.
        double distance = lie.alongY ? gml::point_distance(x + 4, y + own, x + 4, ownImpact) * 0.5
                                     : gml::point_distance(x + own, y + 4, ownImpact, y + 4) * 0.5;
        // Keeps the division below away from zero at the point of impact and caps the push at 2.
        if (distance < 1) distance = 1;
        shared::set(piece, VariableId::sight_distance, distance);
        Value towards(shared::get(piece, VariableId::impact_direction)), strength(2 / distance);
        gml::motion_add(piece, towards.get(), strength.get());
    }

    // A draw between 0.5 and 1.5 rounds to 1, which is half of the range: 0.2 rounds to 0 and 1.7
    // to 2, and neither makes a crumb.
    if (gml::round_real(gml::random_real(2)) == 1) {
        const double cx = lie.alongY ? px + lie.crumbAcross : px + along;
        const double cy = lie.alongY ? py + along : py + lie.crumbAcross;
        const double crumbId = choice::create(cx, cy, named.objGlassCrumb);
        shared::set(pane, VariableId::new_instance, crumbId);
        // The speed lies between -1 and 1, so crumbs drift to either side whatever the corpse's
        // direction was.
        if (GMLInstance* crumb = instance_of(crumbId)) push(crumb, lie, gml::random_real(2) - 1);
    }
    // Moves on even if no shard or crumb could be resolved, so the following calls still get their
    // own offsets.
    shared::set(pane, VariableId::loop_index, along + kShardStep);
}

void break_pane(GMLInstance* pane, GMLInstance* corpse)
{
    const shared::NamedResources& named = shared::named_resources();
    shared::play_sound(static_cast<int32_t>(choose_of(named.sndGlassBreak1, named.sndGlassBreak2)));
    // Frame 2 no longer equals kIntactFrame, so a later call passes over this pane instead of
    // breaking it again.
    shared::set(pane, Builtin::image_index, kBrokenFrame);
    const double object = shared::get(pane, Builtin::object_index);
    for (const PaneLie& lie : kPaneLies) {
        // The exact object index is compared, so an obstacle of another object, even a descendant
        // of a pane, gets the sound and the frame but no shards.
        if (object != static_cast<double>(lie.object)) continue;
        // For a vertical pane this is the corpse's y, the axis its shards are strewn along, which
        // lets shard() measure how far each one lies from the hit.
        shared::set(pane, lie.impact, shared::get(corpse, lie.alongY ? Builtin::y : Builtin::x));
        shared::set(pane, VariableId::impact_direction, shared::get(corpse, Builtin::direction));
        shared::set(pane, VariableId::loop_index, 0.0);
        for (int32_t n = 0; n < kShards; ++n) shard(pane, lie, named);
    }
}

}  // namespace
}  // namespace qwv2::glass

gml::GMLValue* corpse_break_glass(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::glass;
    namespace shared = qwv2::shared;
    if (self == nullptr) return gml::value_init_real(result, 0.0);
    // One test against all obstacles comes first, so a corpse that touches none leaves before the
    // walk over every instance.
    if (!shared::place_meeting_at(self, shared::get(self, Builtin::x), shared::get(self, Builtin::y),
                                  ObjectId::objSolidObstacle))
        return gml::value_init_real(result, 0.0);
    // Each pane runs its own test with itself as self, so it needs the corpse's id to ask about
    // this one corpse.
    shared::set(GlobalSlot::scratch_id, shared::get(self, Builtin::id));
    shared::with_object(ObjectId::objSolidObstacle, [self](GMLInstance* pane) {
        if (shared::get(pane, Builtin::image_index) != kIntactFrame) return;
        if (!meets(pane, shared::get(pane, Builtin::x), shared::get(pane, Builtin::y),
                   shared::get(GlobalSlot::scratch_id)))
            return;
        break_pane(pane, self);
    });
    return gml::value_init_real(result, 0.0);
}
