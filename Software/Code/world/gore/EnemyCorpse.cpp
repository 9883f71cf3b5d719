/*
 * Runs a corpse from its creation to its rest, with most behaviour chosen by the death sprite it
 * shows. Each step first runs the sprite's own animation and sprays, then the single bleed at
 * rest, then the test against walls. The variable `bled` links these parts: whichever sets it
 * first keeps the pool from being made. The bleed point comes from a table indexed by
 * `bleed_kind`, and gore_setup is called ahead of its use.
 */
#include "Software/Code/world/gore/EnemyCorpse.h"

#include "Software/Code/kit/choices/ObjectChoices.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/CorpseBleeding.h"
#include "Software/Code/kit/gore/GlassBreak.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// Row 3 of kBleedPoints has length 0, so a corpse that still has this kind when it bleeds does so
// at its own x and y.
constexpr double kDefaultBleedKind = 3.0;
// Speed from which a sliding body passes the obstacles (and breaks them).
constexpr double kSmashSpeed = 2.0;
// Added once per draw, so the cross-fade takes about 200 draws.
constexpr double kFadeStep = 0.005;

// Where each bleed kind puts the bleed point: `length` px along
// image_angle + angle + turn x image_yscale; the second point of kind 6
// likewise; and the turn of the rest spurts.
struct BleedPoint {
    double length;
    double angle;
    double turn;
    bool second;
    // The second point is measured from image_angle alone; `angle` does not enter into it.
    double secondLength;
    double secondTurn;
    double spurtTurn;
};
// The row number is the bleed kind, so the order of the rows matters. Kind 6 with image_angle 0
// and yscale 1 has its points 12 px out at 90 degrees and 5 px out at 170; with yscale -1 they
// mirror to -90 and -170.
constexpr BleedPoint kBleedPoints[] = {
    {20, 0, 0, false, 0, 0, 0},     {16, 0, 0, false, 0, 0, 0},   {10, 0, 0, false, 0, 0, 0},
    {0, 0, 0, false, 0, 0, 0},      {4, -180, 0, false, 0, 0, 0}, {18, 0, -6, false, 0, 0, 90},
    {12, 0, 90, true, 5, 170, 180},
};

double along_x(GMLInstance* self, double length, double angle)
{
    return get(self, Builtin::x) + gml::lengthdir_x(length, angle);
}
double along_y(GMLInstance* self, double length, double angle)
{
    return get(self, Builtin::y) + gml::lengthdir_y(length, angle);
}

// A spurt at the point, turned to `angle`; the new one is kept in new_inst.
double spurt(GMLInstance* self, double x, double y, double angle)
{
    const double made = create(x, y, ObjectId::objBloodSpurt);
    set(self, VariableId::new_inst, made);
    set_image_angle(made, angle);
    return made;
}

// Within 8 degrees to either side of the body's angle.
double jittered_angle(GMLInstance* self) { return get(self, Builtin::image_angle) - 8.0 + gml::random_real(16.0); }

// Hands the current sprite and frame to corpse_bleed_point. `gore` is 1 from the blood burst and 0
// from alarm 1 and from the bleed at rest.
void gore_setup(GMLInstance* self, double gore)
{
    Value result, s(get(self, Builtin::sprite_index)), f(get(self, Builtin::image_index)), g(gore);
    corpse_bleed_point(result.out(), self, self, s, f, g);
}

double frame_count(GMLInstance* self)
{
    Value s(get(self, Builtin::sprite_index)), n;
    gml::sprite_get_number(n.out(), s);
    return n.Number();
}

bool is_sprite(GMLInstance* self, SpriteId id) { return get(self, Builtin::sprite_index) == ToIndex(id); }

