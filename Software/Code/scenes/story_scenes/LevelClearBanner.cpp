/*
 * Animates the words of a cleared level inside an off-screen surface whose handle the instance
 * holds. Create records the results, makes and clears that surface and sets the progress of the
 * letters to 0; Step then redraws the whole word, moves dir and fade on and lets banner_progress
 * raise or lower the letters. dir serves as the clock: it counts down from 120 and decides when
 * the stacks collapse and when the letters go. loop_index and letter_x carry the position from one
 * banner_draw_letter call to the next, so Step resets both before its loop.
 */
#include "Software/Code/scenes/story_scenes/LevelClearBanner.h"

#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr const char* kBannerText = "LEVEL CLEAR";
// Space on each side of the word inside the surface. Create adds it twice to the measured size and
// Step starts the first letter after it, so both have to use the same value.
constexpr double kBannerMargin = 8;
constexpr double kBannerSurfaceKind = 4;
constexpr double kBannerFont = ToIndex(FontId::font_16);
constexpr int32_t kBannerSound = ToIndex(SoundId::sound_4);
constexpr const char* kBannerTrack = "Screenglow.mp3";
constexpr double kBannerStartDir = 120;
constexpr double kBannerDirStep = 4;
// From 120 with 4 less a step, dir first falls below -230 in step 88 (120 - 352 = -232) and below
// -240 in step 91 (-244), so the collapse begins three steps before the letters start to go.
constexpr double kBannerCollapseBelow = -230;
constexpr double kBannerVanishBelow = -240;
constexpr double kBannerFadeStep = 0.1;
// The floor of fade and also the mark of a collapsed stack. banner_draw_letter compares with it
// exactly, which works because Step assigns this very constant and does not rely on repeated
// subtraction landing on it.
constexpr double kBannerFadeLeast = 0.1;
// Five steps take a letter from 0 to 1, and the next one starts within the step that completes it:
// letter 0 is done in step 5, letter 1 in step 9, the eleventh character in step 45.
constexpr double kBannerProgressStep = 0.2;
constexpr double kBannerWave = 16;
constexpr double kBannerWaveRise = 8;
constexpr double kBannerWavePerLetter = 15;
// At full fade layer 1 keeps 97 % of its colour and layer 23 keeps 31 % (1 - 23 x 0.03). The share
// stays above 0 because the wave gives at most 24 layers.
constexpr double kBannerLayerDarken = 0.03;
constexpr double kBannerLayerWiden = 0.01;
constexpr double kBannerLayerHeighten = 0.005;
constexpr double kBannerBlack = 0;
constexpr double kBannerRed = 255;
// Packed as blue x 65536 + green x 256 + red, here 64 in each channel.
constexpr double kBannerDarkGrey = 4210752;
constexpr double kBannerAqua = 16776960;
constexpr double kBannerTeal = 8421376;
constexpr int32_t kBannerAchievementRoom = ToIndex(RoomId::room_124);
constexpr double kBannerAchievement = 21;

// Turns a builtin that writes its answer into a result value into a plain number. Widths and
// heights are measured in the font set at that moment, so the font has to be set before the call.
double banner_number(GMLValue* (*measure)(GMLValue*, const GMLValue*), const GMLValue* text)
{
    Value out;
    measure(out.out(), text);
    return out.Number();
}

// The letter at the 1-based position (the empty string past the end).
void banner_letter(GMLValue* out, const GMLValue* text, double position)
{
    Value at(position), one(1);
    gml::string_copy(out, text, at, one);
}

// Past the end this measures the empty string, so banner_draw_letter can ask for the letter after
// the last one.
double banner_letter_width(const GMLValue* text, double position)
{
    Value letter;
    banner_letter(letter.out(), text, position);
    return banner_number(gml::string_width, letter);
}

// Alignment 1 means centre and middle, so the coordinates given to the text call are the centre of
// a glyph. letter_x and text_centre_y are computed on that footing.
void banner_set_font_centred()
{
    gml::draw_set_font(Value(kBannerFont));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
}

void banner_blend(double mode)
{
    Value value(mode);
    gml::draw_set_blend_mode(value);
}

// Entries count from 0 while banner_letter counts from 1: entry 0 belongs to the character at
// position 1.
GMLValue* banner_ready(GMLInstance* self, int32_t letter)
{
    return gml::value_element(slot(self, VariableId::ready), static_cast<uint32_t>(letter));
}

