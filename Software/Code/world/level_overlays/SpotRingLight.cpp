#include "Software/Code/world/level_overlays/SpotRingLight.h"

#include <array>
#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kRings = 6;
constexpr int kChannels = 3;
constexpr int kSpots = 162;
constexpr double kChannelColours[kChannels] = {kTeal, kPurple, kOlive};
constexpr double kSpotSprite = ToIndex(SpriteId::sprite_2445);

double spot_round_half(double v) { return std::floor(v + 0.5); }

// A layer of the own sprite at the instance's place, scales, blend, alpha.
void spot_layer(gml::GMLInstance* self, double frame, double angle)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.frame = frame;
    draw.angle = angle;
    qwv2::props::draw_sprite_with(draw);
}

// Moves a value toward its goal by 0.05: up, then, as a second test, down.
void spot_approach(gml::GMLInstance* self, VariableId value, VariableId goal)
{
    if (get(self, value) < get(self, goal)) set(self, value, get(self, value) + 0.05);
    if (get(self, value) > get(self, goal)) set(self, value, get(self, value) - 0.05);
}

}  // namespace

void spot_ring_light_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::dir, 0);
    set(self, VariableId::spin, gml::random_real(4) - 2);
    set(self, VariableId::spread, 0);
    set(self, VariableId::spread_goal, gml::random_real(2));
    set(self, VariableId::split, 0);
    set(self, VariableId::split_goal, gml::random_real(2));
    set(self, VariableId::split_dir, 0);
    set(self, VariableId::split_spin, gml::random_real(8) - 4);
    set(self, VariableId::strobe, spot_round_half(gml::random_real(1)));
    set(self, VariableId::flash, 2);
}

void light_pattern_draw(gml::GMLInstance* self)
{
    if (get(self, VariableId::flash) < 1) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double split = get(self, VariableId::split);
    const double splitDir = get(self, VariableId::split_dir);
    const double spread = get(self, VariableId::spread);
    const double dir = get(self, VariableId::dir);
    double ox[kChannels], oy[kChannels];
    for (int c = 0; c < kChannels; ++c) {
        ox[c] = gml::lengthdir_x(10 * split, 120 * c + splitDir);
        oy[c] = gml::lengthdir_y(10 * split, 120 * c + splitDir);
    }
    std::array<bool, kSpots> lit{};
    std::array<double, kSpots> sx{}, sy{}, channel{};
    int j = 0;
    for (int i = 0; i < kRings; ++i) {
        const int n = 2 * i + 4;
        for (int spot = 0; spot < n; ++spot)
            for (int c = 0; c < kChannels; ++c, ++j) {
                channel[j] = kChannelColours[c];
                lit[j] = spot_round_half(gml::random_real(1)) > 0;
                if (!lit[j]) continue;
                const double r = 12 * i * spread;
                const double a = j * (360.0 / n) + dir;
                sx[j] = gml::lengthdir_x(r, a) + x + ox[c];
                sy[j] = gml::lengthdir_y(r, a) + y + oy[c];
            }
    }
    for (int s = 0; s < kSpots; ++s)
        if (lit[s])
            gml::draw_sprite_ext(Value(kSpotSprite), Value(0), Value(sx[s]), Value(sy[s]), Value(0.5), Value(0.5),
                                 Value(0), Value(channel[s]), Value(0.75 + gml::random_real(0.25)));
    for (int s = 0; s < kSpots; ++s) {
        if (!lit[s]) continue;
        gml::draw_set_colour(Value(merge_colour(kBlack, channel[s], gml::random_real(0.25))));
        gml::draw_line_width(Value(sx[s]), Value(sy[s]), Value(x), Value(y), Value(4 - gml::random_real(2)));
    }
}

void spot_ring_light_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::draw_set_blend_mode(Value(gml::bm_add));
    light_pattern_draw(self);
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    const double angle = get(self, Builtin::image_angle);
    spot_layer(self, 0, angle);
    spot_layer(self, 1, get(self, VariableId::dir));
    gml::draw_set_blend_mode(Value(gml::bm_add));
    gml::draw_circle_colour(Value(get(self, Builtin::x)), Value(get(self, Builtin::y)), Value(9),
                            Value(merge_colour(kWhite, kGray, gml::random_real(1))), Value(kBlack), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    spot_layer(self, 2, angle);
    if (get(self, VariableId::strobe) == 1) {
        const double flash = get(self, VariableId::flash);
        set(self, VariableId::flash, flash > 0 ? flash - 0.5 : 2);
    } else {
        set(self, VariableId::flash, 1);
    }
    set(self, VariableId::dir, get(self, VariableId::dir) + get(self, VariableId::spin));
    set(self, VariableId::split_dir, get(self, VariableId::split_dir) + get(self, VariableId::split_spin));
    if (spot_round_half(gml::random_real(30)) == 2) {
        set(self, VariableId::spread_goal, gml::random_real(1.5) + 0.5);
        set(self, VariableId::spin, gml::random_real(4) - 2);
    }
    if (spot_round_half(gml::random_real(30)) == 2) {
        set(self, VariableId::split_goal, gml::random_real(1.9) + 0.1);
        set(self, VariableId::split_spin, gml::random_real(8) - 4);
    }
    if (spot_round_half(gml::random_real(360 - 300 * get(self, VariableId::strobe))) == 2)
        set(self, VariableId::strobe, 1);
    spot_approach(self, VariableId::spread, VariableId::spread_goal);
    spot_approach(self, VariableId::split, VariableId::split_goal);
}
