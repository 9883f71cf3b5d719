/*
 * Draws the captured scene as a textured triangle fan and, on request, a second additive fan over
 * it. Each call reads view 0 and the player, eases the look scales toward their targets, places
 * the fan's centre from those scales and walks the ring arrays for its rim. Values such as
 * ring_index and fan_centre_x live on the controller and are overwritten by each fan in turn.
 * begin_fan leaves a primitive open, so the code after it must add the vertices and end it.
 * wave_phase drives the motion but is not advanced here.
 */
#include "Software/Code/world/screen_effects/EndingWarp.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/menus/hud/RestartPromptRedraw.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::ending_warp {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kRingPoints = 30;
constexpr double kTriangleFan = 3;
constexpr double kHueScale = 255.0 / 360.0;
constexpr double kIdleLookScale = 10;
constexpr double kLookStepX = 0.2;
constexpr double kLookStepY = 0.12;

struct ViewBox {
    double left, top, width, height;
    double cx() const { return left + width / 2; }
    double cy() const { return top + height / 2; }
};

ViewBox view_box()
{
    return {gml::room_array_number(gml::kViewXView, 0), gml::room_array_number(gml::kViewYView, 0),
            gml::room_array_number(gml::kViewWView, 0), gml::room_array_number(gml::kViewHView, 0)};
}

double hsv(double h, double s, double v)
{
    Value colour;
    gml::make_colour_hsv(colour.out(), Value(h), Value(s), Value(v));
    return colour.Number();
}

// Reads one coordinate from a ring array; rim asks for indexes 0 to 29, so ring_x and ring_y must
// each hold 30 numbers.
double ring(gml::GMLInstance* self, VariableId array, double index)
{
    return gml::value_number(gml::value_element(slot(self, array), static_cast<uint32_t>(index)));
}

// The player the lens follows: the first of the player parent's list, or,
// when there is none at all, a point at the view's centre.
struct Followed {
    double x, y;
    gml::GMLInstance* instance;
};

Followed followed(const ViewBox& view)
{
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return {view.cx(), view.cy(), nullptr};
    return {gml::value_number(player->Slot(gml::kVarX)), gml::value_number(player->Slot(gml::kVarY)), player};
}

// A larger look scale makes the lens react less, since picture_fan divides the player's offset by
// it. A player 300 right of and 400 below the view's centre is 500 away, which adds 50 to both of
// the player's own scales; closer than 10 pixels nothing is added. With no player in control the
// targets rest at 10.
void look_targets(gml::GMLInstance* self, const Followed& player, const ViewBox& view)
{
    if (player_exists() && player.instance != nullptr && get(player.instance, VariableId::control_enabled) == 1) {
        double d = std::hypot(player.x - view.cx(), player.y - view.cy()) * 0.1;
        if (d < 1) d = 0;
        set(self, VariableId::look_scale_x_target, get(player.instance, VariableId::look_scale_x) + d);
        set(self, VariableId::look_scale_y_target, get(player.instance, VariableId::look_scale_y) + d);
    } else {
        set(self, VariableId::look_scale_x_target, kIdleLookScale);
        set(self, VariableId::look_scale_y_target, kIdleLookScale);
    }
}

void smooth_look(gml::GMLInstance* self)
{
    struct Axis {
        VariableId value, target;
        double step;
    } const axes[] = {{VariableId::look_scale_x, VariableId::look_scale_x_target, kLookStepX},
                      {VariableId::look_scale_y, VariableId::look_scale_y_target, kLookStepY}};
    // Raising runs before lowering, so a value that steps past its target is brought back in the
    // same call: 9.9 toward 10 goes to 10.1 and returns to 9.9. The scale therefore settles within
    // one step of the target and does not jitter.
    for (const Axis& axis : axes)
        if (get(self, axis.value) < get(self, axis.target)) set(self, axis.value, get(self, axis.value) + axis.step);
    for (const Axis& axis : axes)
        if (get(self, axis.value) > get(self, axis.target)) set(self, axis.value, get(self, axis.value) - axis.step);
}

void begin_fan(gml::GMLInstance* self)
{
    Value texture;
    gml::surface_get_texture(texture.out(), slot(self, VariableId::scene_surface));
    gml::value_set(slot(self, VariableId::scene_texture), texture.get());
    gml::draw_set_colour(Value(kWhite));
    gml::draw_primitive_begin_texture(Value(kTriangleFan), slot(self, VariableId::scene_texture));
}

void vertex(double x, double y, double u, double v, double colour, double alpha)
{
    gml::draw_vertex_texture_colour(Value(x), Value(y), Value(u), Value(v), Value(colour), Value(alpha));
}

// Ring point ring_index, pushed out to the right and down by its wobble;
// its texture point is the unmoved ring point as a share of the view.
void ring_vertex(gml::GMLInstance* self, const ViewBox& view, double colour, double alpha)
{
    // Neighbouring points are 20 degrees apart in the wave. With a wobble of 5, a phase of 0 moves
    // the point 10 right and a phase of 90 moves it 5 down.
    const double i = get(self, VariableId::ring_index);
    const double phase = get(self, VariableId::wave_phase) + i * 20;
    const double wobble = get(self, VariableId::wobble_amount);
    const double rx = ring(self, VariableId::ring_x, i);
    const double ry = ring(self, VariableId::ring_y, i);
    vertex(rx + std::fabs(gml::lengthdir_x(2 * wobble, phase)), ry + std::fabs(gml::lengthdir_y(wobble, phase)),
           rx * (1 / view.width), ry * (1 / view.height), colour, alpha);
}

