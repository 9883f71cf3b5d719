/*
 * Finds the intact panes that self overlaps and turns each into a spray of shards and crumbs.
 * corpse_break_glass tests for overlap and visits the solid obstacles, break_pane marks one as
 * broken and picks its row in kPaneLies, and shard then runs once per step along the pane. The
 * impact data travels through instance variables, from the corpse to the pane and from the pane to
 * its shards. The position along the pane lives in the pane's loop_index, which has to be zeroed
 * before the first shard.
 */
#include "Software/Code/kit/gore/GlassBreak.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/kit/choices/NamedResources.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// 64 steps of half a pixel cover the 32 px of a pane: loop_index runs 0, 0.5, 1 and so on to 31.5.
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
    VariableId impact;    // the corpse's coordinate across the pane
    double shardAcross;   // shards sit this far into the pane
    double crumbAcross;   // and crumbs this far
    double wave;          // the wave term's phase
    RefFunction pushRef;  // the speed the shards are pushed along
    SetFunction pushSet;
};

// The fields of a row have to agree on the axis: a pane along y takes its impact from the corpse's
// y and pushes hspeed, across itself.
constexpr PaneLie kPaneLies[] = {
    {ObjectId::objPaneVertical, true, VariableId::impact_y, 4, 2, -45, gml::ref_hspeed, gml::set_hspeed_via_ref},
    {ObjectId::objPaneHorizontal, false, VariableId::impact_x, 4, 4, 45, gml::ref_vspeed, gml::set_vspeed_via_ref},
};

// Only the one speed component is set; the component along the pane keeps its value.
void push(GMLInstance* instance, const PaneLie& lie, double speed)
{
    gml::VariableRef ref;
    lie.pushRef(&ref, instance);
    Value value(speed);
    lie.pushSet(&ref, value.get());
}

double sign_of(double value) { return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0); }

// One shard at the pane's loop_index, and on an even chance a crumb beside it.
void shard(GMLInstance* pane, const PaneLie& lie, const qwv2::shared::NamedResources& named)
{
    const double px = get(pane, Builtin::x);
    const double py = get(pane, Builtin::y);
    const double along = get(pane, VariableId::loop_index);
    const double impact = get(pane, lie.impact);
    const double direction = get(pane, VariableId::impact_direction);

    const double sx = lie.alongY ? px + lie.shardAcross : px + along;
    const double sy = lie.alongY ? py + along : py + lie.shardAcross;
    const double id = qwv2::keep_new_instance(pane, create(sx, sy, named.objGlassShard));
    GMLInstance* piece = instance_of(id);
    // If no shard was created its motion is skipped, but the crumb is still tried and loop_index
    // still advances.
    if (piece) {
        set(piece, lie.impact, impact);
        set(piece, VariableId::impact_direction, direction);
        // The sign follows the corpse's travel across the pane: on a vertical pane direction 0
        // gives 1 and 180 gives -1, and a zero component gives no push. Half-step shards get 1 to
        // 4 times s. Whole-step ones get about 0.9 to 2.2 times s on a vertical pane and about
        // -0.4 to 0.8 on a horizontal one, so some of the latter start backwards.
        const double s = sign_of(lie.alongY ? gml::lengthdir_x(1, direction) : gml::lengthdir_y(1, direction));
        // Half-step shards fly straight off; whole-step ones follow a wave
        // along the pane.
        if (std::fmod(along, 1.0) > 0.0) push(piece, lie, s * (gml::random_real(3) + 1));
        else push(piece, lie, gml::lengthdir_y(1, along * 0.71 + lie.wave) * s + s * (gml::random_real(1) + 0.5));
        // The first factor is drawn in its own statement, which fixes the order of the two random
        // calls; C++ would not fix it within one product. The result lies between 0 and 8 and
        // favours the low frames.
        const double frame = gml::random_real(1);
        set(piece, Builtin::image_index, frame * gml::ceil_real(gml::random_real(8)));
        set(piece, VariableId::loop_index, along);

        // With the shard as self: the nearer the impact, the harder the push.
        const double x = get(piece, Builtin::x);
        const double y = get(piece, Builtin::y);
        const double own = get(piece, VariableId::loop_index);
        const double ownImpact = get(piece, lie.impact);
        double distance = lie.alongY ? gml::point_distance(x + 4, y + own, x + 4, ownImpact) * 0.5
                                     : gml::point_distance(x + own, y + 4, ownImpact, y + 4) * 0.5;
        // The floor of 1 avoids a division by zero and caps the added push at 2. A measured gap of
        // 20 px is halved to 10 and adds 0.2.
        if (distance < 1) distance = 1;
        set(piece, VariableId::sight_distance, distance);
        // motion_add adds to the push already set instead of replacing it, so the shard also
        // drifts the way the corpse was going.
        Value towards(get(piece, VariableId::impact_direction)), strength(2 / distance);
        gml::motion_add(piece, towards.get(), strength.get());
    }

    // Values from 0.5 to 1.5 round to 1, which is half of the range from 0 to 2.
    if (gml::round_real(gml::random_real(2)) == 1) {
        const double cx = lie.alongY ? px + lie.crumbAcross : px + along;
        const double cy = lie.alongY ? py + along : py + lie.crumbAcross;
        const double crumbId = qwv2::keep_new_instance(pane, create(cx, cy, named.objGlassCrumb));
        // Crumbs get a speed from -1 to 1, so they fall to either side whatever way the corpse
        // travels.
        if (GMLInstance* crumb = instance_of(crumbId)) push(crumb, lie, gml::random_real(2) - 1);
    }
    set(pane, VariableId::loop_index, along + kShardStep);
}

void break_pane(GMLInstance* pane, GMLInstance* corpse)
{
    const qwv2::shared::NamedResources& named = qwv2::shared::named_resources();
    play_sound(static_cast<int32_t>(choose(named.sndGlassBreak1, named.sndGlassBreak2)));
    set(pane, Builtin::image_index, kBrokenFrame);
    const double object = get(pane, Builtin::object_index);
    // The row is chosen by exact object index. An obstacle that matches no row still has the sound
    // and the frame change above, but throws no shards.
    for (const PaneLie& lie : kPaneLies) {
        if (object != static_cast<double>(lie.object)) continue;
        set(pane, lie.impact, get(corpse, lie.alongY ? Builtin::y : Builtin::x));
        set(pane, VariableId::impact_direction, get(corpse, Builtin::direction));
        set(pane, VariableId::loop_index, 0.0);
        for (int32_t n = 0; n < kShards; ++n) shard(pane, lie, named);
    }
}

}  // namespace

gml::GMLValue* corpse_break_glass(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    if (self == nullptr) return gml::value_init_real(result, 0.0);
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objSolidObstacle))
        return gml::value_init_real(result, 0.0);
    // The id is handed over through the global for the test made from the pane's side below.
    set_global(GlobalSlot::scratch_id, get(self, Builtin::id));
    with_object(ObjectId::objSolidObstacle, [self](GMLInstance* pane) {
        // break_pane moves the pane off frame 0, so a pane showing its broken frame is passed over
        // on later calls.
        if (get(pane, Builtin::image_index) != kIntactFrame) return;
        // The first test only tells that some obstacle is touched; this one finds out which.
        if (!place_meeting_at(pane, get(pane, Builtin::x), get(pane, Builtin::y),
                              global_number(GlobalSlot::scratch_id)))
            return;
        break_pane(pane, self);
    });
    return gml::value_init_real(result, 0.0);
}
