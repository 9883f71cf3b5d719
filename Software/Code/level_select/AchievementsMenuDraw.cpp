// The achievement list's draw. In room coordinates: the pulsing gradient,
// the yellow wash and the two darkenings, the backdrop picture and the
// flickering glow, the rightward drifters darkening what lies beneath.
// Then on the screen: the white fade-in, the black bars, the rendered list
// with its outline, each row's icon and unlock mark, the entry flash and
// the black fade.
#include "Software/Code/level_select/AchievementsMenu.h"

#include <cmath>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kListIconSprite = ToIndex(SpriteId::sprAchievementIcon);
constexpr double kListMarkSprite = ToIndex(SpriteId::sprAchievementIcon3891);
// Rows are 24 units apart from y 28, so the ninth sits at 28 + 8 * 24 = 220.
constexpr int kDrawnRows = 9;

// Mode 1 adds light, mode 2 darkens and 0 is normal drawing. In modes 1 and 2 black changes
// nothing, which is why so many gradients here end in black.
void list_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

// The four colours run clockwise from the top left: top left, top right, bottom right, bottom
// left.
void list_rectangle(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4)
{
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(c1), Value(c2), Value(c3), Value(c4),
                               Value(0));
}

// Turns a fade level into a grey whose brightness is the strength of the effect, for both the
// additive and the darkening fades.
double fade_level_colour(double t) { return merge_colour(kBlack, kWhite, t); }

// Twice the fade, at most 1.
double fade_edge_of(double fade) { return fade * 2 > 1 ? 1 : fade * 2; }

// Stores the four mixed colours on the instance as well as drawing with them. The order of the
// layers matters, since the additive and darkening passes act on what is already there.
void backdrop_layers(gml::GMLInstance* self, double W, double H)
{
    const double p = get(self, VariableId::pulse_phase);
    // The phase is in degrees. a1 swings over 0 to 1, a2 and a3 over 0.5 to 0.7, and their
    // different rates keep the tints from cycling in step.
    const double a1 = 0.5 + 0.5 * cosd(p * 0.2), a2 = 0.6 + 0.1 * cosd(p * 0.1), a3 = 0.6 + 0.1 * cosd(p * 0.142);
    const double cycleA = merge_colour(merge_colour(kFuchsia, kOrange, a3), merge_colour(kFuchsia, kRed, a2), a1);
    const double cycleB = merge_colour(merge_colour(kPurple, kMaroon, a3), merge_colour(kRed, kMaroon, a2), a1);
    const double mixed = merge_colour(kOrange, kFuchsia, 0.35);
    const double topColour = merge_colour(cycleA, merge_colour(mixed, kGray, 0.2), 0.3);
    const double bottomColour = merge_colour(cycleB, merge_colour(mixed, kMaroon, 0.8), 0.7);
    set(self, VariableId::cycle_colour_a, cycleA);
    set(self, VariableId::cycle_colour_b, cycleB);
    set(self, VariableId::pulse_colour_a, topColour);
    set(self, VariableId::pulse_colour_b, bottomColour);

    list_rectangle(-10, 30, W + 10, H - 30, topColour, topColour, bottomColour, bottomColour);
    list_blend(1);
    list_rectangle(-10, 0, W + 10, H, merge_colour(kYellow, kBlack, 0.5), merge_colour(kYellow, kBlack, 0.67), kBlack,
                   kBlack);
    list_blend(2);
    list_rectangle(-10, 30, W + 10, H - 30, kBlack, kBlack, kTeal, kTeal);
    list_rectangle(-10, 30, W + 10, H - 30, kBlack, kBlack, kGray, kGray);
    list_blend(1);
    // Still in additive mode, so dark parts of the backdrop picture add little and the gradient
    // shows through them.
    gml::draw_surface(slot(self, VariableId::backdrop_surface), Value(0), Value(0));
    // The blend amount lies between 0.9 and 1, so the glow stays near orange with at most a tenth
    // of white mixed in.
    const double glow = merge_colour(kWhite, kOrange, 1 - gml::random_real(0.1));
    // The centre is 180 units left of the room at its bottom edge, and the radius jitters between
    // 588 and 594. The black rim adds nothing, so the circle has no visible border.
    gml::draw_circle_colour(Value(-180), Value(H), Value(594 - gml::random_real(6)), Value(glow), Value(kBlack),
                            Value(0));
    list_blend(2);
    // Drawn from the menu so that the drifters fall under mode 2. Their own phase moves the shade
    // between 0.2 and 1 of the way from white to grey, and a lighter shade darkens more.
    with_object(ObjectId::objBackdropDrifterRightward, [](gml::GMLInstance* i) {
        const double shade = merge_colour(kWhite, kGray, 0.4 * cosd(get(i, VariableId::pulse_phase)) + 0.6);
        gml::draw_sprite_ext(Value(get(i, Builtin::sprite_index)), Value(get(i, Builtin::image_index)),
                             Value(get(i, Builtin::x)), Value(get(i, Builtin::y)), Value(get(i, Builtin::image_xscale)),
                             Value(get(i, Builtin::image_yscale)), Value(get(i, Builtin::image_angle)), Value(shade),
                             Value(get(i, Builtin::image_alpha)));
    });
    list_blend(0);
}

