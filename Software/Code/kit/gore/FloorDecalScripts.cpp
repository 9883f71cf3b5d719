/*
 * Renders the room's floor into a room-size surface, puts a list and a set piece back in order,
 * and maps decal sprites to their partners. The capture works as a bracket: it switches tile
 * layers, automatic drawing, views and the other instances off, draws, and then switches them on
 * again, so its early and late steps have to stay matched. The list, set-piece and decal functions
 * do not depend on the capture or on one another.
 */
#include "Software/Code/kit/gore/FloorDecalScripts.h"

#include <iterator>

#include "Software/Code/kit/choices/NamedResources.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::shared;
using enum qwv2::catalogue::ObjectId;

// The room's tile layers by depth: 1000 and 1000000 are drawn live, 1002
// (the floor) only inside the picture, 3 in both.
constexpr double kLiveLayer = 1000.0;
constexpr double kFloorLayer = 1002.0;
constexpr double kLowLayer = 3.0;
constexpr double kDeepLayer = 1000000.0;

// The render-target slot kind of the room-size picture.
constexpr double kSceneSurfaceKind = 1.0;

// The clear colour: hue 0, saturation 0, value 2, at alpha 0.
constexpr double kClearValue = 2.0;

constexpr int32_t kSetPieceRoom = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_196);
constexpr double kSetPieceEndY = 760.0;
constexpr double kSetPieceAngle = 90.0;
constexpr double kSetPieceFrame = 12.0;

struct DecalPair {
    double sprite;
    double pair;
};
// Each partner is its sprite plus 9, and no partner is listed as a sprite, so the lookup does not
// chain: 105 gives 114, but 114 itself gives kNoPair.
constexpr DecalPair kDecalPairs[] = {
    {105, 114}, {106, 115}, {107, 116}, {108, 117}, {109, 118}, {110, 119}, {111, 120}, {112, 121}, {113, 122},
};
constexpr double kNoPair = -123854985.0;

// The tile builtins write a result that is not needed here; ignored only gives them a place to put
// it.
void show_layer(double depth, bool shown)
{
    Value d(depth), ignored;
    if (shown) gml::tile_layer_show(ignored.out(), d.get());
    else gml::tile_layer_hide(ignored.out(), d.get());
}

void clear_target(const Value& colour)
{
    Value alpha(0.0);
    gml::draw_clear_alpha(colour.get(), alpha.get());
}

void set_draw_enabled(double on)
{
    Value flag(on);
    gml::graphics_set_draw_enabled(flag.get());
}

// background_showcolor, view_enabled and view_visible[0] together.
void set_room_drawing(double on)
{
    // With the views off the room is drawn whole at its own coordinates rather than through a
    // view's crop, and with the colour off the transparent pixels of the picture are not painted
    // over.
    gml::value_set_real(&gml::background_showcolour_global(), on);
    gml::value_set_real(&gml::view_enabled_global(), on);
    gml::room_array_set(gml::kViewVisible, 0, on);
}

}  // namespace

