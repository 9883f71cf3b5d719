/*
 * Runs two linked fighters as small state machines kept in instance variables. A Step deals with a
 * beaten actor first, then turns it to the player, plays the intro pose, and only after that tests
 * for hits and chooses an attack. The right actor cycles through attack_state (0 wander, 1 charge,
 * 2 strike), and the end of a strike sets alarm 0 on both actors so that their attacks alternate.
 * The left actor picks its attack from the right one's beaten flag. The controller supplies the
 * stage that opens the fight and the anchor position. Attack poses advance image_index by hand,
 * and blows, shots and openings depend on its value.
 */
#include "Software/Code/scenes/set_pieces/SetPieceActors.h"

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace setpiece_actors {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kIntroSprite = ToIndex(SpriteId::sprite_3163);
constexpr double kWanderSprite = ToIndex(SpriteId::sprite_3152);
constexpr double kStrikeSprite = ToIndex(SpriteId::sprite_3151);
constexpr double kSpreadSprite = ToIndex(SpriteId::sprite_3162);
constexpr double kLateAttackSprite = ToIndex(SpriteId::sprite_3153);
constexpr double kBeatenSprite = ToIndex(SpriteId::sprite_3158);
constexpr double kOverlaySprite = ToIndex(SpriteId::sprite_3161);
constexpr double kRemainsSprite = ToIndex(SpriteId::sprite_3174);
constexpr double kEntryScale = 1.5;
constexpr double kFlashShrink = 0.025;
// Overlay frames run from 0 up to this value, so storing 8 means no overlay is playing and storing
// 0 restarts it.
constexpr double kOverlayEnd = 8;
constexpr double kAnchorOffset = 16;
// Serves twice: the attack poses stop climbing at this frame, and hit_test accepts a hit only from
// this frame on. Changing it moves both the length of the attack and the start of the opening.
constexpr double kVulnerableFrame = 10;
constexpr double kPoseStep = 0.15;
constexpr double kPoseTop = 3;

double room_w() { return gml::value_number(&gml::room_width_global()); }
double room_h() { return gml::value_number(&gml::room_height_global()); }
double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }
void add(GMLInstance* self, Builtin v, double by) { set(self, v, get(self, v) + by); }
template <class Id>
void add(GMLInstance* self, Id v, double by)
{
    using namespace setpiece_actors;
    set(self, v, get(self, v) + by);
}

GMLInstance* controller() { return first_instance(ObjectId::objSetPieceController); }
// Without a controller this gives 0, the same value as the waiting stage, so intro keeps an actor
// in its pose instead of starting the fight.
double stage() { return controller() != nullptr ? get(controller(), VariableId::stage_index) : 0.0; }
GMLInstance* player() { return first_instance(ObjectId::objPlayerParent); }

// With no player the last angle stays. The angle is more than looks: the strike's reach, the
// muzzle point and the debris directions are all measured from it.
void face_player(GMLInstance* self)
{
    using namespace setpiece_actors;
    if (GMLInstance* p = player())
        set(self, Builtin::image_angle, gml::point_direction(x_of(self), y_of(self), x_of(p), y_of(p)));
}

// motion_add toward a point, the speed held at the cap, no friction.
void push_toward(GMLInstance* self, double tx, double ty, double force, double cap)
{
    using namespace setpiece_actors;
    gml::motion_add(self, Value(gml::point_direction(x_of(self), y_of(self), tx, ty)), Value(force));
    if (get(self, Builtin::speed) > cap) set(self, Builtin::speed, cap);
    qwv2::props::set_friction(self, 0);
}

// Moves wave_amplitude by 1 a step toward a target that grows with speed: at speed 2 the target is
// 30, at rest 10. The band of 1 on either side stops the value from flickering around a fractional
// target.
void ease_amplitude(GMLInstance* self)
{
    using namespace setpiece_actors;
    const double target = get(self, Builtin::speed) * 10 + 10;
    set(self, VariableId::wave_amplitude_target, target);
    if (get(self, VariableId::wave_amplitude) < target - 1) add(self, VariableId::wave_amplitude, 1);
    if (get(self, VariableId::wave_amplitude) > target + 1) add(self, VariableId::wave_amplitude, -1);
}

