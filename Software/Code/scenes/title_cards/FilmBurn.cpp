/*
 * Freezes the view into a screen-size surface and burns it to white. The capture draws instances,
 * walls and an overlay into the surface and hides the live instances; after that a step pass
 * damages the picture and a draw pass shows it. The two meet in burn_progress, which the draw
 * raises and the step reads to decide when to stamp and smear. The step in turn raises smear_zoom,
 * from which the draw takes the strength of its shake. Create has to run first, a lost surface has
 * to be remade before a capture or step, and the grain relies on the projection the frame draw
 * leaves behind.
 */
#include "Software/Code/scenes/title_cards/FilmBurn.h"

#include <algorithm>

#include "Software/Code/world/doors_props_walls/Walls.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/with/WithIterator.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The render-target kind of a screen-size surface.
constexpr double kBurnSurfaceKind = 7;
// Lower depths are nearer the viewer, so what stands at -20 or in front of it stays out of the
// picture.
constexpr double kBurnCapturedDepth = -20;
// Added once per draw: smearing starts after about 200 draws, the glitch grows after about 280 and
// full white comes after about 400.
constexpr double kBurnProgressStep = 0.0025;
constexpr double kBurnZoomStep = 0.0025;
constexpr double kBurnGlitchStep = 0.05;
constexpr double kBurnSmearFrom = 0.5;
constexpr double kBurnGlitchFrom = 0.7;
constexpr double kBurnGlitchSprite = ToIndex(SpriteId::sprite_3092);
constexpr double kBurnGrainSprite = ToIndex(SpriteId::sprFilmGrain);

double burn_camera(GlobalSlot slot) { return global_number(slot); }

double burn_screen_height()
{
    Value height;
    gml::screen_base_height(height.out());
    return height.Number();
}

void burn_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

// Maps the rectangle from 0, 0 to the camera's size onto the whole target. Positions under it are
// relative to the view, so the capture subtracts camera_left and camera_top itself.
void burn_view_projection()
{
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(burn_camera(GlobalSlot::camera_width)),
                                  Value(burn_camera(GlobalSlot::camera_height)), Value(0));
}

// The variable keeps its number after the surface is gone, so the id has to be asked about before
// it is used.
bool burn_surface_live(GMLInstance* self)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::capture_surface));
    return live.Number() > 0;
}

void burn_new_surface(GMLInstance* self)
{
    Value width, height, made;
    gml::screen_base_width(width.out());
    gml::screen_base_height(height.out());
    gml::surface_create_keyed(made.out(), width, height, Value(kBurnSurfaceKind));
    gml::value_set(slot(self, VariableId::capture_surface), made.get());
    // A new surface has undefined contents, so it is cleared at alpha 0 before anything is drawn
    // into it. Without the reset afterwards, later drawing would land in the surface.
    gml::surface_set_target(made);
    Value clear;
    gml::make_colour_hsv(clear.out(), Value(0), Value(0), Value(1));
    gml::draw_clear_alpha(clear, Value(0));
    gml::surface_reset_target();
}

bool burn_has_sprite(GMLInstance* instance)
{
    Value exists;
    gml::sprite_exists(exists.out(), Value(get(instance, Builtin::sprite_index)));
    return exists.Number() > 0;
}

