/*
 * Drives four story props that react to chance, the dialogue or the player. The shutter's alarm
 * flips shutter_open, and its step then moves the frames and stops or starts the partner; the
 * talking figure follows the dialogue's speaker sprite. The two trigger points pair a draw
 * handler, which shows a marker bobbing by marker_phase, with a step handler that tests the touch,
 * takes control from the player and creates the next actor of the scene.
 */
#include "Software/Code/world/animated_props/ScenePoints.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kShutterStep = 0.125, kShutterOpen = 3.0;
constexpr double kFigureTalk = 0.15, kHoldBelow = 6.0;
constexpr double kMarkerBob = 2.0, kMarkerPace = 4.0;
constexpr double kCallReach = 12.0, kCallMarker = 24.0, kActorRight = 64.0, kActorAbove = 180.0;
constexpr double kActorSpeed = 3.0;
constexpr double kStartBelow = 8.0, kStartMarker = 36.0, kStartLeftOf = 12.0;
constexpr double kSceneX = 72.0, kSceneY = 108.0;

GMLInstance* player() { return first_instance(ObjectId::objPlayerParent); }

bool is_sprite(const GMLInstance* who, SpriteId sprite)
{
    return who != nullptr && get(who, Builtin::sprite_index) == ToIndex(sprite);
}

void draw_shadowed(GMLInstance* self)
{
    // The shadow goes first so that the sprite covers it.
    qwv2::props::draw_shadow_of(self, 1.0);
    qwv2::props::draw_own_sprite(self);
}

}  // namespace

void shutter_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, gml::random_real(100.0) + 120.0);
    set(self, VariableId::shutter_open, 0.0);
}

void shutter_alarm(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::shutter_open, get(self, VariableId::shutter_open) != 1.0 ? 1.0 : 0.0);
    qwv2::props::set_alarm(self, 0, gml::random_real(240.0) + 100.0);
}

void shutter_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* partner = first_instance(ObjectId::object_2192);  // null: nothing is held or started
    const double frame = get(self, Builtin::image_index);
    if (get(self, VariableId::shutter_open) == 1.0) {
        // Opening takes 24 steps of 0.125. The partner is stopped anew in each of them, but no
        // longer written to once frame 3 is reached.
        if (frame < kShutterOpen) {
            if (partner != nullptr) {
                set(partner, Builtin::image_index, 0.0);
                set(partner, Builtin::image_speed, 0.0);
            }
            set(self, Builtin::image_index, frame + kShutterStep);
        }
        return;
    }
    // Closing from 3 takes 23 steps down to 0.125; the 24th falls through to the exact 0 below, so
    // the frame does not go negative. From then on the partner's speed is set in every step while
    // shut.
    if (frame > kShutterStep) {
        set(self, Builtin::image_index, frame - kShutterStep);
        return;
    }
    set(self, Builtin::image_index, 0.0);
    if (partner != nullptr) set(partner, Builtin::image_speed, kShutterStep);
}

void talking_scene_figure_step(GMLInstance* self, GMLInstance*)
{
    // With no dialogue controller the animation is left as it is.
    if (GMLInstance* dialogue = first_instance(ObjectId::objDialogueController)) {
        if (get(dialogue, VariableId::speaker_sprite) == ToIndex(SpriteId::sprite_1722)) {
            set(self, Builtin::image_speed, kFigureTalk);
        } else {
            set(self, Builtin::image_speed, 0.0);
            set(self, Builtin::image_index, 0.0);
        }
    }
    if (!is_sprite(self, SpriteId::sprite_1725)) return;
    const double line = get(self, Builtin::y) + kHoldBelow;
    set_global(GlobalSlot::hold_line_y, line);
    // A touching prop below the line rises 1 px a step: with the line at 106, one at 109 moves to
    // 108, 107 and 106, then stays. One that touches no figure is not moved.
    with_object(ObjectId::objWakeUpLooseProp, [line](GMLInstance* held) {
        const double y = get(held, Builtin::y);
        if (place_meeting_at(held, get(held, Builtin::x), y, ObjectId::objTalkingSceneFigure) && y > line)
            set(held, Builtin::y, y - 1.0);
    });
}

