/*
 * Breaks a pane once and scatters shards from the point where the striker crossed it. Both
 * collision handlers first call break_struck_pane, which rejects a broken pane and records the
 * hit; shard_burst then reads that recorded direction, so the order matters. A ShardBurst value
 * selects the axis, letting one routine serve upright and flat panes. In the handlers self is the
 * striker, but the helpers take the pane and projectile as named arguments.
 */
#include "Software/Code/kit/handlers/PaneBreak.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr int32_t kPaneShards = 7;
constexpr double kPaneBrokenFrame = 1.0;
constexpr double kShatterDelay = 3.0;
constexpr double kShardAcross = 4.0;
constexpr double kShardPush = 5.0;

// How the burst lies: along y (the vertical and long panes) the shards fly
// off sideways, along x (the horizontal pane) up or down.
struct ShardBurst {
    bool alongY;
    VariableId line;  // the break line's coordinate along the pane
    double wave;      // phase of the sideways term
};

constexpr ShardBurst kAlongY{true, VariableId::break_line_y, -45.0};
constexpr ShardBurst kAlongX{false, VariableId::break_line_x, 45.0};

// With the pane as self and the projectile as other.
void shard_burst(GMLInstance* pane, GMLInstance* projectile, const ShardBurst& burst)
{
    qwv2::props::set_alarm(pane, 0, kShatterDelay);
    set(pane, Builtin::image_index, kPaneBrokenFrame);
    // Steps back half a step of the striker's motion to estimate the crossing point: y 100 with
    // vspeed 8 gives a line at 96.
    const double line = burst.alongY ? get(projectile, Builtin::y) - gml::read_vspeed(projectile) * 0.5
                                     : get(projectile, Builtin::x) - gml::read_hspeed(projectile) * 0.5;
    set(pane, burst.line, line);
    for (int32_t n = 0; n < kPaneShards; ++n) {
        // Each shard starts within 1 px of the line, so a line at 96 gives coordinates from 95 to
        // 97.
        const double coord = get(pane, burst.line) - 1.0 + gml::random_real(2);
        set(pane, VariableId::shard_coord, coord);
        const double shardId = burst.alongY
                                   ? create(get(pane, Builtin::x) + kShardAcross, coord, ObjectId::objPaneShard)
                                   : create(coord, get(pane, Builtin::y) + kShardAcross, ObjectId::objPaneShard);
        set(pane, VariableId::spawned_id, shardId);
        GMLInstance* shard = instance_of(shardId);
        const double hit = get(pane, VariableId::hit_direction);
        // Sign of the hit across the pane: for an upright pane, a hit flying right gives 1 and one
        // flying left gives -1.
        const double s = qwv2::props::sign_of(burst.alongY ? gml::lengthdir_x(1.0, hit) : gml::lengthdir_y(1.0, hit));
        // A random 0.5 to 1.5 along the hit plus a wave of up to 1 either way. For an upright pane
        // hit rightward, coord 96 gives an angle of 23.16 and a wave of about -0.39, so a random
        // part of 1 ends near 0.61.
        const double across = s * (gml::random_real(1) + 0.5) + s * gml::lengthdir_y(1.0, coord * 0.71 + burst.wave);
        // A whole number up to 8 scaled by a fraction, so low frames come up more often than high
        // ones. It is drawn before the null check, so a missing shard uses up as many random
        // numbers here as a real one.
        const double frame = gml::ceil_real(gml::random_real(8)) * gml::random_real(1);
        // A full instance pool gives no shard: nothing is written then.
        if (shard == nullptr) continue;
        if (burst.alongY) qwv2::props::set_hspeed(shard, across);
        else qwv2::props::set_vspeed(shard, across);
        set(shard, Builtin::image_index, frame);
        set(shard, VariableId::shard_coord, coord);
        set(shard, burst.line, get(pane, burst.line));
        set(shard, VariableId::hit_direction, hit);
        const double along = burst.alongY ? get(shard, Builtin::x) : get(shard, Builtin::y);
        // Both points share the other coordinate, so this is half the gap between coord and line:
        // 95.4 against 96 gives 0.3, which is raised to 1. That minimum keeps the division below
        // from reaching zero and caps the push at 5.
        const double distance = 0.5 * (burst.alongY ? gml::point_distance(along, coord, along, line)
                                                    : gml::point_distance(coord, along, line, along));
        set(shard, VariableId::line_distance, distance < 1.0 ? 1.0 : distance);
        Value towards(hit), push(kShardPush / get(shard, VariableId::line_distance));
        // Adds to the velocity set above, so it must come after it; setting hspeed or vspeed later
        // would wipe out that part of the push.
        gml::motion_add(shard, towards.get(), push.get());
    }
}

// The part both handlers share; false when the pane was broken already.
bool break_struck_pane(GMLInstance* projectile, GMLInstance* pane)
{
    // The frame doubles as the broken flag, so a second striker causes no new sound or shards.
    if (get(pane, Builtin::image_index) > 0.0) return false;
    play_sound(static_cast<int32_t>(choose(ToIndex(SoundId::sound_91), ToIndex(SoundId::sound_92))));
    set(pane, Builtin::image_index, kPaneBrokenFrame);
    set(pane, VariableId::hit_direction, get(projectile, Builtin::direction));
    set(pane, VariableId::hit_by, get(projectile, Builtin::id));
    return true;
}

}  // namespace

void projectile_pane_break(GMLInstance* self, GMLInstance* other)
{
    if (!break_struck_pane(self, other)) return;
    // Compares the exact object, so a child of either pane object gets no shards, though the break
    // itself has already been recorded.
    const double object = get(other, Builtin::object_index);
    if (object == ToIndex(ObjectId::objPaneVertical)) shard_burst(other, self, kAlongY);
    if (object == ToIndex(ObjectId::objPaneHorizontal)) shard_burst(other, self, kAlongX);
}

void projectile_long_pane_break(GMLInstance* self, GMLInstance* other)
{
    if (break_struck_pane(self, other)) shard_burst(other, self, kAlongY);
}
