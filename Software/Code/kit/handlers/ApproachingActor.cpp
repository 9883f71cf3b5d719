/*
 * Runs a scripted meeting as a small state machine kept in the actor's phase: approaching,
 * turning, then waiting. The create event must run first, as it sets phase and legs_frame, which
 * the step advances. The step drives the first two phases and takes control from the player during
 * the approach, giving it back when the turn ends. The press event acts only in the waiting phase,
 * and the draw reads legs_frame to animate the legs apart from the body.
 */
#include "Software/Code/kit/handlers/ApproachingActor.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The phases run in this order and none of the handlers below goes back to an earlier one, apart
// from the create event.
constexpr double kActorApproaching = 0;
constexpr double kActorTurning = 1;
constexpr double kActorWaiting = 2;
// Both distances are along y only, which grows downward; the horizontal distance is not tested.
constexpr double kActorNoticeBelow = 96;
constexpr double kActorStopAbove = 48;
constexpr double kActorWalk = 1.5;
constexpr double kActorBodyStep = 0.15;
constexpr double kActorLegsStep = 0.25;
constexpr double kActorTurnStep = 5;
constexpr double kActorTurnLastFrame = 5;
constexpr double kActorFlashLeftOf = 288;
constexpr double kActorTakeoverAhead = 4;
constexpr double kActorLegsSprite = ToIndex(SpriteId::sprite_76);
constexpr double kActorTurnSprite = ToIndex(SpriteId::sprite_3202);
constexpr double kActorFlashPose = ToIndex(SpriteId::sprite_2347);
constexpr double kActorAfterFlashPose = ToIndex(SpriteId::sprPreviewHeir);

// The player: the first instance of the player family other than the actor,
// which is of that family itself (its parent, the door pusher, is one).
GMLInstance* actor_player(GMLInstance* self)
{
    // The walk goes on through the whole family, so the null test is what keeps the first match.
    // Without the self test the actor could pick itself and measure its distance to itself.
    GMLInstance* found = nullptr;
    with_object(ObjectId::objPlayerParent, [self, &found](GMLInstance* instance) {
        if (found == nullptr && instance != self) found = instance;
    });
    return found;
}

double actor_phase(GMLInstance* self) { return get(self, VariableId::phase); }

void actor_turn_toward(GMLInstance* self, GMLInstance* player)
{
    const double toward = gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                               get(player, Builtin::y));
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), toward, kActorTurnStep));
}

// The white flash and the player's pose change, while the player in the
// flash pose stands left of x 288.
void actor_flash_test(GMLInstance* player)
{
    // Changing the sprite below makes this test fail on later steps, so the flash and the sound do
    // not repeat while the new pose stays.
    if (get(player, Builtin::x) >= kActorFlashLeftOf || get(player, Builtin::sprite_index) != kActorFlashPose) return;
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) set(controller, VariableId::flash, 1.0);
    set(player, Builtin::sprite_index, kActorAfterFlashPose);
    Value sound(ToIndex(SoundId::sound_129)), ignored;
    gml::sound_play(ignored.out(), sound);
}

// With the actor at y 100, a player at 200 is ignored (200 is not below 196) but one at 195 is
// noticed. If that player stays put, the actor walks 32 steps to 148, past the limit of 147, and
// the next step starts the turn. A player above the actor starts the turn at once.
void actor_approach(GMLInstance* self, GMLInstance* other, GMLInstance* player)
{
    // Comes before the distance test, so the flash can happen while the player is still too far
    // off to be noticed.
    actor_flash_test(player);
    const double y = get(self, Builtin::y), playerY = get(player, Builtin::y);
    if (!(playerY < y + kActorNoticeBelow)) return;
    set(player, VariableId::in_control, 0.0);
    set(player, VariableId::face_cursor, 0.0);
    set(player, VariableId::dir, gml::point_direction(get(player, Builtin::x), playerY, get(self, Builtin::x), y));
    if (y < playerY - kActorStopAbove) {
        set(self, Builtin::y, y + kActorWalk);
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kActorBodyStep);
        set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + kActorLegsStep);
        actor_turn_toward(self, player);
    } else {
        set(self, VariableId::phase, kActorTurning);
        set(self, Builtin::sprite_index, kActorTurnSprite);
        set(self, Builtin::image_index, 0.0);
    }
    // The position is read again after the walk, so the camera gets this step's new y.
    Value cx(get(self, Builtin::x)), cy(get(self, Builtin::y)), ignored;
    camera_follow_point(ignored.out(), self, other, cx.get(), cy.get());
}

// Starting from frame 0 at 0.15 a step, 34 calls bring the frame to 5.1, and the next call ends
// the turn. Control must be given back here, since nothing else in the actor's events does it.
void actor_turn(GMLInstance* self, GMLInstance* player)
{
    actor_turn_toward(self, player);
    const double frame = get(self, Builtin::image_index);
    if (frame < kActorTurnLastFrame) {
        set(self, Builtin::image_index, frame + kActorBodyStep);
        return;
    }
    set(self, VariableId::phase, kActorWaiting);
    set(player, VariableId::in_control, 1.0);
    set(player, VariableId::face_cursor, 1.0);
}

}  // namespace

void approaching_actor_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::phase, kActorApproaching);
    set(self, VariableId::legs_frame, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void approaching_actor_step(GMLInstance* self, GMLInstance* other)
{
    GMLInstance* player = actor_player(self);
    if (player == nullptr) return;
    if (actor_phase(self) == kActorApproaching) actor_approach(self, other, player);
    // The phase is read anew, so the step that ends the approach also plays the first step of the
    // turn.
    if (actor_phase(self) == kActorTurning) actor_turn(self, player);
}

void approaching_actor_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    // Copied from the body so that the legs share its position, scale and angle; only sprite and
    // frame differ.
    qwv2::props::SpriteDraw legs = body;
    legs.sprite = kActorLegsSprite;
    legs.frame = get(self, VariableId::legs_frame);
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(legs));
    qwv2::props::SpriteDraw bodyShadow = qwv2::props::in_shadow(body);
    bodyShadow.x += 1;
    bodyShadow.y += 1;
    // Both shadows are drawn before either part, so the body's shadow, one pixel further out, does
    // not darken the legs.
    qwv2::props::draw_sprite_with(bodyShadow);
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(body);
}

void approaching_actor_press(GMLInstance* self, GMLInstance*)
{
    if (actor_phase(self) != kActorWaiting) return;
    const double angle = get(self, Builtin::image_angle);
    if (!place_meeting_at(self, get(self, Builtin::x) + gml::lengthdir_x(kActorTakeoverAhead, angle),
                          get(self, Builtin::y) + gml::lengthdir_y(kActorTakeoverAhead, angle),
                          ObjectId::objPlayerParent))
        return;
    // The actor belongs to this family too, so it is among those destroyed. The new character is
    // created only afterwards, out of reach of this walk.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { gml::instance_destroy(player); });
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayableCharacter1844);
    set(self, VariableId::spawned, made);
    if (GMLInstance* character = instance_of(made)) set(character, Builtin::image_angle, angle);
    gml::instance_destroy(self);
}
