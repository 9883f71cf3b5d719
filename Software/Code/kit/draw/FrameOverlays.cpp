/*
 * Draws a piece at a point that follows the body's animation. The placement is worked out from the
 * instance's offset arrays, mirror sign and facing, then shared by the shadow and the piece so
 * that they cannot drift apart. The arrays have to be filled for the current sprite beforehand, as
 * nothing here refreshes them.
 */
#include "Software/Code/kit/draw/FrameOverlays.h"

#include "Software/Code/state/tables/WeaponTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kOverlayShadowAlpha = 0.25;

// A member of the family: the piece's sprite and its frame (the global's
// value, or a fixed frame).
struct OverlayPiece {
    SpriteId sprite;
    // When true, the frame comes from the global at each draw and fixedFrame is ignored.
    bool frameFromGlobal;
    double fixedFrame;
};

constexpr OverlayPiece kWornOverlay{SpriteId::sprite_1523, true, 0.0};
constexpr OverlayPiece kFixedOverlay{SpriteId::sprite_2740, false, 0.0};

// The anchor entry of a frame: 0 outside the 30 entries or where the
// variable holds no array; read without growing the array.
double overlay_entry(GMLInstance* self, VariableId variable, double frame)
{
    // The range check comes before the cast to uint32_t, which a negative frame must not reach.
    if (frame < 0.0 || frame >= qwv2::weapons::kOverlayEntries) return 0.0;
    gml::GMLValue* array = slot(self, variable);
    if (array->tag != gml::ValueTag::Array) return 0.0;
    return gml::value_number(gml::value_element_get(array, static_cast<uint32_t>(frame)));
}

void draw_overlay_piece(GMLInstance* self, const OverlayPiece& piece)
{
    const qwv2::player::OverlayPlacement at = qwv2::player::frame_overlay_placement(self);
    Value sprite(ToIndex(piece.sprite));
    Value subimage(piece.frameFromGlobal ? global_number(GlobalSlot::loadout_choice) : piece.fixedFrame);
    Value xscale(at.xscale), yscale(at.yscale);
    Value rotation(at.rotation), black(0.0), faint(kOverlayShadowAlpha);
    Value shadowX(at.x + 1.0), shadowY(at.y + 1.0), pieceX(at.x), pieceY(at.y);
    // Drawn first so that the piece covers it; its alpha is fixed and does not follow the
    // instance's.
    gml::draw_sprite_ext(sprite, subimage, shadowX, shadowY, xscale, yscale, rotation, black, faint);
    gml::draw_sprite_ext(sprite, subimage, pieceX, pieceY, xscale, yscale, rotation, self->Slot(gml::kVarImageBlend),
                         self->Slot(gml::kVarImageAlpha));
}

}  // namespace

namespace qwv2::player {

OverlayPlacement frame_overlay_placement(GMLInstance* self)
{
    // Rounding can step past the last entry: an image_index of 29.6 becomes 30, whose offset is
    // (0, 0), which puts the piece at the instance's own position.
    const double frame = gml::round_real(get(self, Builtin::image_index));
    const double dx = overlay_entry(self, VariableId::overlay_dx, frame);
    const double dy = overlay_entry(self, VariableId::overlay_dy, frame);
    const double mirror = get(self, VariableId::mirror_sign);
    const double facing = get(self, VariableId::face_direction);
    // The mirror flips the offset across the body's axis before the facing turns it. With offset
    // (10, 0) and facing 90 the angle is 90, and the piece sits 10 pixels above the instance,
    // since y grows downward.
    const double angle = gml::point_direction(0.0, 0.0, dx, dy * mirror) + facing;
    // The mirror is left out because a sign of 1 or -1 does not change the length.
    const double distance = gml::point_distance(0.0, 0.0, dx, dy);
    // The vertical scale carries the mirror too, so the piece's image flips together with its
    // anchor.
    return {get(self, Builtin::x) + gml::lengthdir_x(distance, angle),
            get(self, Builtin::y) + gml::lengthdir_y(distance, angle), get(self, Builtin::image_xscale),
            get(self, Builtin::image_yscale) * mirror, facing};
}

void draw_frame_overlay(GMLInstance* self) { draw_overlay_piece(self, kWornOverlay); }

void draw_frame_overlay_fixed(GMLInstance* self) { draw_overlay_piece(self, kFixedOverlay); }

}  // namespace qwv2::player

gml::GMLValue* draw_frame_overlay(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_frame_overlay(self);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* draw_frame_overlay_fixed(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_frame_overlay_fixed(self);
    return gml::value_init_real(result, 0.0);
}
