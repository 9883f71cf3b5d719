/*
 * Drives a scripted scene as a stage machine kept in the instance's scene_state, which
 * SetPieceTargets.cpp also reads to decide who can be hit. The step function tests the stages in
 * ascending order with separate ifs, so a stage entered in one block is picked up by the next
 * block in the same step. Progress within a stage lives in two more variables: talk_index counts
 * the dialogue parts started and timer counts down the steps a group is shown. The followed
 * character passes from bring_in_group to show_group through the global camera_target, so
 * bring_in_group must run first.
 */
#include "Software/Code/world/scene_actors/SetPieceHost.h"

#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "Software/Code/world/scene_actors/GroupRoutesAhead.h"
#include "Software/Code/world/scene_actors/SceneCalls.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::characters::dialogue_running;
using qwv2::characters::pull_camera;
using qwv2::level_objects::start_part;

namespace {

constexpr double kSpotX = 480;
constexpr double kSpotY = 232;
constexpr double kShowSteps = 220;
constexpr double kFirstTalkParts = 7;
constexpr double kSecondTalkParts = 8;
constexpr double kLastPart = 9;
// Stands for nobody. The code tests only the sign, < 0 in bring_in_group and >= 0 in show_group.
constexpr double kNone = -1234;

// The numbers are stored in scene_state and their order matters: set_piece_guarded compares with a
// literal 2, which is kFirstTalk here, so a stage inserted before it would shift the moment the
// targets can be hit.
enum Stage : int {
    kWaiting = 0,
    kWalkingIn,
    kFirstTalk,
    kLeftShown,
    kSecondTalk,
    kRightShown,
    kLastLine,
    kAwaitingFire,
    kFiring
};

bool at(GMLInstance* self, Stage s) { return get(self, VariableId::scene_state) == static_cast<double>(s); }
void set_stage(GMLInstance* self, Stage s) { set(self, VariableId::scene_state, s); }

// Every armed character on one side of x 480 is made visible and sent to its
// post; the first one met is the one the camera follows.
void bring_in_group(bool left)
{
    // Cleared before the loop because the loop fills it only while it is negative; a target kept
    // from the previous group would otherwise hold the camera.
    set_global(GlobalSlot::camera_target, kNone);
    with_object(ObjectId::objArmedNpcWithAmmo, [left](GMLInstance* npc) {
        const double x = get(npc, Builtin::x);
        // Both tests are strict, so a character at exactly x 480 belongs to neither group.
        if (left ? !(x < kSpotX) : !(x > kSpotX)) return;
        set(npc, Builtin::visible, 1.0);
        qwv2::level_objects::send_along_route(npc, 1.0);
        if (global_number(GlobalSlot::camera_target) < 0) set_global(GlobalSlot::camera_target, npc->id);
    });
}

// The camera on the armed character the group chose; at the midpoint when
// the group had none.
void show_group(GMLInstance* self, double midY, Stage next)
{
    GMLInstance* target = instance_of(global_number(GlobalSlot::camera_target));
    if (global_number(GlobalSlot::camera_target) >= 0 && target != nullptr)
        pull_camera(self, get(target, Builtin::x), get(target, Builtin::y));
    else pull_camera(self, kSpotX, midY);
    // From 220, that many calls count the timer down to 0 and the 221st changes the stage.
    const double timer = get(self, VariableId::timer);
    if (timer > 0) set(self, VariableId::timer, timer - 1);
    else set_stage(self, next);
}

// Parts up to `parts` one after another, then `done`.
bool talk_until(GMLInstance* self, double parts)
{
    // A part still showing blocks progress, so true comes back only after the last part is
    // dismissed. talk_index is not reset between talks: the first starts parts 0 to 6 and leaves
    // it at 7, so the second, with a limit of 8, starts part 7 alone.
    if (dialogue_running()) return false;
    const double index = get(self, VariableId::talk_index);
    if (index < parts) {
        start_part(self, index);
        set(self, VariableId::talk_index, index + 1);
        return false;
    }
    return true;
}

void walk_player_in(GMLInstance* self, GMLInstance* player)
{
    // x closes in by 1 until it is within 1 of the spot, which lets fractional positions settle. y
    // goes up by 2 and may pass the spot: from y 431 the hundredth step lands on 231, which the <=
    // test below accepts. A player already at or above y 232 is moved sideways only.
    double px = get(player, Builtin::x), py = get(player, Builtin::y);
    if (px < kSpotX - 1) set(player, Builtin::x, ++px);
    if (px > kSpotX + 1) set(player, Builtin::x, --px);
    if (py > kSpotY) set(player, Builtin::y, py -= 2);
    set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.15);
    set(player, VariableId::legs_index, get(player, VariableId::legs_index) + 0.25);
    pull_camera(self, px, py);
    if (px >= kSpotX - 1 && px <= kSpotX + 1 && py <= kSpotY) set_stage(self, kFirstTalk);
}

}  // namespace

