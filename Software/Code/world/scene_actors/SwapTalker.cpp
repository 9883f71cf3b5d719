/*
 * Runs a talk that holds the player, then lets the talker be knocked down and replaced by an
 * execution scene. The stage sits in scene_state, and the step function works through it in
 * separate ifs, so a change made in one block can be acted on by the next in the same step. The
 * idle alarm runs beside this and looks only at the talker's sprite and at whether a dialogue is
 * running. The sequence ends in swap, which destroys the talker, so nothing in the step may use it
 * afterwards.
 */
#include "Software/Code/world/scene_actors/SwapTalker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/world/scene_actors/SceneCalls.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::swap_talker {

using qwv2::characters::dialogue_running;
using qwv2::characters::first_player;
using qwv2::level_objects::start_part;

// Doubles as a marker: the idle alarm compares sprite_index with it to tell that the talker is
// down.
constexpr double kKnockedDown = ToIndex(SpriteId::sprite_1455);
constexpr double kSwappedLegs = ToIndex(SpriteId::sprite_2105);
constexpr double kZoneWidth = 96;
constexpr double kZoneBelow = 48;
constexpr double kTurn = 10;
constexpr double kReach = 12;

// Talk stages: waiting, between parts, the last part showing, free, down.
constexpr double kWaiting = 0;
// Stages 1 and 2 are also the number of the dialogue part to start next, so renumbering the stages
// would change which parts play.
constexpr double kLastPart = 3;
constexpr double kFree = 4;
constexpr double kDown = 5;

double stage(GMLInstance* self) { return get(self, VariableId::scene_state); }
void go(GMLInstance* self, double s) { set(self, VariableId::scene_state, s); }
double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }

void arm_idle(GMLInstance* self) { qwv2::props::set_alarm(self, 0, gml::random_real(60) + 100); }

bool in_zone(GMLInstance* self, GMLInstance* player)
{
    GMLInstance* corner = first_instance(ObjectId::objTalkZoneCorner);
    if (corner == nullptr) return false;
    const double px = x_of(player), py = y_of(player), cx = x_of(corner);
    // Three sides hang on the corner, but the lower one hangs on the talker. With the corner at
    // (200, 100) and the talker at y 180, the zone is x 200 to 296 and y 100 to 228.
    return px > cx && px < cx + kZoneWidth && py > y_of(corner) && py < y_of(self) + kZoneBelow;
}

void face_player(GMLInstance* self, GMLInstance* player)
{
    const double toward = gml::point_direction(x_of(self), y_of(self), x_of(player), y_of(player));
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), toward, kTurn));
}

// An attacking player (an attack sprite) that the talker meets when moved
// 12 pixels back along the player's facing.
bool attacked(GMLInstance* self, GMLInstance* player)
{
    if (sprite_kind_of(get(player, Builtin::sprite_index)) <= 0) return false;
    const double facing = get(player, VariableId::dir);
    // The talker is tested at a shifted place and not moved. For a player facing 0 (right) the
    // test is 12 pixels to the left, so someone standing left of the talker and facing it is met,
    // while one facing away is tested on the far side.
    return place_meeting_at(self, x_of(self) - gml::lengthdir_x(kReach, facing),
                            y_of(self) - gml::lengthdir_y(kReach, facing), get(player, Builtin::id));
}

// From 1.5, losing 0.1 a step, the body slides for about 15 steps, directly away from the player
// but turned to face them. Solidity is switched off so that the player can come to stand on the
// body, which the step function waits for before swapping.
void knock_down(GMLInstance* self, GMLInstance* player)
{
    set(self, Builtin::sprite_index, kKnockedDown);
    set(self, Builtin::image_index, 1);
    set(self, Builtin::speed, 1.5);
    qwv2::props::set_friction(self, 0.1);
    set(self, Builtin::image_speed, 0);
    qwv2::props::set_depth(self, 1);
    const double away = gml::point_direction(x_of(player), y_of(player), x_of(self), y_of(self));
    set(self, Builtin::direction, away);
    set(self, Builtin::image_angle, away - 180);
    play_sound(ToIndex(SoundId::sound_17));
    set(self, Builtin::solid, 0);
    go(self, kDown);
}

