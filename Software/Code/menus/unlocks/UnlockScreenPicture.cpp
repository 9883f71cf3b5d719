// What the unlock screens redraw into their surface at the start of every
// step: the box or pile of sprite layers with its lid and the item hidden
// inside, the title, and once revealed the item's name, both as extruded
// text that breathes and tilts with the screen's clock.
#include "Software/Code/menus/unlocks/UnlockScreenDrawing.h"
#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::unlock_screens {

namespace {

using namespace gml::script;
using catalogue::FontId;
using catalogue::ToIndex;

constexpr int kBoxBodyLayers = 32;
constexpr int kBoxLidLayers = 8;
constexpr int kPileBodyLayers = 20;
constexpr int kPileUpperLayers = 4;
constexpr double kHiddenPictureGrey = 63;

struct Frame {
    gml::GMLInstance* self;
    const ScreenKind& kind;
    double sprite;  // the object's own sprite: the layers
    double cx, base, drop, sway, t;
    int32_t item;  // -1: nothing to show
};

void hidden_picture(const Frame& f, double scale, double colour)
{
    if (f.item < 0) return;
    const double y = f.base - 1 * (script_abs(f.drop * 0.01) + 0.5);
    sprite(get(f.self, f.kind.variables->picture), f.item, f.cx, y, scale, f.sway, colour);
}

// The box: a bottom, 32 body layers and a lid of 8 layers and a top that
// rises by lid_rise layers.
void draw_box(const Frame& f)
{
    const ScreenVariables& v = *f.kind.variables;
    const double gap = script_abs(f.drop * 0.01) + 0.25;
    auto layer = [&f, gap](double n, double frame, double lift, double colour) {
        sprite(f.sprite, frame, f.cx, f.base - n * gap + lift, 0.9 + 0.01 * n, f.sway, colour);
    };
    layer(0, 0, 0, grey(120));
    double i = 1;
    for (int pass = 0; pass < kBoxBodyLayers; ++pass) {
        const double frame = i < kBoxBodyLayers ? 1 : 2;
        layer(i, frame, 0, grey(120 + 2 * i));
        if (i == 1 && get(f.self, v.growth) == 0) hidden_picture(f, 0.9 + 0.01 * i, grey(120 + 2 * i));
        i += 1;
    }
    set(f.self, VariableId::layer_frame, 2);
    i += get(f.self, v.lidRise) - kBoxLidLayers;
    const double lift = get(f.self, v.lidLift);
    for (int pass = 0; pass < kBoxLidLayers; ++pass) {
        layer(i, 3, lift, grey(i + 160));
        i += 1;
    }
    layer(i, 4, lift, grey(i + 160));
    set(f.self, VariableId::i, i);
}

// The body layer's frame: 1 at the bottom and on every fifth layer, else 2
// and 3 in bands of five.
double pile_frame(int i)
{
    if (i < 2 || std::fmod(i * (1.0 / 5), 1.0) == 0) return 1;
    return (i / 5) % 2 == 0 ? 2 : 3;
}

// The pile: a bottom, 20 body layers, 4 upper layers, and the lid on the
// upper layer its rise reaches, or above them once it has risen past 3.
void draw_pile(const Frame& f)
{
    const ScreenVariables& v = *f.kind.variables;
    const double gap = script_abs(f.drop * 0.01) + 0.25;
    const double rise = get(f.self, v.lidRise);
    const double lift = get(f.self, v.lidLift);
    auto y_of = [&f, gap](double i) { return f.base - i * gap; };
    auto layer = [&f, &y_of](double i, double frame) {
        sprite(f.sprite, frame, f.cx, y_of(i), (i + 12) * 0.01 + 1, f.sway, grey(i * 3 + 120));
    };
    auto lid = [&f, &y_of, rise, lift](double i) {
        sprite(f.sprite, 5, f.cx, y_of(i) + lift, (i + 12 + rise) * 0.01 + 1, f.sway, grey(i * 3 + 120));
    };
    layer(0, 0);
    int i = 1;
    double frame = 0;
    for (int pass = 0; pass < kPileBodyLayers; ++pass, ++i) {
        frame = pile_frame(i);
        layer(i, frame);
        if (i == 1 && get(f.self, v.growth) == 0) hidden_picture(f, (i + 12) * 0.01 + 1, kHiddenPictureGrey);
    }
    set(f.self, VariableId::layer_frame, frame);
    const double lidRow = gml::round_real(rise);
    for (int row = 0; row < kPileUpperLayers; ++row, ++i) {
        layer(i, 4);
        if (row == lidRow) lid(i);
    }
    set(f.self, v.upperLayer, kPileUpperLayers);
    if (rise > 3) lid(i);
    set(f.self, VariableId::i, i);
}

// One caption as extruded text around (x0, y0): its depth layers, a black
// layer and the face, each one pixel up and right of the one before and
// one percent larger. A title first gets a drop shadow.
void extruded_caption(const Frame& f, double x0, double y0, double depthValue, double tilt, bool shadow)
{
    const ScreenVariables& v = *f.kind.variables;
    const GMLValue* caption = slot(f.self, VariableId::caption);
    auto text = [caption, tilt](double x, double y, double i, double c12, double c34) {
        const double scale = 1 + 0.01 * i;
        gml::draw_text_transformed_colour(Value(x), Value(y), caption, Value(scale), Value(scale), Value(tilt),
                                          Value(c12), Value(c12), Value(c34), Value(c34), Value(1));
    };
    const double depthBase = depthValue < 0 ? 0 : depthValue;
    const double depth = depthBase + 2;
    set(f.self, v.depthBase, depthBase);
    set(f.self, v.depth, depth);
    if (shadow) text(x0 - 1, y0 + 1, 0, kBlack, kBlack);
    auto pulse = [&f](double i) { return 0.5 + gml::lengthdir_x(0.5, 2 * f.t + 20 * i); };
    double i = 0;
    for (; depth > i; i += 1)
        text(x0 + i, y0 - i, i, merge_colour(kRed, kFuchsia, pulse(i)), merge_colour(kMaroon, kRed, pulse(i)));
    text(x0 + i, y0 - i, i, kBlack, kBlack);
    const double a = pulse(i);
    text(x0 + i + 1, y0 - i - 1, i, merge_colour(f.kind.faceTop, f.kind.faceTopTo, a),
         merge_colour(f.kind.faceLow, f.kind.faceLowTo, a));
    set(f.self, VariableId::i, i);
}

void draw_captions(const Frame& f)
{
    const double W = gml::value_number(&gml::room_width_global());
    const double H = gml::value_number(&gml::room_height_global());
    gml::draw_set_font(Value(ToIndex(FontId::fntUnlockTitle)));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(3));
    gml::value_set_string(slot(f.self, VariableId::caption), TxString(f.kind.title));
    const double tilt = -gml::lengthdir_x(2, 1.3 * f.t);
    extruded_caption(f, W / 2, H * 0.1, 3 - gml::lengthdir_x(5, f.t), tilt, true);
    if (get(f.self, f.kind.variables->stage) != 1 || f.item < 0) return;
    gml::draw_set_font(Value(ToIndex(FontId::fntUnlockName)));
    gml::value_set_string(slot(f.self, VariableId::caption), TxString(f.kind.names[static_cast<size_t>(f.item)]));
    extruded_caption(f, W / 2, H * 0.83, 3 + gml::lengthdir_x(5, f.t), f.kind.nameTilt * tilt, false);
}

}  // namespace

void draw_screen_picture(gml::GMLInstance* self, const ScreenKind& kind)
{
    GMLValue* surface = slot(self, VariableId::results_surface);
    gml::surface_set_target(surface);
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    const double drop = get(self, kind.variables->drop);
    const double t = get(self, VariableId::wave_time);
    const Frame frame{self,
                      kind,
                      get(self, Builtin::sprite_index),
                      gml::value_number(&gml::room_width_global()) / 2,
                      gml::value_number(&gml::room_height_global()) * 0.53 + drop,
                      drop,
                      gml::lengthdir_x(4, 1.5 * t),
                      t,
                      shown_item(self, kind)};
    if (kind.shape == StackShape::Box) draw_box(frame);
    else draw_pile(frame);
    draw_captions(frame);
    gml::surface_reset_target();
}

}  // namespace qwv2::unlock_screens
