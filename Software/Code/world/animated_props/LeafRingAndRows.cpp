/*
 * Draws two kinds of decor from many small leaves and moves them when the player brushes past.
 * Create scatters the leaves into per-instance arrays, step changes the ring's spin or the row's
 * leaf angles, and draw turns those numbers into positions, with the base last so that it covers
 * the inner ends. Both steps enlarge the instance's scale for the contact test and set it back to
 * 1 before they end, because draw uses the same scale for the base. Create has to run first, as
 * step and draw read array elements it fills.
 */
#include "Software/Code/world/animated_props/LeafRingAndRows.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/world/animated_props/ArrayElements.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::animated_props::element;
using qwv2::animated_props::set_element;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kRingLeaves = 40.0;
constexpr double kRingRadius = 24.0;
constexpr double kRingJitter = 4.0;
constexpr double kRingSlowing = 0.02;
constexpr double kRingWiden = 1.2;
constexpr double kRingTakeUp = 0.5;
constexpr double kRingLean = 10.0;
constexpr double kLeafFrames = 8.0;

constexpr double kRowLeaves = 20.0;
constexpr double kRowLength = 90.0;
constexpr double kRowJitter = 2.0;
constexpr double kRowStart = 4.0;
constexpr double kRowWiden = 10.0;
constexpr double kRowReach = 10.0;
constexpr double kRowEase = 2.0;

// A leaf of sprite 1287, its soft shadow one pixel right and down first.
void draw_leaf(double frame, double x, double y, double angle)
{
    SpriteDraw leaf{.sprite = static_cast<double>(ToIndex(SpriteId::sprite_1287)),
                    .frame = frame,
                    .x = x + 1,
                    .y = y + 1,
                    .angle = angle,
                    .colour = 0.0,
                    .alpha = 0.5};
    qwv2::props::draw_sprite_with(leaf);
    leaf.x = x;
    leaf.y = y;
    leaf.colour = 0xFFFFFF;
    leaf.alpha = 1.0;
    qwv2::props::draw_sprite_with(leaf);
}

// The base over the leaves: its shadow, then the prop.
void draw_base(GMLInstance* self)
{
    qwv2::props::draw_shadow_of(self, 1.0);
    qwv2::props::draw_own_sprite(self);
}

void set_scales(GMLInstance* self, double xscale, double yscale)
{
    set(self, Builtin::image_xscale, xscale);
    set(self, Builtin::image_yscale, yscale);
}

// Works in two passes: the first picks a target angle for each leaf from the player's position,
// the second eases the current angles towards the targets. Contact at an angle other than 0 or 90
// leaves the targets as they were.
void lean_row_away(GMLInstance* self, bool needsPlayable)
{
    set(self, Builtin::image_xscale, kRowWiden);
    // The stretched scale widens the collision mask across the row, so that a player beside the
    // thin line still counts as touching it.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const bool touched =
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent) &&
        (!needsPlayable || ::player_exists());
    const double angle = get(self, Builtin::image_angle);
    if (touched && player != nullptr && (angle == 0.0 || angle == 90.0)) {
        // A row at angle 0 runs down the screen, so leaves and player are compared by y; at 90 it
        // runs to the right and x is compared.
        const bool down = angle == 0.0;
        const double origin = get(self, down ? Builtin::y : Builtin::x);
        const double level = get(player, down ? Builtin::y : Builtin::x);
        for (double i = 0; i < kRowLeaves; i += 1.0) {
            // This has to match the distance used in draw, start plus offset, or the leaves would
            // react away from where they are seen.
            const double p = origin + kRowStart + element(self, VariableId::piece_offset, i);
            double target = 0.0;
            // The turn is strongest next to the player and has opposite signs on the two sides. A
            // leaf 3 px past the player gets 3 - 10 = -7, one 4 px before gets 10 - 4 = 6, and one
            // exactly level gets 10.
            if (level + kRowReach > p && p > level - kRowReach)
                target = p > level ? (p - level) - kRowReach : kRowReach - (level - p);
            set_element(self, VariableId::piece_target_angle, i, target);
        }
    } else if (!touched) {
        // With the contact over the targets fall to 0, and the pass below brings the leaves
        // upright step by step.
        for (double i = 0; i < kRowLeaves; i += 1.0) set_element(self, VariableId::piece_target_angle, i, 0.0);
    }
    set(self, VariableId::piece_index, kRowLeaves);
    set(self, Builtin::image_xscale, 1.0);
    for (double i = 0; i < kRowLeaves; i += 1.0) {
        const double target = element(self, VariableId::piece_target_angle, i);
        double turn = element(self, VariableId::piece_angle, i);
        // The second test sees the result of the first, so an overshoot is taken back at once:
        // with target 7, a turn of 6 goes to 8 and back to 6, and rests there instead of
        // trembling. Turns start at 0 and change by 2, so they stay even and can return to exactly
        // 0.
        if (target > turn) turn += kRowEase;
        if (turn > target) turn -= kRowEase;
        set_element(self, VariableId::piece_angle, i, turn);
    }
}

}  // namespace

