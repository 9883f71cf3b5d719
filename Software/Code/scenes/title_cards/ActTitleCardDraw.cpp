// The act card's draw: the glows and the emblem in the colours of the view
// mode, the motes as black shapes, the texts with their outline, the
// curtain (opening, or closing towards the room change), grain and vignette.
#include <cmath>

#include "Software/Code/scenes/title_cards/ActTitleCard.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kActEmblemSprite = 1700;
constexpr double kActGrainSprite = 61;
// Degrees per draw. The curtain's angle runs from 0 to 180 while opening and back to 0 while
// closing.
constexpr double kActCurtainStep = 5;

double act_draw_width() { return gml::value_number(&gml::room_width_global()); }
double act_draw_height() { return gml::value_number(&gml::room_height_global()); }
double act_draw_pulse(double angle) { return 0.5 * cosd(angle) + 0.5; }
// The blend mode stays set until it is changed, so each stage that picks another mode returns to 0
// when it is done.
void act_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

void act_circle(double x, double y, double radius, double inner, double outer)
{
    gml::draw_circle_colour(Value(x), Value(y), Value(radius), Value(inner), Value(outer), Value(0));
}

// colour_a and colour_b are working variables shared with the letter painting and the curtain, so
// nothing should count on their values lasting from one stage to the next.
void act_glows_and_emblem(gml::GMLInstance* self)
{
    const double mode = global_number(GlobalSlot::view_turn_mode);
    const double W = act_draw_width();
    const double H = act_draw_height();
    if (mode == 0) set(self, VariableId::colour_a, kMaroon);
    else if (mode == 1) set(self, VariableId::colour_a, kTeal);
    const double emblem = get(self, VariableId::emblem_fade);
    // The halved fade means this wide glow goes no further than halfway from black to its colour,
    // even with the emblem fully in.
    act_circle(W / 2, H / 2 - 10, 100, merge_colour(kBlack, get(self, VariableId::colour_a), emblem * 0.5), kBlack);
    act_blend(1);
    if (mode == 0) {
        set(self, VariableId::colour_a, kRed);
        set(self, VariableId::colour_b, kYellow);
    } else if (mode == 1) {
        set(self, VariableId::colour_a, kTeal);
        set(self, VariableId::colour_b, kNavy);
    }
    // Two blends in one: the pulse moves between the mode's two colours, and glow_fade brings the
    // result up from black. The glow stays black until the emblem is complete.
    const double glow = merge_colour(kBlack,
                                     merge_colour(get(self, VariableId::colour_a), get(self, VariableId::colour_b),
                                                  act_draw_pulse(get(self, VariableId::wave_phase))),
                                     get(self, VariableId::glow_fade));
    act_circle(W / 2, H / 2 - 10, 32, glow, kBlack);
    Value ignored;
    // Passes on the glow just computed, so the keyboard follows the same pulse and fade as the
    // screen.
    set_keyboard_colour(ignored.out(), Value(glow));
    act_blend(0);
    const double top = mode == 1 ? kWhite : kOrange;
    const double bottom = mode == 1 ? kAqua : kMaroon;
    // A 160 pixel square at a scale of 0.33 is about 53 pixels wide, so the offset of 26.66
    // centres it. As emblem goes from 0 to 1, the emblem turns opaque and climbs 10 pixels.
    gml::draw_sprite_general(Value(kActEmblemSprite), Value(0), Value(0), Value(0), Value(160), Value(160),
                             Value(W / 2 - 26.66), Value(H / 2 - 26.66 - emblem * 10), Value(0.33), Value(0.33),
                             Value(0), Value(top), Value(top), Value(bottom), Value(bottom), Value(emblem));
}

void act_motes()
{
    with_object(ObjectId::objDriftingMote, [](gml::GMLInstance* o) {
        // Takes sprite, frame, place, scale and angle from each mote and replaces only its colour
        // and alpha.
        gml::draw_sprite_ext(o->Slot(gml::kVarSpriteIndex), o->Slot(gml::kVarImageIndex), o->Slot(gml::kVarX),
                             o->Slot(gml::kVarY), o->Slot(gml::kVarImageXScale), o->Slot(gml::kVarImageYScale),
                             o->Slot(gml::kVarImageAngle), Value(kBlack), Value(1));
    });
}

