/*
 * Sets up a still, enlarged figure and paints it in two layers, the legs first so that the
 * instance's own sprite covers them. The create must run before the draw, which takes the legs'
 * frame from anim_counter.
 */
#include "Software/Code/world/effects/PopInFigureStandIn.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kPopInFigureScale = 1.5;

}  // namespace

void pop_in_figure_stand_in_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::anim_counter, 0);
    set(self, Builtin::image_xscale, kPopInFigureScale);
    set(self, Builtin::image_yscale, kPopInFigureScale);
}

void pop_in_figure_stand_in_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw legs = qwv2::props::self_sprite_draw(self);
    // Only sprite and frame are replaced; the legs keep the other draw settings taken from the
    // instance.
    legs.sprite = ToIndex(SpriteId::sprite_541);
    legs.frame = get(self, VariableId::anim_counter);
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_own_sprite(self);
}
