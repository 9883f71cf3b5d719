/*
 * Draws one controller's backdrop from its row in a constant table. The controller's object index
 * selects the row, dir is advanced as the phase, and the row's wave function turns that phase into
 * two base colours. Four blends of those two become the corners of the gradient, and the row's
 * pattern layers are tiled on top. draw_view_backdrop is exported so that other backdrops can
 * share the rectangle.
 */
#include "Software/Code/scenes/scene_start/LevelBackdrop.h"

#include <cstdint>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kBackdropMargin = 60.0;
// Colours hold blue in the high byte and red in the low one, so this is half red and half green
// without blue.
constexpr double kBackdropOlive = 0x008080;

double ldx(double length, double direction) { return gml::lengthdir_x(length, direction); }
double ldy(double length, double direction) { return gml::lengthdir_y(length, direction); }
// The amount is the share of b: 0 gives a, 1 gives b.
double mix(double a, double b, double amount) { return merge_colour(a, b, amount); }

struct WaveColours {
    double a, b;
};

// The two base colours of each palette at phase t.
WaveColours warm_waves(double t)
{
    // Colour a runs on sines and b on the matching cosines, so b is a quarter turn out of step
    // with a. The amount 0.25 plus or minus 0.25 keeps the fuchsia and yellow blend to at most
    // half of the inner mix; with three quarters orange laid over it, that blend is at most an
    // eighth of a.
    return {mix(mix(mix(kOrange, kBackdropOlive, 0.5 + ldy(0.5, 3 * t)),
                    mix(kFuchsia, kYellow, 0.5 + ldy(0.5, 4.7 * t)), 0.25 + ldy(0.25, 2 * t)),
                kOrange, 0.75),
            mix(mix(mix(kOrange, kBackdropOlive, 0.5 + ldx(0.5, 3 * t)),
                    mix(kFuchsia, kYellow, 0.5 + ldx(0.5, 4.7 * t)), 0.25 + ldx(0.25, 2 * t)),
                kBackdropOlive, 0.5)};
}

WaveColours dark_waves(double t)
{
    const double rust = mix(kMaroon, kBackdropOlive, 0.5);
    // Both results end in a fixed share of grey, an equal maroon and grey mix for half of a and
    // plain grey for a quarter of b, which keeps this palette muted whatever the phase.
    return {mix(mix(mix(kBackdropOlive, rust, 0.5 + ldy(0.5, 3 * t)), kMaroon, 0.25 + ldy(0.25, 2 * t)),
                mix(kMaroon, kGray, 0.5), 0.5),
            mix(mix(mix(kMaroon, rust, 0.5 + ldx(0.5, 3 * t)), mix(kBackdropOlive, kMaroon, 0.5 + ldx(0.5, 4.7 * t)),
                    0.25 + ldx(0.25, 2 * t)),
                kGray, 0.25)};
}

WaveColours cool_waves(double t)
{
    // The black shares of a and b add up to 1. At phase 0 a is fully black and b has no black; at
    // 180 it is the other way round, so one of the two brightens as the other darkens.
    return {mix(mix(mix(kAqua, kTeal, 0.5 + ldy(0.5, 3 * t)), mix(kFuchsia, kPurple, 0.5 + ldy(0.5, 4.7 * t)),
                    0.5 + ldy(0.25, 2 * t)),
                kBlack, 0.5 + ldx(0.5, t)),
            mix(mix(mix(kAqua, kTeal, 0.5 + ldx(0.5, 3 * t)), mix(kFuchsia, kPurple, 0.5 + ldx(0.5, 4.7 * t)),
                    0.5 + ldx(0.25, 2 * t)),
                kBlack, 0.5 - ldx(0.5, t))};
}

struct PatternLayer {
    SpriteId sprite;
    double x, y;
    // Called anew on each draw with the current phase, so a layer's tint can move without any
    // state of its own.
    double (*colour)(double t);
    double alpha;
};

double warm_pattern(double t) { return mix(kYellow, kAqua, 0.5 + ldx(0.5, 3 * t)); }
// Takes the phase only to fit the layer's function pointer; the tint stays black.
double dark_shade(double) { return kBlack; }
double dark_pattern(double t) { return mix(kYellow, kAqua, 0.5 + ldx(0.5, t)); }
// The share of blue stays between 0.25 and 0.55. At this row's step of 0.1 a cycle of 10 * t takes
// 360 frames.
double cool_pattern(double t) { return mix(kAqua, kBlue, 0.4 + ldx(0.15, 10 * t)); }

