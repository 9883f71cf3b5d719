#include "Software/Code/world/emitters/EmberSpark.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;

constexpr double kEmberFrameStep = 0.125;
constexpr double kEmberRedAt = 3.0;
constexpr double kEmberGoneAt = 7.0;
// The darkening phase's amount is the frame less this, so the colour jumps
// back to red once per whole frame (merge_colour keeps only the fraction of
// amounts of 2 and more).
constexpr double kEmberDarkeningShift = 0.75;

void ember_advance(gml::GMLInstance* self, double frame) { set(self, Builtin::image_index, frame + kEmberFrameStep); }

}  // namespace

void ember_spark_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_image_blend(self, kOrange);
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_speed, 0.0);
}

void ember_spark_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    double frame = get(self, Builtin::image_index);
    if (frame <= kEmberRedAt) {
        qwv2::props::set_image_blend(self, merge_colour(kOrange, kRed, frame * (1.0 / 3.0)));
        ember_advance(self, frame);
        frame = get(self, Builtin::image_index);
    }
    if (frame <= kEmberRedAt) return;
    if (frame < kEmberGoneAt) {
        qwv2::props::set_image_blend(self, merge_colour(kRed, kBlack, frame - kEmberDarkeningShift));
        ember_advance(self, frame);
    } else {
        gml::instance_destroy(self);
    }
}
