/*
 * Runs a character paired with a separate partner instance, using the shown sprite as its state.
 * The wake-up sprite makes the step drive the dialogue pose, and the entry sprite makes it move
 * the camera until the animation end gives control back. Create sets entry_pose_done to 1, so the
 * entry pose plays only after something has set it to 0. At room start the partner's sprite and
 * ammo pass through the character's own variables into a newly made partner. The shared step frame
 * runs at the end of every step, with a touch rule that can remove the character itself.
 */
#include "Software/Code/characters/playable_characters/PlayerWithPartner.h"

#include "Software/Code/characters/playable_characters/DialoguePose.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"
#include "Software/Code/characters/playable_characters/WakeUpOpening.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::SweepGoesOn;

constexpr double kPartnerLegs = ToIndex(SpriteId::sprite_424);
constexpr double kPartnerWakeUp = ToIndex(SpriteId::sprite_2887);
constexpr double kPartnerEntryPose = ToIndex(SpriteId::sprite_1755);
constexpr double kPartnerAfterEntry = ToIndex(SpriteId::sprite_1735);
constexpr double kPartnerFinisherSprite = ToIndex(SpriteId::sprite_2895);
constexpr double kPartnerEntryFrame = 2.0;
constexpr double kPartnerEntrySpeed = 0.15;
constexpr int32_t kPartnerEntrySound = ToIndex(SoundId::sound_86);
constexpr int32_t kPartnerHandOverSteps = 60;
constexpr int32_t kPartnerWakeUpRoom = ToIndex(RoomId::room_16);
constexpr const char* kPartnerWakeUpTrack = "\\Ashfall.mp3";

bool partner_showing(GMLInstance* self, double sprite) { return get(self, Builtin::sprite_index) == sprite; }

// The special kinds are not fought: a finisher takes the place of both,
// halfway between them, and the sweep ends.
SweepGoesOn partner_touch(GMLInstance* enemy, GMLInstance* character)
{
    const auto object = static_cast<int32_t>(get(enemy, Builtin::object_index));
    const bool specialA = object == ToIndex(ObjectId::objEnemySweepExemptA);
    // Enemies of other kinds get what the frame would do without a touch rule, and the sweep goes
    // on.
    if (!specialA && object != ToIndex(ObjectId::objEnemySweepExemptB)) {
        qwv2::player::hand_to_combat(enemy, character);
        return SweepGoesOn::Yes;
    }
    // Position and flip come from the first instance under objPlayerParent, not from the character
    // argument.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    const double ex = get(enemy, Builtin::x), ey = get(enemy, Builtin::y);
    // With the player at (100, 40) and the enemy at (140, 60) the finisher stands at (120, 50),
    // turned along the line from player to enemy.
    const double finisher = create((ex + px) * 0.5, (ey + py) * 0.5, ObjectId::objSpecialEnemyFinisher);
    set(enemy, VariableId::new_instance, finisher);
    GMLInstance* made = instance_of(finisher);
    // Kind B keeps the sprite the finisher was created with.
    if (specialA) set(made, Builtin::sprite_index, kPartnerFinisherSprite);
    set_image_angle(finisher, gml::point_direction(px, py, ex, ey));
    set(made, VariableId::body_flip, get(player, VariableId::body_flip));
    set(made, VariableId::ammo, get(enemy, VariableId::ammo));
    set(made, VariableId::victim_x, ex);
    set(made, VariableId::victim_y, ey);
    // The visit reaches every player-side kind, so the object test limits the removal to this
    // character's own object. It comes after the finisher has taken body_flip from the player.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* side) {
        if (get(side, Builtin::object_index) == ToIndex(ObjectId::objPlayerWithPartner)) gml::instance_destroy(side);
    });
    gml::instance_destroy(enemy);
    // The sweep must stop because the character it runs for has just been destroyed.
    return SweepGoesOn::Stop;
}

constexpr qwv2::player::CharacterFrame kPartnerFrame{.touch = partner_touch};

}  // namespace

void objPlayerWithPartner_Create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other);
    set(self, VariableId::entry_pose_done, 1.0);
}