gml::GMLValue* scene_capture_to_surface(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    set_draw_enabled(0.0);
    show_layer(kLiveLayer, false);
    show_layer(kFloorLayer, true);
    show_layer(kLowLayer, true);
    show_layer(kDeepLayer, false);
    Value colour;
    {
        Value zero(0.0), value(kClearValue);
        gml::make_colour_hsv(colour.out(), zero.get(), zero.get(), value.get());
    }
    // This clears whatever target is current on entry, as the new surface has not been created
    // yet.
    clear_target(colour);
    set_room_drawing(0.0);
    // Asked before every other instance is deactivated: a deactivated
    // credits roll controller would count as missing, and automatic drawing
    // would come back on under it.
    const bool creditsRoll = exists(named_resources().objCreditsRoll);
    {
        Value notMe(1.0);
        gml::instance_deactivate_all(self, notMe.get());
    }

    const double roomWidth = gml::value_number(&gml::room_width_global());
    const double roomHeight = gml::value_number(&gml::room_height_global());
    {
        Value width(roomWidth), height(roomHeight), kind(kSceneSurfaceKind), made;
        gml::surface_create_keyed(made.out(), width.get(), height.get(), kind.get());
        set(self, VariableId::scene_surf, made.Number());
    }
    // The variable is read again at each use: the draw events run here may
    // give the controller new variables.
    auto target_scene = [self] { gml::surface_set_target(slot(self, VariableId::scene_surf)); };
    target_scene();
    clear_target(colour);
    gml::surface_reset_target();

    target_scene();
    clear_target(colour);
    // The surface is the target here, so the frame lands in it instead of on the screen, and the
    // deactivated instances add nothing to it.
    gml::DrawRoomFrame(1);
    gml::surface_reset_target();

    // When the credits roll was present the flag stays at 0, as set at the top of this function.
    if (!creditsRoll) set_draw_enabled(1.0);
    // The layers go to a fixed state, not back to what they were on entry. The layer of depth 3 is
    // drawn in both cases and so stays shown.
    show_layer(kLiveLayer, true);
    show_layer(kFloorLayer, false);
    show_layer(kDeepLayer, true);
    // This has to come before the two with_object passes below, which would not reach instances
    // that are still deactivated.
    gml::instance_activate_all();

    target_scene();
    {
        Value zero(0.0), width(roomWidth), height(roomHeight);
        // Room coordinates map one to one onto the surface, so a piece at x 100, y 50 is drawn at
        // pixel 100, 50 of the picture.
        gml::d3d_set_projection_ortho(zero.get(), zero.get(), width.get(), height.get(), zero.get());
    }
    with_object(object_1727, [](GMLInstance* piece) {
        Value sprite(get(piece, Builtin::sprite_index)), frame(get(piece, Builtin::image_index)),
            x(get(piece, Builtin::x)), y(get(piece, Builtin::y));
        // draw_sprite takes no scale or angle, so neither is carried into the picture. Hiding the
        // piece afterwards keeps it from being drawn live a second time.
        gml::draw_sprite(sprite.get(), frame.get(), x.get(), y.get());
        set(piece, Builtin::visible, 0.0);
    });
    // Each layer draws through its own draw event, with self as other. Unlike the pieces above, it
    // is not hidden here afterwards.
    with_object(objStackedPropLayer, [self](GMLInstance* layer) {
        Value type(static_cast<double>(gml::kEventDraw)), subtype(0.0);
        gml::event_perform(layer, self, type.get(), subtype.get());
    });
    gml::surface_reset_target();
    set_room_drawing(1.0);
    return gml::value_init_real(result, 0.0);
}

// With a saved size of 5 and a list of 8, entries 7, 6 and 5 are deleted. A list already at or
// below the saved size is left alone, and the entries that remain are not checked or changed.
gml::GMLValue* level_list_restore(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    GMLValue* list = global(GlobalSlot::level_list);
    const double saved = global_number(GlobalSlot::level_list_saved_size);
    auto size = [list] {
        Value count;
        gml::ds_list_size(count.out(), list);
        return count.Number();
    };
    // Each pass removes the last entry; a list that does not shrink (no
    // list at all) ends the loop.
    for (double count = size(); count > saved;) {
        Value last(count - 1.0), ignored;
        gml::ds_list_delete(ignored.out(), list, last.get());
        const double after = size();
        if (after >= count) break;
        count = after;
    }
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* room196_set_piece_restore(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    if (gml::room_global() != kSetPieceRoom) return gml::value_init_real(result, 0.0);
    with_object(objSceneDepartingFigure, [](GMLInstance* piece) {
        // The shift brings y to exactly 760 and moves x by the same amount: a piece at x 300, y
        // 700 has a shift of 60 and ends at x 360, y 760. Below 760 the shift is negative and the
        // piece moves up and left. On a second run the shift is 0, so x does not drift.
        const double shift = kSetPieceEndY - get(piece, Builtin::y);
        set(piece, VariableId::set_piece_shift, shift);
        set(piece, Builtin::y, get(piece, Builtin::y) + get(piece, VariableId::set_piece_shift));
        set(piece, Builtin::x, get(piece, Builtin::x) + get(piece, VariableId::set_piece_shift));
        set(piece, Builtin::image_angle, kSetPieceAngle);
        // This sits inside the loop, so the player is changed only when at least one set piece
        // exists; further pieces just write the same values again.
        if (GMLInstance* player = first_instance(objPlayerParent)) {
            set(player, VariableId::attack_enabled, 1.0);
            set(player, VariableId::ready_flag, 1.0);
        }
        set(piece, Builtin::image_index, kSetPieceFrame);
        set(piece, VariableId::fade_delay, 0.0);
    });
    return gml::value_init_real(result, 0.0);
}

double decal_partner(double sprite)
{
    // The comparison is exact, so a fractional value such as 105.5 finds no partner.
    for (const DecalPair& pair : kDecalPairs)
        if (sprite == pair.sprite) return pair.pair;
    return kNoPair;
}

gml::GMLValue* decal_pair_sprite(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                 const gml::GMLValue* sprite)
{
    // The tag is tested before the number is read, so a value not tagged Real gets kNoPair instead
    // of being converted.
    if (gml::value_tag(sprite) == gml::ValueTag::Real)
        return gml::value_init_real(result, decal_partner(gml::value_number(sprite)));
    return gml::value_init_real(result, kNoPair);
}

bool sprite_live(double sprite)
{
    const Value s(sprite);
    Value live;
    gml::sprite_exists(live.out(), s);
    return live.Number() > 0.0;
}
