// The pause menu's draw event: after its opening delay, the panel (the
// object's sprite, tinted at random between white and silver), the title,
// the text entries and the two volume sliders (an icon and ten bars each),
// every piece first as a dark shadow a pixel down and right; then the panel
// again in the darkening blend, and the menu back at its rest position.
#include <cstdint>

#include "Software/Code/menus/pause/PauseMenu.h"
#include "Software/Code/state/ProgressServices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kMenuSilver = 0xC0C0C0;
// This and the next three are frames of sprPauseVolume: the empty bar, the full bar and the two
// icons.
constexpr double kMenuVolumeEmpty = 0;
constexpr double kMenuVolumeFull = 1;
constexpr double kMenuMusicIcon = 2;
constexpr double kMenuSfxIcon = 3;
constexpr double kMenuBars = 10;

double menu_shadow() { return merge_colour(kDkGray, kBlack, 0.5); }

// A new random opacity between 0.9 and 1 at each call, which makes the text flicker. The value
// stays set for later drawing, so the draw event puts it back to 1.
void menu_text_alpha() { gml::draw_set_alpha(Value(0.9 + gml::random_real(0.1))); }

// The tint lies up to 0.3 of the way from white to silver and is picked anew at each call, so the
// two panel passes of one frame can differ.
void menu_panel(GMLInstance* self)
{
    const double tint = merge_colour(kWhite, kMenuSilver, gml::random_real(0.3));
    gml::draw_sprite_ext(Value(get(self, Builtin::sprite_index)), Value(0), Value(get(self, Builtin::x)),
                         Value(get(self, Builtin::y)), Value(get(self, Builtin::image_xscale)),
                         Value(get(self, Builtin::image_yscale)), Value(get(self, Builtin::image_angle)), Value(tint),
                         Value(1));
}

// A text as its shadow, then in its colour.
void menu_text(double x, double y, const GMLValue* text, double colour)
{
    // The opacity is picked again for the coloured text, so shadow and text flicker apart.
    menu_text_alpha();
    gml::draw_set_colour(Value(menu_shadow()));
    gml::draw_text(Value(x + 1), Value(y + 1), text);
    menu_text_alpha();
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), text);
}

// Passes its own opacity of 1, so the icons and bars do not flicker with the text.
void menu_piece(double frame, double x, double y, double colour)
{
    const Value sprite(ToIndex(SpriteId::sprPauseVolume));
    gml::draw_sprite_ext(sprite, Value(frame), Value(x + 1), Value(y + 1), Value(1), Value(1), Value(0),
                         Value(menu_shadow()), Value(1));
    gml::draw_sprite_ext(sprite, Value(frame), Value(x), Value(y), Value(1), Value(1), Value(0), Value(colour),
                         Value(1));
}

double menu_row_colour(GMLInstance* self, double row)
{
    return get(self, VariableId::selected_item) == row ? kWhite : kGray;
}

GMLValue* menu_item(GMLInstance* self, double row)
{
    return gml::value_element_get(slot(self, VariableId::menu_items), static_cast<uint32_t>(row));
}

// Full bars for each whole k with k < volume x 10, then empty ones up to ten.
void menu_slider(GMLInstance* self, double volume, double top, double colour)
{
    // Reads slider_x, which the draw event must have set earlier in the same frame.
    const double left = get(self, VariableId::slider_x) + 12;
    set(self, VariableId::menu_row, 0);
    // A volume of 0.75 gives 7.5, so k runs from 0 to 7 and eight bars are full. menu_row counts
    // them and ends as the place of the first empty bar.
    for (double k = 0; k < volume * kMenuBars; ++k) {
        menu_piece(kMenuVolumeFull, left + 6 * get(self, VariableId::menu_row), top, colour);
        set(self, VariableId::menu_row, get(self, VariableId::menu_row) + 1);
    }
    set(self, VariableId::empty_bar, get(self, VariableId::menu_row));
    // menu_row stays fixed here as the number of full bars while empty_bar moves on: after eight
    // full bars, two empty ones follow at left + 48 and left + 54. At volume 0 all ten are empty.
    for (double k = 0; k < kMenuBars - get(self, VariableId::menu_row); ++k) {
        menu_piece(kMenuVolumeEmpty, left + 6 * get(self, VariableId::empty_bar), top, colour);
        set(self, VariableId::empty_bar, get(self, VariableId::empty_bar) + 1);
    }
}

}  // namespace

void objPauseMenu_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::draw_set_valign(Value(3));
    const double delay = get(self, VariableId::open_delay);
    // The delay counts draw events, not time: from 20, twenty calls draw nothing and the next one
    // shows the menu.
    if (delay > 0) {
        set(self, VariableId::open_delay, delay - 1);
        return;
    }
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    menu_panel(self);
    gml::draw_set_halign(Value(0));
    gml::draw_set_font(Value(ToIndex(FontId::fntPauseMenu)));
    menu_text(x + 28, y + 6, Value("MENU"), kWhite);
    Value available;
    // Asked once per frame, before the loop, for the colour of the REWIND row.
    level_jump_pending(available.out());
    // The loop leaves menu_row at 3, and slider_y is worked out from that: y + 28 + 48 = y + 76.
    // This has to happen before menu_slider, which reuses menu_row as its own counter.
    for (set(self, VariableId::menu_row, 0); get(self, VariableId::menu_row) < 3;
         set(self, VariableId::menu_row, get(self, VariableId::menu_row) + 1)) {
        const double row = get(self, VariableId::menu_row);
        double colour = menu_row_colour(self, row);
        // Overrides the selection colour too, so an unavailable REWIND is dark in any case.
        if (row == 1 && available.Number() == 0) colour = kDkGray;
        menu_text(x + 6, y + 26 + 16 * row, menu_item(self, row), colour);
    }
    set(self, VariableId::slider_y, y + 28 + 16 * get(self, VariableId::menu_row));
    set(self, VariableId::slider_x, x + 6);
    const double sx = get(self, VariableId::slider_x);
    const double sy = get(self, VariableId::slider_y);
    menu_piece(kMenuMusicIcon, sx, sy, menu_row_colour(self, 3));
    menu_piece(kMenuSfxIcon, sx, sy + 16, menu_row_colour(self, 4));
    menu_slider(self, global_number(GlobalSlot::music_volume), sy, menu_row_colour(self, 3));
    menu_slider(self, global_number(GlobalSlot::sfx_volume), sy + 16, menu_row_colour(self, 4));
    set(self, VariableId::menu_row, 5);
    // 106 is 26 + 16 x 5, the spacing of the text rows carried on past the two sliders.
    menu_text(x + 6, y + 106, menu_item(self, 5), menu_row_colour(self, 5));
    // The text left a random opacity behind; without this it would carry over into later drawing.
    gml::draw_set_alpha(Value(1));
    // Subtracting the panel from what is already drawn darkens the whole menu, text and sliders
    // included, so it must come after them.
    gml::draw_set_blend_mode(Value(static_cast<double>(gml::bm_subtract)));
    menu_panel(self);
    // The blend mode is shared drawing state; left on subtract, whatever is drawn next would
    // darken the screen as well.
    gml::draw_set_blend_mode(Value(static_cast<double>(gml::bm_normal)));
    set(self, Builtin::x, get(self, VariableId::rest_x));
}
