/*
 * Takes a scene object through four values of trigger_mode, from the player coming near to the
 * object driving off with the player hidden. Step tests the states in order, so a change can be
 * acted on in the same step, and it does nothing at all without a player. The player is frozen for
 * the dialogue, released after it, and frozen again on contact, when this code takes over the
 * walking. State 3 has no successor: once the player is aboard, boarding_depart repeats in each
 * step.
 */
#include "Software/Code/scenes/story_scenes/BoardingDepartureScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kBoardingReach = 96.0;
constexpr double kBoardingArrived = 4.0;
constexpr double kBoardingTopSpeed = 4.0;
constexpr double kBoardingAcceleration = 0.1;
constexpr double kBoardingFramePerSpeed = 0.075;
constexpr double kBoardingFadeHold = 12.0;

double boarding_state(GMLInstance* self) { return get(self, VariableId::trigger_mode); }

double boarding_distance(GMLInstance* self, GMLInstance* player)
{
    return gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                               get(player, Builtin::y));
}

void boarding_turn_player(GMLInstance* self, GMLInstance* player)
{
    // The aim set here is also the walking direction in state 3, which reads it without working it
    // out again.
    qwv2::story::freeze_player();
    set(player, VariableId::aim_direction,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                             get(self, Builtin::y)));
}

void boarding_depart(GMLInstance* self, GMLInstance* player)
{
    set(player, Builtin::visible, 0.0);
    // From rest, 0.1 a step gives a speed of 4 after about 40 steps. The frame then advances by 4
    // * 0.075 = 0.3 a step, so the animation keeps pace with the movement.
    const double hspeed = get(self, Builtin::hspeed);
    if (hspeed < kBoardingTopSpeed) qwv2::props::set_hspeed(self, hspeed + kBoardingAcceleration);
    set(self, Builtin::image_index,
        get(self, Builtin::image_index) + get(self, Builtin::hspeed) * kBoardingFramePerSpeed);
    Value room(current_room()), next;
    gml::room_next(next.out(), room);
    // The exit is requested again in each step of the departure, and 12 is added to fade_level
    // just as often.
    qwv2::progress::request_level_exit(next.Number(), true, "\\Tenement.mp3");
    with_object(ObjectId::objGameController, [](GMLInstance* controller) {
        qwv2::story::add_to(controller, VariableId::fade_level, kBoardingFadeHold);
    });
}

}  // namespace

void objBoardingDepartureScene_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    if (boarding_state(self) == 0.0 && boarding_distance(self, player) < kBoardingReach) {
        boarding_turn_player(self, player);
        qwv2::player::start_dialogue(self, 0);
        set(self, VariableId::trigger_mode, 1.0);
    }
    if (boarding_state(self) == 1.0) {
        qwv2::player::camera_follow(self, get(self, Builtin::x), get(self, Builtin::y));
        if (!qwv2::player::dialogue_running()) {
            // A player who already touches the object is frozen again in this same step, as state
            // 2 is tested right below.
            qwv2::story::release_player();
            set(self, VariableId::trigger_mode, 2.0);
        }
    }
    if (boarding_state(self) == 2.0) {
        // The sprite is the contact mask for this test only.
        set(self, VariableId::saved_mask, get(self, Builtin::mask_index));
        set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
        if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
            boarding_turn_player(self, player);
            set(self, VariableId::trigger_mode, 3.0);
        }
        set(self, Builtin::mask_index, get(self, VariableId::saved_mask));
    }
    if (boarding_state(self) == 3.0) {
        // The walk goes 1 pixel a step, so it cannot jump across the 4-pixel range: from 40 pixels
        // away it takes about 36 steps. The visible test keeps the departure going:
        // boarding_depart hides the player, and without the test the growing distance to the
        // leaving object would start the walk again.
        if (boarding_distance(self, player) > kBoardingArrived && get(player, Builtin::visible) == 1.0) {
            qwv2::story::add_to(player, VariableId::step_cycle, 0.15);
            set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.1);
            const double facing = get(player, VariableId::aim_direction);
            qwv2::story::move_player(player, gml::lengthdir_x(1.0, facing), gml::lengthdir_y(1.0, facing));
            qwv2::player::camera_follow(self, get(player, Builtin::x), get(player, Builtin::y));
            return;
        }
        boarding_depart(self, player);
    }
}
