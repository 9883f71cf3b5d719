#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kSharedShadowAlpha = 0.5;
constexpr double kSharedShadowColour = 0.0;

// The victim layer (at its own frame, or at the execution's) and the own
// sprite, at (x, y) moved by offset, in the colour and alpha given.
enum class VictimFrame { Layer, Own };
void draw_both(GMLInstance* self, double offset, double colour, double alpha, VictimFrame victimFrame)
{
    const double x = get(self, Builtin::x) + offset, y = get(self, Builtin::y) + offset;
    const double xscale = get(self, Builtin::image_xscale), yscale = get(self, Builtin::image_yscale);
    const double angle = get(self, Builtin::image_angle);
    const double layers[2][2] = {
        {get(self, VariableId::body_sprite),
         victimFrame == VictimFrame::Layer ? get(self, VariableId::layer_frame) : get(self, Builtin::image_index)},
        {get(self, Builtin::sprite_index), get(self, Builtin::image_index)}};
    for (const auto& [sprite, frame] : layers)
        qwv2::props::draw_sprite_with(SpriteDraw{.sprite = sprite,
                                                 .frame = frame,
                                                 .x = x,
                                                 .y = y,
                                                 .xscale = xscale,
                                                 .yscale = yscale,
                                                 .angle = angle,
                                                 .colour = colour,
                                                 .alpha = alpha});
}

}  // namespace

void draw_victim_then_self(GMLInstance* self, GMLInstance*)
{
    draw_both(self, 0.0, qwv2::props::slot_number(self, gml::kVarImageBlend), get(self, Builtin::image_alpha),
              VictimFrame::Layer);
}

void draw_victim_at_own_frame_then_self(GMLInstance* self, GMLInstance*)
{
    draw_both(self, 0.0, qwv2::props::slot_number(self, gml::kVarImageBlend), get(self, Builtin::image_alpha),
              VictimFrame::Own);
}

void execution_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
}

namespace qwv2::executions {

void draw_victim_then_self_shadowed(GMLInstance* self)
{
    draw_both(self, 1.0, kSharedShadowColour, kSharedShadowAlpha, VictimFrame::Layer);
    draw_victim_then_self(self, self);
}

}  // namespace qwv2::executions
