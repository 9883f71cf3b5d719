// The scene select's painting: the list that each step renders into
// menu_surface (entries gliding to their places, the lit one extruded with
// a white-to-gold face), the light strips it releases in pairs, and the
// draw: backdrop, strips, list, prompt, wipes, grain and vignette, with the
// room change once the closing wipe has ended.
#include <cmath>
#include <cstdint>
#include <string>

#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/scenes/title_cards/LevelTitleCard.h"
#include "Software/Code/scenes/title_cards/SceneSelect.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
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

constexpr double kSceneListFont = 44;
constexpr double kSceneAnswerFont = 16;
// A countdown from 35 takes 35 steps to reach 0 and the next step releases, so a pair appears
// every 36 steps.
constexpr double kSceneLightPause = 35;
constexpr double kSceneLightLine = 240;
// In degrees per draw: 0 to 180 takes 36 draws.
constexpr double kSceneWipeStep = 5;

double scene_width() { return gml::value_number(&gml::room_width_global()); }
double scene_height() { return gml::value_number(&gml::room_height_global()); }
void scene_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

double scene_element(gml::GMLInstance* self, VariableId array, uint32_t at)
{
    return gml::value_number(gml::value_element_get(slot(self, array), at));
}
void scene_set_element(gml::GMLInstance* self, VariableId array, uint32_t at, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), at), value);
}

void scene_text(double x, double y, const gml::GMLValue* text, double xscale, double yscale)
{
    gml::draw_text_transformed(Value(x), Value(y), text, Value(xscale), Value(yscale), Value(0));
}

// Paints one row and moves it a little toward its place, so calling it twice in a step would
// double the glide. It expects the list font, centred alignment and the surface as target to be
// set already.
void scene_paint_entry(gml::GMLInstance* self, uint32_t i)
{
    const double selected = get(self, VariableId::selected_scene);
    const double wave = get(self, VariableId::wave_phase);
    // The lit row's depth swings between 1 and 11 layers with the wave; the other rows keep a
    // single one.
    const bool lit = i == selected;
    set(self, VariableId::loop_index, i);
    set(self, VariableId::entry_layers, lit ? 6 + 5 * cosd(wave * 2) : 1);
    std::string line = "0";
    line.append(std::to_string(i));
    line.append(". ");
    const TxString* title = gml::value_text(gml::value_element_get(slot(self, VariableId::scene_titles), i));
    if (title != nullptr) line.append(title->CStr());
    const Value text(line);
    Value width;
    gml::string_width(width.out(), text);
    // Rows step in by 8 pixels for each row away from the lit one, up to 24: with row 2 lit, row 4
    // gets 16 and row 7 gets 24. selected is a double, so the difference can be negative before
    // abs.
    double indent = std::abs(selected - i) * 8;
    if (indent > 24) indent = 24;
    set(self, VariableId::entry_indent, indent);
    // Text is drawn centred, so half its width is added to line the rows up near their left edges:
    // in a room 480 wide, a text 100 wide with indent 8 aims at 72 + 50 + 8 = 130.
    scene_set_element(self, VariableId::entry_target_x, i, scene_width() * 0.15 + width.Number() * 0.5 + indent);
    const double x = scene_element(self, VariableId::entry_x, i);
    const double target = scene_element(self, VariableId::entry_target_x, i);
    // Covers a twentieth of what is left each step: toward 100 from 0 it goes to 5, then 9.75,
    // slowing as it comes near.
    scene_set_element(self, VariableId::entry_x, i, x + (target - x) * 0.05);
    const double ex = scene_element(self, VariableId::entry_x, i);
    const double y = 48 + i * 24.0;
    set(self, VariableId::layer, 0);
    // Layers grow from small to large, the later covering the earlier. A depth of 6.5 paints
    // layers 0 to 6 and leaves layer at 7.
    while (get(self, VariableId::layer) < get(self, VariableId::entry_layers)) {
        const double layer = get(self, VariableId::layer);
        gml::draw_set_colour(Value(merge_colour(kRed, kMaroon, 0.5 + 0.5 * cosd(i * 45 + wave * 2 + layer * 10))));
        scene_text(ex, y, text, 0.9 + layer * 0.01, 0.9 + layer * 0.02);
        set(self, VariableId::layer, layer + 1);
    }
    if (!lit) return;
    // The count has run one past the last layer, so the face is slightly larger than all of them:
    // at 7 it is scaled 0.97 by 1.04.
    const double layer = get(self, VariableId::layer);
    const double xs = 0.9 + layer * 0.01;
    const double ys = 0.9 + layer * 0.02;
    gml::draw_set_colour(Value(kBlack));
    scene_text(ex - 1, y, text, xs, ys);
    scene_text(ex + 1, y, text, xs, ys);
    set(self, VariableId::shade_colour, merge_colour(kOrange, kYellow, 0.5 + 0.5 * cosd(wave)));
    const double shade = get(self, VariableId::shade_colour);
    gml::draw_text_transformed_colour(Value(ex), Value(y), text, Value(xs), Value(ys), Value(0), Value(kWhite),
                                      Value(kWhite), Value(shade), Value(shade), Value(1));
}

