// The title menu's draw: the backdrop gradient with its flicker, the glow
// and the disc, the horizon strip scrolling left, the drifters as two-tone
// silhouettes, then (upright whatever the view's turn) the text surface with
// a black outline, a darkening grain and, on the first 50 frames, the noise
// intro. The draw alone advances angle, state, skyline_x and resume_fade.
#include <cmath>

#include "Software/Code/menus/main_menu/TitleMenu.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Colours are written blue, green, red from the high byte down: 0x808000 is teal, and 0x0000FF
// further down is red, not blue.
constexpr double kTitleDrawTeal = 0x808000;
constexpr double kTitleDrawGrey = 0x808080;
// A 480-pixel strip drawn at scale 0.75 is 360 wide, so moving by 360 puts each copy where its
// neighbour was.
constexpr double kTitleSkylineWrap = -360;

double tdraw_draw_width() { return gml::value_number(&gml::room_width_global()); }
double tdraw_draw_height() { return gml::value_number(&gml::room_height_global()); }
void tdraw_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }
double tdraw_random(double n) { return gml::random_real(n); }
double tdraw_own(gml::GMLInstance* o, int32_t builtin) { return gml::value_number(o->Slot(builtin)); }

// While state is 0 the random parts are multiplied away and the colours change smoothly. While it
// is 1, each frame adds up to 0.05 to the top's blend and up to 0.25 to the bottom's, which shows
// as flicker. Even then the bottom's blend stays within 0.8.
void tdraw_backdrop(gml::GMLInstance* self, double angle)
{
    const double state = get(self, VariableId::state);
    const double top = merge_colour(kBlack, merge_colour(0x0000FF, 0x000080, 0.5 + 0.5 * cosd(angle)),
                                    0.05 + state * tdraw_random(0.05));
    const double mix = merge_colour(0x000080, merge_colour(0x0000FF, 0xFF00FF, 0.25 + 0.25 * cosd(0.5 * angle)),
                                    0.5 + 0.25 * cosd(angle));
    const double bottom = merge_colour(kBlack, mix, 0.4 + 0.15 * cosd(0.73 * angle) + state * tdraw_random(0.25));
    set(self, VariableId::tint_top_left, top);
    set(self, VariableId::tint_top_right, bottom);
    const double W = tdraw_draw_width();
    const double H = tdraw_draw_height();
    // Reaches ten pixels past the room on every side, which leaves some cover at the edges when
    // view 0 is turned.
    gml::draw_rectangle_colour(Value(-10), Value(-10), Value(W + 10), Value(H + 10), Value(top), Value(top),
                               Value(bottom), Value(bottom), Value(0));
    // With additive blending the circle's black rim adds nothing, so the glow fades out without an
    // edge. The mode must go back to 0 before the disc is drawn.
    tdraw_blend(1);
    gml::draw_circle_colour(Value(W / 2), Value(0.66 * H), Value(64), Value(kTitleDrawTeal), Value(kBlack), Value(0));
    tdraw_blend(0);
    // At a third of its size the 256-pixel sprite is about 85 wide. Moving it back by 128 / 3,
    // half of that, centres the disc on the glow.
    gml::draw_sprite_general(Value(ToIndex(SpriteId::sprTitleOrb)), Value(0), Value(0), Value(0), Value(256),
                             Value(256), Value(W / 2 - 128.0 / 3), Value(0.66 * H - 128.0 / 3), Value(1.0 / 3),
                             Value(1.0 / 3), Value(0), Value(kWhite), Value(kWhite), Value(kTitleDrawTeal),
                             Value(kTitleDrawTeal), Value(1));
}

// round(random(n)) = 2: the value lies in [1.5, 2.5).
bool tdraw_flicker_drawn(double n) { return gml::round_real(tdraw_random(n)) == 2; }

// A calm spell ends with a chance of about 1 in 300 per frame and a flickering one with about 1 in
// 60, so flicker lasts about 60 frames on average. The backdrop is already drawn by now, so a
// change shows on the next frame.
void tdraw_flicker(gml::GMLInstance* self)
{
    if (get(self, VariableId::state) == 0) {
        if (tdraw_flicker_drawn(300)) set(self, VariableId::state, 1);
    } else if (tdraw_flicker_drawn(60)) {
        set(self, VariableId::state, 0);
    }
}

void tdraw_horizon(gml::GMLInstance* self)
{
    const double top = get(self, VariableId::tint_top_left);
    const double bottom = get(self, VariableId::tint_top_right);
    const double x = get(self, VariableId::skyline_x);
    // The three copies together span 1080 pixels from x + 1. Each is 72 high and starts 60 above
    // the bottom, so its lowest 12 pixels fall outside the room.
    for (int k = 0; k < 3; ++k)
        gml::draw_background_general(Value(ToIndex(BackgroundId::bgTitleHorizon)), Value(0), Value(0), Value(480),
                                     Value(96), Value(x + 1 + 360 * k), Value(tdraw_draw_height() - 60), Value(0.75),
                                     Value(0.75), Value(0), Value(top), Value(top), Value(bottom), Value(bottom),
                                     Value(1));
    set(self, VariableId::skyline_x, x > kTitleSkylineWrap ? x - 0.5 : -0.5);
}

