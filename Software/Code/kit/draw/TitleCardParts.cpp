/*
 * Builds and draws the shared pieces of the title card on top of the runtime's draw built-ins. A
 * caller takes a part filled in from a skyline instance, sets its corner colours and hands it back
 * to be drawn; the fade, grain and vignette go straight to the screen. Those three switch the
 * blend mode first and put mode 0 back last, because the mode would otherwise stay on for whatever
 * is drawn next.
 */
#include "Software/Code/kit/draw/TitleCardParts.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kGrainSprite = 61;
constexpr double kFarSkylineTurned = 3963;
constexpr double kNearSkylineTurned = 3964;

// Read again on every call, so the sizes follow a change of room.
double W() { return gml::value_number(&gml::room_width_global()); }
double H() { return gml::value_number(&gml::room_height_global()); }
void blend_mode(double mode) { gml::draw_set_blend_mode(Value(mode)); }
// The camera globals are read as arrays, and element 0 is the one used.
double camera(GlobalSlot slotId) { return gml::value_number(gml::value_element(global(slotId), 0)); }
double own(gml::GMLInstance* o, int32_t builtin) { return gml::value_number(o->Slot(builtin)); }

}  // namespace

TitleCardPart title_card_skyline_part(gml::GMLInstance* o, double frame)
{
    // These values are positional and must keep the field order of TitleCardPart. The four zeros
    // after the angle are c1 to c4, left for the caller to set.
    return {frame,
            0,
            0,
            160,
            64,
            own(o, gml::kVarX),
            own(o, gml::kVarY),
            own(o, gml::kVarImageXScale),
            own(o, gml::kVarImageYScale),
            own(o, gml::kVarImageAngle),
            0,
            0,
            0,
            0,
            own(o, gml::kVarImageAlpha)};
}

void title_card_box(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4)
{
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(c1), Value(c2), Value(c3), Value(c4),
                               Value(0));
}

void title_card_part(double sprite, const TitleCardPart& p)
{
    gml::draw_sprite_general(Value(sprite), Value(p.frame), Value(p.left), Value(p.top), Value(p.width),
                             Value(p.height), Value(p.x), Value(p.y), Value(p.xscale), Value(p.yscale), Value(p.angle),
                             Value(p.c1), Value(p.c2), Value(p.c3), Value(p.c4), Value(p.alpha));
}

// The fade rectangle covers the camera grown by 20 pixels; a room drawn
// without views has no camera, and the room stands for it.
void title_card_fade_box(double c1, double c2, double c3, double c4)
{
    double left = camera(GlobalSlot::camera_left);
    double top = camera(GlobalSlot::camera_top);
    double width = camera(GlobalSlot::camera_width);
    double height = camera(GlobalSlot::camera_height);
    // One size of zero or less is enough to drop the whole camera rectangle, its position
    // included.
    if (width <= 0 || height <= 0) {
        left = top = 0;
        width = W();
        height = H();
    }
    blend_mode(2);
    // A camera at (100, 50) sized 320 by 180 gives a box from (80, 30) to (440, 250).
    title_card_box(left - 20, top - 20, left + width + 20, top + height + 20, c1, c2, c3, c4);
    blend_mode(0);
}

void title_card_grain(gml::GMLInstance* self, double frame)
{
    blend_mode(2);
    set(self, VariableId::grain_y, gml::random_real(32));
    set(self, VariableId::grain_x, gml::random_real(32));
    // The offsets are negated, so the tiling starts up to 32 pixels left of and above the room's
    // origin.
    gml::draw_sprite_tiled_ext(Value(kGrainSprite), Value(frame), Value(-get(self, VariableId::grain_x)),
                               Value(-get(self, VariableId::grain_y)), Value(1), Value(1), Value(kWhite), Value(1));
    blend_mode(0);
}

void title_card_turn_skylines()
{
    // In any other mode the pieces keep the sprites they have.
    if (global_number(GlobalSlot::view_turn_mode) != 1) return;
    with_object(ObjectId::objCardSkylineFar,
                [](gml::GMLInstance* o) { set(o, Builtin::sprite_index, kFarSkylineTurned); });
    with_object(ObjectId::objCardSkylineNear,
                [](gml::GMLInstance* o) { set(o, Builtin::sprite_index, kNearSkylineTurned); });
}

void title_card_vignette(double rim)
{
    blend_mode(2);
    // The radius is rolled anew on each call, so the edge flickers: a room 400 wide gives 320 to
    // 330. Black subtracts nothing, so the centre stays as it is and the effect grows towards the
    // rim.
    gml::draw_circle_colour(Value(W() / 2), Value(H() / 2), Value(W() * 0.8 + gml::random_real(10)), Value(kBlack),
                            Value(rim), Value(0));
    blend_mode(0);
}
