/*
 * Animates a card drawn as a stack of offset sprite layers, from resting through opening to
 * launch. The key events record a request in select_state, opening or title_switch; the draw picks
 * a picture by select_state and then moves the numbers on, so speeds here count draws. States 0
 * and 1 show the stack, 2 the opened picture and 3 the launch. The stack leaves its layer count in
 * loop_index, which the two later pictures use to find their place. The card signals the level
 * select instance by writing that one's title_switch and select_state.
 */
#include "Software/Code/menus/level_select/ChapterCard.h"

#include <cmath>

#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::level_select::kSilver;

constexpr int kScenes = 4;
constexpr double kSlideOut = 32;
constexpr double kSlideStep = 3.2;
constexpr double kPushAway = 280;
constexpr double kPushStep = 28;
constexpr double kOpenFrames = 4;
constexpr double kFrameStep = 0.25;
// Layers of the stack: a four-scene card has one body layer below and one
// above its four entries of five layers each.
constexpr int kChapterLayers = 22;
constexpr int kSingleLayers = 5;
constexpr double kFirstCardSprite = 2256;
constexpr double kOpenPictureFirst = 2249;
constexpr double kOpenPicture = 2269;
constexpr double kInnerPicture = 2268;

bool is_chapter(gml::GMLInstance* self) { return self->ObjectIndex() == ToIndex(ObjectId::objChapterCard); }
int layers_of(gml::GMLInstance* self) { return is_chapter(self) ? kChapterLayers : kSingleLayers; }
double v(gml::GMLInstance* self, VariableId id) { return get(self, id); }
void add(gml::GMLInstance* self, VariableId id, double by) { set(self, id, get(self, id) + by); }

// Can be null; each caller tests the result before writing to it.
gml::GMLInstance* level_select() { return first_instance(ObjectId::objLevelSelect); }

bool scene_open(gml::GMLInstance* self, int scene)
{
    if (!is_chapter(self)) return scene == 0;
    return gml::value_number(gml::value_element(slot(self, VariableId::scene_unlocked), static_cast<uint32_t>(scene))) >
           0;
}

// The next open scene from a scene in a direction, at most once round the
// card; the scene itself when no other is open.
int next_open_scene(gml::GMLInstance* self, int from, int direction)
{
    int scene = from;
    for (int tries = 0; tries < kScenes; ++tries) {
        // Adding kScenes keeps the remainder from going negative: from 0 going back, (0 - 1 + 4) %
        // 4 = 3. The fourth try comes back to the starting scene.
        scene = (scene + direction + kScenes) % kScenes;
        if (scene_open(self, scene)) return scene;
    }
    return from;
}

struct Placement {
    double x;
    double y;
};

// Where a layer n is drawn when slid out along the wobble direction.
Placement slide_point(gml::GMLInstance* self, double n)
{
    const double heading = v(self, VariableId::tilt) * 5;
    // Once tilt is 0, card_offset_y cancels out in x: a chapter card's body moves 280 left while
    // the slid layers stay 32 right of the card's x, less their layer shift. At tilt 1 the heading
    // is 5 degrees, so a reach of 32 also lifts them by about 2.8.
    const double reach = v(self, VariableId::card_offset_y) + v(self, VariableId::open_progress);
    const double spacing = v(self, VariableId::depth_scale);
    return {get(self, Builtin::x) - v(self, VariableId::card_offset_y) - n * 0.5 * spacing + reach * cosd(heading),
            get(self, Builtin::y) - n * 0.5 * spacing - reach * sind(heading)};
}

// Lower layers are darker. The divisor is 22 for both kinds of card, so a single card's top layer,
// 4, is just 18 percent of the way to white.
double shade(double n) { return merge_colour(kSilver, kWhite, n / kChapterLayers); }

void sprite_at(double sprite, double frame, Placement at, double xscale, double yscale, double angle, double colour)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(at.x), Value(at.y), Value(xscale), Value(yscale),
                         Value(angle), Value(colour), Value(1));
}

void draw_stack(gml::GMLInstance* self, double sway)
{
    const double sx = get(self, Builtin::image_xscale);
    const double sy = get(self, Builtin::image_yscale);
    const double sprite = get(self, Builtin::sprite_index);
    const int layers = layers_of(self);
    const int chosenScene = static_cast<int>(v(self, VariableId::card_scene));
    // Declared outside the loop because its end value, 22 or 5, is stored in loop_index as the
    // layer at which draw_open and draw_launch place their pictures.
    int i = 0;
    for (; i < layers; ++i) {
        if (!is_chapter(self)) {
            sprite_at(sprite, i, slide_point(self, i), sx, sy, sway, shade(i));
            continue;
        }
        const Placement body{get(self, Builtin::x) - i * 0.5 - v(self, VariableId::card_offset_y),
                             get(self, Builtin::y) - i * 0.5};
        sprite_at(sprite, i, body, sx, sy, sway, shade(i));
        if (i == 0 || i >= layers - 1) continue;
        // Layers 1 to 5 belong to entry 3, 6 to 10 to entry 2, 11 to 15 to entry 1 and 16 to 20 to
        // entry 0, so scene 0 lies on top.
        const int entry = 3 - static_cast<int>(std::floor((i - 1) * 0.2));
        const double label = v(self, VariableId::label_sprite);
        // A locked entry that is not the chosen one gets no label layers, so just the body shows
        // there.
        if (entry == chosenScene) sprite_at(label, i - 1, slide_point(self, i), sx, sy, sway, shade(i));
        else if (scene_open(self, entry)) sprite_at(label, i - 1, body, sx, sy, sway, shade(i));
    }
    set(self, VariableId::loop_index, i);
}

