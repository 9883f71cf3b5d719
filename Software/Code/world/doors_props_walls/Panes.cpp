/*
 * Chooses a pane's look from the wall beside it and breaks it into flying fragments. The creates
 * pick the sprite; later either pane_step, on contact with a player, or an alarm starts
 * burst_pane, which calls burst_row once for each row, and that hands each fragment to
 * push_fragment. The pane itself carries the shared state: loop_index is the current row, while
 * break_dir and the breaker coordinate must be set before a burst starts. A PaneBurst describes
 * the orientation, so the same code serves panes lying along either axis.
 */
#include "Software/Code/world/doors_props_walls/Panes.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// Serves as picture and as state: pane_step takes a pane showing this frame as already broken. The
// creates stop the animation, so image_index changes only when it is set.
constexpr double kBrokenFrame = 2.0;
// At half a pixel a row the 64 rows cover offsets 0 to 31.5; at one pixel they cover 0 to 63 on
// the long pane.
constexpr int32_t kBurstRows = 64;
constexpr double kPlayerReach = 12.0;
constexpr double kFragmentAcross = 4.0;
constexpr double kPaneShadowOffset = 3.0;

// How a pane lies and bursts: along y (682, 1505) the fragments fly off
// sideways (hspeed), along x (683) up or down (vspeed).
struct PaneBurst {
    bool alongY;
    double rowStep;      // 0.5 on the 32-pixel panes, 1 on the long one
    double puffAcross;   // the puffs sit this far into the pane
    double wave;         // phase of the spread term
    VariableId breaker;  // the breaker's coordinate along the pane
};

constexpr PaneBurst kVerticalBurst{true, 0.5, 2.0, -45.0, VariableId::break_y};
constexpr PaneBurst kHorizontalBurst{false, 0.5, 4.0, 45.0, VariableId::break_x};
constexpr PaneBurst kLongBurst{true, 1.0, 2.0, -45.0, VariableId::break_y};

void set_across_speed(GMLInstance* piece, const PaneBurst& burst, double speed)
{
    if (burst.alongY) qwv2::props::set_hspeed(piece, speed);
    else qwv2::props::set_vspeed(piece, speed);
}

// The spread term of a whole row: from the start-up table of the 32-pixel
// panes' alarm, or computed.
double spread_of(const PaneBurst& burst, double row, bool fromTable)
{
    // This is minus the sine of the angle. On the long pane it falls from about 0.71 at row 0 to
    // almost 0 at row 63; for the horizontal pane's wave it would run from about -0.71 to -0.92 at
    // row 31.
    if (!fromTable) return gml::lengthdir_y(1.0, 0.71 * row + burst.wave);
    // Looked up only with whole rows 0 to 31: burst_row does not ask for half rows, and the long
    // pane always computes its spread.
    Value index(row), spread;
    if (burst.alongY) direction_pair_first(spread.out(), index.get());
    else direction_pair_second(spread.out(), index.get());
    return spread.Number();
}

// With the fragment as self: the nearer its row to the breaker's line, the
// harder the push along break_dir.
void push_fragment(GMLInstance* fragment, const PaneBurst& burst)
{
    const double x = get(fragment, Builtin::x);
    const double y = get(fragment, Builtin::y);
    const double row = get(fragment, VariableId::loop_index);
    const double breaker = get(fragment, burst.breaker);
    // Both points share the coordinate across the pane, so only the distance along it counts.
    const double distance = burst.alongY ? gml::point_distance(x + 4, y + row, x + 4, breaker)
                                         : gml::point_distance(x + row, y + 4, breaker, y + 4);
    set(fragment, VariableId::spread_dist, 0.5 * distance);
    // The floor of 1 prevents a division by zero below and limits the push to 2. A distance of 10
    // gives 5 and a push of 0.4; a distance of 1 gives 0.5, raised to 1, and a push of 2.
    if (1.0 > get(fragment, VariableId::spread_dist)) set(fragment, VariableId::spread_dist, 1.0);
    Value towards(get(fragment, VariableId::break_dir)), strength(2.0 / get(fragment, VariableId::spread_dist));
    gml::motion_add(fragment, towards.get(), strength.get());
}

// Makes the fragment of the current row, perhaps a puff too, then advances loop_index, so the
// caller must set loop_index to 0 before the first row.
void burst_row(GMLInstance* pane, const PaneBurst& burst, double s, bool fromTable)
{
    const double px = get(pane, Builtin::x);
    const double py = get(pane, Builtin::y);
    const double row = get(pane, VariableId::loop_index);
    const double fragmentId = create(burst.alongY ? px + kFragmentAcross : px + row,
                                     burst.alongY ? py + row : py + kFragmentAcross, ObjectId::objSpinningFragment);
    set(pane, VariableId::created_id, fragmentId);
    GMLInstance* fragment = instance_of(fragmentId);
    // On the panes with half-pixel rows every second row is a half row. Those fly at 1 to 4
    // without a spread term; whole rows fly at 0.5 to 1.5 plus the spread, so 1.21 to 2.21 for a
    // spread of 0.71.
    const bool halfRow = row - std::floor(row) > 0.0;
    const double speed = halfRow ? s * (gml::random_real(3) + 1)
                                 : s * (gml::random_real(1) + 0.5) + s * spread_of(burst, row, fromTable);
    // Drawn before the null check, so a fragment that could not be made leaves the random sequence
    // unchanged for the rows after it.
    const double share = gml::random_real(1);
    // A whole number up to 8 scaled by a share between 0 and 1: the start frame is fractional and
    // low frames are more likely.
    const double frame = gml::ceil_real(gml::random_real(8)) * share;
    // A full instance pool gives no fragment: nothing is written then.
    if (fragment != nullptr) {
        set(fragment, VariableId::break_dir, get(pane, VariableId::break_dir));
        set(fragment, burst.breaker, get(pane, burst.breaker));
        set_across_speed(fragment, burst, speed);
        set(fragment, Builtin::image_index, frame);
        set(fragment, VariableId::loop_index, row);
        // Must follow the writes above: it reads the row, breaker coordinate and break_dir from
        // the fragment and adds to its motion, which setting the across speed afterwards would
        // overwrite.
        push_fragment(fragment, burst);
    }
    // Draws between 0.5 and 1.5 out of 2 round to 1, so about half of the rows get a puff.
    if (gml::round_real(gml::random_real(2)) == 1.0) {
        const double puffId = create(burst.alongY ? px + burst.puffAcross : px + row,
                                     burst.alongY ? py + row : py + burst.puffAcross, ObjectId::objGlint);
        set(pane, VariableId::created_id, puffId);
        const double drift = gml::random_real(2) - 1;
        if (GMLInstance* puff = instance_of(puffId)) set_across_speed(puff, burst, drift);
    }
    set(pane, VariableId::loop_index, row + burst.rowStep);
}

