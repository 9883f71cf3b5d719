/*
 * Scatters blood effects by creating instances at a point or around the caller and giving them
 * random directions, speeds and angles. The three burst scripts run particles_and_sprays first and
 * two of them add their own extras after it, while gore_piece_spurts picks a row of a placement
 * table by the animation frame. Every instance created here goes through keep_new_instance, so
 * each new id overwrites the one before it in the caller's new_instance. The random draws come
 * from one running sequence, so moving or adding a draw changes the values that later ones get.
 */
#include "Software/Code/kit/gore/SpawnScripts.h"

#include <array>

#include "Software/Code/kit/gore/BulletDeathReaction.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Added to the amount in every burst loop, so an amount of 0 still makes 3 instances of a kind,
// and -3 or less makes none.
constexpr int32_t kExtraInstances = 3;
constexpr double kSprayCone = 40.0;
constexpr double kDecalSpread = 24.0;
// The impact flash's colours.
constexpr double kFlashColour = 255.0;
constexpr double kFlashColourLead = 128.0;

// The counters are doubles because amount may be fractional: 2.5 gives a bound of 5.5, which 0 to
// 5 pass, so 6 particles and then 6 sprays are made.
void particles_and_sprays(GMLInstance* self, double x, double y, double amount, double direction)
{
    for (double i = 0; i < amount + kExtraInstances; ++i) {
        const double particle = qwv2::keep_new_instance(self, create(x, y, ObjectId::objHitParticle));
        set_direction(particle, gml::random_real(360.0));
        set_speed(particle, gml::random_real(2.0) + 2.0);
    }
    for (double j = 0; j < amount + kExtraInstances; ++j) {
        const double spray = qwv2::keep_new_instance(self, create(x, y, ObjectId::objHitSpray));
        // The cone is centred on direction: 90 gives 70 to 110. Near 0 the sum can go negative,
        // for example 10 - 20 + 0 = -10.
        set_direction(spray, (direction - kSprayCone / 2.0) + gml::random_real(kSprayCone));
        set_speed(spray, gml::random_real(3.0) + 3.0);
        // The direction as the setter stored it, reduced to 0..360.
        set_image_angle(spray, direction_of(spray));
    }
}

// How a gore piece's frame places its spurts: out from the piece at
// `length` along a + offset + turn x s (a the piece's image_angle, s its
// image_yscale), jittered by random(jitter) - jitter / 2 on each axis (no
// draw without jitter), pointing at a + angleOffset + angleTurn x s +
// random(spread).
struct SpurtPlacement {
    double frame;
    double length;
    double offset;
    double turn;
    double jitter;
    double angleOffset;
    double angleTurn;
    double spread;
};

// Each row's angleOffset includes minus half its spread, which centres the spurt. Frame 4 with a =
// 90 and s = 1 starts out along 110 and points at 115 to 155; mirrored, with s = -1, it starts
// along 70 and points at 25 to 65, so the turn terms swing the spurt to the other side.
constexpr std::array<SpurtPlacement, 6> kSpurtPlacements{{
    {0, 4, -180, 0, 8, -190, 0, 20},
    {1, 5, 0, 0, 8, -10, 0, 20},
    {2, 6, -180, 0, 8, -190, 0, 20},
    {3, 3, 0, 0, 8, -10, 0, 20},
    {4, 11, 0, 20, 2, -20, 45, 40},
    {7, 13, 0, 0, 0, -12, 0, 24},
}};

// A span of 8 gives -4 to 4.
double jitter(double span) { return span > 0.0 ? gml::random_real(span) - span / 2.0 : 0.0; }

}  // namespace

