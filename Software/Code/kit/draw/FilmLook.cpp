/*
 * Draws the credits' film effect from fresh random numbers on each call, and handles leaving the
 * credits. The effect changes the blend mode for its two draws and sets it back to 0 at the end;
 * the grain offsets stay in the instance.
 */
#include "Software/Code/kit/draw/FilmLook.h"

#include "Software/Code/kit/draw/CardDrawing.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kFilmGrainSprite = 61;
constexpr double kDarkenMode = 2;

}  // namespace

void credits_film_look(gml::GMLInstance* self)
{
    using namespace qwv2::cards;
    blend(kDarkenMode);
    set(self, VariableId::grain_y, gml::random_real(32));
    set(self, VariableId::grain_x, gml::random_real(32));
    // The negated offsets shift the tiling left and up by up to 32 pixels.
    gml::draw_sprite_tiled(Value(kFilmGrainSprite), Value(0), Value(-get(self, VariableId::grain_x)),
                           Value(-get(self, VariableId::grain_y)));
    // The edge share runs from 0.15 to 0.3, so the rim stays mostly grey with a blue tint, while
    // the radius flickers between 370 and 404.
    const double edgeShare = 0.15 + gml::random_real(0.15);
    const double tintShare = 0.1 + gml::random_real(0.4);
    const double radius = 370 + gml::random_real(34);
    const double edge = merge_colour(kGray, merge_colour(kAqua, kNavy, tintShare), edgeShare);
    gml::draw_circle_colour(Value(view_w() / 2), Value(view_h() / 2), Value(radius), Value(kBlack), Value(edge),
                            Value(0));
    blend(0);
}

void credits_closing_alarm(gml::GMLInstance*, gml::GMLInstance*)
{
    set_global(GlobalSlot::transition_flag, 1);
    // Only stored here; the move below goes to the next room in room order.
    set_global(GlobalSlot::target_room, ToIndex(RoomId::room_278));
    Value ignored;
    music_stop(ignored.out());
    gml::room_goto_next(ignored.out());
}
