/*
 * Draws three effects in a fixed order: a subtractive darkness, additive beacon glows and an
 * additive whiteout. The darkness and the whiteout use screen coordinates and set no projection
 * themselves, so the HUD projection must be in force on entry, and the glow restores it after
 * drawing in room coordinates. The strength and fade sums are separate functions that take plain
 * numbers and touch no instance.
 */
#include "Software/Code/menus/hud/LightEffects.h"

#include <algorithm>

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

constexpr double kSilver = 0xC0C0C0;
constexpr int32_t kWhiteoutSound = ToIndex(SoundId::sound_153);
constexpr double kWhiteoutFastStep = 0.05;
constexpr double kWhiteoutSlowStep = 0.025;

void light_darkness()
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Without a player the depth counts as 0, the top of the room.
    const double a = light_darkness_strength(current_room(), player ? get(player, Builtin::y) : 0.0,
                                             gml::value_number(&gml::room_height_global()));
    if (a < 0) return;
    const double w = view0(gml::kViewWView), h = view0(gml::kViewHView), wave = global_number(GlobalSlot::wave);
    hud_blend(gml::bm_subtract);
    // t swings between -0.25 and 0.25, so the top and bottom shares trade places and add up to a.
    // At a = 1 and t = 0.25 the top gets 0.75 silver and the bottom 0.25.
    const double t = gml::lengthdir_x(0.25, wave * 1.25);
    const double top = merge_colour(kBlack, kSilver, (t + 0.5) * a);
    const double bottom = merge_colour(kBlack, kSilver, (0.5 - t) * a);
    hud_rectangle_colour(-10, -10, w + 10, h + 10, top, top, bottom, bottom);
    const double edge = merge_colour(kBlack, kWhite, 0.5 * a + 0.5);
    const double glint = merge_colour(kAqua, kGray, gml::random_real(0.2) + 0.2);
    const double centre = merge_colour(edge, glint, gml::lengthdir_x(0.4, wave * 4) + 0.4);
    const double r = w * 0.76 + gml::random_real(24);
    hud_circle_colour(w / 2, h / 2, r, centre, edge);
    hud_blend(gml::bm_normal);
}

void light_beacon_glow(GMLInstance* beacon)
{
    const double x = get(beacon, Builtin::x), y = get(beacon, Builtin::y);
    hud_room_projection();
    hud_blend(gml::bm_add);
    const double warm = merge_colour(kYellow, kOrange, gml::lengthdir_x(0.5, get(beacon, VariableId::wave)) + 0.5);
    const double glow = merge_colour(warm, merge_colour(kWhite, kBlack, 0.5), 0.5);
    hud_ellipse_colour(x - 50, y - 72, x + 58, y + 72, glow, kBlack);
    hud_rectangle_colour(x - 24, y, x + 30, y + 96 + gml::random_real(10), kDkGray, kDkGray, kBlack, kBlack);
    hud_blend(gml::bm_normal);
    // light_whiteout runs next and measures its rectangle from the screen's corner.
    hud_screen_projection();
}

// Does nothing until the timer's minutes and seconds add up to 0.
void light_whiteout(GMLInstance* timer)
{
    if (get(timer, VariableId::countdown_minutes) + get(timer, VariableId::countdown_seconds) != 0) return;
    const Whiteout step = whiteout_step(get(timer, VariableId::fade_in_fast), get(timer, VariableId::fade_in_slow));
    if (step.sound) play_sound(kWhiteoutSound);
    hud_blend(gml::bm_add);
    set(timer, VariableId::fade_in_fast, step.fast);
    set(timer, VariableId::fade_in_slow, step.slow);
    const double w = view0(gml::kViewWView), h = view0(gml::kViewHView);
    hud_rectangle_colour(-5, -5, w + 5, h + 5, step.upper, step.upper, step.lower, step.lower);
    hud_blend(gml::bm_normal);
}

}  // namespace

namespace qwv2::hud {

double light_darkness_strength(int32_t room, double playerY, double roomHeight)
{
    if (room == ToIndex(RoomId::room_198)) return 1;
    // -1 makes light_darkness skip its drawing, while 0 still lets it draw the vignette. A player
    // at y 300 in a room 1200 high gives 0.25.
    if (room != ToIndex(RoomId::room_199)) return -1;
    if (roomHeight == 0) return 0;
    return std::clamp(playerY * (1 / roomHeight), 0.0, 1.0);
}

Whiteout whiteout_step(double fast, double slow)
{
    Whiteout out{};
    // Fast leaves 0 in this same step, so the sound is asked for on the first frame only.
    out.sound = fast == 0;
    // The colours come from the fades as they were before this step, so the first frame adds black
    // and changes nothing.
    out.lower = merge_colour(kBlack, kWhite, fast);
    out.upper = merge_colour(kBlack, kWhite, slow);
    if (fast < 1) fast += kWhiteoutFastStep;
    if (slow < 1) slow += kWhiteoutSlowStep;
    // The cap keeps a step past the end at full white: 0.98 becomes 1.03 and is stored as 1. Fast
    // needs about 20 frames and slow about 40, so the white climbs from the bottom.
    out.fast = fast > 1 ? 1 : fast;
    out.slow = slow > 1 ? 1 : slow;
    return out;
}

}  // namespace qwv2::hud

gml::GMLValue* hud_light_effects_draw(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    light_darkness();
    with_object(ObjectId::objLightBeacon, light_beacon_glow);
    with_object(ObjectId::objCountdownTimer, light_whiteout);
    return gml::value_init_real(result, 0.0);
}