void actor_call_point_draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed(self);
    GMLInstance* who = player();
    if (global_number(GlobalSlot::scene_trigger_flag) != 1.0 || who == nullptr ||
        get(who, VariableId::has_control) != 1.0 || get(self, Builtin::image_angle) != 90.0)
        return;
    // The phase is in degrees: 4 a draw makes one full swing, 2 px either way, in 90 draws. It
    // advances only while the marker shows.
    const double phase = get(self, VariableId::marker_phase);
    qwv2::props::draw_sprite_plain(ToIndex(SpriteId::sprInteractPreviewMarker), 2,
                                   get(self, Builtin::x) + kCallMarker + gml::lengthdir_x(kMarkerBob, phase),
                                   get(self, Builtin::y));
    set(self, VariableId::marker_phase, phase + kMarkerPace);
}

void actor_call_point_step(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::scene_trigger_flag) == 0.0 || get(self, Builtin::image_angle) != 90.0) return;
    if (!place_meeting_at(self, get(self, Builtin::x) + kCallReach, get(self, Builtin::y), ObjectId::objPlayerParent))
        return;
    GMLInstance* who = player();
    if (who == nullptr) return;
    for (VariableId held : {VariableId::has_control, VariableId::aim_direction, VariableId::aim_follows_cursor,
                            VariableId::legs_index, VariableId::legs_direction})
        set(who, held, 0.0);
    // This test comes after the hold, so the player is held again in each step of touching, yet no
    // second actor is made while one exists.
    if (exists(ObjectId::objScenePickupCar)) return;
    // Starting 180 px above the view's top at 3 px a step, the actor's origin reaches the edge of
    // a still view after 60 steps.
    const double actor = create(get(who, Builtin::x) + kActorRight,
                                gml::room_array_number(gml::kViewYView, 0) - kActorAbove, ObjectId::objScenePickupCar);
    set(self, VariableId::called_actor, actor);
    if (GMLInstance* called = instance_of(actor)) {
        set(called, Builtin::speed, kActorSpeed);
        set(called, Builtin::direction, 270.0);
        set(called, Builtin::image_angle, 270.0);
    }
}

void scene_start_point_draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed(self);
    if (current_room() != ToIndex(RoomId::room_264) || !is_sprite(player(), SpriteId::sprite_3482)) return;
    const double phase = get(self, VariableId::marker_phase);
    // lengthdir_x serves here as 2 * cos(phase) and is added to y, so the marker bobs up and down.
    draw_marker_sprite(1, get(self, Builtin::x),
                       get(self, Builtin::y) + kStartMarker + gml::lengthdir_x(kMarkerBob, phase), 0);
    set(self, VariableId::marker_phase, phase + kMarkerPace);
}

void scene_start_point_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* who = player();
    // Past this line the player exists, because is_sprite fails on null; the reads below depend on
    // it.
    if (current_room() != ToIndex(RoomId::room_264) || !is_sprite(who, SpriteId::sprite_3482)) return;
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y) + kStartBelow, ObjectId::objPlayerParent))
        return;
    if (get(who, VariableId::has_control) != 1.0 || !(get(who, Builtin::x) < get(self, Builtin::x) + kStartLeftOf))
        return;
    set(who, VariableId::aim_direction, 90.0);
    set(who, VariableId::has_control, 0.0);
    set(who, VariableId::legs_index, 0.0);
    set(who, Builtin::sprite_index, ToIndex(SpriteId::sprite_2393));
    set(who, Builtin::image_index, 0.0);
    // The new sprite and the lost control each make the checks above fail in the next step, so the
    // scene is not created again.
    create(kSceneX, kSceneY, ObjectId::objAutoTalkSequenceNpc);
}