// Replaces the whole Step once beaten is 1. The collapse runs by hand from frame 0 to about 4 in
// some 27 steps, while friction 0.15 uses up the knockback speed of 2 in about 14.
void beaten_behaviour(GMLInstance* self)
{
    using namespace setpiece_actors;
    if (get(self, Builtin::image_index) < 4) add(self, Builtin::image_index, kPoseStep);
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_friction(self, 0.15);
    // Turning solid waits until the player no longer overlaps the body, since a solid body would
    // otherwise enclose the player.
    if (!place_meeting_at(self, x_of(self), y_of(self), ObjectId::objPlayerParent)) set(self, Builtin::solid, 1);
}

// The direction a piece of the actor's debris is thrown: the right actor's
// behind it to one side, the left actor's to the other.
double debris_direction(GMLInstance* self, bool right)
{
    using namespace setpiece_actors;
    const double angle = get(self, Builtin::image_angle);
    // For an image_angle of 0 the right actor's pieces leave between 170 and 215 degrees and the
    // left actor's between 145 and 190.
    return right ? angle + 170 + gml::random_real(45) : angle + 190 - gml::random_real(45);
}

// Lets the player beat the actor by touching it. The caller names the one sprite in which it is
// open, and the player's own sprite must have a kind above 0.
void hit_test(GMLInstance* self, double vulnerable, bool right)
{
    using namespace setpiece_actors;
    GMLInstance* p = player();
    if (!player_exists() || p == nullptr || !(sprite_kind_of(get(p, Builtin::sprite_index)) > 0)) return;
    // The scale goes to 1.25 for the overlap test alone, which widens the collision area by a
    // quarter. Both scales are restored from the saved x scale, so this relies on the two being
    // equal, as create_common and the draw keep them.
    const double saved = get(self, Builtin::image_xscale);
    set(self, VariableId::saved_xscale, saved);
    set(self, Builtin::image_xscale, 1.25);
    set(self, Builtin::image_yscale, 1.25);
    // All four conditions must hold together: contact, not yet beaten, the vulnerable sprite, and
    // frame 10 or later. The hit then swaps the sprite and sets beaten, so one touch cannot count
    // twice.
    if (place_meeting_at(self, x_of(self), y_of(self), ObjectId::objPlayerParent) &&
        get(self, VariableId::beaten) == 0 && get(self, Builtin::sprite_index) == vulnerable &&
        get(self, Builtin::image_index) >= kVulnerableFrame) {
        play_sound(ToIndex(SoundId::sound_121));
        spawn_hit_particles(x_of(self), y_of(self), self);
        spawn_hit_particles(x_of(self), y_of(self), self);
        set_global(GlobalSlot::screen_shake, 8.0);
        set(self, Builtin::sprite_index, kBeatenSprite);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::direction, gml::point_direction(x_of(p), y_of(p), x_of(self), y_of(self)));
        set(self, Builtin::speed, 2.0);
        qwv2::props::set_friction(self, 0.15);
        set(self, VariableId::beaten, 1);
        // Each piece starts around a point 4 pixels out at 45 degrees from the facing, shifted by
        // up to 2 pixels either way on both axes.
        for (int n = 0; n < 12; ++n) {
            const double angle = get(self, Builtin::image_angle);
            const double dy = gml::random_real(4);
            const double dx = gml::random_real(4);
            const double id =
                create(x_of(self) + gml::lengthdir_x(4, angle - 45) - 2 + dx,
                       y_of(self) + gml::lengthdir_y(4, angle - 45) - 2 + dy, ObjectId::objSetPieceHitDebris);
            set(self, VariableId::spawned, id);
            // Direction and speed are set after create, so the piece keeps the friction and random
            // look that its create event gave it.
            set_direction(id, debris_direction(self, right));
            set_speed(id, gml::random_real(5));
        }
    }
    set(self, Builtin::image_xscale, get(self, VariableId::saved_xscale));
    set(self, Builtin::image_yscale, get(self, VariableId::saved_xscale));
}

