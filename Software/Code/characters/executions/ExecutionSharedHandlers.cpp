/*
 * Holds create, draw and animation-end handlers shared between execution objects. The create
 * handlers run constant tables that give starting values to the flags and frames later events
 * read. The draw handlers put the victim layer down first and the execution's sprite over it, and
 * the overlay versions add a further layer once draw_overlay or draw_room_overlay rises above 0.
 * The finishing handler freezes the execution, leaves a corpse and brings the character back.
 */
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/FrameOverlays.h"
#include "Software/Code/kit/draw/FrameOverlayOffsets.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kSharedShadowAlpha = 0.5;
constexpr double kSharedShadowColour = 0.0;

// The victim layer (at its own frame, or at the execution's) and the own
// sprite, at (x, y) moved by offset, in the colour and alpha given.
enum class VictimFrame { Layer, Own };
// The victim comes first in the array and so lies under the execution's sprite. Both share
// position, scale, angle, colour and alpha, which keeps them lined up as one picture.
void draw_both(GMLInstance* self, double offset, double colour, double alpha, VictimFrame victimFrame)
{
    const double x = get(self, Builtin::x) + offset, y = get(self, Builtin::y) + offset;
    const double xscale = get(self, Builtin::image_xscale), yscale = get(self, Builtin::image_yscale);
    const double angle = get(self, Builtin::image_angle);
    // With Layer the victim moves by its own layer_frame; with Own both sprites take image_index
    // and advance together.
    const double layers[2][2] = {
        {get(self, VariableId::body_sprite),
         victimFrame == VictimFrame::Layer ? get(self, VariableId::layer_frame) : get(self, Builtin::image_index)},
        {get(self, Builtin::sprite_index), get(self, Builtin::image_index)}};
    for (const auto& [sprite, frame] : layers)
        qwv2::props::draw_sprite_with(SpriteDraw{.sprite = sprite,
                                                 .frame = frame,
                                                 .x = x,
                                                 .y = y,
                                                 .xscale = xscale,
                                                 .yscale = yscale,
                                                 .angle = angle,
                                                 .colour = colour,
                                                 .alpha = alpha});
}

// One shared create: the values in their order.
struct CreateStep {
    // Speed writes the builtin image_speed and ignores the variable field; Var writes the named
    // variable.
    enum Target { Var, Speed } target;
    VariableId variable;
    double value;
};
// N is deduced from the table, so entries can be added without a count to keep up. If a table
// named a variable twice, the later value would stand.
template <size_t N>
void run_create(GMLInstance* self, const CreateStep (&steps)[N])
{
    for (const CreateStep& s : steps) {
        if (s.target == CreateStep::Speed) set(self, Builtin::image_speed, s.value);
        else set(self, s.variable, s.value);
    }
}
// strike_done just fills the variable field here; run_create does not read it for a Speed step.
constexpr CreateStep speed(double value) { return {CreateStep::Speed, VariableId::strike_done, value}; }
constexpr CreateStep var(VariableId variable, double value) { return {CreateStep::Var, variable, value}; }

// Starts with the animation running, 4 steps to a frame. With body_frame_end at 0, the corpse from
// execution_finish_at_animation_end shows frame 0 unless the execution changes that value first.
constexpr CreateStep kCreateA[] = {var(VariableId::body_frame_end, 0), var(VariableId::body_frame, 0), speed(0.25),
                                   var(VariableId::strike_done, 0)};
// Differs from kCreateBFast in speed alone: 10 frames take about 67 steps here against 40 there.
constexpr CreateStep kCreateBSlow[] = {
    var(VariableId::body_frame_end, 0), var(VariableId::body_frame, 0),   speed(0.15),
    var(VariableId::strike_done, 0),    var(VariableId::draw_overlay, 0), var(VariableId::normal_yscale, 1)};
constexpr CreateStep kCreateBFast[] = {
    var(VariableId::body_frame_end, 0), var(VariableId::body_frame, 0),   speed(0.25),
    var(VariableId::strike_done, 0),    var(VariableId::draw_overlay, 0), var(VariableId::normal_yscale, 1)};
// The C and D tables hold the sprite still and leave body_frame and body_frame_end alone, so an
// execution using them must start its animation, and set those frames before anything reads them,
// by other means.
constexpr CreateStep kCreateC[] = {speed(0), var(VariableId::strike_done, 0), var(VariableId::draw_overlay, 0),
                                   var(VariableId::normal_yscale, 1)};
// ammo takes the place of strike_done, which this table does not set.
constexpr CreateStep kCreateCAmmo[] = {speed(0), var(VariableId::ammo, 0), var(VariableId::draw_overlay, 0),
                                       var(VariableId::normal_yscale, 1)};
// Clears draw_room_overlay instead of draw_overlay, so it belongs with
// draw_victim_then_self_with_room_overlay, which tests that flag.
constexpr CreateStep kCreateCAmmoRoom[] = {speed(0), var(VariableId::ammo, 0), var(VariableId::draw_room_overlay, 0),
                                           var(VariableId::normal_yscale, 1)};
