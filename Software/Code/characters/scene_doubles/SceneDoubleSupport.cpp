/*
 * Wraps engine scripts and small instance changes so that callers can pass plain numbers and
 * object ids. The dialogue and camera wrappers box their arguments, run the script with the double
 * as both self and other, and drop the result. One helper makes the instance that replaces a
 * double and another shifts it out of solids, while destroying the double is left to the caller.
 */
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;

// Directions run counter-clockwise in degrees from the right, so 270 points down the screen.
constexpr double kSceneDoubleDown = 270.0;
constexpr double kSceneDoubleOutOfSolid = 16.0;

}  // namespace

bool count_down(gml::GMLInstance* self)
{
    const double countdown = get(self, catalogue::VariableId::countdown);
    // Nothing is written at 0, so further calls keep answering false. From 1 the call stores 0 and
    // still answers true, which gives a countdown of 60 exactly 60 waiting calls.
    if (countdown <= 0.0) return false;
    set(self, catalogue::VariableId::countdown, countdown - 1.0);
    return true;
}

bool dialogue_running() { return exists(catalogue::ObjectId::objDialogueController); }

void start_dialogue(gml::GMLInstance* self, double index)
{
    Value key(index), ignored;
    dialogue_start(ignored.out(), self, self, key);
}

void camera_follow(gml::GMLInstance* self, double x, double y)
{
    Value px(x), py(y), ignored;
    camera_follow_point(ignored.out(), self, self, px, py);
}

void camera_centre(gml::GMLInstance* self, double x, double y)
{
    Value px(x), py(y), ignored;
    camera_centre_on_point(ignored.out(), self, self, px, py);
}

gml::GMLInstance* replace_at_self(gml::GMLInstance* self, catalogue::ObjectId object)
{
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), object);
    set(self, catalogue::VariableId::new_instance, made);
    return instance_of(made);
}

void move_down_out_of_solids(gml::GMLInstance* instance)
{
    // Lets a caller pass the result of replace_at_self straight in, even when nothing was made.
    if (instance == nullptr) return;
    Value direction(kSceneDoubleDown), maximum(kSceneDoubleOutOfSolid), ignored;
    gml::move_outside_solid(ignored.out(), instance, instance, direction, maximum);
}

void push_props_meeting(catalogue::ObjectId propObject, catalogue::ObjectId pusher, PushAxis axis, double speed,
                        double friction)
{
    with_object(propObject, [&](gml::GMLInstance* prop) {
        // A prop that touches no pusher leaves here with its speed and friction unchanged.
        if (!place_meeting_at(prop, get(prop, Builtin::x), get(prop, Builtin::y), pusher)) return;
        if (axis == PushAxis::Across) props::set_hspeed(prop, speed);
        else props::set_vspeed(prop, speed);
        props::set_friction(prop, friction);
    });
}

void turn_image_angle(gml::GMLInstance* instance, double target, double step)
{
    set(instance, Builtin::image_angle, angle_turn_towards(get(instance, Builtin::image_angle), target, step));
}

}  // namespace qwv2::player
