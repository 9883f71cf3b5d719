/*
 * Breaks up steady loops by chance at the end of a pass. Create-time handlers set the pace, and
 * the animation-end handlers then either swap the sprite or zero image_speed and arm alarm 0 to
 * time the rest.
 */
#include "Software/Code/world/animated_props/IdleLoopVariants.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::props::set_alarm;

constexpr double kVerySlow = 0.065;
constexpr double kSlowStart = 0.05;
constexpr double kSlow = 0.1;
constexpr double kChanceHit = 2.0;

}  // namespace

void prop_very_slow_animation(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, kVerySlow); }

void occasional_variant_animation_end(GMLInstance* self, GMLInstance*)
{
    const double idle = ToIndex(SpriteId::sprite_1899);
    if (get(self, Builtin::sprite_index) != idle) {
        set(self, Builtin::sprite_index, idle);
        // Returning before the roll means the variant never plays twice in a row.
        return;
    }
    // Only draws from about 1.5 to 2.5 round to 2, a span of 1 in 8.
    if (gml::round_real(gml::random_real(8.0)) == kChanceHit)
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1900));
}

void slow_pausing_prop_create(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, kSlowStart); }

void slow_pausing_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed,
        qwv2::props::choose_of({kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, 0.0}));
    // Once the 0 comes up the animation stands still and brings no further end to choose again, so
    // the alarm has to time the rest.
    if (get(self, Builtin::image_speed) == 0.0) set_alarm(self, 0, gml::random_real(200.0) + 100.0);
}

void random_pause_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    if (gml::round_real(gml::random_real(12.0)) != kChanceHit) return;
    set(self, Builtin::image_speed, 0.0);
    set_alarm(self, 0, gml::random_real(200.0));
}