// Every instance with a sprite: drawn where the view shows it while above
// depth -20, hidden whatever its depth.
void burn_hiding_pass()
{
    const double left = burn_camera(GlobalSlot::camera_left);
    const double top = burn_camera(GlobalSlot::camera_top);
    for (gml::ScopedInstanceWalk walk(gml::all_instances_list()); walk.HasMore(); walk.Advance()) {
        GMLInstance* instance = walk.Current();
        // Skipped instances also miss the hide at the end of the loop, so they keep their visible
        // flag.
        if (!gml::with_instance_active(instance) || !burn_has_sprite(instance)) continue;
        // The test guards the draw alone: an instance at exactly -20 fails it, is missing from the
        // picture and is still hidden. With camera_left 100, an instance at x 130 is drawn at 30.
        if (gml::value_number(instance->Slot(gml::kVarDepth)) > kBurnCapturedDepth)
            gml::draw_sprite_ext(Value(get(instance, Builtin::sprite_index)),
                                 Value(get(instance, Builtin::image_index)), Value(get(instance, Builtin::x) - left),
                                 Value(get(instance, Builtin::y) - top), Value(get(instance, Builtin::image_xscale)),
                                 Value(get(instance, Builtin::image_yscale)),
                                 Value(get(instance, Builtin::image_angle)),
                                 Value(gml::value_number(instance->Slot(gml::kVarImageBlend))),
                                 Value(get(instance, Builtin::image_alpha)));
        set(instance, Builtin::visible, 0);
    }
}

// Each wall moved into the view's frame, drawn by its row or column
// script (a square one by neither) and moved back.
void burn_walls()
{
    const double left = burn_camera(GlobalSlot::camera_left);
    const double top = burn_camera(GlobalSlot::camera_top);
    // The scripts receive the wall itself, so its position is shifted for the call and put back:
    // with camera_left 100 a wall at x 130 stands at 30 meanwhile. Leaving between the two shifts
    // would displace the wall in the room.
    with_object(ObjectId::objWall, [left, top](GMLInstance* wall) {
        set(wall, Builtin::x, get(wall, Builtin::x) - left);
        set(wall, Builtin::y, get(wall, Builtin::y) - top);
        const double width = get(wall, Builtin::sprite_width);
        const double height = get(wall, Builtin::sprite_height);
        // The sprite sizes include the instance's scale, so a wall stretched to 32 by 8 counts as
        // a row and one of 8 by 32 as a column.
        if (width > height) draw_wall_horizontal(wall);
        else if (height > width) draw_wall_vertical(wall);
        set(wall, Builtin::x, get(wall, Builtin::x) + left);
        set(wall, Builtin::y, get(wall, Builtin::y) + top);
    });
}

void burn_glitch_stamps(GMLInstance* self)
{
    const double level = get(self, VariableId::glitch_level);
    // The cube holds the stamps near the left edge at first and then races them right: level 0.5
    // gives x 12.5, level 1 gives 100 and level 2 gives 800.
    const double stampX = 100 * level * level * level;
    const double screenHeight = burn_screen_height();
    // Level 0 gives 4 stamps, level 0.05 gives 5 (i below 4.5) and level 1 gives 14.
    for (int i = 0; i < level * 10 + 4; ++i) {
        const double scale = (gml::random_real(0.5) + 0.5) * 3 + level * 0.1;
        set(self, VariableId::glitch_scale, scale);
        // Taking the random numbers into locals fixes their order, which C++ leaves open among the
        // arguments of one call.
        const double frame = gml::random_real(10);
        const double stampY = gml::random_real(screenHeight);
        const double angle = gml::random_real(360);
        gml::draw_sprite_ext(Value(kBurnGlitchSprite), Value(frame), Value(stampX), Value(stampY), Value(scale),
                             Value(scale), Value(angle), Value(kWhite), Value(1));
    }
}

