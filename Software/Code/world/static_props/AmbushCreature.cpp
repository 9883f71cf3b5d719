/*
 * Runs an ambush in two stages: a cutscene that holds the player while the creature wakes, then a
 * hunt that ends in the death of one or the other. The step function picks the stage and passes
 * the first player along. In the cutscene wake_timer runs out first, then the waking animation,
 * then hold_timer, after which stage becomes 1 and doesn't go back. The creature's current sprite
 * serves as further state, telling asleep from waking and prowling from charging. Either ending
 * destroys the creature, so nothing may use it afterwards.
 */
#include "Software/Code/world/static_props/AmbushCreature.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The sprites are compared as well as shown. The creature has to start with this one, since
// wake_up changes to the waking sprite only from here, and the create function doesn't set it.
constexpr double kAsleep = ToIndex(SpriteId::sprite_3170);
constexpr double kWaking = ToIndex(SpriteId::sprite_3172);
constexpr double kProwling = ToIndex(SpriteId::sprite_3168);
constexpr double kCharging = ToIndex(SpriteId::sprite_3169);
constexpr double kCorpseSprite = ToIndex(SpriteId::sprite_3171);
constexpr double kHeldPlayerSprite = ToIndex(SpriteId::sprPreviewHeir);
constexpr double kMauledSprite = ToIndex(SpriteId::sprite_1772);
constexpr int32_t kWakeSound = ToIndex(SoundId::sound_123);
constexpr int32_t kDeathSoundA = ToIndex(SoundId::sound_13);
constexpr int32_t kDeathSoundB = ToIndex(SoundId::sound_17);
constexpr int32_t kKillSound = ToIndex(SoundId::sound_124);

constexpr double kSleepSpeed = 0.1;
// Counted only in steps where the player is past kTriggerX, not from the creature's creation.
constexpr double kWakeSteps = 120;
constexpr double kHoldSteps = 120;
constexpr double kTriggerX = 224;
constexpr double kWalkInX = 248;
constexpr double kWalkStep = 2;
constexpr double kWalkLegs = 0.3;
constexpr double kWalkFrame = 0.15;
constexpr double kDoorTurn = 10;
constexpr double kWakeShift = 17;
constexpr double kLastWakeFrame = 4;
constexpr double kWakeFrameStep = 0.2;
// Measured between the two positions; exactly 96 already starts the charge.
constexpr double kChargeReach = 96;
constexpr double kProwlPush = 0.15;
constexpr double kProwlTop = 1;
constexpr double kProwlAnim = 0.15;
constexpr double kChargePush = 0.5;
constexpr double kChargeTop = 4;
constexpr double kChargeAnim = 0.1;
constexpr double kFrontReach = 12;
constexpr double kMauledFrame = 10;
constexpr double kMauledSpeed = 3;
constexpr double kMauledAlarm = 10;

double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }

void give_control(GMLInstance* player, double on)
{
    set(player, VariableId::has_control, on);
    set(player, VariableId::aim_follows_cursor, on);
}

// Adds a small push to the present motion instead of setting a course, so the creature swings
// round in a curve when the player dodges. The cap cuts the speed and keeps the direction.
// Prowling from rest in a straight line, it reaches its top speed of 1 on the seventh push.
void push_toward(GMLInstance* self, GMLInstance* player, double push, double top)
{
    gml::script::Value direction(gml::point_direction(x_of(self), y_of(self), x_of(player), y_of(player)));
    gml::script::Value amount(push);
    gml::motion_add(self, direction, amount);
    if (get(self, Builtin::speed) > top) set(self, Builtin::speed, top);
}