// The rim, then ring point 0 again, which closes the fan; before each
// vertex `tint` runs and gives its colour.
template <class Tint>
void rim(gml::GMLInstance* self, const ViewBox& view, double alpha, Tint tint)
{
    set(self, VariableId::ring_index, 0);
    // ring_index is set before tint() runs because glow_fan's tint reads it. The closing vertex
    // repeats index 0 and so gets the first one's place and colour, leaving no seam.
    for (int point = 0; point < kRingPoints; ++point) {
        ring_vertex(self, view, tint(), alpha);
        set(self, VariableId::ring_index, get(self, VariableId::ring_index) + 1);
    }
    set(self, VariableId::ring_index, 0);
    ring_vertex(self, view, tint(), alpha);
}

// The centre vertex keeps texture point 0.5, 0.5, so moving it drags the middle of the picture
// toward the player. In a view 800 wide the centre rests at 360, and a player 200 to the right
// with a look scale of 10 moves it to 380.
void picture_fan(gml::GMLInstance* self, const Followed& player, const ViewBox& view)
{
    set(self, VariableId::fan_centre_x,
        0.45 * view.width + (player.x - view.cx()) * (1 / get(self, VariableId::look_scale_x)));
    set(self, VariableId::fan_centre_y,
        0.45 * view.height + (player.y - view.cy()) * (1 / get(self, VariableId::look_scale_y)));
    // Swings between 0.25 and 3.75 before the cap at 1, so the middle is opaque for about two
    // thirds of the cycle and then dips to 0.25.
    double alpha = gml::lengthdir_x(1.75, get(self, VariableId::wave_phase) * 0.2) + 2;
    if (alpha > 1) alpha = 1;
    set(self, VariableId::centre_alpha, alpha);
    vertex(get(self, VariableId::fan_centre_x), get(self, VariableId::fan_centre_y), 0.5, 0.5, kWhite, alpha);
    rim(self, view, 0, [] { return kWhite; });
    gml::draw_primitive_end();
}

void glow_fan(gml::GMLInstance* self, const Followed& player, const ViewBox& view)
{
    gml::texture_set_interpolation(Value(1));
    gml::draw_set_blend_mode(Value(gml::bm_add));
    begin_fan(self);
    const double phase = get(self, VariableId::wave_phase);
    // Ends up between 0 and 0.25; at 0 the centre is black, which adds no light under additive
    // blending.
    double mix = gml::lengthdir_x(0.5, phase * 0.321) - 0.25;
    if (mix < 0) mix = 0;
    set(self, VariableId::ring_mix, mix);
    set(self, VariableId::ring_colour, hsv(phase * 4 * kHueScale, gml::random_real(255), 255));
    set(self, VariableId::centre_swing, std::fabs(gml::lengthdir_x(1, phase)));
    const double swing = (get(self, VariableId::look_scale_x) - 1) * get(self, VariableId::centre_swing);
    set(self, VariableId::fan_centre_x,
        0.45 * view.width + (player.x - view.cx()) * (1 / get(self, VariableId::look_scale_x)) +
            gml::lengthdir_x(swing, phase * 0.8));
    set(self, VariableId::fan_centre_y,
        0.45 * view.height + (player.y - view.cy()) * (1 / get(self, VariableId::look_scale_y)) +
            gml::lengthdir_y(swing, phase * 1.31));
    vertex(get(self, VariableId::fan_centre_x), get(self, VariableId::fan_centre_y), 0.5, 0.5,
           merge_colour(kBlack, get(self, VariableId::ring_colour), get(self, VariableId::ring_mix)), 1);
    rim(self, view, 1, [self, phase] {
        const double i = get(self, VariableId::ring_index);
        set(self, VariableId::ring_hue_spread, gml::lengthdir_x(2, phase * 0.1) + 2);
        const double spread = get(self, VariableId::ring_hue_spread);
        set(self, VariableId::ring_colour,
            hsv((phase + i * 4 * spread) * kHueScale, std::fabs(gml::lengthdir_x(255, phase * 8 + i * 10)), 255));
        // At a wave_phase of 0 the spread is 4: point 15 sits at 60 degrees and gets a full mix of
        // 1, while point 20 at 80 degrees gets about 0.35.
        double ringMix = gml::lengthdir_x(2, phase + i * spread);
        if (ringMix > 1) ringMix = 1;
        if (ringMix < 0) ringMix = 0;
        set(self, VariableId::ring_mix, ringMix);
        return merge_colour(kBlack, get(self, VariableId::ring_colour), ringMix);
    });
    gml::draw_primitive_end();
    // Blending and interpolation are put back so that the glow's settings do not reach later
    // drawing, starting with the restart prompt.
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    gml::texture_set_interpolation(Value(0));
}

}  // namespace

}  // namespace qwv2::ending_warp

gml::GMLValue* draw_scene_warp(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                               const gml::GMLValue* glow)
{
    using namespace qwv2::ending_warp;
    const ViewBox view = view_box();
    const Followed player = followed(view);
    // The first fan stays open while the look scales are updated; picture_fan ends it, and it
    // needs the new scales.
    begin_fan(self);
    look_targets(self, player, view);
    smooth_look(self);
    picture_fan(self, player, view);
    if (gml::arg_real(glow) > 0) glow_fan(self, player, view);
    Value ignored;
    restart_prompt_redraw(ignored.out(), self, other);
    return gml::value_clear(result);
}
