/*
 * Drops bursts of debris and carries each piece from its fall to its rest. The emitter's step
 * counts down a delay, creates a piece and hands the first one of a burst the lead_piece mark. A
 * piece keeps its x and y on the floor while height alone falls; the step handler lands and rolls
 * it, and the draw handler turns height into an outward shift and a larger scale. Outside code
 * starts a burst by raising burst_left.
 */
#include "Software/Code/world/static_props/FallingDebris.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kStartHeight = 20;
constexpr double kFallStep = 2;
constexpr double kLandedDepth = 2;
constexpr double kScatterSpeed = 2;
constexpr double kRollFriction = 0.1;
constexpr double kRollTurn = 5;
constexpr double kFadeStart = 0.2;
constexpr double kFadeStep = 0.1;
constexpr double kPuffs = 6;
// Six puffs at 60 degrees close the full circle, so this value and kPuffs have to change together.
constexpr double kPuffTurn = 60;
constexpr double kPuffAnimSpeed = 0.5;
constexpr double kSpread = 2;
constexpr double kDelayRange = 5;
constexpr double kPushPerDistance = 0.15;
constexpr double kScalePerHeight = 0.03;
constexpr double kFloorScale = 0.9;
constexpr double kGrey = 0x808080;

double debris_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// The ring of six dust puffs round the piece, from a random angle.
void raise_dust_ring(gml::GMLInstance* self)
{
    set(self, VariableId::puff_count, 0);
    set(self, VariableId::view_direction, gml::random_real(360));
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // puff_count follows the loop index and sets the angle: a start of 100 gives 100, 160, 220 and
    // so on up to 400, which is the same direction as 40.
    for (int puff = 0; puff < kPuffs; ++puff) {
        const double id = create(x, y, ObjectId::objDustPuff);
        set(self, VariableId::last_puff, id);
        if (gml::GMLInstance* made = instance_of(id)) {
            set(made, Builtin::image_angle,
                get(self, VariableId::view_direction) + get(self, VariableId::puff_count) * kPuffTurn);
            set(made, VariableId::anim_speed, kPuffAnimSpeed);
        }
        set(self, VariableId::puff_count, get(self, VariableId::puff_count) + 1);
    }
}

}  // namespace

void debris_emitter_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::burst_left, 0);
    set(self, VariableId::burst_delay, 0);
    set(self, VariableId::lead_piece, 1);
}

void debris_emitter_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double delay = get(self, VariableId::burst_delay);
    // A delay of 3 uses up three steps here and the piece falls on the fourth. A drawn delay of 0
    // lets the next piece fall on the very next step.
    if (delay > 0) {
        set(self, VariableId::burst_delay, delay - 1);
        return;
    }
    // Restoring the mark while idle makes the first piece of the next burst a lead piece again.
    if (get(self, VariableId::burst_left) <= 0) {
        set(self, VariableId::lead_piece, 1);
        return;
    }
    const double x = get(self, Builtin::x) - kSpread + gml::random_real(2 * kSpread);
    const double y = get(self, Builtin::y) - kSpread + gml::random_real(2 * kSpread);
    const double piece = create(x, y, ObjectId::objFallingDebris);
    set(self, VariableId::last_piece, piece);
    // The mark has to be set after creation, because falling_debris_create sets the piece's own
    // lead_piece to 0.
    if (gml::GMLInstance* made = instance_of(piece))
        set(made, VariableId::lead_piece, get(self, VariableId::lead_piece));
    set(self, VariableId::lead_piece, 0);
    set(self, VariableId::burst_left, get(self, VariableId::burst_left) - 1);
    set(self, VariableId::burst_delay, gml::floor_real(gml::random_real(kDelayRange)));
}

void falling_debris_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::height, kStartHeight);
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_index, gml::floor_real(qwv2::props::random_frame(self)));
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::landed, 0);
    // Pieces appear faint and the draw handler raises their alpha, reaching full strength after
    // about eight draws.
    qwv2::props::set_image_alpha(self, kFadeStart);
    set(self, VariableId::lead_piece, 0);
}

void falling_debris_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double height = get(self, VariableId::height);
    // Ten steps bring the height from 20 to 0, and the landing is handled on the eleventh.
    if (height > 0) {
        set(self, VariableId::height, height - kFallStep);
    } else {
        set(self, VariableId::height, 0);
        // The height stays at 0 from now on, so without the landed flag the piece would be
        // scattered afresh on every step.
        if (get(self, VariableId::landed) == 0) {
            if (get(self, VariableId::lead_piece) == 1) {
                raise_dust_ring(self);
                set(self, VariableId::lead_piece, 0);
            }
            set(self, VariableId::landed, 1);
            qwv2::props::set_depth(self, kLandedDepth);
            set(self, Builtin::direction, gml::random_real(360));
            set(self, Builtin::speed, gml::random_real(kScatterSpeed));
            qwv2::props::set_friction(self, kRollFriction);
        }
    }
    // Read after the landing block, so a piece already turns in the step it lands. At speed 1.5 to
    // the right it turns by 7.5 degrees; with no horizontal speed it does not turn.
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_angle,
        get(self, Builtin::image_angle) + qwv2::props::sign_of(gml::read_hspeed(self)) * kRollTurn * speed);
    if (speed > 0) {
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        // Tested only while the piece moves, at the place where it stands now, so one that lands
        // on either object stops in the same step.
        if (place_meeting_at(self, x, y, ObjectId::object_711) || place_meeting_at(self, x, y, ObjectId::object_710))
            set(self, Builtin::speed, 0);
    }
}

void falling_debris_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double cx = debris_view(gml::kViewXView) + debris_view(gml::kViewWView) * 0.5;
    const double cy = debris_view(gml::kViewYView) + debris_view(gml::kViewHView) * 0.5;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    set(self, VariableId::view_distance, gml::point_distance(x, y, cx, cy));
    set(self, VariableId::view_direction, gml::point_direction(cx, cy, x, y));
    const double height = get(self, VariableId::height);
    // A piece 200 pixels from the view's centre is pushed 200 * 0.15 = 30 pixels at height 20 and
    // 15 at height 10. At height 0 the push is gone, so it lands exactly on its x and y.
    const double push = get(self, VariableId::view_distance) * kPushPerDistance * (height * (1.0 / kStartHeight));
    const double direction = get(self, VariableId::view_direction);
    set(self, VariableId::draw_x, x + gml::lengthdir_x(push, direction));
    set(self, VariableId::draw_y, y + gml::lengthdir_y(push, direction));
    // The scale shrinks from 1.5 at height 20 to 0.9 on the floor.
    const double scale = height * kScalePerHeight + kFloorScale;
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    // Only the drawn position is shifted; the instance's own x and y stay put, and the collision
    // tests in the step handler use those.
    draw.x = get(self, VariableId::draw_x);
    draw.y = get(self, VariableId::draw_y);
    draw.xscale = draw.yscale = scale;
    draw.colour = merge_colour(kGrey, kGrey, 1 - height * (1.0 / kStartHeight));
    qwv2::props::draw_sprite_with(draw);
    const double alpha = get(self, Builtin::image_alpha);
    if (alpha < 1) qwv2::props::set_image_alpha(self, alpha + kFadeStep);
}
