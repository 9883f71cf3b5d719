/*
 * Runs the sentry through one of two routines, chosen afresh each step by the global
 * level_exit_open. The guard routine counts two delays down, picks a target on a timed look, tests
 * range and sight, turns, and lets sentry_fire shoot along the image_angle just set. The talk
 * routine moves talk_state from 0 to 2 around a single dialogue and holds the player in between.
 * Create has to run first, since the routines read the delays and the talk_state it sets.
 */
#include "Software/Code/scenes/story_actors/SceneSentryShooter.h"

#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kSentryRange = 320;
constexpr double kSentryTalkReach = 64;
constexpr double kSentryShotDelay = 20;
constexpr double kSentryLookDelay = 15;
constexpr double kSentryMuzzleWallReach = 8;
constexpr double kSentryMuzzleReach = 26;
constexpr double kSentryImpactReach = 26;
constexpr double kSentryTalkPose = ToIndex(SpriteId::sprite_3394);
constexpr double kSentryAfterShotMask = ToIndex(SpriteId::sprite_219);

bool sentry_talk_mode() { return global_number(GlobalSlot::level_exit_open) == 1; }

// State 0 takes control away and starts the dialogue, 1 gives control back, and 2 matches no
// branch, so the conversation happens once. The reach test stands ahead of both branches, so the
// hand-back also needs the player nearer than 64 pixels.
void sentry_talk(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    if (gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), px, py) >= kSentryTalkReach) return;
    // Without this return, state 1 would give control back on the step after the dialogue began.
    if (qwv2::characters::dialogue_running()) return;
    if (get(self, VariableId::talk_state) == 0) {
        set(player, VariableId::control_enabled, 0);
        set(player, VariableId::actions_enabled, 0);
        set(player, VariableId::step_cycle, 0);
        set(player, VariableId::aim_direction,
            gml::point_direction(px, py, get(self, Builtin::x), get(self, Builtin::y)));
        // The animation-end call comes before image_speed is set to 0, because a stopped animation
        // no longer reaches its end by itself.
        with_object(ObjectId::objPlayerParent, [](GMLInstance* p) {
            if (sprite_kind_of(get(p, Builtin::sprite_index)) > 0) {
                Value ignored;
                player_anim_end_next_sprite(ignored.out(), p, p);
            }
            set(p, Builtin::image_speed, 0);
        });
        set(self, VariableId::talk_state, 1);
        qwv2::characters::start_dialogue_checked(self, qwv2::dialogue::scene_dialogue_service(), 0);
    } else if (get(self, VariableId::talk_state) == 1) {
        set(player, VariableId::control_enabled, 1);
        set(player, VariableId::actions_enabled, 1);
        set(self, VariableId::talk_state, 2);
    }
}

void sentry_fire(GMLInstance* self)
{
    play_sound(ToIndex(SoundId::sound_114));
    set(self, VariableId::shake_level, 3);
    set(self, VariableId::attack_delay, kSentryShotDelay);
    set_global(GlobalSlot::screen_shake, 6);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double angle = get(self, Builtin::image_angle);
    // Probing 8 pixels ahead keeps a sentry that stands against a wall from creating bullets 26
    // pixels ahead, on the far side of it.
    if (place_meeting_at(self, x + gml::lengthdir_x(kSentryMuzzleWallReach, angle),
                         y + gml::lengthdir_y(kSentryMuzzleWallReach, angle), ObjectId::objWallSecondary)) {
        // The effect starts at the sentry's own position and slides along the shot angle until it
        // touches something or has gone 26 pixels.
        const double impact = create(x, y, ObjectId::objShotImpactEffect);
        set(self, VariableId::linked_instance, impact);
        set_global(GlobalSlot::draw_tick, angle);
        if (GMLInstance* effect = instance_of(impact)) {
            Value ignored;
            gml::move_contact_all(ignored.out(), effect, effect, Value(global_number(GlobalSlot::draw_tick)).get(),
                                  Value(kSentryImpactReach).get());
        }
    } else {
        const double first = create(x + gml::lengthdir_x(kSentryMuzzleReach, angle),
                                    y + gml::lengthdir_y(kSentryMuzzleReach, angle), ObjectId::objEnemyBullet);
        set(self, VariableId::linked_instance, first);
        if (GMLInstance* bullet = instance_of(first)) {
            // The spread is up to 6 degrees either way and the speed 12 to 16: facing 90 gives a
            // course between 84 and 96. Both are rolled once and copied to the second bullet, so
            // the pair does not fan out.
            const double direction = angle - 6 + gml::random_real(12);
            const double speed = 12 + gml::random_real(4);
            set(bullet, Builtin::direction, direction);
            set(bullet, Builtin::speed, speed);
            set(bullet, Builtin::image_angle, direction);
            const double second = create(get(bullet, Builtin::x), get(bullet, Builtin::y), ObjectId::objEnemyBullet);
            set(self, VariableId::second_bullet, second);
            if (GMLInstance* twin = instance_of(second)) {
                set(twin, Builtin::direction, direction);
                set(twin, Builtin::speed, speed);
                set(twin, Builtin::image_angle, direction);
            }
        }
    }
    set(self, VariableId::after_shot_steps, 20);
    set(self, Builtin::mask_index, kSentryAfterShotMask);
}

