/*
 * Holds a still prop until the step event finds its frame and the player's height right, then
 * switches on a flash that the draw event paints and fades. The switch and the fade strength are
 * kept on the instance, and create must set both before the first step or draw.
 */
#include "Software/Code/world/level_props/FlashProp.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

// Slot 76 holds the prop's flash switch.
constexpr VariableId kFlashOn = VariableId::level_flash;
constexpr double kTriggerFrame = 2.0;
constexpr double kTriggerLine = 29.0;
constexpr double kFlashFrame = 3.0;
constexpr double kFadeStep = 0.1;

}  // namespace

void flash_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, kFlashOn, 0.0);
    set(self, VariableId::flash_fade, 1.0);
}

void flash_prop_step(GMLInstance* self, GMLInstance*)
{
    // Once the switch is on this returns early, so the player moving back below the line does not
    // turn the flash off.
    if (get(self, Builtin::image_index) < kTriggerFrame || get(self, kFlashOn) != 0.0) return;
    const GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    if (get(player, Builtin::y) < get(self, Builtin::y) + kTriggerLine) set(self, kFlashOn, 1.0);
}

void flash_prop_draw(GMLInstance* self, GMLInstance* other)
{
    draw_self_shadowed_handler(self, other);
    if (get(self, kFlashOn) != 1.0) return;
    const double fade = get(self, VariableId::flash_fade);
    qwv2::props::SpriteDraw flash = qwv2::props::self_sprite_draw(self);
    flash.frame = kFlashFrame;
    // Halving keeps the flash faint: at fade 1 the alpha is below 0.5, at fade 0.4 below 0.2.
    flash.alpha = gml::random_real(fade) * 0.5;
    qwv2::props::draw_sprite_with(flash);
    if (fade > 0.0) set(self, VariableId::flash_fade, fade - kFadeStep);
}
