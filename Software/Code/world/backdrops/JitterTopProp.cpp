/*
 * Layers two sprites and their shadows, the upper pair trembling by a width held in `jitter`. The
 * step picks that width and lets it shrink; the draw only reads it, taking a separate random angle
 * for the top sprite and for its shadow.
 */
#include "Software/Code/world/backdrops/JitterTopProp.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using qwv2::catalogue::VariableId;

namespace {

constexpr double kJitterFullTurn = 360;
constexpr double kJitterWidthMax = 0.1;
constexpr double kJitterFall = 0.01;
constexpr double kJitterRenewChance = 30;  // renewed unless round(random(30)) is 0
constexpr double kJitterPropShadowOffset = 1;
constexpr double kJitterTopShadowOffset = 3;
constexpr double kJitterShadowAlpha = 0.5;

// The top layer's angle, drawn afresh for each use: the base angle less half
// the width plus random(width).
double trembling_angle(gml::GMLInstance* self)
{
    const double jitter = get(self, VariableId::jitter);
    return get(self, VariableId::layer_angle) - jitter * 0.5 + gml::random_real(jitter);
}

}  // namespace

void jitter_top_prop_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::jitter, 0.0);
    set(self, VariableId::layer_angle, gml::random_real(kJitterFullTurn));
}

void jitter_top_prop_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Rounding gives 0 only below 0.5, so about one step in 60 keeps the old width.
    if (std::round(gml::random_real(kJitterRenewChance)) > 0)
        set(self, VariableId::jitter, gml::random_real(kJitterWidthMax));
    // Read back after the renewal, so even a fresh width loses 0.01 at once. It therefore stays
    // below 0.09, and the angle within 0.045 degrees of the base.
    const double jitter = get(self, VariableId::jitter);
    if (jitter > 0) set(self, VariableId::jitter, jitter - kJitterFall);
}

void jitter_top_prop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using qwv2::props::SpriteDraw;
    const SpriteDraw own = qwv2::props::self_sprite_draw(self);
    SpriteDraw shadow = own;
    shadow.x += kJitterPropShadowOffset;
    shadow.y += kJitterPropShadowOffset;
    shadow.colour = 0;
    shadow.alpha = kJitterShadowAlpha;
    qwv2::props::draw_sprite_with(shadow);

    // Each layer is a copy of the prop's own draw values, so it follows the prop's place and other
    // settings except where overridden.
    SpriteDraw top = own;
    top.sprite = ToIndex(qwv2::catalogue::SpriteId::sprite_1174);
    SpriteDraw topShadow = top;
    topShadow.x += kJitterTopShadowOffset;
    topShadow.y += kJitterTopShadowOffset;
    topShadow.angle = trembling_angle(self);
    topShadow.colour = 0;
    topShadow.alpha = kJitterShadowAlpha;
    qwv2::props::draw_sprite_with(topShadow);

    // Both shadows are already down by now, so neither darkens the prop's own sprite.
    qwv2::props::draw_sprite_with(own);
    top.angle = trembling_angle(self);
    qwv2::props::draw_sprite_with(top);
}
