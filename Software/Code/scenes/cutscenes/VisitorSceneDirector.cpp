/*
 * Runs a staged scene as a small state machine held in the director's own variables. Each step
 * tests the stages in rising order and reads the stage number anew for every test, so a stage that
 * ends hands over to the next within the same step. A second counter, the number of the next
 * dialogue, runs across the stages and decides when talk, the walk-off and the closing may begin.
 * Figures and props are looked up again in each step; no instance pointer is kept. The walk-off
 * and the camera run after the stages, whatever the stage is.
 */
#include "Software/Code/scenes/cutscenes/VisitorSceneDirector.h"

#include <iterator>
#include <utility>

#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::dialogue;
using gml::GMLInstance;

constexpr double kVisitorFirstWait = 75, kVisitorSetUpWait = 30;
// With the mark at y 300 the visitor starts at 204 and stops at 276, which takes 72 moves of 1 px.
constexpr double kVisitorEnterAbove = 96, kVisitorStopAbove = 24;
constexpr double kVisitorFrameStep = 0.15, kVisitorLegStep = 0.2;
constexpr double kVisitorClosingSlowdown = 12.5;
constexpr double kVisitorWalkOffTurn = 5, kVisitorWalkOffLine = 272;

struct VisitorArea {
    double left, top, right, bottom;
};
constexpr VisitorArea kVisitorAreas[] = {{96, 64, 232, 232}, {232, 128, 328, 232}, {152, 296, 488, 408}};

// The speakers the camera follows while their portrait is shown.
struct VisitorSpeaker {
    SpriteId portrait;
    ObjectId object;
};
constexpr VisitorSpeaker kVisitorSpeakers[] = {
    {SpriteId::sprite_1278, ObjectId::objScenePlayerFigure}, {SpriteId::sprite_1272, ObjectId::object_1606},
    {SpriteId::sprite_1273, ObjectId::object_1607},          {SpriteId::sprite_3028, ObjectId::objPopInFigure},
    {SpriteId::sprite_3029, ObjectId::objPopInFigure},
};

double visitor_sprite(SpriteId sprite) { return ToIndex(sprite); }
void visitor_add(GMLInstance* i, Builtin variable, double amount) { set(i, variable, get(i, variable) + amount); }
void visitor_add(GMLInstance* i, VariableId variable, double amount) { set(i, variable, get(i, variable) + amount); }
GMLInstance* visitor() { return first_instance(ObjectId::objPopInFigure); }
GMLInstance* visitor_mark() { return first_instance(ObjectId::object_714); }
double visitor_step(GMLInstance* self) { return get(self, VariableId::scene_step); }
double visitor_next(GMLInstance* self) { return get(self, VariableId::cutscene_talk_next); }

void visitor_track(GMLInstance* self, const char* file)
{
    Value track(qwv2::progress::track_path(file)), ignored;
    music_change_track(ignored.out(), self, self, track.get());
}

// Dialogue talk_next when none runs and the number is below `until`.
void visitor_talk_until(GMLInstance* self, double until)
{
    const double next = visitor_next(self);
    // The bound is exclusive, and the number moves on when a dialogue starts, not when it closes.
    // With the number at 4 and the bound at 5, dialogue 4 starts and 5 is stored, after which
    // further calls do nothing. A caller that needs the last dialogue finished must also test
    // dialogue_shown().
    if (next >= until || dialogue_shown()) return;
    start_dialogue(self, next);
    set(self, VariableId::cutscene_talk_next, next + 1);
}

void visitor_walk(GMLInstance* figure, double dy)
{
    visitor_add(figure, Builtin::y, dy);
    visitor_add(figure, Builtin::image_index, kVisitorFrameStep);
    visitor_add(figure, VariableId::anim_counter, kVisitorLegStep);
}

void visitor_restyle(ObjectId object, SpriteId sprite, double angle, double dy)
{
    GMLInstance* prop = first_instance(object);
    if (prop == nullptr) return;
    set(prop, Builtin::sprite_index, visitor_sprite(sprite));
    // A negative angle means that only the sprite changes; the shift by dy is skipped as well.
    if (angle < 0) return;
    set(prop, Builtin::image_angle, angle);
    visitor_add(prop, Builtin::y, dy);
}