void draw_open(gml::GMLInstance* self, double sway)
{
    const Placement at = slide_point(self, v(self, VariableId::loop_index));
    const double sx = get(self, Builtin::image_xscale);
    const double sy = get(self, Builtin::image_yscale);
    const double open = get(self, Builtin::sprite_index) == kFirstCardSprite ? kOpenPictureFirst : kOpenPicture;
    sprite_at(open, v(self, VariableId::open_frame), at, sx, sy, sway, kWhite);
    sprite_at(kInnerPicture, v(self, VariableId::pick_frame), at, sx, sy, sway, kWhite);
    // Both frames need 4 / 0.25 = 16 draws to open; after that each draw sets the level select's
    // title_switch, as long as its panel_mode is above -1.
    if (v(self, VariableId::opening) == 1) {
        if (v(self, VariableId::open_frame) < kOpenFrames) {
            add(self, VariableId::open_frame, kFrameStep);
        } else if (gml::GMLInstance* screen = level_select();
                   screen != nullptr && v(screen, VariableId::panel_mode) > -1) {
            set(screen, VariableId::title_switch, 1);
        }
        if (v(self, VariableId::pick_frame) < kOpenFrames) add(self, VariableId::pick_frame, kFrameStep);
        return;
    }
    // Closing plays the frames backwards, then sets opening again for the next time and returns to
    // state 0, where the stack is drawn.
    if (v(self, VariableId::open_frame) > 0) {
        add(self, VariableId::open_frame, -kFrameStep);
    } else {
        set(self, VariableId::opening, 1);
        set(self, VariableId::select_state, 0);
    }
    if (v(self, VariableId::pick_frame) > 0) add(self, VariableId::pick_frame, -kFrameStep);
}

void draw_launch(gml::GMLInstance* self)
{
    const Placement at = slide_point(self, v(self, VariableId::loop_index));
    const double angle = get(self, Builtin::image_angle);
    const double sx = get(self, Builtin::image_xscale);
    // The outer picture keeps scale 1 and runs off to the left, 10 pixels a draw, while the inner
    // one grows towards 2 and turns down to -90 degrees.
    sprite_at(kOpenPicture, v(self, VariableId::open_frame), {at.x - v(self, VariableId::launch_offset), at.y}, 1, 1,
              angle, kWhite);
    sprite_at(kInnerPicture, v(self, VariableId::pick_frame), {at.x + sx * 16 * sind(angle), at.y}, sx,
              get(self, Builtin::image_yscale), angle, kWhite);
    if (v(self, VariableId::open_frame) > 0) add(self, VariableId::open_frame, -0.2);
    if (sx < 2) set(self, Builtin::image_xscale, sx + 0.01);
    if (get(self, Builtin::image_yscale) < 2) set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) + 0.01);
    add(self, VariableId::launch_offset, 10);
    if (angle > -90) set(self, Builtin::image_angle, angle - 2);
}

// The pending scene change, carried out once the entry is back in.
void apply_pending(gml::GMLInstance* self)
{
    const double step = v(self, VariableId::title_switch);
    if (step != 0 && v(self, VariableId::card_chosen) == 1) {
        const int from = static_cast<int>(v(self, VariableId::card_scene));
        set(self, VariableId::card_scene, next_open_scene(self, from, step > 0 ? 1 : -1));
    }
    set(self, VariableId::title_switch, 0);
}

