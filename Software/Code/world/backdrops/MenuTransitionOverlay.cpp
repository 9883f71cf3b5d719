/*
 * Works a screen transition from levels kept on the instance, which the draw event both reads and
 * moves, so its speed counts draws and not steps. Create starts the disc and the sweep at 1; each
 * draw then runs either the uncover or the cover on those same two levels, so a close that comes
 * early carries on from where the uncover stood. The shapes go down in a fixed order, white disc,
 * dark sweep, flash, grain, because each blends with what is already on the surface. The cover
 * ends in the change of room.
 */
#include "Software/Code/world/backdrops/MenuTransitionOverlay.h"

#include <algorithm>

#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "engine/core/TxString.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The overlay's levels keep the slots the screens write: the disc's and the
// sweep's grey, the way out to room 0, and the flash.
constexpr VariableId kDisc = VariableId::white_fade;
constexpr VariableId kSweep = VariableId::black_fade;
constexpr VariableId kToFirstRoom = VariableId::leave_to_start;
constexpr VariableId kFlash = VariableId::enter_flash;

// The same share k in each channel, 0 black to 1 white. Under additive blending it is the light
// added, under subtractive the light taken out, so a level of 0 leaves the picture as it was.
double menu_grey(double k) { return merge_colour(kBlack, kWhite, k); }
double menu_room_w() { return gml::value_number(&gml::room_width_global()); }
double menu_room_h() { return gml::value_number(&gml::room_height_global()); }
void menu_blend(int mode) { gml::draw_set_blend_mode(Value(mode)); }

// The edge is twice the level, at most white.
double menu_edge_of(gml::GMLInstance* self, double level)
{
    // A level of 0.3 gives an edge of 0.6, and from 0.5 on the edge stays 1. The disc and the
    // sweep both write edge_level, so it holds the value of the shape drawn last.
    const double edge = std::min(level * 2, 1.0);
    set(self, VariableId::edge_level, edge);
    return edge;
}

void menu_draw_disc(gml::GMLInstance* self)
{
    const double level = get(self, kDisc);
    const double edge = menu_edge_of(self, level);
    // The centre takes the level and the rim the brighter edge, so a cover whitens from the
    // outside in. A radius of 0.74 widths reaches the corners: 947 px in a 1280 x 720 room, whose
    // half diagonal is about 734.
    gml::draw_circle_colour(Value(menu_room_w() / 2), Value(menu_room_h() / 2), Value(menu_room_w() * 0.74),
                            Value(menu_grey(level)), Value(menu_grey(edge)), Value(0));
}

// The sweep darkens the whole room, as the disc and the flash light it: a
// fixed 640 x 320 left the rest of a larger room (the chapter select's
// 1280 x 720) lit, a dark quarter over the white of the transition.
void menu_draw_sweep(gml::GMLInstance* self)
{
    const double level = get(self, kSweep);
    const double edge = menu_edge_of(self, level);
    // The colours go round from the top left corner, so the left side has the level and the right
    // side the edge. At level 0.5 the right side is already black while the left is half dark.
    gml::draw_rectangle_colour(Value(0), Value(0), Value(menu_room_w()), Value(menu_room_h()), Value(menu_grey(level)),
                               Value(menu_grey(edge)), Value(menu_grey(edge)), Value(menu_grey(level)), Value(0));
}

// The screen goes from black to white to clear: the sweep falls first, 0.025 a draw or about 40
// draws, over a disc held at 1, and then the disc falls by 0.01, about 100 draws.
void menu_uncover(gml::GMLInstance* self)
{
    if (get(self, kDisc) > 0) {
        menu_blend(gml::bm_add);
        // Reads the sweep before this draw lowers it, so the disc starts to fade on the draw after
        // the sweep has run out.
        if (get(self, kSweep) <= 0) set(self, kDisc, get(self, kDisc) - 0.01);
        menu_draw_disc(self);
        menu_blend(gml::bm_normal);
    }
    if (get(self, kSweep) > 0) {
        set(self, kSweep, get(self, kSweep) - 0.025);
        menu_blend(gml::bm_subtract);
        menu_draw_sweep(self);
        menu_blend(gml::bm_normal);
    }
}

