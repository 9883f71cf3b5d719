/*
 * Hides a guard and its props until the level can be left, then lets the guard stop the player for
 * four dialogues. Create hides everything, and the room start brings it back only when the exit is
 * open. From then on the guard's own visible flag decides whether the step may wake it.
 * scene_state holds the number of the next dialogue, reaches 4 when the last has started and 5
 * once the player is free.
 */
#include "Software/Code/scenes/story_actors/SceneExitGuard.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kGuardWakeAbove = 16;
constexpr double kGuardTurnStep = 5;
constexpr double kGuardFrameStep = 0.15;
constexpr double kGuardTopFrame = 6;
constexpr double kGuardLastTalk = 4;
constexpr double kGuardDone = 5;

// The set, in the order the create hides it; whether the room start makes
// each one solid as well as visible.
struct GuardSetMember {
    ObjectId object;
    bool solidWhenShown;
};
// The member marked false is only made visible again, so it keeps the solid value of 0 that the
// create gave it.
constexpr GuardSetMember kGuardSet[] = {
    {ObjectId::objToggleWall, true},        {ObjectId::objExitGuardSetPropC, false},
    {ObjectId::objExitGuardSetPropD, true}, {ObjectId::objSlowPausingProp, true},
    {ObjectId::objRandomSpriteProp, true},
};

void guard_show(GMLInstance* instance, double visible, double solid)
{
    set(instance, Builtin::visible, visible);
    set(instance, Builtin::solid, solid);
}

}  // namespace

void objSceneExitGuard_Create(GMLInstance* self, GMLInstance*)
{
    for (const GuardSetMember& member : kGuardSet)
        with_object(member.object, [](GMLInstance* prop) { guard_show(prop, 0, 0); });
    guard_show(self, 0, 0);
    set(self, VariableId::scene_state, 0);
    set(self, Builtin::image_speed, 0);
}

void objSceneExitGuard_RoomStart(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::level_exit_open) != 1) return;
    for (const GuardSetMember& member : kGuardSet) {
        if (member.solidWhenShown) with_object(member.object, [](GMLInstance* prop) { guard_show(prop, 1, 1); });
        else with_object(member.object, [](GMLInstance* prop) { set(prop, Builtin::visible, 1); });
    }
    guard_show(self, 1, 1);
}

void objSceneExitGuard_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (get(self, Builtin::visible) == 1) {
        set(self, Builtin::solid, 1);
        // With the guard at y 200, a player at 185 wakes it and one at 184 does not.
        if (player != nullptr && get(player, Builtin::y) > y - kGuardWakeAbove) {
            const double px = get(player, Builtin::x), py = get(player, Builtin::y);
            set(self, Builtin::image_angle,
                angle_turn_towards(get(self, Builtin::image_angle), gml::point_direction(x, y, px, py),
                                   kGuardTurnStep));
            // The camera stays on the guard's column at the middle height: guard at 200 and player
            // at 300 gives 250. Turning and camera go on after the talks while the player stays
            // below the line.
            qwv2::characters::pull_camera(self, x, (y + py) * 0.5);
            if (get(self, VariableId::scene_state) < kGuardLastTalk) {
                // Control is both test and mark: taking it away here keeps the items from being
                // spawned again in the next step.
                if (get(player, VariableId::control_enabled) == 1) {
                    set(player, VariableId::control_enabled, 0);
                    with_object(ObjectId::objPlayerParent, [](GMLInstance* p) { spawn_items_for_sprite(p); });
                    set(player, VariableId::aim_direction, gml::point_direction(px, py, x, y));
                    set(player, VariableId::actions_enabled, 0);
                }
                if (!qwv2::characters::dialogue_running()) {
                    const double state = get(self, VariableId::scene_state);
                    qwv2::characters::start_dialogue_checked(self, qwv2::dialogue::scene_dialogue_service(), state);
                    set(self, VariableId::scene_state, state + 1);
                }
            }
        }
    } else {
        set(self, Builtin::solid, 0);
    }
    const double state = get(self, VariableId::scene_state);
    // Stands outside the visibility and position tests, so the player gets control back wherever
    // it is. Without a player the scene still moves on to its end.
    if (state == kGuardLastTalk && !qwv2::characters::dialogue_running()) {
        if (player != nullptr) {
            set(player, VariableId::control_enabled, 1);
            set(player, VariableId::actions_enabled, 1);
        }
        set(self, VariableId::scene_state, kGuardDone);
    }
    const double frame = get(self, Builtin::image_index);
    // The state is read afresh, so the frame starts to fall in the very step of the handover; a
    // rest of 0.15 or less becomes 0.
    if (get(self, VariableId::scene_state) == kGuardDone)
        set(self, Builtin::image_index, frame > kGuardFrameStep ? frame - kGuardFrameStep : 0);
    const double now = get(self, VariableId::scene_state);
    // The state is already 2 when dialogue 1 has started, so the frame rises from there on and
    // needs about 40 steps to reach 6.
    if (now > 1 && now < kGuardDone && get(self, Builtin::image_index) < kGuardTopFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kGuardFrameStep);
}
