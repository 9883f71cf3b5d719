// The title menu's step: the view's wobble, and the text surface redrawn
// whole: the title as 20 coloured layers under a white edge, a black layer
// and a shaded face; the first row raised and lit, the other three flat;
// the two side pieces lit from the backdrop's colours.
#include <cstdint>

#include "Software/Code/menus/main_menu/TitleMenu.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The text for both title passes: tmenu_layers draws it twenty times, then tmenu_face draws it
// again on top.
constexpr const char* kTitleMenuTitle = "Quillwave 3";
// The face is placed by constants worked out for this count: 0.5 * 20 is its 10 pixel lift, 15 *
// 20 its phase of 300, and 0.8 + 0.01 * 20 its scale of 1.0. A new count needs all of them
// changed.
constexpr int kTitleMenuLayers = 20;
// The same holds for the first row: ten layers lead to a lift of 5, a scale of 1.0 and a phase of
// 25 * 10 = 250 for its face.
constexpr int kTitleMenuRowLayers = 10;

double tmenu_text_width() { return gml::value_number(&gml::room_width_global()); }
double tmenu_text_height() { return gml::value_number(&gml::room_height_global()); }

// Colour, font and alignment come from the current draw state, so callers must set them before
// each call. One scale serves both axes.
void tmenu_text(double x, double y, const gml::GMLValue* text, double scale)
{
    gml::draw_text_transformed(Value(x), Value(y), text, Value(scale), Value(scale), Value(0));
}

void tmenu_colour(double colour) { gml::draw_set_colour(Value(colour)); }

// The cyan-to-blue mix every lit layer starts from.
double tmenu_cyan(double angle) { return merge_colour(0xFFFF00, 0xFF0000, 0.15 + 0.15 * cosd(angle)); }

// Paints from back to front: each layer sits half a pixel higher and is 0.01 larger than the one
// before, from scale 0.8 at layer 0 to 0.99 and 9.5 pixels up at layer 19. The 15 degree step per
// layer sends bands of light through the depth as the angle changes.
void tmenu_layers(gml::GMLInstance* self, const gml::GMLValue* title, double angle)
{
    const double W = tmenu_text_width();
    const double H = tmenu_text_height();
    set(self, VariableId::i, 0);
    for (int n = 0; n < kTitleMenuLayers; ++n) {
        const double i = get(self, VariableId::i);
        set(self, VariableId::layer_colour,
            merge_colour(tmenu_cyan(angle), kBlack, 0.4 + 0.4 * cosd(15 * i - 4 * angle)));
        tmenu_colour(get(self, VariableId::layer_colour));
        tmenu_text(W / 2, 0.33 * H - 0.5 * i, title, 0.8 + 0.01 * i);
        set(self, VariableId::i, i + 1);
    }
}