// The frame added over itself, dim, tinted red to orange, jittered and
// stretched. The runtime records nothing for a surface drawn into itself
// while it is the target, so the frame is copied just before and the copy
// is drawn.
void burn_smear(GMLInstance* self)
{
    GMLValue* capture = slot(self, VariableId::capture_surface);
    Value width, height, copy;
    gml::surface_get_width(width.out(), capture);
    gml::surface_get_height(height.out(), capture);
    gml::surface_create_keyed(copy.out(), width, height, Value(kBurnSurfaceKind));
    gml::surface_copy(copy, Value(0), Value(0), capture);
    const double zoom = get(self, VariableId::smear_zoom);
    // Interpolation and additive blending are still on when this function returns; film_burn_step
    // puts both back.
    gml::texture_set_interpolation(Value(1));
    burn_blend(gml::bm_add);
    // The jitter is up to a pixel either way. At zoom 1.1 the copy is also moved 1.1 pixels right
    // and 2.5 up.
    const double x = gml::random_real(2) - 1 + 10 * zoom * (zoom - 1);
    const double y = gml::random_real(2) - 1 - 25 * (zoom - 1);
    // At zoom 1.1 the copy gets 5 pixels taller whatever the surface's height, and the rise of 2.5
    // in y shares that growth between top and bottom.
    const double yscale = 1 + 50 * (zoom - 1) / height.Number();
    Value tint;
    const double hue = gml::random_real(30);
    const double saturation = gml::random_real(255);
    // A value of 25 out of 255 lets one pass add less than a tenth of the copy's brightness. The
    // picture still brightens, because the result of one step is the source of the next.
    gml::make_colour_hsv(tint.out(), Value(hue), Value(saturation), Value(25));
    gml::draw_surface_ext(copy, Value(x), Value(y), Value(zoom), Value(yscale), Value(0), tint, Value(1));
    // A copy is made on each call, so without this the surfaces would pile up by one a step.
    gml::surface_free(copy.get());
}

void burn_frozen_frame(GMLInstance* self, double alpha)
{
    // With no live surface the frame is left out, while the glow and burn_progress go on.
    if (!burn_surface_live(self)) return;
    const double width = burn_camera(GlobalSlot::camera_width);
    const double height = burn_camera(GlobalSlot::camera_height);
    Value screenWidth;
    gml::screen_base_width(screenWidth.out());
    // The screen-size surface is shrunk or stretched to the camera's size: a camera 320 wide on a
    // screen 1280 wide gives an x scale of 0.25. The position is in room coordinates, so the
    // camera's corner is added.
    gml::draw_surface_ext(slot(self, VariableId::capture_surface),
                          Value(burn_camera(GlobalSlot::camera_left) + get(self, VariableId::shake_x)),
                          Value(burn_camera(GlobalSlot::camera_top) + get(self, VariableId::shake_y)),
                          Value(width / screenWidth.Number()), Value(height / burn_screen_height()), Value(0),
                          Value(kWhite), Value(alpha));
}

}  // namespace