// The remains of a killed member of the player family: the body or the body
// piece, thrown away from the striking actor.
void throw_remains(GMLInstance* victim, GMLInstance* striker, ObjectId object, double speed, double frame)
{
    using namespace setpiece_actors;
    const double id = create(x_of(victim), y_of(victim), object);
    set(victim, VariableId::spawned, id);
    // The new instance is looked up again by id, and nothing more is set if the lookup finds none.
    // The throw direction points from striker to victim with a spread of 5 degrees to either side.
    GMLInstance* remains = instance_of(id);
    if (remains == nullptr) return;
    set(remains, Builtin::direction,
        gml::point_direction(x_of(striker), y_of(striker), x_of(victim), y_of(victim)) - 5 + gml::random_real(10));
    set(remains, Builtin::speed, speed);
    qwv2::props::set_friction(remains, 0.15);
    set(remains, Builtin::sprite_index, kRemainsSprite);
    set(remains, Builtin::image_index, frame);
    qwv2::props::set_alarm(remains, 0, 6);
    set(remains, Builtin::image_angle, get(remains, Builtin::direction) - 180);
}

// Kills every member of the player family, not only the one the blow touched. Remains and dropped
// items are made before the victim is destroyed because they need its position and sprite.
void strike_kill(GMLInstance* self)
{
    using namespace setpiece_actors;
    // The family as it stands when the strike lands: the bodies made here
    // join it but are not struck again.
    std::vector<GMLInstance*> family;
    with_object(ObjectId::objPlayerParent, [&](GMLInstance* member) { family.push_back(member); });
    for (GMLInstance* victim : family) {
        play_sound(ToIndex(SoundId::sound_13));
        play_sound(ToIndex(SoundId::sound_17));
        throw_remains(victim, self, ObjectId::objDeadBody, 3 + gml::random_real(1), 0);
        throw_remains(victim, self, ObjectId::objBodyPiece, 1 + gml::random_real(1), 1);
        set(self, VariableId::wait_timer, 60);
        spawn_items_for_sprite(victim);
        spawn_hit_particles(x_of(victim), y_of(victim), victim);
        gml::instance_destroy(victim);
    }
}

// State 0 has three phases: wait_timer counts down the recovery in the strike pose, wander_delay
// then holds the wander pose for 15 steps, and after that the actor drifts to its target.
void right_wander(GMLInstance* self)
{
    using namespace setpiece_actors;
    if (get(self, VariableId::wait_timer) > 0) {
        set(self, VariableId::wander_delay, 15);
        add(self, VariableId::wait_timer, -1);
        return;
    }
    // Leaving the strike pose restarts the overlay. The test must come before the sprite is
    // changed, or it could never be true.
    if (get(self, Builtin::sprite_index) == kStrikeSprite) set(self, VariableId::setpiece_overlay_frame, 0);
    set(self, Builtin::sprite_index, kWanderSprite);
    set(self, Builtin::image_speed, 0.15);
    if (get(self, VariableId::wander_delay) > 0) {
        add(self, VariableId::wander_delay, -1);
        return;
    }
    // The target lies 16 pixels from the wander point at twice dir_angle. With dir_angle at its
    // created value of 0, that is 16 pixels to the right.
    const double phase = 2 * get(self, VariableId::dir_angle);
    const double tx = get(self, VariableId::wander_x) + gml::lengthdir_x(16, phase);
    const double ty = get(self, VariableId::wander_y) + gml::lengthdir_y(16, phase);
    if (gml::point_distance(x_of(self), y_of(self), tx, ty) > 0) push_toward(self, tx, ty, 0.15, 2);
    else qwv2::props::set_friction(self, 0.25);
}

