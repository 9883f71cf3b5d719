/*
 * Sets up a prop's still frame and cleared bumped flag, and draws it twice from one snapshot of
 * its draw state.
 */
#include "Software/Code/kit/handlers/BumpPropLooks.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using qwv2::catalogue::VariableId;

namespace {

constexpr double kBumpShadowOffset = 2;
constexpr double kBumpShadowAlpha = 0.5;

}  // namespace

void bump_prop_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::bumped, 0.0);
}

void bump_prop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using qwv2::props::SpriteDraw;
    const SpriteDraw own = qwv2::props::self_sprite_draw(self);
    // The shadow is a separate copy, so its offset, black colour and alpha do not reach the prop's
    // own draw. It must be drawn first to lie underneath.
    SpriteDraw shadow = own;
    shadow.x += kBumpShadowOffset;
    shadow.y += kBumpShadowOffset;
    shadow.colour = 0;
    shadow.alpha = kBumpShadowAlpha;
    qwv2::props::draw_sprite_with(shadow);
    qwv2::props::draw_sprite_with(own);
}
