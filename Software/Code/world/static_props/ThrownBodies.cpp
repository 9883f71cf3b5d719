/*
 * Moves, lands and draws debris thrown over the floor, with speed as the driving value. Friction
 * slows a chunk until land swaps its sprite, while a body spins by its speed until that reaches
 * zero and it bleeds. Each landing happens once, latched by the sprite for chunks and by landed
 * for bodies.
 */
#include "Software/Code/world/static_props/ThrownBodies.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kLandingSpeed = 1.5;
constexpr double kLandedDepth = 2.0;
constexpr int kRingPuffs = 6;
constexpr double kRingStep = 60.0;
constexpr double kPuffRate = 0.5;
constexpr double kShadowReach = 0.33;
constexpr int kBodySpurts = 3;
constexpr double kBodySpurtBack = 4.0;
constexpr double kBodySpurtSpread = 40.0;

// Lands once, on the first step below the landing speed while it still
// shows its flying sprite. The two chunks draw the base angle and stop
// animating in the same order of random draws.
void land(GMLInstance* self, SpriteId flying, SpriteId landed)
{
    // The sprite is the latch: once it has changed to the landed one, later steps return here. A
    // speed of exactly 1.5 still counts as flying.
    if (get(self, Builtin::speed) >= kLandingSpeed || get(self, Builtin::sprite_index) != ToIndex(flying)) return;
    set(self, Builtin::sprite_index, ToIndex(landed));
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, VariableId::landing_angle, gml::random_real(360.0));
    set(self, VariableId::puff_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_depth(self, kLandedDepth);
    // The puffs are set 60 degrees apart from landing_angle: at 100 they get 100, 160 and so on up
    // to 400. A failed create ends the ring, and later steps don't resume it, as the sprite has
    // already changed.
    for (int i = 0; i < kRingPuffs; ++i) {
        GMLInstance* puff = instance_of(create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDustPuff));
        if (puff == nullptr) return;
        set(puff, Builtin::image_angle,
            get(self, VariableId::landing_angle) + get(self, VariableId::puff_index) * kRingStep);
        set(puff, VariableId::frame_step, kPuffRate);
        set(self, VariableId::puff_index, get(self, VariableId::puff_index) + 1.0);
    }
}

}  // namespace

void landing_chunk_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_friction(self, 0.1);
    set(self, Builtin::image_speed, 0.2);
}

void landing_chunk_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::SpriteDraw shadow = qwv2::props::self_sprite_draw(self);
    // Speed 3 puts the shadow 0.99 pixels right and down; at rest it lies exactly under the
    // sprite.
    const double reach = get(self, Builtin::speed) * kShadowReach;
    shadow.x += reach;
    shadow.y += reach;
    shadow.colour = kBlack;
    shadow.alpha = 0.5;
    qwv2::props::draw_sprite_with(shadow);
    qwv2::props::draw_own_sprite(self);
}

void landing_chunk_step_a(gml::GMLInstance* self, gml::GMLInstance*)
{
    land(self, SpriteId::sprite_3668, SpriteId::sprite_3671);
}

void landing_chunk_step_b(gml::GMLInstance* self, gml::GMLInstance*)
{
    land(self, SpriteId::sprite_3669, SpriteId::sprite_3670);
}

void knocked_off_piece_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(180.0));
}

// spin_dir comes out as -1 or 1, since the rounded draw is 0 or 1 before it is doubled and lowered
// by one.
void tumbling_body_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::landed, 0.0);
    set_global(GlobalSlot::bloodshed_flag, 1.0);
    set(self, VariableId::spin_dir, gml::round_real(gml::random_real(1.0)) * 2.0 - 1.0);
}

void tumbling_body_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle,
        get(self, Builtin::image_angle) + get(self, VariableId::spin_dir) * get(self, Builtin::speed));
    // This runs before the solid test below, so a body stopped by a solid bleeds on the next step.
    // landed keeps a body that is set moving again from bleeding twice.
    if (get(self, Builtin::speed) == 0.0 && get(self, VariableId::landed) == 0.0) {
        set(self, VariableId::landed, 1.0);
        spawn_body_blood_spurts(self);
    }
    // Tests the spot the body already occupies, not the one it is heading for.
    if (!place_free_at(self, get(self, Builtin::x), get(self, Builtin::y))) set(self, Builtin::speed, 0.0);
}

void spawn_body_blood_spurts(gml::GMLInstance* self)
{
    // With image_angle 0, back is 180: the spurts start 4 pixels to the left and aim between 160
    // and 200.
    const double back = get(self, Builtin::image_angle) + 180.0;
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kBodySpurtBack, back);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kBodySpurtBack, back);
    for (int i = 0; i < kBodySpurts; ++i) {
        const double spurt = create(x, y, ObjectId::objBloodSpurt);
        // A negative id means nothing was created; the remaining spurts are skipped and new_inst
        // keeps the last one made.
        if (spurt < 0) return;
        set(self, VariableId::new_inst, spurt);
        set_image_angle(spurt, back - kBodySpurtSpread / 2.0 + gml::random_real(kBodySpurtSpread));
    }
}
