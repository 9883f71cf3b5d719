/*
 * Sets up, draws and removes scenery pieces of three sizes. The creates pick a mirroring, a depth
 * and, for two sizes in hard mode, another sprite; the steps destroy a piece beyond the right
 * edge; the draws share one routine that takes its measures and tints from a PieceKind. The ground
 * tint lives in colour_end on the piece, so it outlasts the backdrop that chose it.
 */
#include "Software/Code/world/backdrops/BackdropPieces.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// One kind of piece: its region, where the region lands, its margin and
// its tints under the dusk sky and the second red sky.
struct PieceKind {
    // Width and height are the region cut from the sprite, and topOffset is how far above y its
    // top edge lands. The two need not agree: a tall piece ends 8 pixels above y (208 - 200), a
    // low one 13 below it (108 - 95).
    double width, height, halfWidth, topOffset;
    // Half the width, so that a piece is fully out of sight before it goes.
    double margin;
    double duskTint;
    double redAltShare;  // of maroon, merged into the room's clear colour
};

const PieceKind kTall{128, 200, 64, 208, 64, merge_colour(kOrange, kOlive, 0.5), 0.25};
const PieceKind kLarge{160, 165, 80, 165, 80, merge_colour(kOrange, kOlive, 0.5), 0.25};
const PieceKind kLow{128, 108, 64, 95, 64, merge_colour(kRed, kMaroon, 0.5), 0.05};

double piece_room_w() { return gml::value_number(&gml::room_width_global()); }

void piece_mirror_and_depth(gml::GMLInstance* self, double depth)
{
    set(self, Builtin::image_xscale, choose(-1, 1));
    qwv2::props::set_depth(self, depth);
}

void piece_hard_mode_look(gml::GMLInstance* self, SpriteId sprite, std::initializer_list<double> frames)
{
    if (global_number(GlobalSlot::hard_mode) != 1) return;
    set(self, Builtin::sprite_index, ToIndex(sprite));
    set(self, Builtin::image_index, qwv2::props::choose_of(frames));
    set(self, Builtin::image_speed, 0);
}

void piece_leave_past(gml::GMLInstance* self, double margin)
{
    // In a room 640 wide a tall piece goes once x is above 704, when its left edge has passed 640.
    // Only the right side is tested, so a piece moving left would stay.
    if (get(self, Builtin::x) > piece_room_w() + margin) gml::instance_destroy(self);
}

void piece_draw_piece(gml::GMLInstance* self, const PieceKind& kind)
{
    const double clear = gml::value_number(&gml::background_colour_global());
    // These tests are not exclusive: when several backdrops exist, the last match wins.
    if (exists(ObjectId::objDuskBackdrop)) set(self, VariableId::colour_end, kind.duskTint);
    if (exists(ObjectId::objNightBackdrop)) set(self, VariableId::colour_end, kBlack);
    if (exists(ObjectId::objSceneBackdropC)) set(self, VariableId::colour_end, clear);
    if (exists(ObjectId::objRedBackdropAlt))
        set(self, VariableId::colour_end, merge_colour(clear, kMaroon, kind.redAltShare));
    // With none of the four backdrops present, this is the tint from an earlier draw or from
    // whoever set it before.
    const double ground = get(self, VariableId::colour_end);
    const double blend = qwv2::props::slot_number(self, gml::kVarImageBlend);
    // The sign also turns the offset round: a tall piece at scale 1 runs from x - 64 to x + 64, at
    // -1 from x + 64 back to x - 64, so mirroring never shifts it.
    const double xscale = get(self, Builtin::image_xscale);
    // Corner colours run clockwise from the top left, so the blend colour fills the two top
    // corners and the ground tint the two bottom ones.
    gml::draw_sprite_general(Value(get(self, Builtin::sprite_index)), Value(get(self, Builtin::image_index)), Value(0),
                             Value(0), Value(kind.width), Value(kind.height),
                             Value(get(self, Builtin::x) - xscale * kind.halfWidth),
                             Value(get(self, Builtin::y) - kind.topOffset), Value(xscale), Value(1), Value(0),
                             Value(blend), Value(blend), Value(ground), Value(ground), Value(1));
}

}  // namespace

void backdrop_piece_tall_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    piece_mirror_and_depth(self, gml::random_real(3));
    // Frames 1 and 2 are listed twice to come up more often than 0 and 3.
    piece_hard_mode_look(self, SpriteId::sprite_3965, {0, 1, 1, 2, 2, 3});
}

void backdrop_piece_large_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Depths from 3 to 7, against 0 to 3 for the other sizes, put large pieces behind them, as a
    // greater depth is drawn earlier.
    piece_mirror_and_depth(self, 3 + gml::random_real(4));
    piece_hard_mode_look(self, SpriteId::sprite_3966, {0, 1, 1, 2, 2});
}

void backdrop_piece_low_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // A low piece has no hard mode look and stops its animation in every mode, while the other two
    // stop theirs only in hard mode.
    piece_mirror_and_depth(self, gml::random_real(3));
    set(self, Builtin::image_speed, 0);
}

// Low pieces use this step too, which works because both margins are 64; if they are to differ,
// the low piece needs a step of its own.
void backdrop_piece_step(gml::GMLInstance* self, gml::GMLInstance*) { piece_leave_past(self, kTall.margin); }
void backdrop_piece_large_step(gml::GMLInstance* self, gml::GMLInstance*) { piece_leave_past(self, kLarge.margin); }
void backdrop_piece_tall_draw(gml::GMLInstance* self, gml::GMLInstance*) { piece_draw_piece(self, kTall); }
void backdrop_piece_large_draw(gml::GMLInstance* self, gml::GMLInstance*) { piece_draw_piece(self, kLarge); }
void backdrop_piece_low_draw(gml::GMLInstance* self, gml::GMLInstance*) { piece_draw_piece(self, kLow); }