struct BackdropRecipe {
    ObjectId object;
    double dirStep;
    WaveColours (*waves)(double t);
    PatternLayer layers[2];
    // How many entries of layers are filled. An unused entry has a null colour function, so a loop
    // over the layers must stop at this count.
    int32_t layerCount;
};

// The dark row tiles the same sprite twice: a quarter-opaque black copy first, then the tinted one
// a pixel right and down, so the order of its layers matters.
constexpr BackdropRecipe kBackdropRecipes[] = {
    {ObjectId::objLevelMusicWarm, 0.25, warm_waves, {{SpriteId::sprite_1088, 0, 0, warm_pattern, 1}}, 1},
    {ObjectId::objLevelMusicDark,
     0.25,
     dark_waves,
     {{SpriteId::sprite_1088, 0, 0, dark_shade, 0.25}, {SpriteId::sprite_1088, 1, 1, dark_pattern, 1}},
     2},
    {ObjectId::objLevelMusicPlayerCheck, 0.1, cool_waves, {{SpriteId::sprite_1090, 0, 0, cool_pattern, 1}}, 1},
};

const BackdropRecipe* backdrop_recipe(gml::GMLInstance* self)
{
    const auto object = static_cast<int32_t>(get(self, Builtin::object_index));
    // Matches the exact object index, so an object that merely inherits from one of these gets no
    // row and draws nothing.
    for (const BackdropRecipe& recipe : kBackdropRecipes)
        if (ToIndex(recipe.object) == object) return &recipe;
    return nullptr;
}

// The camera globals are arrays, and the first element is the one used here.
double backdrop_camera(GlobalSlot slotId) { return gml::value_number(gml::value_element(global(slotId), 0)); }

}  // namespace

namespace qwv2::scene_start {

void draw_view_backdrop(double topLeft, double topRight, double bottomRight, double bottomLeft)
{
    const double left = backdrop_camera(GlobalSlot::camera_left);
    const double top = backdrop_camera(GlobalSlot::camera_top);
    const double right = left + backdrop_camera(GlobalSlot::camera_width);
    const double bottom = top + backdrop_camera(GlobalSlot::camera_height);
    // A view 640 wide with its left at 100 is painted from 40 to 800. The last argument turns the
    // outline off, which fills the rectangle.
    gml::draw_rectangle_colour(Value(left - kBackdropMargin), Value(top - kBackdropMargin),
                               Value(right + kBackdropMargin), Value(bottom + kBackdropMargin), Value(topLeft),
                               Value(topRight), Value(bottomRight), Value(bottomLeft), Value(0));
}

}  // namespace qwv2::scene_start

void level_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const BackdropRecipe* recipe = backdrop_recipe(self);
    if (recipe == nullptr) return;
    set(self, VariableId::dir, get(self, VariableId::dir) + recipe->dirStep);
    const double t = get(self, VariableId::dir);
    const WaveColours waves = recipe->waves(t);
    set(self, VariableId::wave_colour_a, waves.a);
    set(self, VariableId::wave_colour_b, waves.b);
    // Corners are blends of a and b at phases 45 degrees apart. A full cycle of 5 * t takes 288
    // frames at a step of 0.25 and 720 at 0.1.
    const double soft = mix(waves.a, waves.b, 0.5 + ldx(0.5, 5 * t));
    const double hard = mix(waves.a, waves.b, 0.5 + ldx(0.5, 5 * t + 45));
    // Swapping a and b equals adding half a turn. When 5 * t is 0 the shares of b are 1 and 0.85
    // along the top, 0.5 at the bottom right and 0.85 at the bottom left, so neighbouring corners
    // stay close in colour.
    const double third = mix(waves.b, waves.a, 0.5 + ldx(0.5, 5 * t + 90));
    const double fourth = mix(waves.b, waves.a, 0.5 + ldx(0.5, 5 * t + 135));
    set(self, VariableId::fade_colour_soft, soft);
    set(self, VariableId::fade_colour_hard, hard);
    set(self, VariableId::corner_colour_3, third);
    set(self, VariableId::corner_colour_4, fourth);
    qwv2::scene_start::draw_view_backdrop(soft, hard, third, fourth);
    // Runs after the gradient, which would otherwise cover the pattern; later layers lie over
    // earlier ones.
    for (int32_t i = 0; i < recipe->layerCount; ++i) {
        const PatternLayer& layer = recipe->layers[i];
        gml::draw_sprite_tiled_ext(Value(ToIndex(layer.sprite)), Value(0), Value(layer.x), Value(layer.y), Value(1),
                                   Value(1), Value(layer.colour(t)), Value(layer.alpha));
    }
}