namespace qwv2::level_objects {

bool in_set_piece_strip(double x, double y) { return y < 432 && x < 496 && x > 456; }

}  // namespace qwv2::level_objects

void set_piece_host_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.1);
    set_stage(self, kWaiting);
    set(self, VariableId::talk_index, 0.0);
    set(self, VariableId::timer, kShowSteps);
    path_grid_build();
    qwv2::level_objects::forget_routes_ahead();
}

void set_piece_host_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // Routes are planned ahead only in steps that bring no group in.
    const bool leftShownBefore = at(self, kLeftShown);
    const double midY = (get(player, Builtin::y) + get(self, Builtin::y)) / 2;
    if (at(self, kWaiting) &&
        qwv2::level_objects::in_set_piece_strip(get(player, Builtin::x), get(player, Builtin::y))) {
        set(player, VariableId::active, 0.0);
        set(player, VariableId::dir, 90.0);
        set(player, VariableId::aim_follow, 0.0);
        with_object(ObjectId::objPlayerParent, [](GMLInstance* holder) { spawn_items_for_sprite(holder); });
        set_stage(self, kWalkingIn);
    }
    if (at(self, kWalkingIn)) walk_player_in(self, player);
    if (at(self, kFirstTalk)) {
        pull_camera(self, kSpotX, midY);
        if (talk_until(self, kFirstTalkParts)) {
            set_stage(self, kLeftShown);
            // show_group runs further down in this same step, so the camera target has to be
            // chosen now.
            bring_in_group(true);
        } else {
            qwv2::level_objects::plan_group_route_ahead(true);
        }
    }
    if (at(self, kLeftShown)) {
        show_group(self, midY, kSecondTalk);
        if (leftShownBefore) qwv2::level_objects::plan_group_route_ahead(false);
    }
    if (at(self, kSecondTalk)) {
        pull_camera(self, kSpotX, midY);
        if (talk_until(self, kSecondTalkParts)) {
            // The first group has run the timer down to 0, so it is refilled before show_group
            // reads it below; otherwise this group would be passed over at once.
            set_stage(self, kRightShown);
            set(self, VariableId::timer, kShowSteps);
            bring_in_group(false);
        } else {
            qwv2::level_objects::plan_group_route_ahead(false);
        }
    }
    if (at(self, kRightShown)) show_group(self, midY, kLastLine);
    if (at(self, kLastLine)) {
        pull_camera(self, kSpotX, midY);
        if (!dialogue_running()) {
            // The next block runs in this same step, so the part just started must already count
            // as running, or the shooting would begin at once.
            start_part(self, kLastPart);
            set_stage(self, kAwaitingFire);
        }
    }
    if (at(self, kAwaitingFire)) {
        pull_camera(self, kSpotX, midY);
        if (!dialogue_running()) {
            with_object(ObjectId::objArmedNpcWithAmmo,
                        [](GMLInstance* npc) { set(npc, VariableId::trigger_mode, 1.0); });
            // No block handles kFiring, so the trigger change, the sound and the music stop happen
            // once.
            set_stage(self, kFiring);
            play_sound(ToIndex(SoundId::sound_4));
            gml::script::Value ignored;
            music_stop(ignored.out());
        }
    }
}