// Both colours end at black, but not together. At 0 degrees both are white; at 90 colour_a is
// already halfway down while colour_b is still white; from there colour_b follows the sine down to
// 0 at 180. That lag makes the sweep run from one side to the other.
void act_curtain_colours(gml::GMLInstance* self)
{
    const double angle = get(self, VariableId::curtain_angle);
    const double k = act_draw_pulse(angle);
    set(self, VariableId::colour_a, merge_colour(kBlack, merge_colour(kAqua, kWhite, k), k));
    if (angle > 90) {
        const double s = std::abs(sind(angle));
        set(self, VariableId::colour_b, merge_colour(kBlack, merge_colour(kFuchsia, kWhite, s), s));
    } else {
        set(self, VariableId::colour_b, kWhite);
    }
}

void act_curtain_box(double left, double right)
{
    act_blend(2);
    // The corners are given clockwise from the top left, so left, right, right, left makes a
    // horizontal gradient. The box reaches 10 pixels past view 0 on each side.
    gml::draw_rectangle_colour(Value(-10), Value(-10), Value(gml::room_array_number(gml::kViewWView, 0) + 10),
                               Value(gml::room_array_number(gml::kViewHView, 0) + 10), Value(left), Value(right),
                               Value(right), Value(left), Value(0));
    act_blend(0);
}

void act_curtain(gml::GMLInstance* self)
{
    const double angle = get(self, VariableId::curtain_angle);
    // Once the angle reaches 180 this branch stops and no curtain is drawn until leaving becomes
    // 1.
    if (get(self, VariableId::leaving) == 0 && angle < 180) {
        if (get(self, VariableId::curtain_delay) > 0)
            set(self, VariableId::curtain_delay, get(self, VariableId::curtain_delay) - 1);
        else set(self, VariableId::curtain_angle, angle + kActCurtainStep);
        act_curtain_colours(self);
        act_curtain_box(get(self, VariableId::colour_a), get(self, VariableId::colour_b));
    }
    if (get(self, VariableId::leaving) == 1) {
        // From 180 the closing takes 36 draws to reach 0, and the draw after that asks for the
        // next room. The curtain is still painted in that draw, so the card stays covered while
        // the room change is pending.
        if (angle > 0) {
            set(self, VariableId::curtain_angle, angle - kActCurtainStep);
        } else {
            Value ignored;
            gml::room_goto(ignored.out(), Value(act_title_card_next_room()));
        }
        act_curtain_colours(self);
        // The colours are swapped compared with the opening, which mirrors the gradient.
        act_curtain_box(get(self, VariableId::colour_b), get(self, VariableId::colour_a));
    }
}

}  // namespace

// The order decides what covers what: the curtain goes over the glows, motes and texts, while
// grain and vignette come last and lie over the curtain too.
void objActTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    act_glows_and_emblem(self);
    act_motes();
    gml::draw_surface_outlined(slot(self, VariableId::text_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    // Waits for the emblem's fade, which Step advances, and then takes about 20 draws to bring the
    // glow in.
    if (get(self, VariableId::emblem_fade) >= 1 && get(self, VariableId::glow_fade) < 1)
        set(self, VariableId::glow_fade, get(self, VariableId::glow_fade) + 0.05);
    act_curtain(self);
    act_blend(2);
    set(self, VariableId::grain_y, gml::random_real(32));
    set(self, VariableId::grain_x, gml::random_real(32));
    // The tile pattern is shifted by a new random amount of up to 32 pixels each draw, so the
    // grain seems to move although its frame stays 0.
    gml::draw_sprite_tiled_ext(Value(kActGrainSprite), Value(0), Value(-get(self, VariableId::grain_x)),
                               Value(-get(self, VariableId::grain_y)), Value(1), Value(1), Value(kWhite), Value(1));
    // The random part of up to 10 pixels makes the vignette's edge flicker.
    const double radius = act_draw_width() * 0.8 + gml::random_real(10);
    act_circle(act_draw_width() / 2, act_draw_height() / 2, radius, kBlack, kLime);
    act_blend(0);
}
