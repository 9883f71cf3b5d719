#include "Software/Code/editor/tools/RoomCapture.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace room_capture {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kPreviewCorner = 128;
constexpr double kRed = 255;

// Red, green and blue 2: near black, so an empty spot still reads as drawn.
constexpr double kClear = 2 + 2 * 256 + 2 * 65536;

void layers(bool shown)
{
    Value done;
    for (double depth = 1010; depth < 1020; ++depth) {
        if (shown) gml::tile_layer_show(done.out(), Value(depth));
        else gml::tile_layer_hide(done.out(), Value(depth));
    }
}

void drawing(double on) { gml::graphics_set_draw_enabled(Value(on).get()); }

// True while the room is drawn into the capture surface: the editor's own
// draw event runs then, and its preview must not draw the surface into
// itself (a target sampled while drawn to gives undefined pixels).
bool g_capturing = false;

// The room's frame leaves the surface's alpha wherever its draws put it:
// the frame's own clear is transparent, and the editor's screen texture,
// drawn with subtractive blending over everything, takes the alpha of
// every pixel to zero. The picture is what the screen would show, so its
// alpha is made whole: colour kept (zero, one), alpha the rectangle's 1
// (one, zero).
void make_opaque(double width, double height)
{
    gml::set_blend_factors(gml::bm_zero, gml::bm_one, gml::bm_one, gml::bm_zero);
    gml::draw_set_alpha(Value(1).get());
    gml::draw_rectangle(Value(0).get(), Value(0).get(), Value(width).get(), Value(height).get(), Value(0).get());
    gml::draw_set_blend_mode(Value(gml::bm_normal).get());
}

bool sprite_there(double sprite)
{
    Value there;
    gml::sprite_exists(there.out(), Value(sprite));
    return there.Number() > 0;
}

}  // namespace room_capture

void editor_drop_room_sprite(gml::GMLInstance* self)
{
    using namespace room_capture;
    const double sprite = get(self, VariableId::capture_sprite);
    if (sprite_there(sprite)) gml::sprite_delete(Value(sprite).get());
}

void editor_draw_room_capture(gml::GMLInstance* self)
{
    using namespace room_capture;
    const double sprite = get(self, VariableId::capture_sprite);
    if (sprite_there(sprite))
        gml::draw_sprite_ext(Value(sprite).get(), Value(0).get(), Value(kPreviewCorner).get(),
                             Value(kPreviewCorner).get(), Value(1).get(), Value(1).get(), Value(0).get(),
                             Value(kRed).get(), Value(1).get());
    if (g_capturing) return;
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::capture_surface));
    if (live.Number() != 0)
        gml::draw_surface_ext(slot(self, VariableId::capture_surface), Value(kPreviewCorner).get(),
                              Value(kPreviewCorner).get(), Value(1).get(), Value(1).get(), Value(0).get(),
                              Value(kRed).get(), Value(1).get());
}

double editor_capture_room_sprite(gml::GMLInstance* self)
{
    using namespace room_capture;
    editor_drop_room_sprite(self);
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::capture_surface));
    if (live.Number() != 0) gml::surface_free(slot(self, VariableId::capture_surface));
    drawing(0);
    gml::draw_clear_alpha(Value(kClear).get(), Value(0).get());
    gml::value_set_real(&gml::background_showcolour_global(), 0);
    layers(true);
    const double w = gml::value_number(&gml::room_width_global()), h = gml::value_number(&gml::room_height_global());
    Value surface;
    gml::surface_create(surface.out(), Value(w).get(), Value(h).get());
    set(self, VariableId::capture_surface, surface.Number());
    gml::instance_deactivate_all(self, Value(1).get());
    gml::instance_activate_object(Value(ToIndex(ObjectId::objEditorObjectMarker)).get());
    gml::surface_set_target(slot(self, VariableId::capture_surface));
    gml::draw_clear_alpha(Value(kClear).get(), Value(1).get());
    g_capturing = true;
    gml::DrawRoomFrame(1);
    g_capturing = false;
    make_opaque(w, h);
    gml::surface_reset_target();
    gml::instance_activate_all();
    gml::value_set_real(&gml::background_showcolour_global(), 1);
    layers(false);
    set(self, VariableId::i, 1020);
    Value sprite;
    gml::sprite_create_from_surface(sprite.out(), slot(self, VariableId::capture_surface), Value(0).get(),
                                    Value(0).get(), Value(w).get(), Value(h).get(), Value(1).get(), Value(1).get(),
                                    Value(0).get(), Value(1).get(), Value(0).get(), Value(0).get(), Value(-1).get());
    set(self, VariableId::capture_sprite, sprite.Number());
    drawing(1);
    return sprite.Number();
}
