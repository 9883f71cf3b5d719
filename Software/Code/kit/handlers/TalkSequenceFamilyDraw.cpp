/*
 * Draws a talk partner with its shadow and, while `hud_active` is 0, a bobbing marker beside it.
 * The marker's place and frame both come from image_angle, and its bob from `wave`, which the
 * handler moves on after drawing.
 */
#include "Software/Code/kit/handlers/TalkSequenceFamilyDraw.h"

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
    // The partner is already drawn by now; leaving here skips the marker and also holds its phase.
    if (get(self, VariableId::hud_active) != 0) return;
    const double wave = get(self, VariableId::wave);
    // Swings between 14 and 18 pixels; at 4 degrees a draw, one bob takes 90 draws.
    const double distance = kTalkPromptDistance + gml::lengthdir_x(kTalkPromptBob, wave);
    const double toward = get(self, Builtin::image_angle) - 90;
    // The marker's frame shows the side it stands on: 1 below the partner
    // facing 0, 2 right of it at 90, 3 above at 180, 4 left at 270.
    const double frame = gml::round_real(get(self, Builtin::image_angle) * (1.0 / 90.0)) + 1;
    // At image_angle 90 and wave 0 the direction is 0 and the distance 18, so frame 2 lands 18
    // pixels to the right at the same height.
    draw_marker_sprite(frame, get(self, Builtin::x) + gml::lengthdir_x(distance, toward),
                       get(self, Builtin::y) + gml::lengthdir_y(distance, toward), 0);
    set(self, VariableId::wave, wave + kTalkPromptPhaseStep);
}