void tmenu_rows(gml::GMLInstance* self, double angle)
{
    const double W = tmenu_text_width();
    const double H = tmenu_text_height();
    // Colours are in blue-green-red order, so this is red mixed 10 to 40 percent towards magenta.
    const double magenta = merge_colour(0x0000FF, 0xFF00FF, 0.25 + 0.15 * cosd(angle));
    set(self, VariableId::i, 0);
    for (uint32_t row = 0; row < 4; ++row) {
        const double x0 = W / 2;
        // Rows are 18 pixels apart. The position is read from the instance's i, not from the
        // loop's row, so the increment at the end of the loop must stay.
        const double y0 = H / 1.8 + 18 * get(self, VariableId::i);
        const gml::GMLValue* text = gml::value_element_get(slot(self, VariableId::menu_items), row);
        // The first row is built like the title: ten growing layers, then a black copy 5 pixels
        // up, then a lit copy one pixel further up and left, which leaves the black showing as an
        // edge.
        if (row == 0) {
            set(self, VariableId::row_phase, 0);
            for (int n = 0; n < kTitleMenuRowLayers; ++n) {
                const double phase = get(self, VariableId::row_phase);
                tmenu_colour(merge_colour(magenta, kBlack, 0.4 + 0.4 * cosd(25 * phase - 4 * angle)));
                tmenu_text(x0, y0 - 0.5 * phase, text, 0.9 + 0.01 * phase);
                set(self, VariableId::row_phase, phase + 1);
            }
            tmenu_colour(kBlack);
            tmenu_text(x0, y0 - 5, text, 1.0);
            // Phase 250 carries on the wave of the layers, which stop at 25 * 9 = 225. The mix
            // runs the whole way from the cyan tone to white.
            tmenu_colour(merge_colour(tmenu_cyan(angle), kWhite, 0.5 + 0.5 * cosd(250 - 4 * angle)));
            tmenu_text(x0 - 1, y0 - 6, text, 1.0);
        } else {
            set(self, VariableId::row_phase, 0);
            // Runs from 0 to 0.3 and is the same for the three flat rows, so they brighten and
            // darken together.
            const double shade = 0.15 + 0.15 * cosd(4 * angle);
            tmenu_colour(merge_colour(tmenu_cyan(angle), kBlack, shade));
            // Three passes offset by a pixel: the cyan edge down and right, black in the middle,
            // the magenta face up and left. Drawn in another order, the face would be covered.
            tmenu_text(x0 + 1, y0 + 1, text, 0.9);
            tmenu_colour(kBlack);
            tmenu_text(x0, y0, text, 0.9);
            tmenu_colour(merge_colour(magenta, kBlack, shade));
            tmenu_text(x0 - 1, y0 - 1, text, 0.9);
        }
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
}

// Closes the stack that tmenu_layers began, so it must run after it. It sets the logo font itself
// because the rows before it use the entries font.
void tmenu_face(gml::GMLInstance* self, const gml::GMLValue* title, double angle)
{
    const double W = tmenu_text_width();
    // Ten pixels up, where a layer numbered 20 would lie.
    const double y1 = 0.33 * tmenu_text_height() - 10;
    set(self, VariableId::i, kTitleMenuLayers);
    gml::draw_set_font(Value(ToIndex(FontId::fntTitleLogo)));
    tmenu_colour(kWhite);
    tmenu_text(W / 2 + 1, y1 + 1, title, 1.0);
    tmenu_colour(kBlack);
    tmenu_text(W / 2, y1, title, 1.0);
    set(self, VariableId::layer_colour,
        merge_colour(merge_colour(0x0000FF, 0xFF00FF, 0.15 + 0.15 * cosd(angle)), kBlack,
                     0.4 + 0.4 * cosd(300 - 4 * angle)));
    // The corners are a quarter turn apart, so the light travels round the text. At angle 0 the
    // weights are 1, 0.5, 0 and 0.5: the first corner has the full layer colour and the third is
    // black.
    double corner[4];
    for (int k = 0; k < 4; ++k)
        corner[k] = merge_colour(kBlack, get(self, VariableId::layer_colour), 0.5 + 0.5 * cosd(angle + 90 * k));
    gml::draw_text_transformed_colour(Value(W / 2), Value(y1), title, Value(1.0), Value(1.0), Value(0),
                                      Value(corner[0]), Value(corner[1]), Value(corner[2]), Value(corner[3]), Value(1));
}

void tmenu_side_piece(double frame, double x, double top, double bottom)
{
    // Takes a 64 by 128 part of the frame and places it by its top left corner. The colours go
    // clockwise from the top left, so two equal pairs make a vertical gradient. Starting 112
    // pixels above the bottom, the lowest 16 rows fall outside the room.
    gml::draw_sprite_general(Value(ToIndex(SpriteId::sprTitleSidePieces)), Value(frame), Value(0), Value(0), Value(64),
                             Value(128), Value(x), Value(tmenu_text_height() - 112), Value(1), Value(1), Value(0),
                             Value(top), Value(top), Value(bottom), Value(bottom), Value(1));
}

void tmenu_side_pieces(gml::GMLInstance* self, double angle)
{
    const double W = tmenu_text_width();
    const double a = 0.35 + 0.25 * cosd(2 * angle);
    const double rimTop = merge_colour(kBlack, 0xFFFF00, a);
    const double rimBottom = merge_colour(kBlack, 0x808000, a);
    // The rim copies lie one pixel closer to the middle than the pieces drawn over them, so a thin
    // line stays visible on each inner side. At -120 and +56 with a width of 64, both pieces end
    // 56 pixels from the centre.
    tmenu_side_piece(0, W / 2 - 119, rimTop, rimBottom);
    tmenu_side_piece(1, W / 2 + 55, rimTop, rimBottom);
    // Both pieces share these two tints, which are only read here.
    const double top = get(self, VariableId::tint_top_right);
    const double bottom = get(self, VariableId::tint_top_left);
    tmenu_side_piece(0, W / 2 - 120, top, bottom);
    tmenu_side_piece(1, W / 2 + 56, top, bottom);
}

}  // namespace

void objTitleMenu_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double angle = get(self, VariableId::angle);
    // The cosine keeps the view's tilt between -1 and 1 degree.
    gml::room_array_set(gml::kViewAngle, 0, cosd(angle));
    gml::surface_set_target(slot(self, VariableId::backdrop_surface));
    // Clearing to zero alpha removes the last step's text and leaves the surface transparent
    // around the new one.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::draw_set_font(Value(ToIndex(FontId::fntTitleLogo)));
    // Centres text both ways, so every text position in the helpers is the middle of its line.
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    const Value title(kTitleMenuTitle);
    tmenu_layers(self, title, angle);
    gml::surface_reset_target();
    // The surface is chosen again without a clear, so the rows, face and side pieces land on top
    // of the title layers.
    gml::surface_set_target(slot(self, VariableId::backdrop_surface));
    gml::draw_set_font(Value(ToIndex(FontId::fntTitleEntries)));
    tmenu_rows(self, angle);
    tmenu_face(self, title, angle);
    tmenu_side_pieces(self, angle);
    gml::surface_reset_target();
}