void burst_pane(GMLInstance* pane, const PaneBurst& burst, bool fromTable)
{
    set(pane, VariableId::loop_index, 0.0);
    for (int32_t n = 0; n < kBurstRows; ++n) {
        const double direction = get(pane, VariableId::break_dir);
        // Only the sign of the breaking direction across the pane is kept, so the pieces fly the
        // way the breaker was heading. With break_dir 180 a vertical pane gets -1 and bursts to
        // the left; with 90 a horizontal one bursts upwards.
        const double s =
            qwv2::props::sign_of(burst.alongY ? gml::lengthdir_x(1.0, direction) : gml::lengthdir_y(1.0, direction));
        burst_row(pane, burst, s, fromTable);
    }
}

// Null for an object other than these two; the callers then show the broken frame without a burst.
const PaneBurst* burst_of(const GMLInstance* pane)
{
    const double object = get(pane, Builtin::object_index);
    if (object == ToIndex(ObjectId::objPaneVertical)) return &kVerticalBurst;
    if (object == ToIndex(ObjectId::objPaneHorizontal)) return &kHorizontalBurst;
    return nullptr;
}

void pane_create_beside_wall(GMLInstance* self, SpriteId besideKind8, SpriteId besideKind31)
{
    set(self, Builtin::image_speed, 0.0);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), wall(ToIndex(ObjectId::objWall)), nearest;
    gml::instance_nearest(nearest.out(), x.get(), y.get(), wall.get());
    set(self, VariableId::near_wall, nearest.Number());
    GMLInstance* near = instance_of(nearest.Number());
    // Without a wall to compare with, the pane keeps its own sprite, as it does beside a wall of a
    // kind not tested below.
    if (near == nullptr) return;
    const double kind = get(near, Builtin::object_index);
    if (kind == ToIndex(ObjectId::objWallKind8) || kind == ToIndex(ObjectId::objWallKind7))
        set(self, Builtin::sprite_index, ToIndex(besideKind8));
    if (kind == ToIndex(ObjectId::objWallKind31) || kind == ToIndex(ObjectId::objWallKind32))
        set(self, Builtin::sprite_index, ToIndex(besideKind31));
}

}  // namespace

void pane_vertical_create(GMLInstance* self, GMLInstance*)
{
    pane_create_beside_wall(self, SpriteId::sprite_1996, SpriteId::sprite_1924);
}

void pane_horizontal_create(GMLInstance* self, GMLInstance*)
{
    pane_create_beside_wall(self, SpriteId::sprite_1997, SpriteId::sprite_1144);
}

void pane_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) == kBrokenFrame) return;
    if (!::player_exists()) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || !(sprite_kind_of(get(player, Builtin::sprite_index)) > 0.0)) return;
    // The heading the walking step leaves: the pane looks back along it
    // for the player walking into it, from whichever side.
    const double heading = get(player, VariableId::walk_direction);
    // Tests the pane 12 pixels back against the heading. For heading 0 it is tried at x - 12, so
    // it meets a player coming from the left before they touch.
    if (!place_meeting_at(self, get(self, Builtin::x) - gml::lengthdir_x(kPlayerReach, heading),
                          get(self, Builtin::y) - gml::lengthdir_y(kPlayerReach, heading), ObjectId::objPlayerParent))
        return;
    play_sound(static_cast<int32_t>(choose(ToIndex(SoundId::sound_91), ToIndex(SoundId::sound_92))));
    set(self, Builtin::image_index, kBrokenFrame);
    const PaneBurst* burst = burst_of(self);
    if (burst == nullptr) return;
    set(self, burst->breaker, get(player, burst->alongY ? Builtin::y : Builtin::x));
    set(self, VariableId::break_dir, heading);
    // The breaker coordinate and direction are stored first because every row copies them from the
    // pane to its fragment.
    burst_pane(self, *burst, false);
}

// Sets neither break_dir nor the breaker coordinate: the burst uses the values the pane holds when
// the alarm fires.
void pane_shatter_alarm(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, kBrokenFrame);
    if (const PaneBurst* burst = burst_of(self)) burst_pane(self, *burst, true);
}

void long_pane_shatter_alarm(GMLInstance* self, GMLInstance*)
{
    burst_pane(self, kLongBurst, false);
    // Only after the burst, which reads the pane's position and variables for every row.
    gml::instance_destroy(self);
}

void pane_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, kPaneShadowOffset);
    qwv2::props::draw_sprite_plain(get(self, Builtin::sprite_index), get(self, Builtin::image_index),
                                   get(self, Builtin::x), get(self, Builtin::y));
}