// A: the slumping bodies sag to their last frame, then spray once.
void slump(GMLInstance* self)
{
    if (!is_sprite(self, SpriteId::sprite_3991) && !is_sprite(self, SpriteId::sprite_3992) &&
        !is_sprite(self, SpriteId::sprite_3993))
        return;
    // The frame is moved by hand, 0.2 a step, so a 10-frame sprite needs about 45 steps from frame
    // 0 to frame 9.
    if (get(self, Builtin::image_index) < frame_count(self) - 1.0) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.2);
        // The depth doubles as the once-only flag: 0 means the body is still sagging, and the
        // spray below sets it to 1 so that it cannot run again. Changing the depth of these
        // sprites elsewhere would repeat or suppress the spray.
        qwv2::props::set_depth(self, 0.0);
    } else if (qwv2::props::slot_number(self, gml::kVarDepth) == 0.0) {
        const double angle = get(self, Builtin::image_angle);
        for (int i = 0; i < 4; ++i)
            spurt(self, along_x(self, 45, angle), along_y(self, 45, angle), jittered_angle(self));
        qwv2::props::set_depth(self, 1.0);
    }
}

// B: the long dying animation sprays sideways when it ends, and now and
// then a short jet while it plays.
void long_death(GMLInstance* self)
{
    // A stopped animation is left alone. As the end branch sets image_speed to 0, its four spurts
    // come only once.
    if (!is_sprite(self, SpriteId::sprite_3630) || get(self, Builtin::image_speed) <= 0.0) return;
    const double angle = get(self, Builtin::image_angle);
    if (get(self, Builtin::image_index) >= 27.0) {
        set(self, Builtin::image_speed, 0.0);
        for (int i = 0; i < 4; ++i) {
            // Drawn in a statement of its own, so the jitter always takes its random number before
            // choose does.
            const double turn = jittered_angle(self);
            spurt(self, along_x(self, 12, angle), along_y(self, 12, angle), turn + choose(-90.0, 90.0));
        }
    } else if (gml::round_real(gml::random_real(120.0)) == 2.0) {
        // Rounding gives 2 for draws from about 1.5 to 2.5 out of 120, so roughly one step in 120
        // makes a jet. The angle 0 is a placeholder until the turn is set below.
        const double made = spurt(self, along_x(self, 12, angle), along_y(self, 12, angle), 0.0);
        if (GMLInstance* jet = instance_of(made)) set(jet, Builtin::sprite_index, ToIndex(SpriteId::sprite_157));
        const double turn = jittered_angle(self);
        set_image_angle(made, turn + choose(-90.0, 90.0));
    }
}

// C: the body that sprays backwards, once, when it stops.
void backward_spray(GMLInstance* self)
{
    // Setting `bled` at the end makes this spray take the place of the pool: bleed_at_rest runs
    // later in the same step and finds it set.
    if (!is_sprite(self, SpriteId::sprite_3171) || get(self, VariableId::bled) != 0.0 ||
        get(self, Builtin::speed) != 0.0)
        return;
    const double angle = get(self, Builtin::image_angle);
    const double px = along_x(self, 21, angle + 174), py = along_y(self, 21, angle + 174);
    // The spurts fan out between angle + 160 and angle + 190, roughly opposite to the way the body
    // points.
    for (int i = 0; i < 4; ++i) spurt(self, px, py, angle + 190 - gml::random_real(30.0));
    for (int i = 0; i < 3; ++i) {
        const double piece = create(px, py, ObjectId::objGorePieceAlt);
        set(self, VariableId::new_inst, piece);
        // The picture is turned at random, while the flight direction keeps to the same backward
        // fan as the spurts.
        set_image_angle(piece, gml::random_real(360.0));
        set_direction(piece, angle + 190 - gml::random_real(30.0));
    }
    set(self, VariableId::bled, 1.0);
}

void rest_spurts_at(GMLInstance* self, double x, double y, double turn)
{
    // The limit is drawn anew at each test. Counts 0 and 1 pass, 2 passes unless the draw is
    // exactly 0, 3 passes for draws above 1, and 4 cannot pass: in practice three or four spurts,
    // with about even odds.
    for (double i = 0; i < 2.0 + gml::random_real(2.0); i += 1.0) {
        const double made = spurt(self, x, y, jittered_angle(self) + turn);
        set_direction(made, get(instance_of(made), Builtin::image_angle));
    }
}