gml::GMLValue* spawn_particle_burst(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                    const gml::GMLValue* x, const gml::GMLValue* y, const gml::GMLValue* amount,
                                    const gml::GMLValue* direction)
{
    particles_and_sprays(self, gml::arg_real(x), gml::arg_real(y), gml::arg_real(amount), gml::arg_real(direction));
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* spawn_death_burst(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                 const gml::GMLValue* x, const gml::GMLValue* y, const gml::GMLValue* amount,
                                 const gml::GMLValue* direction)
{
    const double cx = gml::arg_real(x);
    const double cy = gml::arg_real(y);
    const double count = gml::arg_real(amount);
    particles_and_sprays(self, cx, cy, count, gml::arg_real(direction));
    for (double k = 0; k < kExtraInstances + count; ++k) {
        // The call's arguments are taken last first, so y draws before x.
        const double dy = gml::random_real(kDecalSpread) - kDecalSpread / 2.0;
        // Naming both offsets fixes the order of the draws, which C++ leaves open for the
        // arguments of one call. Each offset runs from -12 to 12.
        const double dx = gml::random_real(kDecalSpread) - kDecalSpread / 2.0;
        qwv2::keep_new_instance(self, create(cx + dx, cy + dy, ObjectId::objHitDecal));
    }
    Value ignored;
    // The reaction takes direction before amount, the reverse of this script's own parameters. Its
    // result goes to a scratch value, as this script returns 0.
    bullet_death_reaction(ignored.get(), self, other, direction, amount);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* spawn_shot_burst(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                const gml::GMLValue* x, const gml::GMLValue* y, const gml::GMLValue* amount,
                                const gml::GMLValue* direction)
{
    const double cx = gml::arg_real(x);
    const double cy = gml::arg_real(y);
    const double towards = gml::arg_real(direction);
    particles_and_sprays(self, cx, cy, gml::arg_real(amount), towards);

    const double flash = qwv2::keep_new_instance(self, create(cx, cy, ObjectId::objShotImpactEffect));
    gml::value_set_real(variable_of(flash, VariableId::fade_colour), kFlashColour);
    gml::value_set_real(variable_of(flash, VariableId::fade_colour_lead), kFlashColourLead);
    set_image_angle(flash, towards);
    set_direction(flash, towards);
    set_speed(flash, gml::random_real(1.0));

    // A draw below one half rounds to 0 and one above it to 1. When the spurt is made, it takes
    // the flash's place in new_instance.
    if (gml::round_real(gml::random_real(1.0)) != 0.0) {
        const double spurt = qwv2::keep_new_instance(self, create(cx, cy, ObjectId::objBloodSpurt));
        set_image_angle(spurt, gml::random_real(360.0));
    }
    return gml::value_init_real(result, 0.0);
}

// The piece's position, angle and scale are read once, so all spurts of one call share the same
// base point. With the bound between 1 and 4, a third spurt passes its test about two times in
// three and a fourth about one in three.
gml::GMLValue* gore_piece_spurts(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    for (const SpurtPlacement& place : kSpurtPlacements) {
        // The match is exact: frames 5 and 6 have no row, and a fractional image_index such as 1.5
        // makes no spurts.
        if (frame != place.frame) continue;
        const double x = get(self, Builtin::x);
        const double y = get(self, Builtin::y);
        const double a = get(self, Builtin::image_angle);
        const double s = get(self, Builtin::image_yscale);
        const double out = a + place.offset + place.turn * s;
        // The bound is drawn anew at every test: the first spurt is
        // certain, and there are never more than four.
        for (double n = 0; n < 1.0 + gml::random_real(3.0); ++n) {
            const double dy = jitter(place.jitter);
            const double dx = jitter(place.jitter);
            const double spurt = qwv2::keep_new_instance(
                self, create(x + gml::lengthdir_x(place.length, out) + dx, y + gml::lengthdir_y(place.length, out) + dy,
                             ObjectId::objBloodSpurt));
            set_image_angle(spurt, a + place.angleOffset + place.angleTurn * s + gml::random_real(place.spread));
        }
        break;
    }
    return gml::value_init_real(result, 0.0);
}

double qwv2::keep_new_instance(gml::GMLInstance* self, double id)
{
    set(self, qwv2::catalogue::VariableId::new_instance, id);
    return id;
}
