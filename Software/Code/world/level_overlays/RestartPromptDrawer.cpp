#include "Software/Code/world/level_overlays/RestartPromptDrawer.h"

#include "Software/Code/menus/hud/RestartPromptRedraw.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::prompt_drawer {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kNearBlack = 65793;
constexpr double kPulseStep = 4;
constexpr double kRoomScale = 3;

// The corners in the order their colours are worked out, each a phase
// offset from dir.
constexpr struct {
    VariableId corner;
    double offset;
} kCorners[] = {{VariableId::corner_col1, 0},
                {VariableId::corner_col2, 45},
                {VariableId::corner_col3, 135},
                {VariableId::corner_col4, 90}};

double room_w() { return gml::value_number(&gml::room_width_global()); }
double room_h() { return gml::value_number(&gml::room_height_global()); }
double camera(GlobalSlot size) { return gml::value_number(gml::value_element(global(size), 0)); }

void draw_enabled(double on) { gml::graphics_set_draw_enabled(Value(on).get()); }

void make_surface(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(room_w() * kRoomScale), Value(room_h() * kRoomScale));
    gml::value_set(slot(self, VariableId::surf), made.get());
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
}

bool surface_live(gml::GMLInstance* self)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::surf));
    return exists.Number() > 0;
}

double surface_size(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), gml::GMLInstance* self)
{
    Value size;
    query(size.out(), slot(self, VariableId::surf));
    return size.Number();
}

}  // namespace

}  // namespace qwv2::prompt_drawer

void objRestartPromptDrawer_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::prompt_drawer;
    draw_enabled(0);
    make_surface(self);
    set(self, VariableId::dir, gml::random_real(100000));
}

void objRestartPromptDrawer_RoomStart(gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace qwv2::prompt_drawer;
    draw_enabled(0);
}

void objRestartPromptDrawer_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::prompt_drawer;
    gml::surface_free(slot(self, VariableId::surf));
    draw_enabled(1);
}

void objRestartPromptDrawer_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace qwv2::prompt_drawer;
    if (!surface_live(self)) make_surface(self);
    const double dir = get(self, VariableId::dir);
    for (const auto& corner : kCorners)
        set(self, corner.corner, merge_colour(kDkGray, kWhite, 0.5 + gml::lengthdir_x(0.5, dir + corner.offset)));
    set(self, VariableId::dir, dir + kPulseStep);
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::DrawRoomFrame(1);
    gml::surface_reset_target();
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(camera(GlobalSlot::camera_width)),
                                  Value(camera(GlobalSlot::camera_height)), Value(0));
    gml::draw_set_colour(Value(kNearBlack));
    gml::draw_rectangle(Value(0), Value(0), Value(room_w()), Value(room_h()), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_add));
    gml::draw_surface_general(
        slot(self, VariableId::surf), Value(0), Value(0), Value(surface_size(gml::surface_get_width, self)),
        Value(surface_size(gml::surface_get_height, self)), Value(0), Value(0), Value(1 / kRoomScale),
        Value(1 / kRoomScale), Value(0), Value(get(self, VariableId::corner_col1)),
        Value(get(self, VariableId::corner_col2)), Value(get(self, VariableId::corner_col3)),
        Value(get(self, VariableId::corner_col4)), Value(1));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    Value ignored;
    restart_prompt_redraw(ignored.out(), self, other);
    gml::screen_refresh(1);
}