// Neither D table sets an overlay flag, so they suit draws that test none.
constexpr CreateStep kCreateD[] = {speed(0), var(VariableId::strike_done, 0)};
constexpr CreateStep kCreateDAmmo[] = {speed(0), var(VariableId::ammo, 0)};

}  // namespace

void execution_create_a(GMLInstance* self, GMLInstance*) { run_create(self, kCreateA); }
void execution_create_b_slow(GMLInstance* self, GMLInstance*) { run_create(self, kCreateBSlow); }
void execution_create_b_fast(GMLInstance* self, GMLInstance*) { run_create(self, kCreateBFast); }
void execution_create_c(GMLInstance* self, GMLInstance*) { run_create(self, kCreateC); }
void execution_create_c_ammo(GMLInstance* self, GMLInstance*) { run_create(self, kCreateCAmmo); }
void execution_create_c_ammo_room(GMLInstance* self, GMLInstance*) { run_create(self, kCreateCAmmoRoom); }
void execution_create_d(GMLInstance* self, GMLInstance*) { run_create(self, kCreateD); }
void execution_create_d_ammo(GMLInstance* self, GMLInstance*) { run_create(self, kCreateDAmmo); }

void draw_victim_then_self_with_overlay(GMLInstance* self, GMLInstance* other)
{
    // The two sprites go first so that the overlay lies on top of them.
    draw_victim_then_self(self, other);
    qwv2::executions::draw_overlay_branch(self);
}

void draw_victim_then_self_with_room_overlay(GMLInstance* self, GMLInstance* other)
{
    draw_victim_then_self(self, other);
    qwv2::executions::draw_room_overlay_branch(self);
}

void draw_victim_at_own_frame_with_overlay(GMLInstance* self, GMLInstance* other)
{
    draw_victim_at_own_frame_then_self(self, other);
    qwv2::executions::draw_overlay_branch(self);
}

// The corpse copies its place, angle, sprite and frame from the execution, so it is made before
// the destroy. Its frame is body_frame_end, not the layer_frame the draw may have been showing. If
// the corpse cannot be found after creation, the execution still ends.
void execution_finish_at_animation_end(GMLInstance* self, GMLInstance* other)
{
    execution_animation_end(self, other);
    const double corpse =
        create(get(self, Builtin::x), get(self, Builtin::y), qwv2::catalogue::ObjectId::objEnemyCorpse);
    set(self, VariableId::created_id, corpse);
    if (GMLInstance* body = instance_of(corpse)) {
        set(body, Builtin::sprite_index, get(self, VariableId::body_sprite));
        set(body, Builtin::image_index, get(self, VariableId::body_frame_end));
        set(body, Builtin::image_angle, get(self, Builtin::image_angle));
    }
    gml::instance_destroy(self);
    player_restore_from_sprite(self, other);
}

// Colour and alpha come from the instance, so a change to image_blend or image_alpha tints or
// fades the victim along with the execution.
void draw_victim_then_self(GMLInstance* self, GMLInstance*)
{
    draw_both(self, 0.0, qwv2::props::slot_number(self, gml::kVarImageBlend), get(self, Builtin::image_alpha),
              VictimFrame::Layer);
}

void draw_victim_at_own_frame_then_self(GMLInstance* self, GMLInstance*)
{
    draw_both(self, 0.0, qwv2::props::slot_number(self, gml::kVarImageBlend), get(self, Builtin::image_alpha),
              VictimFrame::Own);
}

// Goes back to the first frame and holds it; the event does not come round again until something
// sets image_speed.
void execution_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
}

namespace qwv2::executions {

namespace {

// Runs after a branch has passed its flag test, so draw_angle is refreshed just on frames that
// draw an overlay.
void overlay_prelude(GMLInstance* self)
{
    set(self, VariableId::draw_angle, get(self, Builtin::image_angle));
    frame_overlay_offsets_reset(self);
    frame_overlay_offsets(self);
}

}  // namespace

void draw_overlay_branch(GMLInstance* self)
{
    // The negated comparison makes 0, negative values and NaN all skip the overlay.
    if (!(get(self, VariableId::draw_overlay) > 0.0)) return;
    overlay_prelude(self);
    qwv2::player::draw_frame_overlay(self);
}

void draw_room_overlay_branch(GMLInstance* self)
{
    if (!(get(self, VariableId::draw_room_overlay) > 0.0)) return;
    overlay_prelude(self);
    qwv2::player::draw_frame_overlay_fixed(self);
}

// The shadow goes first, 1 px right and down in black, so the coloured pass covers all but its
// edge. Both passes use layer_frame for the victim, which keeps the outlines alike. The shadow's
// alpha stays at 0.5 and does not follow image_alpha.
void draw_victim_then_self_shadowed(GMLInstance* self)
{
    draw_both(self, 1.0, kSharedShadowColour, kSharedShadowAlpha, VictimFrame::Layer);
    draw_victim_then_self(self, self);
}

}  // namespace qwv2::executions