// Called from menu_cover once both levels are full. The way to room 0 returns early and leaves the
// music as it is; the other way stops the music before it looks at the next track.
void menu_leave(gml::GMLInstance* self)
{
    Value ignored;
    if (get(self, kToFirstRoom) != 0) {
        gml::room_goto(ignored.out(), Value(0));
        return;
    }
    stop_all_music(ignored.out(), self, self);
    const GMLValue* music = global(GlobalSlot::next_music);
    const TxString* text = gml::value_text(music);
    // An empty track name starts nothing and only marks the music as started; a value that is not
    // text still goes to music_change_track.
    if (text != nullptr && text->IsEmpty()) set(self, VariableId::music_started, 1);
    else music_change_track(ignored.out(), self, self, music);
    gml::room_goto(ignored.out(), global(GlobalSlot::next_room));
}

void menu_cover(gml::GMLInstance* self)
{
    Value ignored;
    // Each level takes half of the volume: 0.5 with the disc at 1 and the sweep at 0, and 0 with
    // both at 1. It uses the levels from before this draw's advance, so the draw that leaves the
    // room has set 0 first.
    if (get(self, kToFirstRoom) == 0)
        set_music_volume_relative(ignored.out(), self, self, Value(1 - (get(self, kSweep) + get(self, kDisc)) * 0.5));
    menu_blend(gml::bm_add);
    if (get(self, kDisc) < 1) set(self, kDisc, get(self, kDisc) + 0.02);
    // Set to exactly 1, as repeated steps of 0.02 need not land on it and the volume above counts
    // on the full value.
    if (get(self, kDisc) >= 1) set(self, kDisc, 1);
    menu_draw_disc(self);
    menu_blend(gml::bm_normal);
    if (get(self, kDisc) >= 1) {
        // The sweep reaches 1 on one draw and the room is left on the next, so a fully black
        // picture is drawn before menu_leave runs.
        if (get(self, kSweep) < 1) set(self, kSweep, std::min(get(self, kSweep) + 0.02, 1.0));
        else menu_leave(self);
    }
    menu_blend(gml::bm_subtract);
    if (get(self, kSweep) > 1) set(self, kSweep, 1);
    menu_draw_sweep(self);
    menu_blend(gml::bm_normal);
}

void menu_flash(gml::GMLInstance* self)
{
    // The flash is drawn at its level before it is lowered, so a level of 1 shows at full white
    // once and is gone after about ten draws.
    const double level = get(self, kFlash);
    if (level <= 0) return;
    menu_blend(gml::bm_add);
    gml::draw_set_colour(Value(menu_grey(level)));
    gml::draw_rectangle(Value(-10), Value(-10), Value(menu_room_w() + 10), Value(menu_room_h() + 10), Value(0));
    menu_blend(gml::bm_normal);
    set(self, kFlash, level - 0.1);
}

void menu_grain(gml::GMLInstance* self)
{
    // Tiling from a random offset between -32 and 0 on both axes makes the grain jump from draw to
    // draw.
    menu_blend(gml::bm_subtract);
    set(self, VariableId::noise_y, -gml::random_real(32));
    set(self, VariableId::noise_x, -gml::random_real(32));
    gml::draw_sprite_tiled(Value(ToIndex(SpriteId::sprFilmGrain)), Value(0), Value(get(self, VariableId::noise_x)),
                           Value(get(self, VariableId::noise_y)));
    const double wport = gml::room_array_number(gml::kViewWPort, 0);
    const double hport = gml::room_array_number(gml::kViewHPort, 0);
    // The vignette is still subtractive: its black centre takes nothing, while the blue-green rim
    // takes green and blue out of the borders and leaves the red. The random mix and radius make
    // it flicker; a port 640 wide gives 486.4 px plus up to 24.
    const double rim = merge_colour(kNavy, kAqua, 0.25 + gml::random_real(0.25));
    const double radius = wport * 0.76 + gml::random_real(24);
    gml::draw_circle_colour(Value(wport / 2), Value(hport / 2), Value(radius), Value(kBlack), Value(rim), Value(0));
    menu_blend(gml::bm_normal);
}

}  // namespace

void menu_transition_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::closing, 0);
    set(self, kDisc, 1);
    set(self, kSweep, 1);
    set(self, kToFirstRoom, 0);
    set(self, kFlash, 0);
}

void menu_transition_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The flash and the grain follow in either case, so they lie over the disc and the sweep.
    if (get(self, VariableId::closing) == 0) menu_uncover(self);
    else menu_cover(self);
    menu_flash(self);
    menu_grain(self);
}