void right_charge(GMLInstance* self)
{
    using namespace setpiece_actors;
    GMLInstance* p = player();
    if (p == nullptr) return;
    // The run continues while the player is more than 48 pixels away and the actor is above y 384.
    // Failing either condition starts the strike, so a player further down draws a strike at the
    // limit, even out of reach.
    if (gml::point_distance(x_of(self), y_of(self), x_of(p), y_of(p)) > 48 && y_of(self) < 384) {
        push_toward(self, x_of(p), y_of(p), 0.5, 4);
        return;
    }
    // push_toward leaves friction at 0, which marks the end of a run here: the sound and the first
    // strike frame are set then, before the brake makes friction 0.5. From the top speed of 4 that
    // brake takes 8 steps.
    if (qwv2::props::slot_number(self, gml::kVarFriction) == 0) {
        play_sound(ToIndex(SoundId::sound_109));
        set(self, Builtin::sprite_index, kStrikeSprite);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_speed, 0.0);
    }
    qwv2::props::set_friction(self, 0.5);
    set(self, VariableId::attack_state, 2);
}

// Advances the strike by 0.2 frames a step, about 50 steps to frame 10, then goes back to
// wandering. The last frame stays on show during the 60 steps of recovery.
void right_strike(GMLInstance* self, GMLInstance* anchor)
{
    using namespace setpiece_actors;
    if (get(self, Builtin::image_index) < kVulnerableFrame) {
        add(self, Builtin::image_index, 0.2);
        const double frame = get(self, Builtin::image_index);
        const double angle = get(self, Builtin::image_angle);
        // The blow can land only from frame 4 to 7, roughly 15 steps, and is tested 8 pixels ahead
        // of the actor along its facing.
        if (frame >= 4 && frame <= 7 &&
            place_meeting_at(self, x_of(self) + gml::lengthdir_x(8, angle), y_of(self) + gml::lengthdir_y(8, angle),
                             ObjectId::objPlayerParent))
            strike_kill(self);
        return;
    }
    set(self, VariableId::attack_state, 0);
    // The right actor may charge again after 200 steps and the left one attacks after 100, halfway
    // between. The new wander point lies from 4 pixels left to 36 right of the anchor, and within
    // 20 above or below it.
    qwv2::props::set_alarm(self, 0, 200);
    qwv2::props::set_alarm(first_instance(ObjectId::objSetPieceLeftActor), 0, 100);
    set(self, VariableId::wander_x, x_of(anchor) + kAnchorOffset - 20 + gml::random_real(40));
    set(self, VariableId::wander_y, y_of(anchor) - 20 + gml::random_real(40));
    set(self, VariableId::wait_timer, 60);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1);
}

// The intro pose climbs while the controller holds its announcement and
// falls back once the fight opens; true while the pose is still shown.
bool intro(GMLInstance* self, double wanderSpeed, bool right)
{
    using namespace setpiece_actors;
    if (get(self, Builtin::sprite_index) != kIntroSprite) return false;
    const double now = stage();
    // At 0.15 a step the pose reaches frame 3 in about 20 steps and takes about as long to come
    // down at stage 1.
    if (now == 0 && get(self, Builtin::image_index) < kPoseTop) add(self, Builtin::image_index, kPoseStep);
    if (!right && now != 1) return true;
    if (now == 1) {
        if (get(self, Builtin::image_index) > 0) {
            add(self, Builtin::image_index, -kPoseStep);
        } else {
            set(self, Builtin::sprite_index, kWanderSprite);
            set(self, VariableId::setpiece_overlay_frame, 0);
            set(self, Builtin::image_speed, wanderSpeed);
        }
    }
    if (right) {
        // The shake follows the pose, up to about 7.5 at frame 3. The wander point is copied here
        // because the right actor's create leaves it unset.
        set_global(GlobalSlot::screen_shake, get(self, Builtin::image_index) * 2.5);
        set(self, VariableId::wander_x, x_of(self));
        set(self, VariableId::wander_y, y_of(self));
    }
    return true;
}

// Fires from 24 pixels ahead of the actor. The flight direction is separate from the facing, so
// spread can scatter shots that leave from one point.
void fire_touch_target(GMLInstance* self, double direction, double speed)
{
    using namespace setpiece_actors;
    const double angle = get(self, Builtin::image_angle);
    const double id = create(x_of(self) + gml::lengthdir_x(24, angle), y_of(self) + gml::lengthdir_y(24, angle),
                             ObjectId::objSetPieceTouchTarget);
    set(self, VariableId::spawned, id);
    set_direction(id, direction);
    set_image_angle(id, direction);
    set_speed(id, speed);
}

