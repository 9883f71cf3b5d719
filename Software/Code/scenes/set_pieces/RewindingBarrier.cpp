/*
 * Treats a barrier's break as a recording that is later unwound from its end. A break fills pieces
 * and sets piece_count; the step event then stores one column of places per step in the rec_
 * arrays while a slice still has speed. recorded_frames is both the number of columns and the next
 * free one, so recording pushes and playback pops. When it reaches 0 the slices go and a target is
 * sent, whose touch sets hit_dir and starts the next break.
 */
#include "Software/Code/scenes/set_pieces/RewindingBarrier.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace rewinding_barrier {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr int kSlices = 32;
constexpr double kMiddle = 32;
constexpr double kBrokenFrame = 2;
constexpr double kTargetOutside = 85;
constexpr double kTargetSpeed = 6;
constexpr double kEmptyGunPose = ToIndex(SpriteId::sprite_3194);

// Negative counts become 0 because converting a negative double to an unsigned integer is
// undefined; fractions are cut off.
uint32_t index_of_count(double n) { return n < 0 ? 0u : static_cast<uint32_t>(n); }

double element_number(GMLInstance* self, VariableId variable, uint32_t index)
{
    using namespace rewinding_barrier;
    return gml::value_number(gml::value_element(slot(self, variable), index));
}

GMLValue* recorded(GMLInstance* self, VariableId variable, uint32_t piece, uint32_t column)
{
    return gml::value_element_2d(slot(self, variable), piece, column);
}

// The slice of entry i of pieces, null when it is gone.
GMLInstance* piece(GMLInstance* self, uint32_t i)
{
    using namespace rewinding_barrier;
    const double id = element_number(self, VariableId::pieces, i);
    return exists(static_cast<int32_t>(id)) ? instance_of(id) : nullptr;
}

// Slice i sits 2 px below the one before it, so the 32 slices cover 64 px. Its id goes into
// pieces[i], the same index that later selects its row in the recording.
void make_slice(GMLInstance* self, int32_t i)
{
    using namespace rewinding_barrier;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double id = create(x + 2, y + i * 2, ObjectId::objBarrierSlice);
    gml::value_set_real(gml::value_element(slot(self, VariableId::pieces), static_cast<uint32_t>(i)), id);
    const double hitDir = get(self, VariableId::hit_dir);
    const double side = qwv2::props::sign_of(gml::lengthdir_x(1, hitDir));
    if (GMLInstance* slice = instance_of(id)) {
        // Both terms carry the sign of the hit direction, so slices fly onward with the hit. For a
        // hit to the right, slice 0 gets 0.71 plus 0.5 to 1.5, and slice 31 gets 0.56 plus the
        // same range.
        qwv2::props::set_hspeed(slice, gml::lengthdir_y(1, i * 0.355 - 45) * side + side * (gml::random_real(1) + 0.5));
        // Drawn in a statement of its own because the order of two random calls inside one product
        // is not fixed in C++, and a given seed should give the same slices.
        const double share = gml::random_real(1);
        set(slice, Builtin::image_index, gml::ceil_real(gml::random_real(8)) * share);
        set(slice, VariableId::i, i);
        set(slice, VariableId::mid_y, get(self, VariableId::mid_y));
        set(slice, VariableId::hit_dir, hitDir);
        // Measured from the barrier's top, not in room coordinates, since i * 2 leaves out y. With
        // mid_y 32, slice 0 gets 32 * 0.05 = 1.6, while slices 6 to 26 end up at the minimum of 1.
        double push =
            gml::point_distance(get(slice, Builtin::x), i * 2, get(slice, Builtin::x), get(slice, VariableId::mid_y)) *
            0.05;
        if (push < 1) push = 1;
        set(slice, VariableId::push, push);
        // Comes after the horizontal speed is set, because it adds to the motion already there;
        // the other order would lose its horizontal part.
        gml::motion_add(slice, Value(hitDir), Value(gml::random_real(push / 2)));
    }
    const double glint = create(x + 2, y + i * 2, ObjectId::objBarrierGlint);
    set(self, VariableId::last_spark, glint);
    if (GMLInstance* spark = instance_of(glint)) qwv2::props::set_hspeed(spark, gml::random_real(2) - 1);
}

void record(GMLInstance* self, uint32_t count)
{
    using namespace rewinding_barrier;
    const uint32_t column = index_of_count(get(self, VariableId::recorded_frames));
    for (uint32_t i = 0; i < count; ++i) {
        set(self, VariableId::i, i);
        GMLInstance* slice = piece(self, i);
        // A slice that is gone still fills its cell with 0, so row i stays tied to slice i;
        // play_back skips such slices and does not use the zeros.
        gml::value_set_real(recorded(self, VariableId::rec_x, i, column), slice ? get(slice, Builtin::x) : 0);
        gml::value_set_real(recorded(self, VariableId::rec_y, i, column), slice ? get(slice, Builtin::y) : 0);
        gml::value_set_real(recorded(self, VariableId::rec_angle, i, column),
                            slice ? get(slice, Builtin::image_angle) : 0);
    }
    set(self, VariableId::recorded_frames, column + 1.0);
}