double banner_ready_of(GMLInstance* self, int32_t letter) { return gml::value_number(banner_ready(self, letter)); }

// What every letter of a step shares: the text, its width and centre line,
// and the camera's height.
struct BannerPass {
    const GMLValue* text;
    double width;
    double centreY;
    double camera;
};

// One letter's stack of layers, front first: the front normal, the layers
// behind it additive (the mode is recorded only where it changes).
void banner_draw_letter(GMLInstance* self, const BannerPass& pass)
{
    const auto letter = static_cast<int32_t>(get(self, VariableId::loop_index));
    const double fade = get(self, VariableId::fade);
    const double letterX = get(self, VariableId::letter_x);
    // The direction from a point far below the middle of the word up to this letter. A letter in
    // the middle gets 90, so at fade 1 each layer sits half a pixel higher than the one before;
    // letters further left or right lean outward.
    const double extrude = gml::point_direction(pass.width / 2, pass.camera * 2, letterX, pass.camera / 2);
    set(self, VariableId::extrude_dir, extrude);
    const double offsetY = gml::lengthdir_y(fade * 0.5, extrude);
    const double offsetX = gml::lengthdir_x(fade * 0.5, extrude);
    set(self, VariableId::offset_y, offsetY);
    set(self, VariableId::offset_x, offsetX);
    // The wave runs from -8 to 24 and is raised to at least 1, so the loop below always reaches
    // the front layer. Neighbours are 15 degrees apart: at dir 0 letter 0 gets 24 layers and
    // letter 4 about 16.
    double layers =
        gml::lengthdir_x(kBannerWave, letter * kBannerWavePerLetter + get(self, VariableId::dir)) + kBannerWaveRise;
    if (layers < 1) layers = 1;
    if (fade == kBannerFadeLeast) layers = 1;
    set(self, VariableId::layer_count, layers);
    Value glyph;
    banner_letter(glyph.out(), pass.text, letter + 1);
    const bool shown = banner_ready_of(self, letter) > 0;
    double layer = 0;
    for (; layer < layers; ++layer) {
        if (layer <= 1) banner_blend(layer == 0 ? 0 : 1);
        // merge_colour moves from its first colour toward the second by the given share, so a
        // falling fade pulls the rear layers to black while the front keeps flickering. Hidden
        // letters take their random numbers too; skipping them would change the random sequence.
        const double colour =
            layer == 0 ? merge_colour(kBannerAqua, kBannerTeal, gml::random_real(1))
                       : merge_colour(kBannerBlack, merge_colour(kBannerRed, kBannerDarkGrey, gml::random_real(1)),
                                      fade * (1 - layer * kBannerLayerDarken));
        gml::draw_set_colour(Value(colour));
        if (shown) {
            gml::draw_text_transformed(Value(letterX + layer * offsetX), Value(pass.centreY + layer * offsetY), glyph,
                                       Value(1 + layer * kBannerLayerWiden), Value(1 + layer * kBannerLayerHeighten),
                                       Value(0));
        }
    }
    set(self, VariableId::layer_index, layer);
    set(self, VariableId::loop_index, letter + 1);
    set(self, VariableId::letter_x, letterX + banner_letter_width(pass.text, letter + 2));
}

// The letters' progress: each starts once the one before it is done.
void banner_progress(GMLInstance* self, int32_t letters)
{
    const bool vanishing = get(self, VariableId::dir) < kBannerVanishBelow;
    set(self, VariableId::loop_index, 0);
    // Running left to right lets a letter see the value its left neighbour has just received. The
    // i == 0 test comes first and keeps the index from reaching -1.
    for (int32_t i = 0; i < letters; ++i) {
        GMLValue* entry = banner_ready(self, i);
        const double value = gml::value_number(entry);
        if (vanishing) {
            if (value > 0 && (i == 0 || banner_ready_of(self, i - 1) <= 0))
                gml::value_set_real(entry, value - kBannerProgressStep);
        } else if (value < 1 && (i == 0 || banner_ready_of(self, i - 1) >= 1)) {
            gml::value_set_real(entry, value + kBannerProgressStep);
        }
        set(self, VariableId::loop_index, i + 1);
    }
    // Tests for 0 or less because the repeated subtraction may end slightly past 0. The handle is
    // read from the instance, so the surface is freed before the instance is destroyed.
    if (vanishing && banner_ready_of(self, letters - 1) <= 0) {
        gml::surface_free(slot(self, VariableId::banner_surface));
        gml::instance_destroy(self);
    }
}

}  // namespace