// With no right actor present, both this and right_actor_standing are false, so neither may be
// replaced by the negation of the other.
bool right_actor_beaten()
{
    using namespace setpiece_actors;
    GMLInstance* right = first_instance(ObjectId::objSetPieceRightActor);
    return right != nullptr && get(right, VariableId::beaten) == 1;
}
bool right_actor_standing()
{
    using namespace setpiece_actors;
    GMLInstance* right = first_instance(ObjectId::objSetPieceRightActor);
    return right != nullptr && get(right, VariableId::beaten) == 0;
}

// The spread the left actor sprays while the right actor stands and the
// player is above the controller's line; true when it held this step.
bool spread(GMLInstance* self, GMLInstance* anchor)
{
    using namespace setpiece_actors;
    GMLInstance* p = player();
    if (!player_exists() || p == nullptr || !(y_of(p) < y_of(anchor) + 64) || !right_actor_standing()) return false;
    if (get(self, Builtin::sprite_index) == kWanderSprite) {
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::sprite_index, kSpreadSprite);
    }
    // Raising the pose to frame 5 takes about 25 steps from frame 0. It is then pinned there for
    // as long as the conditions hold, and left_fight does not run meanwhile.
    if (get(self, Builtin::image_index) < 5) {
        add(self, Builtin::image_index, 0.2);
        return true;
    }
    set(self, Builtin::image_index, 5.0);
    // A volley sets the cooldown to 3, three steps count it down and the next one fires, so
    // volleys come every fourth step.
    if (get(self, VariableId::cooldown) > 0) {
        add(self, VariableId::cooldown, -1);
        return true;
    }
    set(self, VariableId::cooldown, 3);
    play_sound(ToIndex(SoundId::sound_120));
    // Each of the three shots draws its own angle within 15 degrees of the facing, so they are not
    // evenly fanned.
    for (int n = 0; n < 3; ++n) fire_touch_target(self, get(self, Builtin::image_angle) - 15 + gml::random_real(30), 8);
    return true;
}

// Finishes whichever attack pose is showing, keeps the actor drifting, and fires single shots. It
// also runs down a spread pose left over when spread stops holding the step.
void left_fight(GMLInstance* self, GMLInstance* anchor)
{
    using namespace setpiece_actors;
    if (get(self, Builtin::sprite_index) == kLateAttackSprite) {
        // wait_timer is refilled to 120 while the pose climbs, so the countdown begins only at
        // frame 10. Those 120 steps are the opening that hit_test looks for.
        if (get(self, Builtin::image_index) < kVulnerableFrame) {
            set(self, VariableId::wait_timer, 120);
            add(self, Builtin::image_index, 0.15);
        } else if (get(self, VariableId::wait_timer) > 0) {
            add(self, VariableId::wait_timer, -1);
        } else {
            set(self, VariableId::setpiece_overlay_frame, 0);
            set(self, Builtin::image_speed, 0.15);
            set(self, Builtin::sprite_index, kWanderSprite);
            set(self, VariableId::cooldown, 0);
        }
    }
    if (get(self, Builtin::sprite_index) == kSpreadSprite) {
        if (get(self, Builtin::image_index) < kVulnerableFrame) {
            add(self, Builtin::image_index, 0.15);
        } else {
            set(self, Builtin::image_speed, 0.15);
            set(self, Builtin::sprite_index, kWanderSprite);
            set(self, VariableId::cooldown, 0);
        }
    }
    // The rounded value is 2 for draws between 1.5 and 2.5, about one step in a hundred, so a
    // wander point lasts around 100 steps on average.
    if (gml::round_real(gml::random_real(100)) == 2) {
        set(self, VariableId::wander_x, gml::random_real(room_w()));
        // With the anchor at y 100, the new point lies between 68 and 164 while the right actor
        // stands, and between 68 and 228 otherwise.
        const double depthOfRange = right_actor_standing() ? 96 : 160;
        set(self, VariableId::wander_y, y_of(anchor) - 32 + gml::random_real(depthOfRange));
    }
    const double wx = get(self, VariableId::wander_x);
    const double wy = get(self, VariableId::wander_y);
    if (gml::point_distance(x_of(self), y_of(self), wx, wy) > 48) push_toward(self, wx, wy, 0.25, 2);
    else qwv2::props::set_friction(self, 0.25);
    ease_amplitude(self);
    const double frame = get(self, Builtin::image_index);
    const double sprite = get(self, Builtin::sprite_index);
    // At 0.15 a step the pose spends about 13 steps in this range. A shot every sixth step,
    // starting from a cooldown of 0, makes three shots.
    if (frame >= 4 && frame < 6 && (sprite == kLateAttackSprite || sprite == kSpreadSprite)) {
        if (get(self, VariableId::cooldown) > 0) {
            add(self, VariableId::cooldown, -1);
        } else {
            set(self, VariableId::cooldown, 5);
            fire_touch_target(self, get(self, Builtin::image_angle), 5);
            play_sound(ToIndex(SoundId::sound_120));
        }
    }
}

