/*
 * Breaks a panel in two stages and throws splinters away from the pointer. The press stores the
 * shot's direction in hit_dir and the crack's height in mid_y, and the alarm reads both again for
 * the burst. The variable i carries the current row into throw_splinter, so it must be set before
 * each call.
 */
#include "Software/Code/world/interaction_points/ShatterPanel.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kPanelHeight = 32;
constexpr double kCrackPush = 5;
constexpr double kBurstPush = 2;
constexpr double kBurstDelay = 3;

// The sign of the shot's horizontal part: 1 when the pointer is left of the panel, -1 when it is
// right of it.
double shot_side(GMLInstance* self)
{
    return qwv2::props::sign_of(gml::lengthdir_x(1, get(self, VariableId::hit_dir)));
}

// The sideways speed of a whole row: slower down the panel.
double standard_throw(GMLInstance* self, double row)
{
    const double side = shot_side(self);
    // The angle runs from -45 at row 0 to about -22 at row 32, so this part falls from 0.71 to
    // 0.38 before the random 0.5 to 1.5 is added.
    const double slant = side * gml::lengthdir_y(1, row * 0.71 - 45);
    return slant + side * (gml::random_real(1) + 0.5);
}

// One splinter at a row below the panel's top, its sideways speed given,
// then pushed along the shot by push divided by half its distance from the
// crack (at least 1).
template <class Throw>
void throw_splinter(GMLInstance* self, double push, Throw sideways)
{
    const double row = get(self, VariableId::i);
    const double id = create(get(self, Builtin::x) + 2, get(self, Builtin::y) + row, ObjectId::objSplinter);
    set(self, VariableId::spawned, id);
    GMLInstance* splinter = instance_of(id);
    if (splinter == nullptr) return;
    // Must come before motion_add, which adds to the speed already there; set afterwards, it would
    // overwrite the sideways share of the push.
    qwv2::props::set_hspeed(splinter, sideways(row));
    // A random fraction of a random whole number up to 8, so low frames turn up more often than
    // high ones.
    const double share = gml::random_real(1);
    set(splinter, Builtin::image_index, share * std::ceil(gml::random_real(8)));
    set(splinter, VariableId::i, row);
    set(splinter, VariableId::mid_y, get(self, VariableId::mid_y));
    set(splinter, VariableId::hit_dir, get(self, VariableId::hit_dir));
    // With the crack at 10, row 20 gives 5 and a burst push of 2 / 5 = 0.4; rows within 2 pixels
    // of the crack get the full 2.
    const double divisor = std::max(1.0, std::abs(row - get(self, VariableId::mid_y)) * 0.5);
    set(splinter, VariableId::push, divisor);
    Value direction(get(self, VariableId::hit_dir)), speed(push / divisor);
    gml::motion_add(splinter, direction.get(), speed.get());
}

}  // namespace

void shatter_panel_press(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) != 0.0) {
        set(self, Builtin::image_index, 0.0);
        with_object(ObjectId::objSplinter, [](GMLInstance* splinter) {
            // Skips splinters already marked for removal, so none is destroyed twice.
            if (!splinter->queuedForDestroy) gml::instance_destroy(splinter);
        });
        return;
    }
    qwv2::props::set_alarm(self, 0, kBurstDelay);
    set(self, Builtin::image_index, 1.0);
    // The direction runs from the pointer to a point 16 pixels below the panel's top, half its
    // height.
    Value mx, my;
    gml::mouse_x_get(mx.out());
    gml::mouse_y_get(my.out());
    set(self, VariableId::hit_dir,
        gml::point_direction(mx.Number(), my.Number(), get(self, Builtin::x), get(self, Builtin::y) + 16));
    set(self, VariableId::mid_y, gml::random_real(kPanelHeight));
    for (int n = 0; n < qwv2::interaction::kCrackSplinters; ++n) {
        set(self, VariableId::i, get(self, VariableId::mid_y) - 1 + gml::random_real(2));
        throw_splinter(self, kCrackPush, [self](double row) { return standard_throw(self, row); });
    }
}

void shatter_panel_alarm(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, 2.0);
    set(self, VariableId::i, 0.0);
    // Steps of half a pixel: 64 of them cover rows 0 to 31.5.
    for (int n = 0; n < qwv2::interaction::kBurstSplinters; ++n) {
        throw_splinter(self, kBurstPush, [self](double row) {
            // Half rows such as 4.5 fly at 1 to 4, while whole rows keep the slower slanted throw.
            if (row - std::floor(row) > 0) return shot_side(self) * (gml::random_real(3) + 1);
            return standard_throw(self, row);
        });
        // Values from 0.5 up to 1.5 round to 1, so about half the rows also give a glint, drifting
        // at up to 1 either way.
        if (std::round(gml::random_real(2)) == 1.0) {
            const double row = get(self, VariableId::i);
            GMLInstance* glint =
                instance_of(create(get(self, Builtin::x) + 2, get(self, Builtin::y) + row, ObjectId::objGlint));
            if (glint != nullptr) qwv2::props::set_hspeed(glint, gml::random_real(2) - 1);
        }
        set(self, VariableId::i, get(self, VariableId::i) + 0.5);
    }
}