void scene_release_lights(gml::GMLInstance* self)
{
    if (get(self, VariableId::light_countdown) > 0) {
        set(self, VariableId::light_countdown, get(self, VariableId::light_countdown) - 1);
        return;
    }
    // One strip starts 32 pixels right of the middle and moves right, the other mirrors it on the
    // left.
    for (double side : {1.0, -1.0}) {
        set(self, VariableId::new_light,
            create(scene_width() / 2 + 32 * side, scene_height() / 2, ObjectId::objSceneIntroLight));
        gml::GMLInstance* light = instance_of(get(self, VariableId::new_light));
        if (light != nullptr) set(light, Builtin::hspeed, 0.5 * side);
    }
    set(self, VariableId::light_countdown, kSceneLightPause);
}

void scene_lights(double colour)
{
    // The drift adds up on every draw, so strips speed away from the line at 240: at x 272 with no
    // drift yet, the first draw adds 1.28, and the width scale comes to about 0.263 and the alpha
    // to about 0.3.
    with_object(ObjectId::objSceneIntroLight, [colour](gml::GMLInstance* o) {
        const double x = get(o, Builtin::x);
        set(o, VariableId::drift_x, get(o, VariableId::drift_x) + (x - kSceneLightLine) * 0.04);
        const double drift = std::abs(get(o, VariableId::drift_x));
        const double ws = drift * 0.002 + std::abs(x - kSceneLightLine) * 0.005 + 0.1;
        const double hs = drift * 0.002 + std::abs(x - kSceneLightLine) * 0.007 + 0.1;
        set(o, VariableId::light_width_scale, ws);
        set(o, VariableId::light_height_scale, hs);
        set(o, VariableId::light_alpha, ws < 1 ? ws * 2 - 0.225 : 1);
        const double flip = get(o, Builtin::image_xscale);
        scene_blend(1);
        // Half of the scaled 128 by 280 part is taken off the position to centre it; multiplying
        // by flip keeps that true when a negative scale mirrors the part. The lower corners are
        // black, which adds no light, so the strip fades downward.
        gml::draw_sprite_general(o->Slot(gml::kVarSpriteIndex), o->Slot(gml::kVarImageIndex), Value(0), Value(0),
                                 Value(128), Value(280), Value(x + get(o, VariableId::drift_x) - ws * 64 * flip),
                                 Value(get(o, Builtin::y) - hs * 140), Value(ws * flip), Value(hs),
                                 o->Slot(gml::kVarImageAngle), Value(colour), Value(colour), Value(kBlack),
                                 Value(kBlack), Value(get(o, VariableId::light_alpha)));
        scene_blend(0);
    });
}

// A text with four black copies a pixel off, then in place with its corners.
void scene_outlined_text(double x, double y, const char* text, double top, double bottom)
{
    const Value words(text);
    gml::draw_set_colour(Value(kBlack));
    constexpr double kOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& o : kOffsets) gml::draw_text(Value(x + o[0]), Value(y + o[1]), words);
    gml::draw_text_colour(Value(x), Value(y), words, Value(top), Value(top), Value(bottom), Value(bottom), Value(1));
}

void scene_prompt(gml::GMLInstance* self)
{
    if (get(self, VariableId::skip_prompt_open) != 1) return;
    // The prompt fades in over about 20 draws.
    if (get(self, VariableId::prompt_fade) < 1)
        set(self, VariableId::prompt_fade, get(self, VariableId::prompt_fade) + 0.05);
    const double W = scene_width();
    const double H = scene_height();
    gml::draw_set_colour(Value(kBlack));
    scene_blend(2);
    const double fade = get(self, VariableId::prompt_fade);
    set(self, VariableId::tint_b, merge_colour(kBlack, kGray, fade));
    set(self, VariableId::tint_a, merge_colour(kBlack, kWhite, fade));
    // The wipes use tint_a and tint_b too, and call title_card_fade_colours before they read them.
    const double b = get(self, VariableId::tint_b);
    const double a = get(self, VariableId::tint_a);
    gml::draw_rectangle_colour(Value(-16), Value(-16), Value(W + 16), Value(H / 2), Value(b), Value(b), Value(a),
                               Value(a), Value(0));
    gml::draw_rectangle_colour(Value(-16), Value(H / 2), Value(W + 16), Value(H + 16), Value(a), Value(a), Value(b),
                               Value(b), Value(0));
    scene_blend(0);
    gml::draw_set_font(Value(kSceneListFont));
    scene_outlined_text(W / 2, H / 3, "SKIP INTRO", kWhite, kYellow);
    gml::draw_set_font(Value(kSceneAnswerFont));
    // play_intro 0 means skip, so YES is the lit answer then; the lit one runs red to maroon, the
    // other maroon to black.
    const bool yes = get(self, VariableId::play_intro) == 0;
    scene_outlined_text(W / 2 - 64, H / 2, "YES", yes ? kRed : kMaroon, yes ? kMaroon : kBlack);
    scene_outlined_text(W / 2 + 64, H / 2, "NO", yes ? kMaroon : kRed, yes ? kBlack : kMaroon);
}