// The pummel execution at the person, scripted as a scene's, in place of
// every gun-discarding character; the person goes too.
void swap(GMLInstance* self)
{
    GMLInstance* character = first_instance(ObjectId::objPlayerGunDiscarder);
    // Nothing has changed yet at this point, so the step function simply tries again on its next
    // run.
    if (character == nullptr) return;
    // Read now, because the characters are destroyed below and the execution needs the place the
    // player came from.
    const double fromX = x_of(character), fromY = y_of(character);
    const double made = create(x_of(self), y_of(self), ObjectId::objPummelExecution);
    set(self, VariableId::new_inst, made);
    // The body lies at the knock direction minus 180, so taking off another 180 gives the knock
    // direction again: knocked toward 0, the body has -180 and the execution -360, the same
    // heading as 0.
    if (GMLInstance* execution = instance_of(made)) {
        set(execution, Builtin::image_angle, get(self, Builtin::image_angle) - 180);
        set(execution, VariableId::second_sprite, kSwappedLegs);
        // The execution reads a scene-started run from this flag.
        set(execution, VariableId::scripted_stage, 1);
        set(execution, VariableId::ammo, 0);
        set(execution, VariableId::pc_count, 0);
        set(execution, VariableId::swap_from_x, fromX);
        set(execution, VariableId::swap_from_y, fromY);
    }
    with_object(ObjectId::objPlayerGunDiscarder, [](GMLInstance* c) { gml::instance_destroy(c); });
    // Last, since the talker's position and angle are read above.
    gml::instance_destroy(self);
}

void swap_talker_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    go(self, kWaiting);
    arm_idle(self);
}

void swap_talker_idle_alarm(GMLInstance* self, GMLInstance*)
{
    // Returning before the alarm is set again is what ends the idle cycle for good.
    if (get(self, Builtin::sprite_index) == kKnockedDown) return;
    // A GameMaker alarm fires once, so it is set again even during a dialogue; only the animation
    // is skipped then, not the cycle.
    arm_idle(self);
    if (!dialogue_running()) set(self, Builtin::image_speed, 0.15);
}

void swap_talker_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_player();
    if (player == nullptr) return;
    if (stage(self) == kWaiting && in_zone(self, player)) {
        set(player, VariableId::active, 0);
        set(player, VariableId::aim_follow, 0);
        // The next block runs in this same step, so part 0 must already count as running, or part
        // 1 would be started straight after it.
        start_part(self, 0);
        go(self, 1);
    }
    if (stage(self) > kWaiting && stage(self) < kLastPart) {
        face_player(self, player);
        const double back = gml::point_direction(x_of(player), y_of(player), x_of(self), y_of(self));
        set(player, VariableId::dir, angle_turn_towards(get(player, VariableId::dir), back, kTurn));
        // Once part 0 is dismissed, stage 1 starts part 1 and becomes 2; when that is dismissed,
        // stage 2 starts part 2 and becomes 3, where the next block waits for the end.
        if (!dialogue_running()) {
            start_part(self, stage(self));
            go(self, stage(self) + 1);
        }
    }
    if (stage(self) == kLastPart && !dialogue_running()) {
        set(player, VariableId::active, 1);
        set(player, VariableId::aim_follow, 1);
        go(self, kFree);
    }
    if (stage(self) == kFree) {
        face_player(self, player);
        if (attacked(self, player)) knock_down(self, player);
    }
    if (stage(self) == kDown) {
        // Looks one step ahead along the current speed and stops the body before it would enter
        // something solid.
        if (!place_free_at(self, x_of(self) + get(self, Builtin::hspeed),
                           y_of(self) + qwv2::props::slot_number(self, gml::kVarVSpeed)))
            set(self, Builtin::speed, 0);
        // The speed is read again, so a body stopped just above can be swapped in the same step.
        // The player may already be on it while it slides, but that counts only at rest.
        if (get(self, Builtin::speed) == 0 && place_meeting_at(self, x_of(self), y_of(self), get(player, Builtin::id)))
            swap(self);
    }
}

}  // namespace qwv2::swap_talker
