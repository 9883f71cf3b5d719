/*
 * Advances and draws a tiled noise overlay whose whole state lives in the calling instance's noise
 * variables. text_jitter_update passes the instance to update, which counts the time down, then
 * waits or picks a new place and frame, and draws with what the variables then hold. Time is
 * counted in calls, so an extra call in a frame shortens the effect.
 */
#include "Software/Code/hud/TextJitter.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kNoiseSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_526);

GMLValue* update(GMLValue* result, GMLInstance* self)
{
    const double time = get(self, VariableId::noise_time);
    // The negated test also sends a NaN time out here.
    if (!(time > 0.0)) return gml::value_init_real(result, 0.0);
    set(self, VariableId::noise_time, time - 1.0);
    // From a delay of 0, the first call picks and sets 1, the second only counts back to 0 and the
    // third picks again.
    const double delay = get(self, VariableId::noise_delay);
    if (delay > 0.0) {
        set(self, VariableId::noise_delay, delay - 1.0);
    } else {
        set(self, VariableId::noise_offset_x, -gml::round_real(gml::random_real(32.0)) * 2.0);
        set(self, VariableId::noise_offset_y, -gml::round_real(gml::random_real(32.0)) * 2.0);
        set(self, VariableId::noise_frame, gml::floor_real(gml::random_real(4.0)));
        set(self, VariableId::noise_delay, 1.0);
    }
    Value sprite(kNoiseSprite), scale(2.0), colour(kWhite), alpha(1.0);
    gml::draw_sprite_tiled_ext(sprite.get(), slot(self, VariableId::noise_frame),
                               slot(self, VariableId::noise_offset_x), slot(self, VariableId::noise_offset_y),
                               scale.get(), scale.get(), colour.get(), alpha.get());
    return gml::value_init_real(result, 0.0);
}

}  // namespace

gml::GMLValue* text_jitter_update(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    return update(result, self);
}