void objPlayerWithPartner_Step(GMLInstance* self, GMLInstance* other)
{
    // The sprite test comes first, so dialogue_pose_step runs only in the wake-up pose, and the
    // exit is requested only when it answers true.
    if (partner_showing(self, kPartnerWakeUp) && qwv2::player::dialogue_pose_step(self))
        qwv2::progress::request_level_exit(kPartnerWakeUpRoom, true, kPartnerWakeUpTrack);
    // Waits until the character has control, then takes it away for the pose. Setting
    // entry_pose_done keeps the pose from starting again once control returns.
    if (get(self, VariableId::has_control) == 1.0 && get(self, VariableId::entry_pose_done) == 0.0) {
        set(self, VariableId::has_control, 0.0);
        set(self, Builtin::image_index, kPartnerEntryFrame);
        set(self, Builtin::sprite_index, kPartnerEntryPose);
        play_sound(kPartnerEntrySound);
        set(self, Builtin::image_speed, kPartnerEntrySpeed);
        set(self, VariableId::entry_pose_done, 1.0);
    }
    // Tested after the block above, so the camera follows from the very step in which the pose
    // starts.
    if (partner_showing(self, kPartnerEntryPose)) {
        Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
        camera_follow_point(ignored.out(), self, other, x, y);
    }
    qwv2::player::character_step_frame(self, other, kPartnerFrame);
}

void objPlayerWithPartner_Draw(GMLInstance* self, GMLInstance*)
{
    std::optional<qwv2::player::AimOrigin> origin;
    GMLInstance* partner = first_instance(ObjectId::objPlayerPartner);
    // If either condition fails, origin stays empty and no aim origin is passed on.
    if (partner != nullptr && global_number(GlobalSlot::stick_aiming) > 0.0)
        origin = qwv2::player::AimOrigin{get(partner, Builtin::x), get(partner, Builtin::y)};
    qwv2::player::draw_character(self, {.legsSprite = kPartnerLegs, .aimFrom = origin});
}

void objPlayerWithPartner_RoomStart(GMLInstance* self, GMLInstance*)
{
    // With the pause screen open neither the alarm nor the partner is touched.
    if (global_number(GlobalSlot::pause_screen_open) == 1.0) {
        set(self, VariableId::passive, 1.0);
        return;
    }
    // An alarm that is still counting keeps its remaining steps; only one at 0 or below is set to
    // 60.
    if (gml::instance_alarm_steps(self->alarms, 0) <= 0)
        gml::instance_alarm_set_steps(self->alarms, 0, kPartnerHandOverSteps);
    GMLInstance* partner = first_instance(ObjectId::objPlayerPartner);
    // Without a partner to copy from, none is made.
    if (partner == nullptr) return;
    set(self, VariableId::body_sprite, get(partner, Builtin::sprite_index));
    set(self, VariableId::ammo, get(partner, VariableId::ammo));
    // Every old partner goes, so duplicates shrink to one. The new one has to be made afterwards,
    // or this visit would destroy it too.
    with_object(ObjectId::objPlayerPartner, [](GMLInstance* old) { gml::instance_destroy(old); });
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerPartner);
    set(self, VariableId::new_instance, made);
    set(instance_of(made), Builtin::sprite_index, get(self, VariableId::body_sprite));
    set(instance_of(made), VariableId::ammo, get(self, VariableId::ammo));
}

void objPlayerWithPartner_Alarm1(GMLInstance* self, GMLInstance*)
{
    qwv2::player::wake_up_opening_start(self, kPartnerWakeUp);
}

void objPlayerWithPartner_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    // The shared handler runs first, so the test below judges the sprite it leaves behind.
    player_animation_end(self, other);
    if (!partner_showing(self, kPartnerEntryPose)) return;
    set(self, Builtin::sprite_index, kPartnerAfterEntry);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::has_control, 1.0);
    with_object(ObjectId::objPlayerPartner, [](GMLInstance* partner) { set(partner, VariableId::has_control, 1.0); });
}