void tdraw_drifters(gml::GMLInstance* self)
{
    // Read here because inside the loop o is the drifter, while the tint belongs to the menu.
    const double T = get(self, VariableId::tint_top_right);
    with_object(ObjectId::objTitleDrifter, [T](gml::GMLInstance* o) {
        // The first pass runs from the tint down to black, the second from black down to the tint
        // and one pixel further left. The second covers the first except for a thin edge on the
        // right, which reads as a lit rim.
        for (int rim = 0; rim < 2; ++rim) {
            const double upper = rim == 0 ? T : kBlack;
            const double lower = rim == 0 ? kBlack : T;
            gml::draw_sprite_general(o->Slot(gml::kVarSpriteIndex), o->Slot(gml::kVarImageIndex), Value(0), Value(0),
                                     Value(64), Value(128), Value(tdraw_own(o, gml::kVarX) - 32 - rim),
                                     o->Slot(gml::kVarY), o->Slot(gml::kVarImageXScale), o->Slot(gml::kVarImageYScale),
                                     Value(0), Value(upper), Value(upper), Value(lower), Value(lower), Value(1));
        }
    });
}

void tdraw_text_surface(gml::GMLInstance* self)
{
    const gml::GMLValue* surface = slot(self, VariableId::backdrop_surface);
    constexpr double kOutline[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Four black copies, each one pixel off in one direction, form the outline. The untinted copy
    // must come last, or they would cover the text.
    for (const auto& offset : kOutline)
        gml::draw_surface_ext(surface, Value(offset[0]), Value(offset[1]), Value(1), Value(1), Value(0), Value(kBlack),
                              Value(1));
    gml::draw_surface_ext(surface, Value(0), Value(0), Value(1), Value(1), Value(0), Value(kWhite), Value(1));
}

void tdraw_grain(gml::GMLInstance* self)
{
    tdraw_blend(2);
    // Both passes take new random offsets on each frame, so the grain jumps about instead of lying
    // still like a texture. scroll_x and slide_y only carry the offsets to the draw call here.
    for (int n = 0; n < 2; ++n) {
        set(self, VariableId::slide_y, -tdraw_random(32));
        set(self, VariableId::scroll_x, -tdraw_random(32));
        gml::draw_sprite_tiled(Value(ToIndex(SpriteId::sprFilmGrain)), Value(0), Value(get(self, VariableId::scroll_x)),
                               Value(get(self, VariableId::slide_y)));
    }
    tdraw_blend(0);
}

void tdraw_band_row(double Wp, double Hp, double base, double sink, double fade)
{
    for (int n = 0; n < 30; ++n) {
        const double frame = tdraw_random(4);
        const double x = tdraw_random(Wp);
        // The row sinks as the fade runs out. With base 20 and sink 0.5 it starts 30 pixels above
        // the view's bottom at fade 100 and nears 20 pixels below it as the fade approaches 0; the
        // random part lifts single bands by up to 6.
        const double y = Hp + base - tdraw_random(6) - sink * std::abs(fade);
        const double xscale = 1 + tdraw_random(2);
        const double grey = merge_colour(kBlack, kTitleDrawGrey, tdraw_random(1));
        gml::draw_sprite_ext(Value(ToIndex(SpriteId::sprGlitchBand)), Value(frame), Value(x), Value(y), Value(xscale),
                             Value(1), Value(0), Value(grey), Value(1));
    }
}

void tdraw_noise_intro(gml::GMLInstance* self, double Wp, double Hp)
{
    const double fade = get(self, VariableId::resume_fade);
    // Returning before the blend mode is changed leaves it at normal once the intro is over.
    if (fade <= 0) return;
    tdraw_blend(1);
    // The fade is also the number of specks: 100 on the first frame, 98 on the next and 2 on the
    // fiftieth, after which it reaches 0.
    for (double n = 0; n < fade; ++n) {
        const double frame = tdraw_random(4);
        const double x = tdraw_random(Wp);
        const double y = tdraw_random(Hp);
        const double grey = merge_colour(kBlack, kTitleDrawGrey, tdraw_random(1));
        gml::draw_sprite_ext(Value(ToIndex(SpriteId::sprGlitchSpeck)), Value(frame), Value(x), Value(y), Value(1),
                             Value(1), Value(0), Value(grey), Value(1));
    }
    tdraw_band_row(Wp, Hp, 20, 0.5, fade);
    tdraw_band_row(Wp, Hp, 40, 0.6, fade);
    for (int n = 0; n < 2; ++n) {
        set(self, VariableId::grain_y, tdraw_random(32));
        set(self, VariableId::grain_x, tdraw_random(32));
        // Under additive blending a darker tint adds less light, so the grain weakens with the
        // fade: white at 100, half grey at 50.
        gml::draw_sprite_tiled_ext(Value(ToIndex(SpriteId::sprFilmGrain)), Value(0),
                                   Value(-get(self, VariableId::grain_x)), Value(-get(self, VariableId::grain_y)),
                                   Value(1), Value(1), Value(merge_colour(kBlack, kWhite, 0.01 * fade)), Value(1));
    }
    tdraw_blend(0);
    set(self, VariableId::resume_fade, fade - 2);
}

}  // namespace

// The order matters: the backdrop stores the tints that the horizon and the drifters use, and the
// text, grain and noise must lie over all three. The angle moves on after the backdrop has used
// it.
void objTitleMenu_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    tdraw_backdrop(self, get(self, VariableId::angle));
    set(self, VariableId::angle, get(self, VariableId::angle) + 1);
    tdraw_flicker(self);
    tdraw_horizon(self);
    tdraw_drifters(self);
    const double Wp = gml::room_array_number(gml::kViewWView, 0);
    const double Hp = gml::room_array_number(gml::kViewHView, 0);
    // Replaces the view's projection with one of the same size and angle 0. What was drawn before
    // keeps the view's turn; what follows is placed in plain view coordinates from the top left
    // corner.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(Wp), Value(Hp), Value(0));
    tdraw_text_surface(self);
    tdraw_grain(self);
    tdraw_noise_intro(self, Wp, Hp);
}
