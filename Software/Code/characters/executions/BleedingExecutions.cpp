/*
 * Animates executions that bleed over many steps, moving the frame by hand and rolling for effects
 * on the way. slow_bleed_step picks rows of kBleedVariants by object, and bleed_variant then drops
 * a row whose sprite differs, so one routine serves three animations. Within a step the frame
 * moves first, and the spray distance taken from it feeds every throw of that step. The body throw
 * has its own Create, Step and Draw instead of a table row. Both paths use strike_done as a
 * one-shot latch and leave the id of the last effect in created_id.
 */
#include "Software/Code/characters/executions/BleedingExecutions.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "Software/Code/kit/angles/RotatedOffset.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/resources/SoundBuiltins.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// A 1-in-N test: round(random(N)) == 2.
bool one_in(double n) { return gml::round_real(gml::random_real(n)) == 2.0; }

enum class Spray { Back, Side };
enum class Distance { Fixed8, Growing, Turning };
enum class Burst { Back8, Ahead14, None };

// One animation's settings, matched on object and sprite together. The two chances are the N given
// to one_in, so a larger number means fewer pieces.
struct BleedVariant {
    ObjectId object;
    double sprite;
    double endFrame;
    Distance distance;
    Spray spray;
    bool goreFirst;
    double particleChance, goreChance;
    Burst burst;
    bool decalsAhead;
};

// The last two rows share an object and differ by sprite, so the sprite test in bleed_variant is
// what keeps both from running in one step.
constexpr BleedVariant kBleedVariants[] = {
    {ObjectId::objExecutionSlowBleed, 1765, 13, Distance::Fixed8, Spray::Back, false, 10, 13, Burst::Back8, true},
    {ObjectId::objExecutionSlowBleedSideways, 1748, 17, Distance::Growing, Spray::Side, true, 10, 12, Burst::Ahead14,
     true},
    {ObjectId::objExecutionSlowBleedSideways, 1749, 17, Distance::Turning, Spray::Side, true, 11, 12, Burst::None,
     false},
};

// Frames added per step: from frame 0, end frame 13 is reached after 87 steps and 17 after 114.
constexpr double kBleedRun = 0.15;
constexpr double kBleedSpurtChance = 12;
constexpr double kFlashChance = 16;
constexpr double kSideGoreFrame = 10;
constexpr double kBleedBurstFrame = 13;

// The point d pixels from the origin along image_angle; a negative d lands behind it. Screen y
// grows downward, hence the minus in at_y: at angle 90, d = 8 gives y - 8.
double at_x(GMLInstance* self, double d) { return get(self, Builtin::x) + d * cosd(get(self, Builtin::image_angle)); }
double at_y(GMLInstance* self, double d) { return get(self, Builtin::y) - d * sind(get(self, Builtin::image_angle)); }

// Draws a fresh angle on each call, so two pieces of one step can fly to different sides. The side
// is 90 - 180 * (0 or 1), that is +90 or -90, and stays in spray_side for the sum below.
double spray_angle(GMLInstance* self, const BleedVariant& v)
{
    const double a = get(self, Builtin::image_angle);
    // An 80 degree fan centred opposite the facing: at image_angle 0 it covers 140 to 220.
    if (v.spray == Spray::Back) return a - 180.0 - 40.0 + gml::random_real(80.0);
    set(self, VariableId::spray_side, 90.0 - 180.0 * gml::round_real(gml::random_real(1.0)));
    // A 50 degree fan about the chosen side: at image_angle 0 it covers 65 to 115, or -115 to -65.
    return a - 25.0 + gml::random_real(50.0) + get(self, VariableId::spray_side);
}

// How far along image_angle the blood starts. Growing follows the frame, so frame 10 gives 7
// pixels; Turning does the same up to frame 14 and is negative after it, frame 16 giving -1.4.
double spray_distance(GMLInstance* self, const BleedVariant& v)
{
    const double frame = get(self, Builtin::image_index);
    switch (v.distance) {
    case Distance::Fixed8:
        return 8.0;
    case Distance::Growing:
        return frame * 0.7;
    case Distance::Turning:
        set(self, VariableId::spray_distance, frame <= 14.0 ? frame * 0.7 : (14.0 - frame) * 0.7);
        return get(self, VariableId::spray_distance);
    }
    return 0.0;
}

void thrown_piece(GMLInstance* self, const BleedVariant& v, double d, ObjectId object)
{
    const double id = create(at_x(self, d), at_y(self, d), object);
    set(self, VariableId::created_id, id);
    GMLInstance* piece = instance_of(id);
    // Drawn before the null check, so the random sequence and spray_side advance the same way
    // whether or not the piece exists.
    const double angle = spray_angle(self, v);
    if (piece == nullptr) return;
    set(piece, Builtin::image_angle, angle);
    set(piece, Builtin::direction, get(piece, Builtin::image_angle));
    set(piece, Builtin::speed, gml::random_real(1.5) + 1.5);
}

void particle_test(GMLInstance* self, const BleedVariant& v, double d)
{
    if (one_in(v.particleChance)) thrown_piece(self, v, d, ObjectId::objHitParticle);
}

