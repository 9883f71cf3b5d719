/*
 * Creation rolls one of two jet sprites with its flip, speed and size, and the step then looks the
 * shown sprite up in kJets to turn sweep into a reach. That single reach places both the thrown
 * spray and the painted drops, which keeps them around the same point along image_angle. Sweep is
 * advanced last, so the first step still works with the starting 60 degrees.
 */
#include "Software/Code/world/static_props/BloodSpurt.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "Software/Code/base/InstanceEffects.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kLongJet = ToIndex(SpriteId::sprite_156);
constexpr double kShortJet = ToIndex(SpriteId::sprite_157);
constexpr double kDrop = ToIndex(SpriteId::sprite_124);
constexpr double kStartSweep = 60.0;
// The short jet throws no spray once its sweep has come this far.
constexpr double kShortJetSprayEnd = 150.0;

// Each jet's reach and the chance of a spray in a step (round(random(n)) = 2).
struct Jet {
    double sprite, length, least, sprayChance;
};
// The last number is the range of a roll that must round to 2, so a larger one means fewer sprays:
// about one step in 12 for the long jet and one in 24 for the short one.
constexpr Jet kJets[] = {{kLongJet, 24.0, 6.0, 12.0}, {kShortJet, 12.0, 3.0, 24.0}};

const Jet* jet_of(double shown)
{
    for (const Jet& jet : kJets)
        if (jet.sprite == shown) return &jet;
    // Null means the sprite is neither jet: the reach is then 0 and the step neither sprays nor
    // paints, though sweep still advances.
    return nullptr;
}

// The drops, painted at doubled room coordinates into the first
// controller's floor surface; nothing without a controller or a surface.
void paint_drops(GMLInstance* self, double reach)
{
    GMLInstance* decals = first_instance(ObjectId::objFloorDecals);
    if (decals == nullptr) return;
    GMLValue* surface = slot(decals, VariableId::surf);
    Value live;
    // Surfaces can be lost while the game runs, so the handle is tested on each call before it
    // becomes the draw target.
    gml::surface_exists(live.out(), surface);
    if (live.Number() <= 0.0) return;
    const double angle = get(self, Builtin::image_angle);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    gml::surface_set_target(surface);
    // The limit is rolled anew for each pass: the first roll beats 0 practically every time, the
    // second beats 1 half the time, and the third can't beat 2. That gives one or two drops.
    for (double i = 0; gml::random_real(2.0) > i; i += 1.0) {
        const double turn = gml::random_real(14.0);
        const double offsetY = gml::random_real(14.0);
        const double offsetX = gml::random_real(14.0);
        const double frame = gml::random_real(10.0);
        // Position and reach are both doubled to match the surface, and -7 plus a roll below 14
        // scatters the drop by up to 7 surface pixels each way.
        qwv2::props::draw_sprite_with({kDrop, frame, x * 2.0 + gml::lengthdir_x(reach, angle) * 2.0 - 7.0 + offsetX,
                                       y * 2.0 + gml::lengthdir_y(reach, angle) * 2.0 - 7.0 + offsetY, 2.0, 2.0,
                                       angle - 7.0 + turn, kWhite, 1.0});
    }
    // Without this reset, later drawing would still go into the floor surface.
    gml::surface_reset_target();
}

}  // namespace

double blood_spurt_reach(double shown, double xscale, double sweep)
{
    const Jet* jet = jet_of(shown);
    if (jet == nullptr) return 0.0;
    // The absolute value is needed because lengthdir_y is negative between 0 and 180 degrees. With
    // xscale 1 the long jet reaches 24 * sin 60 + 6, about 26.8, at the start, 30 at 90 degrees
    // and 6 at 180.
    return std::fabs(gml::lengthdir_y(xscale * jet->length, sweep)) + jet->least;
}

void blood_spurt_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::sprite_index, choose(kLongJet, kShortJet));
    set(self, Builtin::image_yscale, gml::round_real(gml::random_real(1.0)) * 2.0 - 1.0);
    set(self, Builtin::image_speed, gml::random_real(0.1) + 0.15);
    set(self, Builtin::image_xscale, gml::random_real(0.5) + 1.0);
    set(self, VariableId::sweep, kStartSweep);
}

void blood_spurt_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double shown = get(self, Builtin::sprite_index);
    if (const Jet* jet = jet_of(shown)) {
        const double sweep = get(self, VariableId::sweep);
        const double reach = blood_spurt_reach(shown, get(self, Builtin::image_xscale), sweep);
        const double angle = get(self, Builtin::image_angle);
        bool spray = gml::round_real(gml::random_real(jet->sprayChance)) == 2.0;
        // Sweep gains 16 times image_speed, 2.4 to 4 degrees a step for the speeds rolled at
        // creation, so the short jet gets from 60 to 150 in 23 to 38 steps.
        if (spray && jet->sprite == kShortJet) spray = sweep < kShortJetSprayEnd;
        if (spray) {
            const double made = create(get(self, Builtin::x) + gml::lengthdir_x(reach, angle),
                                       get(self, Builtin::y) + gml::lengthdir_y(reach, angle), ObjectId::objHitSpray);
            // The heading lies within 5 degrees of the jet's angle, and the image angle is read
            // back from it so that the spray points along its flight.
            set_speed(made, gml::random_real(1.0));
            set_direction(made, angle - 5.0 + gml::random_real(10.0));
            set_image_angle(made, direction_of(made));
        }
        paint_drops(self, reach);
    }
    set(self, VariableId::sweep, get(self, VariableId::sweep) + get(self, Builtin::image_speed) * 16.0);
}