// Adds white over the screen and lowers it a little per draw. It is skipped while the menu is
// closing or once the level has reached 0.
void white_fade_in(gml::GMLInstance* self, double W, double H)
{
    if (get(self, VariableId::closing) != 0 || !(get(self, VariableId::white_fade) > 0)) return;
    list_blend(1);
    // The white holds its level until the black fade has dropped to 0.8. That fade is lowered
    // later in the same draw, so the value tested here is from the draw before.
    if (get(self, VariableId::black_fade) <= 0.8) set(self, VariableId::white_fade, get(self, VariableId::white_fade) - 0.025);
    set(self, VariableId::fade_edge, fade_edge_of(get(self, VariableId::white_fade)));
    if (get(self, VariableId::white_fade) < 0) set(self, VariableId::white_fade, 0);
    const double fade = fade_level_colour(get(self, VariableId::white_fade)), edge = fade_level_colour(get(self, VariableId::fade_edge));
    // The left side takes the plain level and the right side the doubled one, so the white clears
    // from left to right. At 0.5 the left is half white while the right is still full.
    list_rectangle(-10, -10, W + 10, H + 10, fade, edge, edge, fade);
    list_blend(0);
}

// The flag does three jobs for the caller: above 0 means unlocked, it scales the icon's sway, and
// it picks the frame of the mark. The row is cast to unsigned, so it must not be negative.
double list_flag_at(int row)
{
    return gml::value_number(gml::value_element_get(global(GlobalSlot::achievement_flags), static_cast<uint32_t>(row)));
}

void unlock_mark(double frame, double x, double y, double colour)
{
    gml::draw_sprite_ext(Value(kListMarkSprite), Value(frame), Value(x), Value(y), Value(1), Value(1), Value(0),
                         Value(colour), Value(1));
}

// Draws rows top_row to top_row + 8, so scrolling must keep nine valid rows from top_row on. A
// row's icon frame is its own number, except that row 0 with a flag of exactly 1 plays backwards,
// one frame per 8 units of phase.
void row_icons(gml::GMLInstance* self, double W)
{
    const double p = get(self, VariableId::pulse_phase);
    const double top = get(self, VariableId::top_row);
    set(self, VariableId::loop_index, top);
    // The counter k bounds the loop, while the row itself is read back from loop_index, which ends
    // at top_row + 9.
    for (int k = 0; k < kDrawnRows; ++k) {
        const int r = static_cast<int>(get(self, VariableId::loop_index));
        const double f = list_flag_at(r);
        const double y = (r - top) * 24 + 28;
        set(self, VariableId::row_icon_frame, r == 0 && f == 1 ? p * -0.125 : r);
        set(self, VariableId::row_colour, f > 0 ? kWhite : kDkGray);
        const double colour = get(self, VariableId::row_colour);
        // The sway is multiplied by the flag: a locked row rests at x 38, and a row with flag 1
        // moves between 35 and 41. The 30 degrees added per row turn the sway into a wave down the
        // list.
        gml::draw_sprite_ext(Value(kListIconSprite), Value(get(self, VariableId::row_icon_frame)),
                             Value(38 + 3 * cosd(p + (r - top) * 30 + 30) * f), Value(y), Value(1), Value(1), Value(0),
                             Value(colour), Value(1));
        unlock_mark(f, W - 34, y, colour);
        // An unlocked row gets frame 2 laid over its mark, tinted between aqua and a reddish
        // fuchsia with the same 30 degree offset per row.
        if (f > 0)
            unlock_mark(2, W - 34, y,
                 merge_colour(kAqua, merge_colour(kFuchsia, kRed, 0.25), 0.5 * cosd(p * 0.25 + (r - top) * 30) + 0.5));
        set(self, VariableId::loop_index, r + 1);
    }
}

// Draws at the current level and lowers it afterwards, so a flash set to 1 shows at full strength
// first and is gone after about 20 draws.
void entry_flash(gml::GMLInstance* self, double W, double H)
{
    const double flash = get(self, VariableId::enter_flash);
    if (!(flash > 0)) return;
    list_blend(1);
    gml::draw_set_colour(Value(fade_level_colour(flash)));
    gml::draw_rectangle(Value(-10), Value(-10), Value(W + 10), Value(H + 10), Value(0));
    list_blend(0);
    set(self, VariableId::enter_flash, flash - 0.05);
}

// Works like the white fade but darkens, and lowers its level before drawing. Both fades use
// fade_edge as scratch space, which is harmless because each writes it before reading it.
void black_fade_in(gml::GMLInstance* self)
{
    if (get(self, VariableId::closing) != 0 || !(get(self, VariableId::black_fade) > 0)) return;
    set(self, VariableId::black_fade, get(self, VariableId::black_fade) - 0.025);
    list_blend(2);
    set(self, VariableId::fade_edge, fade_edge_of(get(self, VariableId::black_fade)));
    const double fade = fade_level_colour(get(self, VariableId::black_fade)), edge = fade_level_colour(get(self, VariableId::fade_edge));
    // The fade covers the first 640 x 360 of the screen whatever its size.
    list_rectangle(0, -20, 640, 340, fade, edge, edge, fade);
    list_blend(0);
}

}  // namespace

void objAchievementsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = gml::value_number(&gml::room_width_global());
    const double H = gml::value_number(&gml::room_height_global());
    backdrop_layers(self, W, H);
    // Switches from room coordinates to the pixel size of view port 0, so what follows stays fixed
    // on the screen. The backdrop has to be drawn before this.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(gml::room_array_number(gml::kViewWPort, 0)),
                                  Value(gml::room_array_number(gml::kViewHPort, 0)), Value(0));
    white_fade_in(self, W, H);
    gml::draw_set_colour(Value(kBlack));
    // The bars go over the white fade and under the list, so list text may overlap them.
    gml::draw_rectangle(Value(0), Value(-20), Value(W), Value(40), Value(0));
    gml::draw_rectangle(Value(0), Value(H - 40), Value(W), Value(H + 20), Value(0));
    gml::draw_surface_outlined(slot(self, VariableId::render_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    // The icons are not part of the rendered surface and are laid over it. The flash and the black
    // fade come last so that they cover the icons too.
    row_icons(self, W);
    entry_flash(self, W, H);
    black_fade_in(self);
}