// The chance is rolled before the frame test, so a random number is used up even on late frames
// where a side spray can no longer throw gore.
void gore_test(GMLInstance* self, const BleedVariant& v, double d)
{
    if (!one_in(v.goreChance)) return;
    if (v.spray == Spray::Side && !(get(self, Builtin::image_index) < kSideGoreFrame)) return;
    thrown_piece(self, v, d, ObjectId::objGorePiece);
}

void bleed_flash(GMLInstance* self, const BleedVariant& v, double d)
{
    if (!one_in(kFlashChance)) return;
    // y is drawn before x; swapping the two lines would hand each the other's random number. Both
    // scatter up to 4 pixels around the spray point.
    const double y = at_y(self, d) - 4.0 + gml::random_real(8.0);
    const double x = at_x(self, d) - 4.0 + gml::random_real(8.0);
    const double id = create(x, y, ObjectId::objShotImpactEffect);
    set(self, VariableId::created_id, id);
    GMLInstance* effect = instance_of(id);
    if (effect == nullptr) return;
    qwv2::props::set_image_blend(effect, 255.0);
    set(effect, VariableId::fade_colour_start, 255.0);
    set(effect, VariableId::fade_colour_end, 128.0);
    // A back spray drifts within the same fan as the pieces. A side spray has the flash move
    // straight away from the enemy's origin, which needs the effect's scattered position and so
    // must follow its creation.
    const double angle = v.spray == Spray::Back
                             ? get(self, Builtin::image_angle) - 180.0 - 40.0 + gml::random_real(80.0)
                             : gml::point_direction(get(self, Builtin::x), get(self, Builtin::y),
                                                    get(effect, Builtin::x), get(effect, Builtin::y));
    set(effect, Builtin::image_angle, angle);
    set(effect, Builtin::direction, get(effect, Builtin::image_angle));
    set(effect, Builtin::speed, gml::random_real(1.0));
}

// Fires once, on the first step past frame 13, and strike_done then blocks it. The flag must be 0
// when the animation starts, or no burst comes.
void bleed_burst(GMLInstance* self, const BleedVariant& v)
{
    if (v.burst == Burst::None || !(get(self, Builtin::image_index) > kBleedBurstFrame) ||
        get(self, VariableId::strike_done) != 0.0)
        return;
    const double d = v.burst == Burst::Back8 ? 8.0 : 14.0;
    for (int32_t i = 0; i < 6; ++i) {
        const double id = create(at_x(self, d), at_y(self, d), ObjectId::objBloodSpurt);
        set(self, VariableId::created_id, id);
        const double a = get(self, Builtin::image_angle);
        // Both fans are 40 degrees wide: at image_angle 0 the back one covers 160 to 200, the
        // forward one -20 to 20.
        const double angle =
            v.burst == Burst::Back8 ? a - 180.0 - 20.0 + gml::random_real(40.0) : a - 20.0 + gml::random_real(40.0);
        if (GMLInstance* spurt = instance_of(id)) set(spurt, Builtin::image_angle, angle);
    }
    set(self, VariableId::strike_done, 1.0);
}

// One step of one row: finish at the end frame, else advance, then roll each effect. The advance
// has to precede bleed_burst: with end frame 13, frame 12.9 becomes 13.05 and bursts, and the next
// step already finishes.
void bleed_variant(GMLInstance* self, GMLInstance* other, const BleedVariant& v)
{
    if (get(self, Builtin::sprite_index) != v.sprite) return;
    if (get(self, Builtin::image_index) >= v.endFrame) {
        const double dx = v.decalsAhead ? at_x(self, 17) : get(self, Builtin::x);
        const double dy = v.decalsAhead ? at_y(self, 17) : get(self, Builtin::y);
        for (int32_t i = 0; i < 3; ++i) create(dx, dy, ObjectId::objHitDecal);
        // The return after this call keeps a finished execution from advancing or throwing
        // anything more.
        qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite), v.endFrame);
        return;
    }
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kBleedRun);
    const double d = spray_distance(self, v);
    if (one_in(kBleedSpurtChance)) {
        const double id = create(at_x(self, d), at_y(self, d), ObjectId::objBloodSpurt);
        set(self, VariableId::created_id, id);
        const double angle = spray_angle(self, v);
        if (GMLInstance* spurt = instance_of(id)) set(spurt, Builtin::image_angle, angle);
    }
    // The order decides which test gets which random number, so it is part of each row's
    // behaviour.
    if (v.goreFirst) {
        gore_test(self, v, d);
        particle_test(self, v, d);
    } else {
        particle_test(self, v, d);
        gore_test(self, v, d);
    }
    bleed_flash(self, v, d);
    bleed_burst(self, v);
}

// objExecutionBodyThrow.
constexpr double kThrowSound = 82;
constexpr double kThrowEnd = 24;
constexpr double kThrowBleedEnd = 12;
// Compared with the rounded frame, so the body leaves at 18.6, 93 steps of 0.2 after frame 0, not
// at 19.
constexpr double kThrowFrame = 19;
constexpr double kThrowRun = 0.2;