void slide_and_progress(gml::GMLInstance* self)
{
    // A pending scene change or a lost choice first pulls the entry in; the scene changes once it
    // is in, and if the card is still chosen the following draws slide the new entry out.
    if (v(self, VariableId::title_switch) != 0 || v(self, VariableId::card_chosen) != 1) {
        if (v(self, VariableId::open_progress) > 0) add(self, VariableId::open_progress, -kSlideStep);
        else {
            set(self, VariableId::open_progress, 0);
            apply_pending(self);
        }
        return;
    }
    // The test is 30, not 32: 28.8 still takes a step, while a sum that rounding leaves just under
    // 32 does not. The value is then set to exactly 32, which Enter and Escape test for.
    if (v(self, VariableId::open_progress) < 30) {
        add(self, VariableId::open_progress, kSlideStep);
        return;
    }
    set(self, VariableId::open_progress, kSlideOut);
    // One stage at a time: tilt goes to 0 in steps of 0.1, then card_offset_y to 280 in 10 draws,
    // then depth_scale to 0 in steps of 0.05, and then state 2 begins.
    if (v(self, VariableId::select_state) == 1) {
        if (v(self, VariableId::tilt) > 0) add(self, VariableId::tilt, -0.1);
        else if (v(self, VariableId::card_offset_y) < kPushAway) add(self, VariableId::card_offset_y, kPushStep);
        else if (v(self, VariableId::depth_scale) > 0) add(self, VariableId::depth_scale, -0.05);
        else set(self, VariableId::select_state, 2);
    }
    if (v(self, VariableId::select_state) != 0) return;
    // State 0 undoes those stages in reverse order: layer spacing, offset, then tilt. This also
    // serves an Escape pressed halfway through state 1.
    if (v(self, VariableId::depth_scale) < 1) {
        add(self, VariableId::depth_scale, 0.1);
        return;
    }
    if (gml::GMLInstance* screen = level_select(); screen != nullptr && v(screen, VariableId::select_state) == 2) {
        set(screen, VariableId::select_state, 1);
        set(screen, VariableId::title_switch, 1);
    }
    if (v(self, VariableId::card_offset_y) > 0) {
        add(self, VariableId::card_offset_y, -kPushStep);
    } else {
        set(self, VariableId::card_offset_y, 0);
        if (v(self, VariableId::tilt) < 1) add(self, VariableId::tilt, 0.1);
    }
}

void scale_to_choice(gml::GMLInstance* self)
{
    const double scale = get(self, Builtin::image_xscale);
    if (v(self, VariableId::card_chosen) == 1 && scale < 1.25) set(self, Builtin::image_xscale, scale + 0.025);
    if (v(self, VariableId::card_chosen) != 1 && scale > 1) set(self, Builtin::image_xscale, scale - 0.025);
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
}

void ask_scene_step(gml::GMLInstance* self, int direction)
{
    if (!is_chapter(self) || v(self, VariableId::card_chosen) == 0 || v(self, VariableId::select_state) >= 1 ||
        v(self, VariableId::title_switch) != 0)
        return;
    const int from = static_cast<int>(v(self, VariableId::card_scene));
    // With no other scene open no request is made, so the entry does not slide in and out for
    // nothing.
    if (next_open_scene(self, from, direction) == from) return;
    set(self, VariableId::title_switch, direction);
    if (gml::GMLInstance* screen = level_select()) set(screen, VariableId::title_switch, 1);
}

}  // namespace

void chapter_card_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value phase;
    // A random start keeps several cards from swaying in step.
    gml::random(phase.get(), Value(360));
    set(self, VariableId::wobble_phase, phase.Number());
    set(self, VariableId::strip_offset, get(self, Builtin::x));
    for (VariableId zero : {VariableId::select_state, VariableId::card_scene, VariableId::open_progress,
                            VariableId::card_offset_y, VariableId::pick_frame, VariableId::card_chosen,
                            VariableId::title_switch, VariableId::open_frame, VariableId::launch_offset})
        set(self, zero, 0);
    set(self, VariableId::tilt, 1);
    set(self, VariableId::depth_scale, 1);
    set(self, VariableId::opening, 1);
}

void chapter_card_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double sway = v(self, VariableId::tilt) * 5 * cosd(v(self, VariableId::wobble_phase));
    // Read once before anything moves, so a state reached during this draw is first shown in the
    // next one.
    const double state = v(self, VariableId::select_state);
    if (state < 2) draw_stack(self, sway);
    if (state == 2) draw_open(self, sway);
    if (state == 3) draw_launch(self);
    add(self, VariableId::wobble_phase, 2);
    slide_and_progress(self);
    scale_to_choice(self);
}

void chapter_card_enter(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (v(self, VariableId::card_chosen) != 0 && v(self, VariableId::open_progress) >= kSlideOut &&
        v(self, VariableId::select_state) == 0)
        set(self, VariableId::select_state, 1);
}

void chapter_card_escape(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (v(self, VariableId::card_chosen) != 1 || v(self, VariableId::open_progress) < kSlideOut) return;
    // In state 1 the card turns back at once; in state 2 draw_open first plays the closing frames
    // and then goes back to state 0 itself.
    if (v(self, VariableId::select_state) == 1) set(self, VariableId::select_state, 0);
    if (v(self, VariableId::select_state) == 2) set(self, VariableId::opening, 0);
}

// Up lowers the scene number, towards the top of the stack, and from scene 0 wraps round to 3 if
// that is open.
void chapter_card_scene_up(gml::GMLInstance* self, gml::GMLInstance*) { ask_scene_step(self, -1); }
void chapter_card_scene_down(gml::GMLInstance* self, gml::GMLInstance*) { ask_scene_step(self, 1); }