// F: at rest, the one bleed: the pool at the bleed point and the rest
// spurts its death sprite asks for.
void bleed_at_rest(GMLInstance* self)
{
    if (get(self, Builtin::speed) != 0.0) return;
    set(self, VariableId::spurt_turn, 0.0);
    if (get(self, VariableId::bled) != 0.0) return;
    Value may;
    // A refusal leaves `bled` at 0, so the question is asked again on each later step at rest.
    corpse_bleeds(may.out(), self, self);
    if (may.Number() <= 0.0) return;
    set(self, VariableId::bled, 1.0);
    // Called before bleed_kind, the spot and rest_spurts are read, so that the values used below
    // are those that hold after the set-up for the resting frame.
    gore_setup(self, 0.0);
    const double kind = get(self, VariableId::bleed_kind);
    const double angle = get(self, Builtin::image_angle);
    const double yscale = get(self, Builtin::image_yscale);
    // Stays null for a kind that is not a whole number from 0 to 6; the pool then goes to spot_x
    // and spot_y as they already stand.
    const BleedPoint* point = nullptr;
    for (size_t k = 0; k < std::size(kBleedPoints); ++k)
        if (kind == static_cast<double>(k)) point = &kBleedPoints[k];
    if (point != nullptr) {
        // Multiplying by yscale mirrors the turn for a flipped body: kind 5 at image_angle 90 and
        // yscale -1 gives 90 + 0 + 6 = 96 degrees.
        const double a = angle + point->angle + point->turn * yscale;
        set(self, VariableId::spot_x, along_x(self, point->length, a));
        set(self, VariableId::spot_y, along_y(self, point->length, a));
        set(self, VariableId::spurt_turn, point->spurtTurn);
        if (point->second) {
            const double b = angle + point->secondTurn * yscale;
            set(self, VariableId::spot2_x, along_x(self, point->secondLength, b));
            set(self, VariableId::spot2_y, along_y(self, point->secondLength, b));
        }
    }
    const double sx = get(self, VariableId::spot_x), sy = get(self, VariableId::spot_y);
    set(self, VariableId::new_inst, create(sx, sy, ObjectId::objBloodPool));
    if (get(self, VariableId::rest_spurts) != 1.0) return;
    const double turn = get(self, VariableId::spurt_turn);
    rest_spurts_at(self, sx, sy, turn);
    // Kind 6 is the one row with `second` set, so spot2 has just been written when it is read
    // here.
    if (kind == 6.0) rest_spurts_at(self, get(self, VariableId::spot2_x), get(self, VariableId::spot2_y), turn);
}

// G: the stop at walls. A body of the six sliding sprites moving fast is
// tested while the obstacles are not solid, and breaks them.
void stop_at_walls(GMLInstance* self)
{
    Value shown(get(self, Builtin::sprite_index)), six;
    is_one_of_six_sprites(six.out(), self, self, shown);
    if (six.Number() <= 0.0) {
        // Bodies of other sprites just stop where their place is not free; obstacles stay solid
        // for them.
        if (!place_free_at(self, get(self, Builtin::x), get(self, Builtin::y))) set(self, Builtin::speed, 0.0);
        return;
    }
    // A slow body settles toward frame 3 by 0.2 a step, and obstacles block it like any other
    // solid.
    if (get(self, Builtin::speed) < kSmashSpeed) {
        if (get(self, Builtin::image_index) < 3.0)
            set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.2);
    } else {
        // While the obstacles are not solid, the place test below ignores them and a fast body is
        // stopped only by other solids. No return may come between here and the line that makes
        // them solid again, or they would stay passable for everything.
        set_solid_all(ObjectId::objSolidObstacle, 0);
        Value ignored;
        corpse_break_glass(ignored.out(), self, self);
    }
    if (!place_free_at(self, get(self, Builtin::x), get(self, Builtin::y))) set(self, Builtin::speed, 0.0);
    set_solid_all(ObjectId::objSolidObstacle, 1);
}

}  // namespace

