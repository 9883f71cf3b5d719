/*
 * Runs a character that can open a level lying down, with the sprite acting as the state switch.
 * Room start puts the instance in the lying sprite without control or aim, and each step then goes
 * to the rising sequence instead of the normal frame until that sequence swaps the sprite. The
 * countdown set at creation times the still phase. Two globals link the parts: lying_start_done
 * keeps the opening from replaying, and no_item_run, set to 1 together with it, is what the
 * achievement check looks for.
 */
#include "Software/Code/characters/playable_characters/PlayerRiser.h"

#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/characters/playable_characters/PlayerRoller.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

constexpr double kRiserLyingSprite = ToIndex(SpriteId::sprite_1806);
constexpr double kRiserUpSprite = ToIndex(SpriteId::sprite_1785);
constexpr double kRiserNoPickUpSprite = ToIndex(SpriteId::sprite_1929);
constexpr double kRiserLegs = ToIndex(SpriteId::sprite_76);
constexpr int32_t kRiserLyingRoom = ToIndex(RoomId::room_92);
constexpr int32_t kRiserLyingRoomB = ToIndex(RoomId::room_326);
constexpr int32_t kRiserNoPickUpRoom = ToIndex(RoomId::room_99);
constexpr double kRiserShots = 12.0;
constexpr double kRiserStill = 60.0;
// An eighth is exact in binary, so the additions reach 25 without drift: 25 / 0.125 = 200 steps of
// rising.
constexpr double kRiserRiseStep = 0.125;
constexpr double kRiserUpFrame = 25.0;
constexpr double kRiserFacingDown = 270.0;
constexpr double kRiserAchievement = 20.0;
constexpr double kRiserNumber = 10.0;

constexpr CharacterFrame kRiserFrame{.countdown = CountdownRule::ClearPersistent,
                                     .exitWalk = ExitWalkAnimation::Always,
                                     .order = SweepOrder::ContactFirst,
                                     .sparedObjects = kRollerSparedObjects,
                                     .sparedClassParents = kRollerSparedParents};

// Asked on each step and not on an enemy's death, so it needs no hook in the enemies. A bullet
// still in flight counts as much as a standing enemy and holds the award back.
void riser_achievement_check(GMLInstance* self, GMLInstance* other)
{
    if (current_room() != kRiserLyingRoom || global_number(GlobalSlot::no_item_run) != 1.0) return;
    const double left = instance_count(ObjectId::objEnemyBullet) + instance_count(ObjectId::objEnemyDowned) +
                        instance_count(ObjectId::objEnemyParent);
    if (left != 0.0) return;
    Value number(kRiserAchievement), ignored;
    achievement_unlock(ignored.out(), self, other, number);
}

// 60 steps still, then up through frame 25, then control and a checkpoint.
void riser_lying_start(GMLInstance* self, GMLInstance* other)
{
    // The phase is held in countdown and image_index alone. From 60 and frame 0, steps 1 to 60
    // count down, steps 61 to 260 raise the frame to 25, and step 261 swaps the sprite and gives
    // control. Each earlier phase returns, so no step does the work of two.
    const double countdown = get(self, VariableId::countdown);
    if (countdown > 0.0) {
        set(self, VariableId::countdown, countdown - 1.0);
        return;
    }
    const double frame = get(self, Builtin::image_index);
    if (frame < kRiserUpFrame) {
        set(self, Builtin::image_index, frame + kRiserRiseStep);
        return;
    }
    set(self, Builtin::sprite_index, kRiserUpSprite);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::has_control, 1.0);
    set(self, VariableId::can_aim, 1.0);
    // The checkpoint is written after the sprite, control and aim are restored, so it is taken
    // with the character already up.
    Value ignored;
    tempsave_write(ignored.out(), self, other);
}

}  // namespace

void objPlayerRiser_Create(GMLInstance* self, GMLInstance* other)
{
    // The sprite must be in place before standard_create, which copies sprite_index into
    // base_sprite.
    if (current_room() == kRiserNoPickUpRoom) set(self, Builtin::sprite_index, kRiserNoPickUpSprite);
    // standard_create sets ammo and countdown to 0, so the character's own values have to follow
    // it; put before it, they would be lost.
    standard_create(self, other);
    set(self, VariableId::ammo, kRiserShots);
    set(self, VariableId::countdown, kRiserStill);
    Value number(kRiserNumber), ignored;
    persistent_number_set(ignored.out(), number);
}

void objPlayerRiser_Step(GMLInstance* self, GMLInstance* other)
{
    // Checked ahead of the lying branch because that branch returns; placed after it, the check
    // would not run while the character lies.
    riser_achievement_check(self, other);
    if (get(self, Builtin::sprite_index) == kRiserLyingSprite) {
        riser_lying_start(self, other);
        // Leaving here skips the whole character frame, so there is no movement and no contact
        // sweep while lying. The countdown is already at 0 when the normal frame takes over, so
        // its ClearPersistent rule applies on the first such step.
        return;
    }
    character_step_frame(self, other, kRiserFrame);
}

void objPlayerRiser_Draw(GMLInstance* self, GMLInstance*) { draw_character(self, {.legsSprite = kRiserLegs}); }

void objPlayerRiser_RoomStart(GMLInstance* self, GMLInstance* other)
{
    // The camera is centred before the room tests, so it happens in any room and also when the
    // lying start is skipped.
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
    camera_centre_on_point(ignored.out(), self, other, x, y);
    const int32_t room = current_room();
    if (room != kRiserLyingRoom && room != kRiserLyingRoomB) return;
    if (global_number(GlobalSlot::lying_start_done) == 1.0 || global_number(GlobalSlot::pause_screen_open) == 1.0)
        return;
    set(self, VariableId::face_direction, kRiserFacingDown);
    set(self, Builtin::sprite_index, kRiserLyingSprite);
    set(self, VariableId::has_control, 0.0);
    set(self, VariableId::can_aim, 0.0);
    // Set as soon as the lying start begins, not when it ends, so a further room start meanwhile
    // finds it done and leaves the sprite and control alone.
    set_global(GlobalSlot::lying_start_done, 1.0);
    set_global(GlobalSlot::no_item_run, 1.0);
}

void objPlayerRiser_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    // The lying start sets has_control to 0, so a press is also ignored until the character is up.
    if (get(self, VariableId::has_control) != 1.0 || get(self, Builtin::sprite_index) == kRiserNoPickUpSprite) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}