void visitor_set_up(GMLInstance* self)
{
    if (GMLInstance* game = first_instance(ObjectId::objGameController)) set(game, VariableId::screen_flash, 1);
    play_sound(ToIndex(SoundId::sound_79));
    visitor_track(self, "\\Feathers.mp3");
    if (GMLInstance* mark = visitor_mark()) {
        // create gives an instance id as a number, not a pointer, so the spawner further down goes
        // through instance_of before its variables are written.
        const double figure =
            create(get(mark, Builtin::x), get(mark, Builtin::y) - kVisitorEnterAbove, ObjectId::objPopInFigure);
        set(self, VariableId::last_spawn, figure);
        // 270 faces down the screen, the way the visitor comes in; visitor_walk_off later turns it
        // to 90, facing up.
        set_image_angle(figure, 270);
    }
    set(self, VariableId::scene_step, 2);
    const double spawner = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objRainController);
    set(self, VariableId::last_spawn, spawner);
    if (GMLInstance* areas = instance_of(spawner)) {
        set(areas, VariableId::area_count, std::size(kVisitorAreas));
        for (uint32_t i = 0; i < std::size(kVisitorAreas); ++i) {
            const VisitorArea& area = kVisitorAreas[i];
            // The bounds are four parallel arrays with one element per area: for i = 1 this writes
            // left 232, right 328, top 128 and bottom 232 at element 1.
            for (const auto& [variable, value] :
                 {std::pair{VariableId::area_left, area.left}, std::pair{VariableId::area_right, area.right},
                  std::pair{VariableId::area_top, area.top}, std::pair{VariableId::area_bottom, area.bottom}})
                gml::value_set_real(gml::value_element(slot(areas, variable), i), value);
        }
    }
    visitor_restyle(ObjectId::object_1607, SpriteId::sprite_3031, -1, 0);
    visitor_restyle(ObjectId::object_1606, SpriteId::sprite_3030, 90, 4);
    visitor_restyle(ObjectId::objScenePlayerFigure, SpriteId::sprWeaponChooser, 90, 4);
    if (GMLInstance* prop = first_instance(ObjectId::objPuffingIdler)) {
        set(prop, Builtin::sprite_index, visitor_sprite(SpriteId::sprite_2242));
        set(prop, Builtin::image_speed, 0);
        set(prop, Builtin::image_index, 0);
    }
}

void visitor_first_dialogues(GMLInstance* self)
{
    // The step event has already started dialogue 0, so this starts 1 to 4. The 30-step wait was
    // loaded at that time but runs down only once dialogue 4 has closed.
    if (visitor_next(self) < 5) {
        visitor_talk_until(self, 5);
        return;
    }
    if (dialogue_shown()) return;
    const double wait = get(self, VariableId::wait_timer);
    if (wait > 0) set(self, VariableId::wait_timer, wait - 1);
    else visitor_set_up(self);
}

void visitor_walks_in(GMLInstance* self)
{
    GMLInstance* figure = visitor();
    GMLInstance* mark = visitor_mark();
    if (figure != nullptr && mark != nullptr && get(figure, Builtin::y) < get(mark, Builtin::y) - kVisitorStopAbove) {
        visitor_walk(figure, 1);
        return;
    }
    // The index returns to 0 along with the new sprite because visitor_first_animation measures
    // its progress by it.
    if (figure != nullptr) {
        set(figure, Builtin::image_index, 0);
        set(figure, VariableId::anim_counter, 0);
        set(figure, Builtin::sprite_index, visitor_sprite(SpriteId::sprite_3024));
    }
    set(self, VariableId::scene_step, 3);
}

void visitor_first_animation(GMLInstance* self)
{
    GMLInstance* figure = visitor();
    // Adding 0.15 from 0 gives 4.95 after 33 steps and 5.1 after 34; the dialogues wait until
    // then.
    if (figure != nullptr && get(figure, Builtin::image_index) < 5) {
        visitor_add(figure, Builtin::image_index, kVisitorFrameStep);
        return;
    }
    visitor_talk_until(self, 7);
    // The number is already 7 once dialogue 6 has started, so the second test holds the stage
    // until that dialogue closes.
    if (visitor_next(self) < 7 || dialogue_shown()) return;
    set(self, VariableId::scene_step, 4);
    if (figure == nullptr) return;
    set(figure, Builtin::sprite_index, visitor_sprite(SpriteId::sprite_3026));
    set(figure, Builtin::image_index, 0);
}

void visitor_closing(GMLInstance*)
{
    GMLInstance* game = first_instance(ObjectId::objGameController);
    if (game == nullptr) return;
    // This runs again in each step after the last dialogue. The test keeps a closing already under
    // way from being requested a second time, while the slowdown is applied on every call.
    if (get(game, VariableId::transition_closing) == 0) close_screen_toward(RoomId::room_189, "\\Phantom.mp3");
    slow_screen_closing(kVisitorClosingSlowdown);
}