// Throws one piece from a point turned with the body and scattered by up to 1 pixel each way, at a
// speed from 1.5 to 4.5.
void throw_piece(GMLInstance* self, ObjectId object, bool angleFirst)
{
    const double a = get(self, Builtin::image_angle);
    const double y = get(self, Builtin::y) + rotated_offset_y(2, 5, a) - 1.0 + gml::random_real(2.0);
    const double x = get(self, Builtin::x) + rotated_offset_x(2, 5, a) - 1.0 + gml::random_real(2.0);
    const double id = create(x, y, object);
    set(self, VariableId::created_id, id);
    GMLInstance* piece = instance_of(id);
    if (piece == nullptr) return;
    // A 60 degree fan to one side, mirrored by normal_yscale: with a = 0 it covers -120 to -60 at
    // scale 1, and 60 to 120 at scale -1.
    const auto side = [&] { return a + get(self, VariableId::normal_yscale) * (gml::random_real(60.0) - 120.0); };
    // With angleFirst the piece faces a random way, unrelated to its flight; otherwise it points
    // where it flies. The flag also fixes the order of the random draws.
    if (angleFirst) {
        set(piece, Builtin::image_angle, gml::random_real(360.0));
        set(piece, Builtin::direction, side());
    } else {
        set(piece, Builtin::direction, side());
        set(piece, Builtin::image_angle, get(piece, Builtin::direction));
    }
    set(piece, Builtin::speed, gml::random_real(3.0) + 1.5);
}

}  // namespace

// The destroy flag is read again for each row, so once a row has queued the instance for
// destruction no later row acts on it.
void slow_bleed_step(GMLInstance* self, GMLInstance* other)
{
    const double object = get(self, Builtin::object_index);
    for (const BleedVariant& v : kBleedVariants)
        if (object == ToIndex(v.object) && !self->queuedForDestroy) bleed_variant(self, other, v);
}

// image_speed is 0 because Step moves the frame itself; a runtime speed would add to it. The sound
// started here is the one Step stops from frame 12 on.
void objExecutionBodyThrow_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::body_frame_end, 0.0);
    set(self, VariableId::body_frame, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::strike_done, 0.0);
    set(self, VariableId::draw_overlay, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
    play_sound(static_cast<int32_t>(kThrowSound));
}

// Advances the throw, and on its way past the throw frame creates the corpse. The corpse part sits
// after the frame branches, so it also runs on the step that ends the execution, where strike_done
// prevents a second body.
void objExecutionBodyThrow_Step(GMLInstance* self, GMLInstance* other)
{
    if (get(self, Builtin::image_index) < kThrowEnd) {
        if (get(self, Builtin::image_index) < kThrowBleedEnd) {
            set_global(GlobalSlot::screen_shake, 5.0);
            if (one_in(3)) throw_piece(self, ObjectId::objHitParticle, true);
            if (one_in(3)) throw_piece(self, ObjectId::objHitSpray, false);
            if (one_in(12)) throw_piece(self, ObjectId::objGorePiece, false);
        } else {
            // Tested on each step from frame 12 to the end, so the stop is only called while the
            // sound is still playing.
            Value playing;
            gml::sound_isplaying(playing.out(), Value(kThrowSound));
            Value ignored;
            if (playing.Number() > 0.0) gml::sound_stop(ignored.out(), Value(kThrowSound));
        }
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kThrowRun);
    } else {
        player_restore_from_sprite(self, other);
        gml::instance_destroy(self);
    }
    if (!(gml::round_real(get(self, Builtin::image_index)) >= kThrowFrame) || get(self, VariableId::strike_done) != 0.0)
        return;
    set(self, VariableId::strike_done, 1.0);
    play_sound(103);
    const double a = get(self, Builtin::image_angle);
    const double id = create(get(self, Builtin::x) + rotated_offset_x(9, 5, a),
                             get(self, Builtin::y) + rotated_offset_y(9, 5, a), ObjectId::objEnemyCorpse);
    set(self, VariableId::created_id, id);
    GMLInstance* corpse = instance_of(id);
    // strike_done is already 1 here, so a corpse that could not be made is not tried again.
    if (corpse == nullptr) return;
    set(corpse, Builtin::sprite_index, 2209.0);
    if (get(self, Builtin::sprite_index) == 2895.0) set(corpse, Builtin::sprite_index, 2920.0);
    set(corpse, Builtin::image_index, 0.0);
    set(corpse, Builtin::image_angle, a);
    set(corpse, Builtin::direction, a);
    set(corpse, Builtin::speed, 1.5);
    // Friction takes 0.15 off the speed of 1.5 each step, so the slide ends after about 10 steps.
    qwv2::props::set_friction(corpse, 0.15);
    set(corpse, Builtin::image_yscale, get(self, VariableId::normal_yscale));
}

void objExecutionBodyThrow_Draw(GMLInstance* self, GMLInstance*)
{
    // The flip is applied to the draw settings only; the instance's own image_yscale stays as it
    // was.
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    own.yscale = get(self, VariableId::normal_yscale);
    qwv2::props::draw_sprite_with_shadow(own);
}
