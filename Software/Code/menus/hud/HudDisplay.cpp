/*
 * Fills an instance with fixed sample values and draws them as HUD panels that slide into place.
 * The create event must run first, because the draw event reads the variables it sets. Each draw
 * formats the texts, draws the layers at the current offsets and only then moves the offsets, so
 * the first frame shows the starting positions.
 */
#include "Software/Code/menus/hud/HudDisplay.h"

#include <string>

#include "Software/Code/menus/hud/WeaponHudDraw.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

// 160 is a whole number of steps, so a panel starting there lands exactly on 0 after 20 draws.
constexpr double kDisplayPanelStep = 8;
constexpr double kDisplayPanelOut = 160;

// The sample values, in the order the create event assigns them.
struct DisplaySample {
    VariableId variable;
    double value;
};
constexpr DisplaySample kDisplaySamples[] = {
    {VariableId::ammo, 12},
    {VariableId::max_ammo, 24},
    {VariableId::wave, 0},
    {VariableId::score, 36000},
    {VariableId::ammo_panel_x, -160},
    {VariableId::score_panel_x, 160},
    {VariableId::combo_panel_x, -160},
    {VariableId::combo, 12},
};

// The number as value_to_string writes it.
std::string display_number(double number)
{
    Value n(number), shown;
    gml::string(shown.out(), n.get());
    return shown.Text();
}

void display_text(Value& out, const std::string& text) { gml::value_init_string(out.get(), TxString(text.c_str())); }

// Offset 0 is the resting place. Score returns to it from either side and combo only from the
// left; ammunition alone can also slide out again, when ammo is -1 or less.
void slide_display_panels(GMLInstance* self)
{
    set(self, VariableId::wave, get(self, VariableId::wave) + 4);
    const double ammoX = get(self, VariableId::ammo_panel_x);
    if (get(self, VariableId::ammo) > -1) {
        if (ammoX < 0) set(self, VariableId::ammo_panel_x, ammoX + kDisplayPanelStep);
    } else if (ammoX > -kDisplayPanelOut) {
        set(self, VariableId::ammo_panel_x, ammoX - kDisplayPanelStep);
    }
    const double scoreX = get(self, VariableId::score_panel_x);
    if (scoreX > 0) set(self, VariableId::score_panel_x, scoreX - kDisplayPanelStep);
    else if (scoreX < 0) set(self, VariableId::score_panel_x, scoreX + kDisplayPanelStep);
    const double comboX = get(self, VariableId::combo_panel_x);
    if (comboX < 0) set(self, VariableId::combo_panel_x, comboX + kDisplayPanelStep);
}

}  // namespace

void objHudDisplay_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    for (const DisplaySample& sample : kDisplaySamples) set(self, sample.variable, sample.value);
}

void objHudDisplay_Draw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // These values own the strings whose pointers go to hud_display_draw, so they must outlive
    // that call.
    Value score, combo, ammo;
    display_text(score, display_number(get(self, VariableId::score)) + "pts");
    display_text(combo, display_number(get(self, VariableId::combo)) + "x");
    display_text(ammo, display_number(get(self, VariableId::ammo)) + "/" +
                           display_number(get(self, VariableId::max_ammo)) + "rnds");
    Value shown;
    hud_score_shown(shown.out(), self, other);
    qwv2::hud::hud_display_draw(self, {score.get(), combo.get(), ammo.get()}, shown.Number() > 0);
    // Moving the panels before the draw call would show them one step, 8 pixels, further along.
    slide_display_panels(self);
}