void play_back(GMLInstance* self, uint32_t count)
{
    using namespace rewinding_barrier;
    // The count is one past the last column, so it drops before the read: with 50 columns the
    // first playback step reads column 49 and the last reads column 0.
    const double column = get(self, VariableId::recorded_frames) - 1;
    set(self, VariableId::recorded_frames, column);
    const uint32_t c = index_of_count(column);
    for (uint32_t i = 0; i < count; ++i) {
        set(self, VariableId::i, i);
        GMLInstance* slice = piece(self, i);
        if (slice == nullptr) continue;
        set(slice, Builtin::x, gml::value_number(recorded(self, VariableId::rec_x, i, c)));
        set(slice, Builtin::y, gml::value_number(recorded(self, VariableId::rec_y, i, c)));
        set(slice, Builtin::image_angle, gml::value_number(recorded(self, VariableId::rec_angle, i, c)));
    }
}

void finish_rewind(GMLInstance* self, uint32_t count)
{
    using namespace rewinding_barrier;
    for (uint32_t i = 0; i < count; ++i)
        if (GMLInstance* slice = piece(self, i)) gml::instance_destroy(slice);
    set(self, VariableId::rewinding, 0);
    set(self, VariableId::piece_count, 0);
    set(self, Builtin::image_index, 0.0);
    const double x = get(self, Builtin::x);
    // In a room 640 px wide, a barrier at x 100 counts as left: the target starts at x 15 and
    // heads in direction 0. On the right it heads 180 and is flipped vertically, so the half turn
    // does not leave it upside down.
    const bool left = x < gml::value_number(&gml::room_width_global()) / 2;
    set(self, VariableId::point_x, left ? x - kTargetOutside : x + kTargetOutside);
    set(self, VariableId::dir, left ? 0 : 180);
    set(self, VariableId::target_yscale, left ? 1 : -1);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // With the player in this pose the barrier is whole again but sends nothing and reports
    // through done. A missing player does not stop the target.
    if (player != nullptr && get(player, Builtin::sprite_index) == kEmptyGunPose) {
        set(self, VariableId::done, 1);
        return;
    }
    const double id = create(get(self, VariableId::point_x), get(self, Builtin::y) + 32, ObjectId::objSetPieceTarget);
    set(self, VariableId::spawned, id);
    set_direction(id, get(self, VariableId::dir));
    set_image_angle(id, get(self, VariableId::dir));
    set_speed(id, kTargetSpeed);
    set_image_yscale(id, get(self, VariableId::target_yscale));
}

}  // namespace rewinding_barrier

using gml::GMLInstance;

void objRewindingBarrier_Create(GMLInstance* self, GMLInstance*)
{
    using namespace rewinding_barrier;
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::mid_y, kMiddle);
    set(self, VariableId::recorded_frames, 0);
    set(self, VariableId::rewinding, 0);
    set(self, VariableId::piece_count, 0);
}

// Does not clear the recording; it relies on recorded_frames being 0, as Create and a completed
// rewind leave it.
void objRewindingBarrier_Break(GMLInstance* self, GMLInstance*)
{
    using namespace rewinding_barrier;
    set(self, Builtin::image_index, kBrokenFrame);
    set(self, VariableId::i, 0);
    for (int32_t n = 0; n < kSlices; ++n) {
        make_slice(self, static_cast<int32_t>(get(self, VariableId::i)));
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
    set(self, VariableId::piece_count, kSlices);
}

void objRewindingBarrier_Step(GMLInstance* self, GMLInstance*)
{
    using namespace rewinding_barrier;
    const uint32_t count = index_of_count(get(self, VariableId::piece_count));
    double moving = 0;
    for (uint32_t i = 0; i < count && moving == 0; ++i) {
        GMLInstance* slice = piece(self, i);
        if (slice != nullptr && get(slice, Builtin::speed) > 0) moving = 1;
    }
    set(self, VariableId::pieces_moving, moving);
    set(self, VariableId::i, count);
    // While a slice moves during a rewind, the column added here is the one play_back takes off
    // again, so the rewind gains ground only once all the slices are at rest.
    if (moving == 1) record(self, count);
    if (get(self, VariableId::rewinding) != 1) return;
    // A barrier told to rewind while whole has no columns, so it goes straight to finish_rewind
    // and sends its target.
    if (get(self, VariableId::recorded_frames) > 0) play_back(self, count);
    else finish_rewind(self, count);
}

void objRewindingBarrier_MeetsTarget(GMLInstance* self, GMLInstance*)
{
    using namespace rewinding_barrier;
    // The break sets frame 2, so further contact with the same target does nothing until a rewind
    // restores frame 0.
    if (get(self, Builtin::image_index) != 0) return;
    if (GMLInstance* target = first_instance(ObjectId::objSetPieceTarget))
        set(self, VariableId::hit_dir, get(target, Builtin::direction));
    objRewindingBarrier_Break(self, self);
    play_sound(ToIndex(SoundId::sound_127));
}
