/*
 * Keeps a surface of marks for each strip piece and lets the marks spread between touching pieces.
 * A step makes the piece's own layer the render target, draws the touching neighbours' layers into
 * it, redraws the layer into itself, stamps new marks and then releases the target. The draw event
 * shows the strip's segments and lays the layer over them. The pieces work together through the
 * surface_left, surface_top and caller_id globals, so the steps inside one piece's turn must keep
 * their order.
 */
#include "Software/Code/world/doors_props_walls/LinkedStainStrip.h"

#include "Software/Code/world/doors_props_walls/LayerCopy.h"
#include "Software/Code/world/doors_props_walls/StainStrips.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::stains;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kLinkedAnimation = 0.15;
constexpr double kLinkedRed = 255;
constexpr double kLinkedDecayAlpha = 0.9999;
constexpr double kLinkedContact = 2;
constexpr double kLinkedNoSurface = -1234535;

bool linked_piece_touches(GMLInstance* piece, double caller)
{
    // A piece at x 100 is tested at 102 and 98 with y unchanged, then the same along y. Pieces
    // that would meet only by a diagonal shift do not count, and the first hit ends the search.
    const double x = get(piece, Builtin::x), y = get(piece, Builtin::y);
    const double shifts[4][2] = {{kLinkedContact, 0}, {-kLinkedContact, 0}, {0, kLinkedContact}, {0, -kLinkedContact}};
    for (const auto& shift : shifts)
        if (place_meeting_at(piece, x + shift[0], y + shift[1], caller)) return true;
    return false;
}

// The layers of the touching pieces drawn into the stepping piece's layer
// (the current target) at their room places, give or take a pixel.
void pull_linked_neighbours(GMLInstance* self)
{
    // Neighbours are placed relative to this corner: a box at 130 with the corner at 100 is drawn
    // at 30, plus the jitter.
    const double left = global_number(GlobalSlot::surface_left);
    const double top = global_number(GlobalSlot::surface_top);
    set_global(GlobalSlot::caller_id, get(self, Builtin::id));
    with_object(ObjectId::objLinkedStainStrip, [&](GMLInstance* piece) {
        const double caller = global_number(GlobalSlot::caller_id);
        // The stepping piece is skipped because its layer is the current target and a surface
        // drawn into itself records nothing.
        if (get(piece, Builtin::id) == caller || get(piece, VariableId::refresh) == 1) return;
        LayerBox box{};
        // The order matters: the box is asked for only from a live layer, and it is used only
        // after layer_box has succeeded.
        if (!layer_live(piece) || !layer_box(piece, box) || !linked_piece_touches(piece, caller)) return;
        // A fresh shift from -1 to 1 on each axis for each neighbour and step keeps the pulled
        // marks from landing on exactly the same pixels.
        const double jitterX = gml::random_real(2) - 1;
        const double jitterY = gml::random_real(2) - 1;
        gml::draw_surface_ext(slot(piece, VariableId::surf), Value(box.left - left + jitterX),
                              Value(box.top - top + jitterY), Value(1), Value(1), Value(0), Value(kLinkedRed),
                              Value(kLinkedDecayAlpha));
    });
}

}  // namespace

void linked_stain_strip_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kLinkedAnimation);
    make_layer(self);
    set(self, VariableId::offset_x, 0);
    set(self, VariableId::offset_y, 0);
    set(self, VariableId::refresh, 0);
}

void linked_stain_strip_room_end(GMLInstance* self, GMLInstance*)
{
    // Only a live surface is freed, and the variable is overwritten either way so that no stale id
    // remains.
    if (layer_live(self)) gml::surface_free(slot(self, VariableId::surf));
    set(self, VariableId::surf, kLinkedNoSurface);
    qwv2::props::free_layer_copy(self);
}

void linked_stain_strip_step(GMLInstance* self, GMLInstance*)
{
    // Leaving here is possible without cleanup because no target has been set yet.
    if (!begin_layer_step(self)) return;
    const double surf = get(self, VariableId::surf);
    // From here to surface_reset_target all drawing lands in the layer, so a return added in
    // between would leave later drawing aimed at it.
    gml::surface_set_target(slot(self, VariableId::surf));
    // Interpolation lets the fractional offsets below mix neighbouring pixels; it is off again
    // before the stamps.
    gml::texture_set_interpolation(Value(1));
    pull_linked_neighbours(self);
    // random(1) rounds to 1 about half the time, which gives the extra redraw, shifted by up to
    // half a pixel on each axis.
    if (gml::round_real(gml::random_real(1)) > 0) {
        const double x = gml::random_real(1) - 0.5;
        const double y = gml::random_real(1) - 0.5;
        qwv2::props::redraw_layer_into_itself(self, surf,
                                              {.x = x, .y = y, .colour = kLinkedRed, .alpha = kLinkedDecayAlpha});
    }
    qwv2::props::redraw_layer_into_itself(self, surf, {.colour = kLinkedRed, .alpha = kLinkedDecayAlpha});
    gml::texture_set_interpolation(Value(0));
    // Halfway between red 255 and red 128 is a red of about 191.
    stamp_stains(false, merge_colour(255, 128, 0.5));
    gml::surface_reset_target();
}

void linked_stain_strip_draw(GMLInstance* self, GMLInstance*)
{
    // Drawn before the layer is checked, so the strip stays visible even when its surface is gone.
    draw_segments(self, {.sprite = get(self, Builtin::sprite_index),
                         .endPiece = true,
                         .endSprite = get(self, VariableId::end_sprite),
                         .endFrame = get(self, VariableId::end_frame),
                         .offsetX = get(self, VariableId::offset_x),
                         .offsetY = get(self, VariableId::offset_y)});
    if (!layer_live(self)) return;
    draw_layer(self, 1.0);
    // Puts the normal mode back after draw_layer, so that later draws do not depend on the mode it
    // leaves.
    gml::draw_set_blend_mode(Value(0));
}