void scene_leave(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    // The old music is stopped first, so a scene without a track starts in silence.
    stop_all_music(ignored.out(), self, other);
    const TxString* track = gml::value_text(global(GlobalSlot::scene_music_track));
    if (track != nullptr && track->Length() > 0)
        music_change_track(ignored.out(), self, other, global(GlobalSlot::scene_music_track));
    gml::room_goto(ignored.out(), global(GlobalSlot::scene_start_room));
}

void scene_wipes(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Read once before it is changed, so the code below works from the old angle. Opening runs
    // from 0 to 180; leaving runs back from wherever the angle stands, so a confirm at 90 closes
    // in 18 draws.
    const double angle = get(self, VariableId::fade_angle);
    if (get(self, VariableId::leaving) == 1) {
        if (angle > 0) {
            set(self, VariableId::fade_angle, angle - kSceneWipeStep);
            Value ignored;
            // Music fades with the wipe: from 180 the first draw sets 175/180, about 0.97, and the
            // last sets 0; the draw after that changes the room.
            const Value share((angle - kSceneWipeStep) / 180);
            set_music_volume_relative(ignored.out(), self, other, share);
            title_card_fade_colours(self);
            title_card_fade_box(get(self, VariableId::tint_a), get(self, VariableId::tint_b),
                                get(self, VariableId::tint_b), get(self, VariableId::tint_a));
        } else {
            scene_leave(self, other);
        }
    } else if (angle < 180) {
        set(self, VariableId::fade_angle, angle + kSceneWipeStep);
        title_card_fade_colours(self);
        title_card_fade_box(get(self, VariableId::tint_b), get(self, VariableId::tint_a), get(self, VariableId::tint_a),
                            get(self, VariableId::tint_b));
    }
}

}  // namespace

void objSceneIntroCard_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_set_target(slot(self, VariableId::menu_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    // Both settings centre the text, which scene_paint_entry relies on; scene_prompt sets no
    // alignment of its own, so these carry over to it as well.
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    gml::draw_set_font(Value(kSceneListFont));
    for (uint32_t i = 0; i < kSceneSelectEntries; ++i) scene_paint_entry(self, i);
    gml::surface_reset_target();
    set(self, VariableId::wave_phase, get(self, VariableId::wave_phase) + 2);
    scene_release_lights(self);
}

void objSceneIntroCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const double wave = get(self, VariableId::wave_phase);
    // The wave grows by 2 a step, so a tenth of it takes 1800 steps for one colour cycle. The
    // strips use the opposite phase: at wave 0 the backdrop is darkened aqua and the strips are
    // fuchsia.
    const double cycle = 0.5 + 0.5 * cosd(wave * 0.1);
    set(self, VariableId::shade_colour,
        merge_colour(merge_colour(merge_colour(kFuchsia, kRed, 0.5), kAqua, cycle), kBlack, 0.5));
    set(self, VariableId::light_colour, merge_colour(kFuchsia, kAqua, 0.5 - 0.5 * cosd(wave * 0.1)));
    const double shade = get(self, VariableId::shade_colour);
    gml::draw_rectangle_colour(Value(-16), Value(-16), Value(scene_width() + 16), Value(scene_height() + 16),
                               Value(shade), Value(shade), Value(kBlack), Value(kBlack), Value(0));
    scene_lights(get(self, VariableId::light_colour));
    gml::draw_surface_outlined(slot(self, VariableId::menu_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    // Order matters: the prompt covers the list, the wipes go over both, and grain and vignette
    // come on top of everything.
    scene_prompt(self);
    scene_wipes(self, other);
    title_card_grain(self, 1);
    title_card_vignette(kAqua);
}