namespace qwv2::cards {

// With smear_zoom at 1 the shake, scaled by smear_zoom - 1, is zero until the smear begins.
void film_burn_create(GMLInstance* self)
{
    set(self, VariableId::burn_phase, 0);
    burn_new_surface(self);
    set(self, VariableId::burn_progress, 0);
    set(self, VariableId::smear_zoom, 1);
    set(self, VariableId::glitch_level, 0);
}

// Belongs before a capture or a step, since both make the surface their target without asking
// whether it is live. A remade surface does not get the captured picture back.
void film_burn_keep_surface(GMLInstance* self)
{
    if (!burn_surface_live(self)) burn_new_surface(self);
}

void film_burn_capture(GMLInstance* self, double overlay)
{
    gml::surface_set_target(slot(self, VariableId::capture_surface));
    // Choosing a target brings a projection with it, so the view's own is set after the target.
    burn_view_projection();
    burn_hiding_pass();
    burn_walls();
    // Drawn last, so the overlay lies over instances and walls.
    if (overlay >= 0)
        gml::draw_sprite(Value(overlay), Value(0), Value(-burn_camera(GlobalSlot::camera_left)),
                         Value(-burn_camera(GlobalSlot::camera_top)));
    gml::surface_reset_target();
}

void film_burn_step(GMLInstance* self)
{
    const double progress = get(self, VariableId::burn_progress);
    if (progress <= kBurnSmearFrom) return;
    // Up to 0.7 the level stays 0, which still gives 4 stamps a step at x 0.
    if (progress > kBurnGlitchFrom)
        set(self, VariableId::glitch_level, get(self, VariableId::glitch_level) + kBurnGlitchStep);
    set(self, VariableId::smear_zoom, get(self, VariableId::smear_zoom) + kBurnZoomStep);
    gml::surface_set_target(slot(self, VariableId::capture_surface));
    // The stamps go in before the smear takes its copy, so they are smeared in the same step.
    burn_glitch_stamps(self);
    burn_smear(self);
    burn_blend(gml::bm_normal);
    gml::texture_set_interpolation(Value(0));
    gml::surface_reset_target();
}

void film_burn_draw_frame(GMLInstance* self)
{
    const double progress = get(self, VariableId::burn_progress);
    // The left corners are white from progress 0.5 on, the right ones from 1: at 0.25 the left is
    // half white and the right a quarter.
    const double glow = std::min(progress + progress, 1.0);
    set(self, VariableId::edge_glow, glow);
    const double left = burn_camera(GlobalSlot::camera_left);
    const double top = burn_camera(GlobalSlot::camera_top);
    const double leftColour = merge_colour(kBlack, kWhite, glow);
    const double rightColour = merge_colour(kBlack, kWhite, progress);
    // Black adds nothing to the screen, so at progress 0 the glow is invisible.
    burn_blend(gml::bm_add);
    gml::draw_rectangle_colour(Value(left - 10), Value(top - 10),
                               Value(left + burn_camera(GlobalSlot::camera_width) + 10),
                               Value(top + burn_camera(GlobalSlot::camera_height) + 10), Value(leftColour),
                               Value(rightColour), Value(rightColour), Value(leftColour), Value(0));
    burn_blend(gml::bm_normal);
    // The shake spans 6 times the swing either way: at smear_zoom 1.1 that is 0.6 pixels.
    const double swing = get(self, VariableId::smear_zoom) - 1;
    set(self, VariableId::shake_x, -swing * 6 + gml::random_real(swing * 12));
    set(self, VariableId::shake_y, -swing * 6 + gml::random_real(swing * 12));
    burn_frozen_frame(self, 1);
    // White fog starting and ending at 0 replaces the drawn colours but keeps their alpha, which
    // makes the second pass a silhouette. Its strength is progress squared, 0.25 at progress 0.5.
    // Left on, the fog would whiten what is drawn next.
    gml::d3d_set_fog(Value(1), Value(kWhite), Value(0), Value(0));
    burn_frozen_frame(self, progress * progress);
    gml::d3d_set_fog(Value(0), Value(0), Value(0), Value(0));
    set(self, VariableId::burn_progress, progress < 1 ? progress + kBurnProgressStep : 1);
    // The grain and vignette are placed without the camera's corner, so they need this projection.
    burn_view_projection();
}

void film_burn_grain_and_vignette(GMLInstance* self)
{
    burn_blend(gml::bm_subtract);
    set(self, VariableId::grain_y, gml::random_real(32));
    set(self, VariableId::grain_x, gml::random_real(32));
    gml::draw_sprite_tiled(Value(kBurnGrainSprite), Value(0), Value(-get(self, VariableId::grain_x)),
                           Value(-get(self, VariableId::grain_y)));
    burn_blend(gml::bm_subtract);
    // The circle is black at its centre, which subtracts nothing, and darkens towards a rim that
    // is 70 to 85 percent grey with some blue-green mixed in. The radius flickers between 370 and
    // 404.
    const double radius = 370 + gml::random_real(34);
    const double tintShare = 0.1 + gml::random_real(0.4);
    const double edgeShare = 0.15 + gml::random_real(0.15);
    const double rim = merge_colour(kGray, merge_colour(kAqua, kNavy, tintShare), edgeShare);
    gml::draw_circle_colour(Value(burn_camera(GlobalSlot::camera_width) / 2),
                            Value(burn_camera(GlobalSlot::camera_height) / 2), Value(radius), Value(kBlack), Value(rim),
                            Value(0));
    burn_blend(gml::bm_normal);
}

}  // namespace qwv2::cards