void create_common(GMLInstance* self)
{
    using namespace setpiece_actors;
    set(self, VariableId::beaten, 0);
    set(self, VariableId::wave_amplitude, 0);
    set(self, VariableId::chain_fixed, 0);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_xscale, kEntryScale);
    set(self, Builtin::image_yscale, kEntryScale);
}

}  // namespace setpiece_actors

using gml::GMLInstance;

// Starting in state 1 makes the right actor charge as soon as the intro ends. Its overlay starts
// finished, while the left actor's plays at once.
void objSetPieceRightActor_Create(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    create_common(self);
    set(self, VariableId::attack_state, 1);
    set(self, VariableId::wander_delay, 15);
    set(self, VariableId::dir_angle, 0);
    set(self, VariableId::setpiece_overlay_frame, kOverlayEnd);
}

void objSetPieceLeftActor_Create(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    create_common(self);
    set(self, VariableId::wait_timer, 0);
    set(self, VariableId::wander_x, gml::random_real(room_w()));
    set(self, VariableId::wander_y, gml::random_real(0.4 * room_h()));
    set(self, VariableId::dir_angle, gml::random_real(1000));
    set(self, VariableId::setpiece_overlay_frame, 0);
    set(self, VariableId::cooldown, 0);
    set(self, VariableId::attack_timer, 100);
}

// The state tests are separate and in rising order, so a charge that ends this step already
// advances the strike, while a strike that ends waits until the next step to start its recovery.
void objSetPieceRightActor_Step(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    if (get(self, VariableId::beaten) == 1) {
        beaten_behaviour(self);
        return;
    }
    face_player(self);
    if (intro(self, 0.25, true)) return;
    GMLInstance* anchor = controller();
    if (anchor == nullptr) return;
    // Reached only when the intro sprite is gone. At stage 0 the actor is pinned beside the
    // controller and neither attacks nor can be hit.
    if (get(anchor, VariableId::stage_index) == 0) {
        set(self, Builtin::x, x_of(anchor) + kAnchorOffset);
        set(self, Builtin::y, y_of(anchor));
        return;
    }
    // Without a player the state is forced to 0, which breaks off a charge or strike and also ends
    // the attack after a kill.
    if (player_exists()) hit_test(self, kStrikeSprite, true);
    else set(self, VariableId::attack_state, 0);
    if (get(self, VariableId::attack_state) == 0) right_wander(self);
    if (get(self, VariableId::attack_state) == 1) right_charge(self);
    if (get(self, VariableId::attack_state) == 2) right_strike(self, anchor);
    ease_amplitude(self);
}

