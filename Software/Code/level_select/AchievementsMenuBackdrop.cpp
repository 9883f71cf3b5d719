// The achievement list's backdrop picture: a black field with a breathing
// glow and the shaded centre sprite, then the drifters as silhouettes and
// the turning pieces in three depth bands, farther ones darker. Pieces are
// sent from the left edge at random, in a near, a middle and a far band.
#include "Software/Code/level_select/AchievementsMenu.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kBackdropCentreSprite = ToIndex(SpriteId::sprOptionsSun);
constexpr double kBackdropCentreSize = 80;

// A depth band of the turning pieces: the chance of a piece per tick (a
// random(range) rounding to 2), its scale and its speed.
struct PieceBand {
    double range, scale, scaleSpread, speed;
};
constexpr PieceBand kPieceBands[] = {{60, 0.8, 0.4, 6}, {30, 0.5, 0.2, 4}, {10, 0.3, 0.1, 2}};

double backdrop_width() { return gml::value_number(&gml::room_width_global()); }
double backdrop_height() { return gml::value_number(&gml::room_height_global()); }

void send_piece(gml::GMLInstance* self, const PieceBand& band)
{
    const double y = gml::random_real(backdrop_height());
    const ObjectId kind = choose(ToIndex(ObjectId::objBackdropTumblerB), ToIndex(ObjectId::objBackdropTumblerA)) ==
                                  ToIndex(ObjectId::objBackdropTumblerB)
                              ? ObjectId::objBackdropTumblerB
                              : ObjectId::objBackdropTumblerA;
    set(self, VariableId::new_instance, create(-32, y, kind));
    gml::GMLInstance* piece = instance_of(get(self, VariableId::new_instance));
    if (piece == nullptr) return;
    set(piece, Builtin::image_xscale, band.scale + gml::random_real(band.scaleSpread));
    set(piece, Builtin::image_yscale, get(piece, Builtin::image_xscale));
    set(piece, Builtin::hspeed, band.speed + gml::random_real(1));
}

// A drifter as a silhouette: grey along its top, pulsing with its own
// phase, fading to black at its bottom.
void draw_silhouettes(ObjectId object, double shade)
{
    with_object(object, [shade](gml::GMLInstance* i) {
        const double top = merge_colour(kDkGray, kBlack, shade + 0.05 * cosd(get(i, VariableId::pulse_phase)));
        gml::draw_sprite_general(
            Value(get(i, Builtin::sprite_index)), Value(get(i, Builtin::image_index)), Value(0), Value(0),
            Value(get(i, Builtin::sprite_width)), Value(get(i, Builtin::sprite_height)), Value(get(i, Builtin::x)),
            Value(get(i, Builtin::y)), Value(get(i, Builtin::image_xscale)), Value(get(i, Builtin::image_yscale)),
            Value(get(i, Builtin::image_angle)), Value(top), Value(top), Value(kBlack), Value(kBlack), Value(1));
    });
}

// The pieces of one band, both kinds, in one flat colour.
void draw_band_pieces(ObjectId object, double low, double high, bool lowIncluded, double shade)
{
    const double colour = merge_colour(kDkGray, kBlack, shade);
    with_object(object, [=](gml::GMLInstance* i) {
        const double scale = get(i, Builtin::image_xscale);
        const bool inside = (lowIncluded ? scale >= low : scale > low) && scale < high;
        if (!inside) return;
        gml::draw_sprite_ext(Value(get(i, Builtin::sprite_index)), Value(get(i, Builtin::image_index)),
                             Value(get(i, Builtin::x)), Value(get(i, Builtin::y)), Value(scale),
                             Value(get(i, Builtin::image_yscale)), Value(get(i, Builtin::image_angle)), Value(colour),
                             Value(1));
    });
}

}  // namespace

namespace qwv2::achievements_menu {

void spawn_pieces(gml::GMLInstance* self)
{
    for (const PieceBand& band : kPieceBands)
        if (gml::round_real(gml::random_real(band.range)) == 2) send_piece(self, band);
}

void render_backdrop(gml::GMLInstance* self)
{
    const double W = backdrop_width(), H = backdrop_height();
    const double p = get(self, VariableId::pulse_phase);
    gml::surface_set_target(slot(self, VariableId::backdrop_surface));
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle(Value(0), Value(0), Value(W), Value(H), Value(0));
    gml::draw_circle_colour(Value(W * 0.5), Value(H * 0.5), Value(80 + 10 * cosd(p * 0.6)),
                            Value(merge_colour(kOrange, kRed, 0.5 + 0.2 * cosd(p))), Value(kBlack), Value(0));
    gml::draw_sprite_general(Value(kBackdropCentreSprite), Value(0), Value(0), Value(0), Value(kBackdropCentreSize), Value(kBackdropCentreSize),
                             Value(W * 0.5 - kBackdropCentreSize / 2), Value(H * 0.5 - kBackdropCentreSize / 2), Value(1), Value(1),
                             Value(0), Value(merge_colour(kOrange, kYellow, 0.3 + 0.2 * cosd(p * 0.5))),
                             Value(merge_colour(kOrange, kYellow, 0.2 + 0.2 * cosd(p * 0.4))),
                             Value(merge_colour(kMaroon, kRed, 0.5 + 0.5 * cosd(p * 0.3))),
                             Value(merge_colour(kMaroon, kRed, 0.5 + 0.5 * cosd(p * 0.2))), Value(1));
    // Back to front: far pieces behind the medium drifters, middle ones
    // behind the fast drifters, near ones in front of everything.
    draw_silhouettes(ObjectId::objBackdropDrifterSlow, 0.6);
    draw_band_pieces(ObjectId::objBackdropTumblerB, -1e300, 0.5, true, 0.6);
    draw_band_pieces(ObjectId::objBackdropTumblerA, -1e300, 0.5, true, 0.6);
    draw_silhouettes(ObjectId::objBackdropDrifterMedium, 0.5);
    draw_band_pieces(ObjectId::objBackdropTumblerB, 0.5, 0.8, false, 0.5);
    draw_band_pieces(ObjectId::objBackdropTumblerA, 0.5, 0.8, false, 0.5);
    draw_silhouettes(ObjectId::objBackdropDrifterFast, 0.3);
    draw_band_pieces(ObjectId::objBackdropTumblerB, 0.8, 1e300, true, 0.3);
    draw_band_pieces(ObjectId::objBackdropTumblerA, 0.8, 1e300, true, 0.3);
    gml::surface_reset_target();
}

}  // namespace qwv2::achievements_menu