// The player walked in to x 248, then the doors swung shut and solid.
void walk_player_in(GMLInstance* player)
{
    if (x_of(player) < kWalkInX) {
        set(player, Builtin::x, x_of(player) + kWalkStep);
        set(player, VariableId::legs_index, get(player, VariableId::legs_index) + kWalkLegs);
        set(player, Builtin::image_index, get(player, Builtin::image_index) + kWalkFrame);
        // The doors are left alone until the player has arrived. From just past x 224 that takes
        // about 12 steps, well inside the 120 of the wake timer.
        return;
    }
    set(player, VariableId::legs_index, 0);
    // Runs again on every later cutscene step, bringing the doors at most 10 degrees closer to
    // angle 0 each time. They are solid from the first of these steps, before they have finished
    // turning.
    with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) {
        set(door, Builtin::image_angle, angle_turn_towards(get(door, Builtin::image_angle), 0, kDoorTurn));
        set(door, Builtin::solid, 1);
    });
}

void wake_up(GMLInstance* self, GMLInstance* player)
{
    // Frame 4, where the waking animation stops, gives a strength of 8.
    set_global(GlobalSlot::rumble_strength, get(self, Builtin::image_index) * 2);
    // Passes once only, because the sprite changes inside. The animation speed is set to 0 so that
    // the frame moves just by the steps added below and can stop at the last one.
    if (get(self, Builtin::sprite_index) == kAsleep) {
        set(self, Builtin::sprite_index, kWaking);
        set(self, Builtin::x, x_of(self) - kWakeShift);
        set(self, Builtin::image_index, 0);
        set(self, Builtin::image_speed, 0);
        play_sound(kWakeSound);
    }
    const double hold = get(self, VariableId::hold_timer);
    // hold_timer starts to fall only after the frame has reached 4, about 20 steps in, so the
    // creature stands awake for the full 120 steps before it hunts.
    if (hold <= 0) {
        set(self, Builtin::sprite_index, kProwling);
        set(self, VariableId::stage, 1);
        give_control(player, 1);
    } else if (get(self, Builtin::image_index) < kLastWakeFrame) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kWakeFrameStep);
    } else {
        set(self, VariableId::hold_timer, hold - 1);
    }
}

void cutscene_step(GMLInstance* self, GMLInstance* player)
{
    // Until the player crosses this line nothing changes, and both timers stand still.
    if (x_of(player) <= kTriggerX) return;
    // Must come before wake_up, which returns control in the last cutscene step. In the opposite
    // order the player would enter the hunt without control, as hunt_step never gives it back.
    give_control(player, 0);
    set(player, VariableId::aim_direction, 0);
    walk_player_in(player);
    const double wait = get(self, VariableId::wake_timer);
    // Each waiting step also refills hold_timer, which is not set at creation; wake_up relies on
    // finding it full.
    if (wait > 0) {
        set(self, VariableId::wake_timer, wait - 1);
        set(self, VariableId::hold_timer, kHoldSteps);
    } else {
        wake_up(self, player);
    }
    qwv2::characters::pull_camera(self, x_of(self), y_of(self));
}

// The creature's position is read first and used for the corpse and the particles. Doors,
// particles and sounds don't depend on the corpse, so they still follow if none could be created.
void die_as_corpse(GMLInstance* self, GMLInstance* player)
{
    const double x = x_of(self), y = y_of(self);
    GMLInstance* corpse = instance_of(create(x, y, ObjectId::objEnemyCorpse));
    if (corpse != nullptr) set(corpse, Builtin::sprite_index, kCorpseSprite);
    set_solid_all(ObjectId::objSwingDoorB, 0);
    if (corpse != nullptr) {
        // Points from the player to the creature, so the corpse slides away from the player. At a
        // speed of 2 to 3 and friction 0.15 it comes to rest after roughly 14 to 20 steps.
        const double direction = gml::point_direction(x_of(player), y_of(player), x, y);
        set(corpse, Builtin::direction, direction);
        set(corpse, Builtin::image_angle, direction);
        set(corpse, Builtin::speed, gml::random_real(1) + 2);
        qwv2::props::set_friction(corpse, 0.15);
    }
    spawn_hit_particles(x, y, self);
    spawn_hit_particles(x, y, self);
    play_sound(kDeathSoundA);
    play_sound(kDeathSoundB);
    gml::instance_destroy(self);
}