// Leaves the animation stopped: long_death does nothing until image_speed is raised after this
// event.
void objEnemyCorpse_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::bled, 0.0);
    set_global(GlobalSlot::jitter_amount, 1.0);
    set(self, VariableId::fade_amount, 0.0);
    set(self, VariableId::bleed_kind, kDefaultBleedKind);
    set(self, VariableId::rest_spurts, 0.0);
    // Alarm 1 runs gore_setup a step later, when the sprite and frame that the creator assigns
    // after creation are in place.
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 1, 1);
    set(self, VariableId::triggered, 0.0);
}

void objEnemyCorpse_Alarm1(gml::GMLInstance* self, gml::GMLInstance*) { gore_setup(self, 0.0); }

void objEnemyCorpse_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::dir, get(self, Builtin::image_angle));
    const double dir = get(self, VariableId::dir);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    for (int i = 0; i < 4; ++i) {
        const double made = create(x, y, ObjectId::objHitParticle);
        // A failed creation ends the whole burst, including the decals and the gore_setup call at
        // the end.
        if (made < 0) return;
        // Within 45 degrees to either side of the corpse's facing, the same fan as the spray
        // below.
        const double direction = dir - 45.0 + gml::random_real(90.0);
        set_direction(made, direction);
        set_speed(made, 2.0 + gml::random_real(2.0));
    }
    for (int i = 0; i < 9; ++i) {
        const double made = create(x, y, ObjectId::objHitSpray);
        if (made < 0) return;
        set_direction(made, dir - 45.0 + gml::random_real(90.0));
        set_speed(made, 3.0 + gml::random_real(3.0));
        // Turns the spray's picture to the direction it was just given, so this must follow
        // set_direction.
        set_image_angle(made, direction_of(made));
    }
    for (int i = 0; i < 3; ++i) {
        // The vertical offset is drawn before the horizontal one; swapping the two changes where a
        // given random sequence puts the decals. Each lands within 12 px of the corpse on both
        // axes.
        const double offsetY = gml::random_real(24.0);
        const double offsetX = gml::random_real(24.0);
        create(x - 12.0 + offsetX, y - 12.0 + offsetY, ObjectId::objHitDecal);
    }
    gore_setup(self, 1.0);
}

// The order matters: the parts that set `bled` come before bleed_at_rest, and the wall test comes
// last, so a body stopped by a wall bleeds on the next step.
void objEnemyCorpse_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    slump(self);
    long_death(self);
    backward_spray(self);
    // Stopping on the last frame is also what starts the cross-fade in the draw event.
    if (is_sprite(self, SpriteId::sprite_3925) && get(self, Builtin::image_index) >= frame_count(self) - 1.0)
        set(self, Builtin::image_speed, 0.0);
    // These two sprites play by hand up to frame 8, in about 54 steps from frame 0, and never make
    // a pool, since `bled` is set before bleed_at_rest looks at it.
    if (is_sprite(self, SpriteId::sprite_2284) || is_sprite(self, SpriteId::sprite_2459)) {
        if (get(self, Builtin::image_index) < 8.0)
            set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.15);
        set(self, VariableId::bled, 1.0);
    }
    bleed_at_rest(self);
    stop_at_walls(self);
}

// Once sprite_3925 has stopped, it fades out over an opaque sprite_3928 with the same place, scale
// and angle. After 50 draws the fade is about 0.25 and the upper sprite's alpha 0.75; near 1 only
// the lower one is seen.
void objEnemyCorpse_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!is_sprite(self, SpriteId::sprite_3925) || get(self, Builtin::image_speed) != 0.0) {
        qwv2::props::draw_own_sprite(self);
        return;
    }
    const double fade = get(self, VariableId::fade_amount);
    const double frame = get(self, Builtin::image_index), x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double xs = get(self, Builtin::image_xscale), ys = get(self, Builtin::image_yscale);
    const double angle = get(self, Builtin::image_angle), blend = qwv2::props::slot_number(self, gml::kVarImageBlend);
    qwv2::props::draw_sprite_with({ToIndex(SpriteId::sprite_3928), 0, x, y, xs, ys, angle, blend, 1.0});
    qwv2::props::draw_sprite_with({ToIndex(SpriteId::sprite_3925), frame, x, y, xs, ys, angle, blend, 1.0 - fade});
    if (fade < 1.0) set(self, VariableId::fade_amount, fade + kFadeStep);
}