void spinning_ring_create(GMLInstance* self, GMLInstance*)
{
    // Leaves stand 9 degrees apart, each shifted by up to 4 either way, so leaf 3 lies between 23
    // and 31. The shift is under half the gap, which keeps neighbours from changing places.
    for (double i = 0; i < kRingLeaves; i += 1.0) {
        set_element(self, VariableId::piece_angle, i,
                    i * (360.0 / kRingLeaves) - kRingJitter + gml::random_real(2 * kRingJitter));
        set_element(self, VariableId::piece_frame, i, std::floor(gml::random_real(kLeafFrames)));
    }
    set(self, VariableId::piece_index, kRingLeaves);
    set(self, VariableId::spin_speed, 0.0);
}

void spinning_ring_step(GMLInstance* self, GMLInstance*)
{
    double spin = get(self, VariableId::spin_speed);
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + spin);
    // The spin may cross zero by less than one slowing: 0.01 becomes -0.01, which is too small for
    // the second branch and is set to 0 on the next step.
    if (spin > 0.0) spin -= kRingSlowing;
    else if (spin < -kRingSlowing) spin += kRingSlowing;
    else spin = 0.0;
    set(self, VariableId::spin_speed, spin);
    // The return comes after the turning and slowing, so a moving ring still coasts to rest, and
    // before the scaling, so there is no scale to restore.
    if (exists(ObjectId::objDeadBody)) return;
    // The mask grows by a fifth, so the ring is felt slightly outside its drawn base.
    set_scales(self, kRingWiden, kRingWiden);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr &&
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent) &&
        ::player_exists()) {
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        const double hs = get(player, VariableId::move_hspeed), vs = get(player, VariableId::move_vspeed);
        // A positive spin is counter-clockwise. A player above the centre walking right at 2 gives
        // -1, a clockwise turn that carries the top along with the player. The vertical tests come
        // later and overwrite the horizontal ones when the player moves diagonally.
        if (get(player, Builtin::y) < y && std::abs(hs) > 0) set(self, VariableId::spin_speed, -hs * kRingTakeUp);
        if (get(player, Builtin::y) > y && std::abs(hs) > 0) set(self, VariableId::spin_speed, hs * kRingTakeUp);
        if (get(player, Builtin::x) > x && std::abs(vs) > 0) set(self, VariableId::spin_speed, -vs * kRingTakeUp);
        if (get(player, Builtin::x) < x && std::abs(vs) > 0) set(self, VariableId::spin_speed, vs * kRingTakeUp);
    }
    set_scales(self, 1.0, 1.0);
}

void spinning_ring_draw(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), angle = get(self, Builtin::image_angle);
    // A spin of -1 gives a lean of -10, so each leaf is turned 10 degrees counter-clockwise and
    // trails behind the clockwise motion.
    const double lean = get(self, VariableId::spin_speed) * kRingLean;
    for (double i = 0; i < kRingLeaves; i += 1.0) {
        const double place = element(self, VariableId::piece_angle, i) + angle;
        draw_leaf(element(self, VariableId::piece_frame, i), x + gml::lengthdir_x(kRingRadius, place),
                  y + gml::lengthdir_y(kRingRadius, place), place - lean);
    }
    set(self, VariableId::piece_index, kRingLeaves);
    draw_base(self);
}

void leaning_row_create(GMLInstance* self, GMLInstance*)
{
    // Leaves are 4.5 px apart with up to 2 px of shift either way, so leaf 3 has an offset between
    // 11.5 and 15.5. Leaf 0 can come out at -2, which the start distance of 4 added later still
    // keeps beyond the origin.
    for (double i = 0; i < kRowLeaves; i += 1.0) {
        set_element(self, VariableId::piece_offset, i,
                    i * (kRowLength / kRowLeaves) - kRowJitter + gml::random_real(2 * kRowJitter));
        set_element(self, VariableId::piece_angle, i, 0.0);
        set_element(self, VariableId::piece_target_angle, i, 0.0);
        set_element(self, VariableId::piece_frame, i, std::floor(gml::random_real(kLeafFrames)));
    }
    set(self, VariableId::piece_index, kRowLeaves);
}

void leaning_row_draw(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), angle = get(self, Builtin::image_angle);
    const double along = angle - 90.0;
    for (double i = 0; i < kRowLeaves; i += 1.0) {
        const double d = element(self, VariableId::piece_offset, i) + kRowStart;
        // Position depends on the row's own angle alone; the eased turn is added to the leaf's
        // rotation, so leaves pivot in place.
        draw_leaf(element(self, VariableId::piece_frame, i), x + gml::lengthdir_x(d, along),
                  y + gml::lengthdir_y(d, along), angle + element(self, VariableId::piece_angle, i));
    }
    set(self, VariableId::piece_index, kRowLeaves);
    draw_base(self);
}

void leaning_row_a_step(GMLInstance* self, GMLInstance*) { lean_row_away(self, true); }

void leaning_row_b_step(GMLInstance* self, GMLInstance*) { lean_row_away(self, false); }