// The body is created while the player still exists, because it takes over the player's position.
// It flies in the creature's direction of motion.
void maul_player(GMLInstance* self, GMLInstance* player)
{
    GMLInstance* body = instance_of(create(x_of(player), y_of(player), ObjectId::objDeadBodyMauled));
    if (body != nullptr) {
        const double direction = get(self, Builtin::direction);
        set(body, Builtin::direction, direction);
        set(body, Builtin::image_angle, direction);
        set(body, Builtin::speed, kMauledSpeed);
        set(body, Builtin::sprite_index, kMauledSprite);
        set(body, Builtin::image_index, kMauledFrame);
        qwv2::props::set_alarm(body, 0, kMauledAlarm);
    }
    play_sound(kKillSound);
    // The mauled body is visited by this loop too, so it has to be told apart by its exact object.
    // It is marked as the victim and kept, while the other characters are destroyed.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* character) {
        if (get(character, Builtin::object_index) == ToIndex(ObjectId::objDeadBodyMauled))
            set(character, VariableId::ambush_victim, 1);
        else gml::instance_destroy(character);
    });
    gml::instance_destroy(self);
}

void hunt_step(GMLInstance* self, GMLInstance* player)
{
    const double distance = gml::point_distance(x_of(self), y_of(self), x_of(player), y_of(player));
    // The sprite test makes the charge final: once it has begun, a player who gets farther than 96
    // pixels away doesn't bring the prowl back.
    if (distance > kChargeReach && get(self, Builtin::sprite_index) == kProwling) {
        push_toward(self, player, kProwlPush, kProwlTop);
        set(self, Builtin::image_speed, get(self, Builtin::speed) * kProwlAnim);
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        return;
    }
    if (get(self, Builtin::sprite_index) == kProwling) {
        set(self, Builtin::sprite_index, kCharging);
        set(self, Builtin::image_index, 1);
    }
    push_toward(self, player, kChargePush, kChargeTop);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    set(self, Builtin::image_speed, get(self, Builtin::speed) * kChargeAnim);
    // The opposite of the player's aim. A player at x 100 aiming right, at angle 0, has the
    // creature at x 130 tested at x 118, nearer to the player. With the aim turned away the shift
    // leads away from the player instead, so the attack needs to face the creature.
    const double facing = get(player, VariableId::aim_direction) - 180;
    const double frontX = x_of(self) + gml::lengthdir_x(kFrontReach, facing);
    const double frontY = y_of(self) + gml::lengthdir_y(kFrontReach, facing);
    // Comes before the catch test, so when both would succeed in the same step the player wins.
    // The return then keeps the destroyed creature out of maul_player.
    if (sprite_kind_of(get(player, Builtin::sprite_index)) > 0 &&
        place_meeting_at(self, frontX, frontY, ObjectId::objPlayerParent)) {
        die_as_corpse(self, player);
        return;
    }
    if (place_meeting_at(self, x_of(self), y_of(self), ObjectId::objPlayerParent)) maul_player(self, player);
}

}  // namespace

void ambush_creature_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::stage, 0);
    set(self, Builtin::image_speed, kSleepSpeed);
    set(self, VariableId::wake_timer, kWakeSteps);
    // Without a player at creation the pose is skipped, and nothing here applies it later.
    if (GMLInstance* player = qwv2::characters::first_player()) set(player, Builtin::sprite_index, kHeldPlayerSprite);
}

void ambush_creature_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = qwv2::characters::first_player();
    // The timers pause as well while no player exists.
    if (player == nullptr) return;
    if (get(self, VariableId::stage) == 0) cutscene_step(self, player);
    else hunt_step(self, player);
}
