/*
 * Draws a figure over its shadow and, while hud_active is 0, a bobbing prompt beside it that turns
 * with the figure.
 */
#include "Software/Code/world/interaction_points/TalkSequenceFamilyDraw.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kTalkPromptDistance = 16;
constexpr double kTalkPromptBob = 2;
constexpr double kTalkPromptPhaseStep = 4;

}  // namespace

void talk_sequence_family_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    // Leaving here also holds wave, so the prompt later resumes at the same phase.
    if (get(self, VariableId::hud_active) != 0) return;
    const double wave = get(self, VariableId::wave);
    const double distance = kTalkPromptDistance + gml::lengthdir_x(kTalkPromptBob, wave);
    // At image_angle 0 this is -90, straight down the screen, so the prompt sits 14 to 18 pixels
    // below; at 90 it sits to the right.
    const double toward = get(self, Builtin::image_angle) - 90;
    draw_marker_sprite(0, get(self, Builtin::x) + gml::lengthdir_x(distance, toward),
                       get(self, Builtin::y) + gml::lengthdir_y(distance, toward), 0);
    set(self, VariableId::wave, wave + kTalkPromptPhaseStep);
}
