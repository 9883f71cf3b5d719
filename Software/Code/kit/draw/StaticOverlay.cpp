/*
 * Steps a random offset and frame kept in the instance's own variables, then tiles the noise
 * sprite from them, so the picture carries over between draws.
 */
#include "Software/Code/kit/draw/StaticOverlay.h"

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

constexpr double kStaticSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_526);

GMLValue* update(GMLValue* result, GMLInstance* self)
{
    const double time = get(self, VariableId::static_time);
    // The negated test also ends the call when static_time is NaN.
    if (!(time > 0.0)) return gml::value_init_real(result, 0.0);
    set(self, VariableId::static_time, time - 1.0);
    // A fresh roll sets the hold to 1, the next draw lowers it to 0 and the one after rolls again,
    // so a roll is shown for two draws. A random 13.4 rounds to 13 and gives an offset of -26;
    // offsets run from -64 to 0.
    const double delay = get(self, VariableId::static_hold);
    if (delay > 0.0) {
        set(self, VariableId::static_hold, delay - 1.0);
    } else {
        set(self, VariableId::static_x, -gml::round_real(gml::random_real(32.0)) * 2.0);
        set(self, VariableId::static_y, -gml::round_real(gml::random_real(32.0)) * 2.0);
        set(self, VariableId::static_frame, gml::floor_real(gml::random_real(4.0)));
        set(self, VariableId::static_hold, 1.0);
    }
    Value sprite(kStaticSprite), scale(2.0), colour(kWhite), alpha(1.0);
    gml::draw_sprite_tiled_ext(sprite.get(), slot(self, VariableId::static_frame), slot(self, VariableId::static_x),
                               slot(self, VariableId::static_y), scale.get(), scale.get(), colour.get(), alpha.get());
    return gml::value_init_real(result, 0.0);
}

}  // namespace

gml::GMLValue* static_overlay_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    return update(result, self);
}