void visitor_last_part(GMLInstance* self)
{
    GMLInstance* figure = visitor();
    // The sprite serves as a sub-state: 3026 while the animation plays, 3025 afterwards. Changing
    // it is what makes the track change and the new object below happen once. With no visitor the
    // dialogues follow directly.
    if (figure != nullptr && get(figure, Builtin::sprite_index) == visitor_sprite(SpriteId::sprite_3026)) {
        if (get(figure, Builtin::image_index) < 12) {
            visitor_add(figure, Builtin::image_index, kVisitorFrameStep);
            // The level uses the index just advanced: 0.15 gives about 0.99, 6 about 0.54 and 12
            // about 0.08. Dividing by 13 rather than 12 keeps it above zero to the end of the
            // animation.
            Value level(1 - get(figure, Builtin::image_index) / 13), ignored;
            set_music_volume_relative(ignored.out(), self, self, level.get());
        } else {
            set(figure, Builtin::image_index, 0);
            set(figure, Builtin::sprite_index, visitor_sprite(SpriteId::sprite_3025));
            visitor_track(self, "\\Screenglow.mp3");
            create(get(figure, Builtin::x), get(figure, Builtin::y), ObjectId::object_1755);
        }
        return;
    }
    visitor_talk_until(self, 10);
    if (visitor_next(self) >= 10 && !dialogue_shown()) visitor_closing(self);
}

void visitor_walk_off(GMLInstance* self)
{
    GMLInstance* figure = visitor();
    if (figure == nullptr || visitor_next(self) < 9) return;
    // walking_off latches the walk. Past the line the angle becomes 45, so without the latch the
    // test for 90 would fail and the figure would start turning back.
    if (get(figure, Builtin::image_angle) == 90 || get(self, VariableId::walking_off) == 1) {
        set(self, VariableId::walking_off, 1);
        visitor_walk(figure, -1);
        if (get(figure, Builtin::y) < kVisitorWalkOffLine) {
            visitor_add(figure, Builtin::x, 1);
            set(figure, Builtin::image_angle, 45);
        }
    } else {
        set(figure, Builtin::image_angle,
            angle_turn_towards(get(figure, Builtin::image_angle), 90, kVisitorWalkOffTurn));
    }
}

void visitor_camera(GMLInstance* self)
{
    GMLInstance* game = first_instance(ObjectId::objGameController);
    if (!dialogue_shown() || game == nullptr) return;
    const double portrait = get(game, VariableId::portrait);
    for (const VisitorSpeaker& speaker : kVisitorSpeakers) {
        // The portraits in the table differ, so at most one row matches; for a portrait that is
        // not listed the camera gets no new target here.
        if (portrait != visitor_sprite(speaker.portrait)) continue;
        GMLInstance* who = first_instance(speaker.object);
        if (who == nullptr) continue;
        Value x(get(who, Builtin::x)), y(get(who, Builtin::y)), ignored;
        camera_follow_point(ignored.out(), self, self, x.get(), y.get());
    }
}

}  // namespace

void objVisitorSceneDirector_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::scene_step, 0);
    set(self, VariableId::cutscene_talk_next, 0);
    set(self, VariableId::wait_timer, kVisitorFirstWait);
    set(self, VariableId::walking_off, 0);
}

void objVisitorSceneDirector_Step(GMLInstance* self, GMLInstance*)
{
    if (visitor_step(self) == 0) {
        // This also runs in the step that starts dialogue 0, so 75 waiting steps and that one add
        // 76 in all.
        set_global(GlobalSlot::camera_top, global_number(GlobalSlot::camera_top) + 1);
        const double wait = get(self, VariableId::wait_timer);
        if (wait > 0) {
            set(self, VariableId::wait_timer, wait - 1);
        } else {
            // The number is still 0 here, as Create left it. Below, wait_timer is loaded again for
            // its second use, the wait before the set-up.
            start_dialogue(self, visitor_next(self));
            set(self, VariableId::cutscene_talk_next, visitor_next(self) + 1);
            set(self, VariableId::scene_step, 1);
            set(self, VariableId::wait_timer, kVisitorSetUpWait);
        }
    }
    if (visitor_step(self) == 1) visitor_first_dialogues(self);
    if (visitor_step(self) == 2) visitor_walks_in(self);
    if (visitor_step(self) == 3) visitor_first_animation(self);
    if (visitor_step(self) == 4) visitor_last_part(self);
    // The order matters: a dialogue 8 started above lets the visitor begin to turn in this same
    // step, and the camera then reads positions after the move.
    visitor_walk_off(self);
    visitor_camera(self);
}
