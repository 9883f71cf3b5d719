/*
 * Lays three colour washes over the picture with blend modes, driven by global counters and by
 * values kept on the instance between frames. The helpers in qwv2::hud only compute colours or a
 * flash level. The draw functions feed them the current state and pass the outcome to the hud
 * drawing calls. Each draw function returns early when its effect is off, before it touches the
 * blend mode, and goes back to normal blending after drawing.
 */
#include "Software/Code/menus/hud/ScreenTints.h"

#include "Software/Code/menus/hud/HudDrawing.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::hud;

constexpr RoomId kGlowRooms[] = {RoomId::room_119, RoomId::room_120, RoomId::room_121, RoomId::room_157,
                                 RoomId::room_158, RoomId::room_159, RoomId::room_160, RoomId::room_161,
                                 RoomId::room_355, RoomId::room_356, RoomId::room_357};
constexpr double kKillTexture = ToIndex(SpriteId::sprFilmGrain);
// Taken off once a frame, so with a counter of 1 the flash needs about 100 frames to sink from 1
// to its floor of 0.5.
constexpr double kKillFlashFade = 0.005;

// Mixes a yellow-to-white tone with a red-to-orange one. lengthdir_x(r, d) is r times the cosine
// of d degrees, so a and b swing between 0 and 1, while c stays within 0 to 0.5 and the yellow
// goes at most halfway to white. At u = 0, a and b are both 1 and the result is plain orange.
double glow_colour(double u, double fastest)
{
    const double a = gml::lengthdir_x(0.5, u * fastest) + 0.5;
    const double b = gml::lengthdir_x(0.5, u * 0.5) + 0.5;
    const double c = gml::lengthdir_x(0.25, u) + 0.25;
    return merge_colour(merge_colour(kYellow, kWhite, c), merge_colour(kRed, kOrange, b), a);
}

}  // namespace

namespace qwv2::hud {

bool room_glow_room(int32_t room)
{
    for (RoomId r : kGlowRooms)
        if (room == ToIndex(r)) return true;
    return false;
}

GlowColours room_glow_colours(double wave)
{
    // With this factor the left edge's main swing takes 360 units of wave (0.2 * 5 = 1 degree
    // each) and the right edge's 450, so the two sides drift apart instead of pulsing together.
    const double u = wave * 0.2;
    return {glow_colour(u, 5), glow_colour(u, 4)};
}

GradeColours view_turn_grade(double wave)
{
    // k stays between 0.25 and 0.75, so neither end colour is reached. The 0.35 below keeps the
    // wash weak, since these colours are subtracted from the picture.
    const double k = gml::lengthdir_x(0.25, wave) + 0.5;
    return {merge_colour(kBlack, merge_colour(kMaroon, kOlive, k), 0.35),
            merge_colour(kBlack, merge_colour(kRed, kYellow, k), 0.35)};
}

double kill_flash_after(double flash, double counter, bool rose)
{
    if (rose) flash = 1;
    if (counter > 0) {
        if (counter * 0.5 > flash) flash = counter * 0.5;
        if (flash > 1) flash = 1;
    }
    return flash;
}

}  // namespace qwv2::hud

gml::GMLValue* room_glow_tint_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!room_glow_room(current_room())) return gml::value_init_real(result, 0.0);
    const GlowColours colours = room_glow_colours(global_number(GlobalSlot::wave));
    set(self, VariableId::option_colour, colours.left);
    set(self, VariableId::fade_colour_right, colours.right);
    // Additive blending makes black neutral, so mixing 70 to 75 percent black into the colours
    // sets the glow's strength. The random share is drawn separately for each side, which makes
    // them flicker independently.
    hud_blend(gml::bm_add);
    set(self, VariableId::option_colour, merge_colour(colours.left, kBlack, 0.75 - gml::random_real(0.05)));
    set(self, VariableId::fade_colour_right, merge_colour(colours.right, kBlack, 0.75 - gml::random_real(0.05)));
    const double left = get(self, VariableId::option_colour), right = get(self, VariableId::fade_colour_right);
    // The corners run clockwise from the top left, so left, right, right, left gives a horizontal
    // gradient. It spans the whole room, not just the view.
    hud_rectangle_colour(0, 0, gml::value_number(&gml::room_width_global()),
                         gml::value_number(&gml::room_height_global()), left, right, right, left);
    hud_blend(gml::bm_normal);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* view_turn_tint_draw(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    if (global_number(GlobalSlot::view_turn_mode) != 1) return gml::value_init_real(result, 0.0);
    hud_blend(gml::bm_subtract);
    const GradeColours grade = view_turn_grade(global_number(GlobalSlot::wave));
    // Reaches two pixels past the view on each side so that no untinted edge shows. Equal colours
    // in each pair of corners make the gradient vertical.
    hud_rectangle_colour(-2, -2, view0(gml::kViewWView) + 2, view0(gml::kViewHView) + 2, grade.top, grade.top,
                         grade.bottom, grade.bottom);
    hud_blend(gml::bm_normal);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* kill_counter_overlay_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // The old count must be saved before the new one is read, or a rise could never be seen.
    // Without a playable instance the counter keeps its value, so both are equal and nothing
    // flares.
    gml::value_set(slot(self, VariableId::kill_counter_prev), slot(self, VariableId::kill_counter));
    if (GMLInstance* playable = first_instance(ObjectId::objPlayableG))
        gml::value_set(slot(self, VariableId::kill_counter), slot(playable, VariableId::kill_counter));
    const GMLValue* counter = slot(self, VariableId::kill_counter);
    const bool rose = gml::value_greater(counter, slot(self, VariableId::kill_counter_prev));
    const double count = gml::value_number(counter);
    double flash = kill_flash_after(get(self, VariableId::kill_flash), count, rose);
    set(self, VariableId::kill_flash, flash);
    if (!(count > 0 && flash > 0)) return gml::value_init_real(result, 0.0);

    // Fades only above the floor of half the counter. A step that lands just under it is lifted
    // again by kill_flash_after in the next frame.
    if (flash > count * 0.5) set(self, VariableId::kill_flash, flash - kKillFlashFade);
    flash = get(self, VariableId::kill_flash);
    const double w = view0(gml::kViewWView), h = view0(gml::kViewHView);
    hud_blend(gml::bm_subtract);
    // Subtracting aqua takes green and blue away towards the rim and leaves red, while the black
    // centre changes nothing.
    hud_circle_colour(w / 2, h / 2, w * 0.75, kBlack, merge_colour(kBlack, kAqua, flash));
    hud_blend(gml::bm_add);
    set(self, VariableId::draw_x, -gml::random_real(32));
    set(self, VariableId::draw_y, -gml::random_real(32));
    const Value sprite(kKillTexture), frame(0), scale(1), alpha(1);
    // The random offset of up to 32 pixels up and left moves the texture each frame. Its tint runs
    // from black to white with the flash, so under additive blending a low flash makes it faint.
    gml::draw_sprite_tiled_ext(sprite, frame, slot(self, VariableId::draw_x), slot(self, VariableId::draw_y), scale,
                               scale, Value(merge_colour(kBlack, kWhite, flash)), alpha);
    hud_blend(gml::bm_normal);
    return gml::value_init_real(result, 0.0);
}