void sentry_guard(GMLInstance* self)
{
    // The shot delay is counted above the early return, so it also runs down between looks. A look
    // delay of 17.4 rolled with a shot brings the next look 19 steps later, when the shot delay of
    // 20 is still 1 and the sentry only turns; 18.5 brings it 20 steps later, when the delay is 0
    // and it fires again.
    if (get(self, VariableId::attack_delay) > 0)
        set(self, VariableId::attack_delay, get(self, VariableId::attack_delay) - 1);
    if (get(self, VariableId::repath_delay) > 0) {
        set(self, VariableId::repath_delay, get(self, VariableId::repath_delay) - 1);
        return;
    }
    set(self, VariableId::repath_delay, kSentryLookDelay + gml::random_real(15));
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    GMLInstance* target = nullptr;
    // While a bullet target exists the player is not considered, even when standing nearer.
    if (exists(ObjectId::objSceneBulletTarget)) {
        Value nearest;
        gml::instance_nearest(nearest.out(), Value(x).get(), Value(y).get(),
                              Value(ToIndex(ObjectId::objSceneBulletTarget)).get());
        set(self, VariableId::nearest_enemy, nearest.Number());
        target = instance_of(nearest.Number());
    } else {
        target = first_instance(ObjectId::objPlayerParent);
    }
    if (target == nullptr) return;
    const double tx = get(target, Builtin::x), ty = get(target, Builtin::y);
    if (gml::point_distance(x, y, tx, ty) >= kSentryRange) return;
    const double blocked = sight_line_blocked(self, tx, ty);
    set(self, VariableId::sight_blocked, blocked);
    if (blocked != 0) return;
    set(self, Builtin::image_angle, gml::point_direction(x, y, tx, ty));
    if (get(self, VariableId::attack_delay) > 0) return;
    sentry_fire(self);
}

}  // namespace

// Random first delays keep sentries created together from all looking on the same steps; the
// facing is within 3 degrees of straight up.
void objSceneSentryShooter_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::repath_delay, gml::random_real(30));
    set(self, VariableId::attack_delay, gml::random_real(15));
    set(self, Builtin::image_angle, 87 + gml::random_real(6));
    set(self, VariableId::talk_state, 0);
}

// The pose depends on the exit being open when the room starts, while Step tests the exit anew
// each step.
void objSceneSentryShooter_RoomStart(GMLInstance* self, GMLInstance*)
{
    if (!sentry_talk_mode()) return;
    set(self, Builtin::sprite_index, kSentryTalkPose);
    set(self, Builtin::image_index, 1);
}

void objSceneSentryShooter_Step(GMLInstance* self, GMLInstance*)
{
    if (sentry_talk_mode()) sentry_talk(self);
    else sentry_guard(self);
}