void objSetPieceLeftActor_Step(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    if (get(self, VariableId::beaten) == 1) {
        beaten_behaviour(self);
        return;
    }
    face_player(self);
    if (intro(self, 0.2, false)) return;
    hit_test(self, kLateAttackSprite, false);
    // The late attack starts from the wander pose once the right actor is beaten, and this sprite
    // is the left actor's only opening, so the right one must fall first. attack_timer counts
    // wander steps alone: 100 before the first attack, then 200.
    if (right_actor_beaten() && get(self, Builtin::sprite_index) == kWanderSprite &&
        get(self, VariableId::wait_timer) == 0) {
        if (get(self, VariableId::attack_timer) > 0) {
            add(self, VariableId::attack_timer, -1);
        } else {
            set(self, Builtin::sprite_index, kLateAttackSprite);
            set(self, Builtin::image_index, 0.0);
            set(self, Builtin::image_speed, 0.0);
            set(self, VariableId::attack_timer, 200);
        }
    }
    GMLInstance* anchor = controller();
    // While spread holds the step, neither the pinning nor left_fight below runs.
    if (anchor == nullptr || spread(self, anchor)) return;
    if (get(anchor, VariableId::stage_index) == 0) {
        set(self, Builtin::x, x_of(anchor) - kAnchorOffset);
        set(self, Builtin::y, y_of(anchor));
        return;
    }
    left_fight(self, anchor);
}

void objSetPieceRightActor_Alarm0(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    // A beaten or recovering actor shows another sprite and ignores the alarm. The 200 steps
    // outlast the 60 of recovery and 15 of delay, leaving about 125 steps of drifting before the
    // charge.
    if (get(self, Builtin::sprite_index) == kWanderSprite) set(self, VariableId::attack_state, 1);
}

// Runs 100 steps after the right actor's strike ends. image_speed goes to 0 because left_fight and
// spread advance these poses themselves.
void objSetPieceLeftActor_Alarm0(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    set(self, Builtin::sprite_index, right_actor_beaten() ? kLateAttackSprite : kSpreadSprite);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void set_piece_actor_draw(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    qwv2::props::draw_own_sprite(self);
    const double overlay = get(self, VariableId::setpiece_overlay_frame);
    // The overlay copies the actor's own position, angle and scale and changes only sprite and
    // frame. At half a frame a draw it lasts 16 draws.
    if (overlay < kOverlayEnd) {
        qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
        draw.sprite = kOverlaySprite;
        draw.frame = overlay;
        qwv2::props::draw_sprite_with(draw);
        set(self, VariableId::setpiece_overlay_frame, overlay + 0.5);
    }
    // The scale doubles as the flash timer, falling from 1.5 to 1 in about 20 draws. Fog paints
    // the sprite in one flat colour, and additive blending lets that colour fade out: 1.5 gives
    // white, 1.25 mid grey, and near 1 black, which adds nothing.
    if (get(self, Builtin::image_xscale) > 1) {
        qwv2::props::set_blend_mode(1);
        gml::d3d_set_fog(Value(1), Value(merge_colour(kBlack, kWhite, (get(self, Builtin::image_xscale) - 1) * 2)),
                         Value(0), Value(0));
        qwv2::props::draw_own_sprite(self);
        // Fog and blend mode are global drawing state, so both are reset here or they would tint
        // whatever is drawn next.
        gml::d3d_set_fog(Value(0), Value(0), Value(0), Value(0));
        qwv2::props::set_blend_mode(0);
        set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) - kFlashShrink);
        set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) - kFlashShrink);
    }
}

// The random index up to 1000 picks a frame by wrapping round the sprite's frame count. The
// vertical flip of 1 or -1 also serves as the spin direction in the step.
void set_piece_debris_create(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    qwv2::props::set_friction(self, 0.2);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, gml::random_real(1000));
    set(self, Builtin::image_yscale, choose(1, -1));
    set(self, Builtin::image_angle, gml::random_real(360));
}

// The turn follows the speed, so a piece stops spinning when friction stops it: at speed 3 with a
// flip of -1 it turns by -12 degrees a step.
void set_piece_debris_step(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_actors;
    set(self, Builtin::image_angle,
        get(self, Builtin::image_angle) + get(self, Builtin::image_yscale) * get(self, Builtin::speed) * 4);
}
