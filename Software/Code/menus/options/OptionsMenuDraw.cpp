/*
 * Puts the options menu on the screen in four passes: backdrop, note, sliders and transition. The
 * order is the layering, so the transition must come last to cover the rest. Slider positions come
 * from the same layout helpers as the rest of the menu, and their values from entry_value.
 */
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/menus/options/OptionsMenu.h"
#include "Software/Code/menus/options/OptionsMenuPaint.h"
#include "Software/Code/state/files/LanguageSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

// Undoes the fourfold size at which the note surface is created.
constexpr double kDrawNoteScale = 0.25;
constexpr double kDrawNoteOutline = 3;
constexpr double kDrawNoteLanguage = 1;
constexpr double kDrawSliderLeft = 132;
constexpr double kDrawSliderLength = 100;

void draw_sprite_at(SpriteId sprite, double frame, double x, double y)
{
    gml::draw_sprite_ext(Value(ToIndex(sprite)), Value(frame), Value(x), Value(y), Value(1), Value(1), Value(0),
                         Value(kWhite), Value(1));
}

// The CONTENT note, painted at four times its size, drawn at a quarter with
// a black outline; the language of id 1 has it on the page itself.
void draw_note(GMLInstance* self)
{
    Value language;
    language_get(language.out());
    if (language.Number() == kDrawNoteLanguage || get(self, VariableId::page) != 0) return;
    gml::draw_surface_outlined(slot(self, VariableId::note_surface), Value(get(self, VariableId::note_x)),
                               Value(get(self, VariableId::note_y)), Value(kDrawNoteScale), Value(kDrawNoteScale),
                               Value(0), Value(kWhite), Value(1), Value(kBlack), Value(0), Value(kDrawNoteOutline));
}

// Rows are 22 apart, matching first_row_top. Entries without a slider are skipped but keep their
// row, so the sliders stay level with their entries.
void draw_sliders(GMLInstance* self)
{
    const double page = get(self, VariableId::page);
    const double rows = gml::value_number(
        gml::value_element_get(slot(self, VariableId::page_entry_count), static_cast<uint32_t>(page)));
    const double origin = qwv2::options::first_row_top(self) + 8;
    const double left = qwv2::options::room_width() - kDrawSliderLeft;
    // The counter is the instance's own menu_row, so whatever the field held before is lost on
    // each draw.
    for (set(self, VariableId::menu_row, 0); get(self, VariableId::menu_row) < rows;
         set(self, VariableId::menu_row, get(self, VariableId::menu_row) + 1)) {
        const double row = get(self, VariableId::menu_row);
        // The row is only a place on the page; entry_order says which entry stands there.
        const double entry =
            gml::value_number(gml::value_element_get(slot(self, VariableId::entry_order), static_cast<uint32_t>(row)));
        const qwv2::options::EntryValue shown = qwv2::options::entry_value(self, page, entry);
        // The slider value is optional, and this check must come before it is dereferenced below.
        if (!shown.slider) continue;
        draw_sprite_at(SpriteId::sprOptionsSliderTrack, 0, left, origin + 2 + 22 * row);
        // The value is scaled by the track length of 100: in a room 320 wide the track starts at
        // 188, and a value of 0.5 puts the knob at 238. The knob sits one pixel lower than the
        // track.
        draw_sprite_at(SpriteId::sprOptionsSliderKnob, shown.knob, left + kDrawSliderLength * *shown.slider,
                       origin + 3 + 22 * row);
    }
}

}  // namespace

void objOptionsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    menu_backdrop_draw(self);
    draw_note(self);
    draw_sliders(self);
    menu_transition_draw(self);
}
