/*
 * Advances a phase in dir, derives one colour from it and uses that colour for both the screen and
 * the keyboard. The two waves run at unrelated rates, 3.12 and 1.73 times the phase, so the pair
 * takes long to repeat. The drawing itself is left to draw_view_backdrop.
 */
#include "Software/Code/scenes/scene_start/GradientBackdrop.h"

#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/scenes/scene_start/LevelBackdrop.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kGradientDirStep = 0.25;

}  // namespace

void objGradientBackdrop_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::dir, get(self, VariableId::dir) + kGradientDirStep);
    const double t = get(self, VariableId::dir);
    set(self, VariableId::fade_colour_hard, kBlack);
    // The amount swings over the full range 0 to 1, one cycle per 360 / 3.12 / 0.25, or about 462
    // frames.
    const double hue = merge_colour(kFuchsia, kAqua, 0.5 + gml::lengthdir_x(0.5, 3.12 * t));
    // Red takes 0 to a quarter of the mix. The brightness below follows the same sine, from a half
    // to 1, so the colour is reddest when it is brightest.
    const double lit = merge_colour(hue, kRed, 0.125 + gml::lengthdir_y(0.125, 1.73 * t));
    set(self, VariableId::fade_colour_soft, merge_colour(kBlack, lit, 0.75 + gml::lengthdir_y(0.25, 1.73 * t)));
    const double soft = get(self, VariableId::fade_colour_soft);
    const double hard = get(self, VariableId::fade_colour_hard);
    // The corners go clockwise from the top left, so soft fills the top edge and black the bottom.
    qwv2::scene_start::draw_view_backdrop(soft, soft, hard, hard);
    Value colour(soft), ignored;
    set_keyboard_colour(ignored.out(), colour.get());
}