void objLevelClearBanner_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::value_set(global(GlobalSlot::completed_scene_room), global(GlobalSlot::scene_room));
    const int32_t room = current_room();
    Value ignored;
    if (room != ToIndex(RoomId::room_115) && room != ToIndex(RoomId::room_338)) {
        Value time;
        // The time is read while the timer still runs, then the timer is stopped. In the two
        // excepted rooms completed_time_ms keeps its earlier value.
        level_time_ms(time.out());
        gml::value_set(global(GlobalSlot::completed_time_ms), time.get());
        level_timer_stop(ignored.out());
    }
    gml::value_set_string(slot(self, VariableId::banner_text), TxString(kBannerText));
    gml::draw_set_font(Value(kBannerFont));
    const GMLValue* text = slot(self, VariableId::banner_text);
    Value surface, width(banner_number(gml::string_width, text) + 2 * kBannerMargin),
        height(banner_number(gml::string_height, text) + 2 * kBannerMargin);
    gml::surface_create_keyed(surface.out(), width, height, Value(kBannerSurfaceKind));
    gml::value_set(slot(self, VariableId::banner_surface), surface.get());
    gml::surface_set_target(slot(self, VariableId::banner_surface));
    // A new surface has undefined contents, so it is cleared to full transparency.
    gml::draw_clear_alpha(Value(kBannerBlack), Value(0));
    gml::surface_reset_target();
    set(self, VariableId::fade, 1);
    const auto letters = static_cast<int32_t>(banner_number(gml::string_length, text));
    set(self, VariableId::loop_index, 0);
    for (int32_t i = 0; i < letters; ++i) {
        gml::value_set_real(banner_ready(self, i), 0);
        set(self, VariableId::loop_index, i + 1);
    }
    set(self, VariableId::dir, kBannerStartDir);
    set_global(GlobalSlot::level_cleared, 1);
    play_sound(kBannerSound);
    Value track(kBannerTrack);
    music_change_track(self, other, track);
    if (room == kBannerAchievementRoom && global_number(GlobalSlot::achievement21_flag) == 1) {
        Value number(kBannerAchievement);
        achievement_unlock(ignored.out(), self, other, number.get());
    }
}

// Draws first and advances afterwards: the first step shows no letter, since the progress entries
// are still 0, and the second shows the first letter.
void objLevelClearBanner_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_set_target(slot(self, VariableId::banner_surface));
    gml::draw_clear_alpha(Value(kBannerBlack), Value(0));
    banner_set_font_centred();
    const GMLValue* text = slot(self, VariableId::banner_text);
    set(self, VariableId::loop_index, 0);
    set(self, VariableId::letter_x, banner_letter_width(text, 1) * 0.5 + kBannerMargin);
    const BannerPass pass{.text = text,
                          .width = banner_number(gml::string_width, text),
                          .centreY = banner_number(gml::string_height, text) * 0.5 + kBannerMargin,
                          .camera = global_number(GlobalSlot::camera_height)};
    set(self, VariableId::text_centre_y, pass.centreY);
    const auto letters = static_cast<int32_t>(banner_number(gml::string_length, text));
    for (int32_t i = 0; i < letters; ++i) banner_draw_letter(self, pass);
    gml::surface_reset_target();
    const double dir = get(self, VariableId::dir) - kBannerDirStep;
    set(self, VariableId::dir, dir);
    if (dir < kBannerCollapseBelow) {
        const double fade = get(self, VariableId::fade);
        set(self, VariableId::fade, fade > kBannerFadeLeast ? fade - kBannerFadeStep : kBannerFadeLeast);
    }
    // Works with the dir just stored. It may destroy the instance, so nothing after this call uses
    // self.
    banner_progress(self, letters);
    // The last letter may have ended in additive mode, which would otherwise carry over into later
    // drawing.
    banner_blend(0);
}

// Covers a room that ends before the letters have vanished, when banner_progress has not yet freed
// the surface.
void objLevelClearBanner_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::banner_surface));
    gml::instance_destroy(self);
}
