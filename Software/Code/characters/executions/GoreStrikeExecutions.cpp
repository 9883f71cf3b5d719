/*
 * Lands strikes that spray spurts, throw gore and lay decals, then moves the victim's body through
 * its frames. The strike sets body_frame_end as a target, and the steps bring body_frame up to it
 * by quarters. The table-driven step strikes once behind strike_done and leaves the finish to the
 * animation end. The press-driven execution has no such latch: it raises the target with each of
 * its first three strikes and finishes itself when body_frame arrives at the last one.
 */
#include "Software/Code/characters/executions/GoreStrikeExecutions.h"

#include <cstdint>

#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::executions::StrikeBurst;

constexpr double kGoreShake = 5;
constexpr double kGoreReach = 20;
constexpr double kGoreSwingSpeed = 0.35;
constexpr double kGoreReadyFrame = 2;
constexpr double kGoreLastBodyFrame = 11;

constexpr struct {
    ObjectId object;
    double strikeFrame;
} kGoreStrikeFrames[] = {{ObjectId::objExecutionGoreStrike, 8}, {ObjectId::objExecutionGoreStrikeFast, 7}};

// 2 to 4 pieces jittered round the point 20 px ahead, each pointed away
// from it (they lie where they are made).
void throw_gore(GMLInstance* self)
{
    const double px = qwv2::executions::ahead_x(self, kGoreReach), py = qwv2::executions::ahead_y(self, kGoreReach);
    // The bound is drawn anew before each pass. Passes 0 and 1 always run, pass 2 runs for any
    // draw above 0, pass 3 needs a draw above 1, and a fifth pass cannot happen because the bound
    // never exceeds 4.
    for (int32_t j = 0; j < 2 + gml::random_real(2.0); ++j) {
        const double y = py - 1.0 + gml::random_real(2.0);
        const double x = px - 1.0 + gml::random_real(2.0);
        const double id = create(x, y, ObjectId::objGoreChunk);
        set(self, VariableId::created_id, id);
        if (GMLInstance* piece = instance_of(id)) set(piece, Builtin::direction, gml::point_direction(px, py, x, y));
    }
}

// Spurts, then gore pieces when asked, then the decals.
void gore_strike(GMLInstance* self, double spread, double base, bool gore, int32_t decals)
{
    // The burst's own decals are off because this function creates them last, after any gore.
    const StrikeBurst spurts{.distance = 17,
                             .countSpread = spread,
                             .countBase = base,
                             .spread = {.offset = -120, .sign = 1, .width = 240},
                             .decals = 0};
    qwv2::executions::strike_burst(self, spurts);
    if (gore) throw_gore(self);
    const double dx = qwv2::executions::ahead_x(self, 17), dy = qwv2::executions::ahead_y(self, 17);
    for (int32_t i = 0; i < decals; ++i) create(dx, dy, ObjectId::objHitDecal);
}

// Listed from the highest stage down so that one strike climbs one stage. With the target at 0,
// only the last row matches and makes it 4; in rising order the same pass would run on through 8
// to 11.
constexpr struct {
    double from, to;
} kGoreStages[] = {{8, 11}, {4, 8}, {0, 4}};

}  // namespace

void gore_strike_step(GMLInstance* self, GMLInstance*)
{
    double strikeFrame = -1;
    for (const auto& row : kGoreStrikeFrames)
        if (get(self, Builtin::object_index) == ToIndex(row.object)) strikeFrame = row.strikeFrame;
    // The -1 start value survives when the object is in neither row, and nothing happens then.
    if (strikeFrame < 0) return;
    if (get(self, Builtin::image_index) >= strikeFrame && get(self, VariableId::strike_done) == 0.0) {
        play_sound(17);
        play_sound(13);
        set_global(GlobalSlot::screen_shake, kGoreShake);
        gore_strike(self, 6, 4, true, 3);
        set(self, VariableId::body_frame_end, 3.0);
        set(self, VariableId::body_frame, 1.0);
        set(self, VariableId::strike_done, 1.0);
    }
    if (get(self, VariableId::body_frame_end) > get(self, VariableId::body_frame))
        set(self, VariableId::body_frame, get(self, VariableId::body_frame) + 0.25);
}

void objExecutionGoreStrike_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    // The corpse takes the target frame, so it shows the final pose even if body_frame is still on
    // its way.
    qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite),
                                       get(self, VariableId::body_frame_end));
}

void objExecutionPressGoreSwings_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::body_frame_end, 0.0);
    set(self, VariableId::body_frame, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::draw_overlay, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
    set(self, VariableId::character_counter, 0.0);
}

void objExecutionPressGoreSwings_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) < kGoreReadyFrame) return;
    set(self, Builtin::image_speed, kGoreSwingSpeed);
}

void objExecutionPressGoreSwings_Step(GMLInstance* self, GMLInstance* other)
{
    // Six steps of 0.35 raise the frame from 0 to 2.1, the first value that accepts a press.
    if (get(self, Builtin::image_index) < kGoreReadyFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kGoreSwingSpeed);
    const double frame = get(self, Builtin::image_index);
    // The window is 0.3 wide and a swing moves 0.35 a step, so one pass cannot strike twice. From
    // 2.1, eight steps give 4.9, which is inside; the next, 5.25, is outside. A faster swing could
    // miss the window.
    if (frame > 4.85 && frame < 5.15) {
        set_global(GlobalSlot::screen_shake, kGoreShake);
        for (const auto& stage : kGoreStages)
            if (get(self, VariableId::body_frame_end) == stage.from) set(self, VariableId::body_frame_end, stage.to);
        play_sound(13);
        play_sound(17);
        // The target has already been raised here, so the strike that takes it from 8 to 11 is the
        // first to throw gore.
        gore_strike(self, 3, 2, get(self, VariableId::body_frame_end) == kGoreLastBodyFrame, 1);
    }
    if (get(self, VariableId::body_frame_end) > get(self, VariableId::body_frame))
        set(self, VariableId::body_frame, get(self, VariableId::body_frame) + 0.25);
    // Equality is sound because 44 quarter steps from 0 give exactly 11.
    if (get(self, VariableId::body_frame) == kGoreLastBodyFrame)
        qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite),
                                           get(self, VariableId::body_frame_end));
}
