/*
 * Handles the events of one playable character by putting gates and settings around shared
 * routines. The step hands a constant frame description to character_step_frame, the draw hands
 * its legs sprite to draw_character, and the input handlers decide from the instance's sprite,
 * control flag and cooldown whether a shared action may run. The attack cooldown that the left
 * button waits for is counted down by the draw, not by the step.
 */
#include "Software/Code/characters/playable_characters/PlayerGunDiscarder.h"

#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/characters/player_behaviour/DiscardPieces.h"
#include "Software/Code/characters/player_behaviour/FinaleMove.h"
#include "Software/Code/characters/player_behaviour/SpaceAction.h"
#include "Software/Code/characters/player_behaviour/StartValues.h"
#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

constexpr double kDiscarderLegs = ToIndex(SpriteId::sprite_1656);
constexpr double kDiscarderFinale = ToIndex(SpriteId::sprite_2567);
constexpr double kDiscarderNumber = 9.0;

constexpr int32_t kDiscarderSpared[] = {ToIndex(ObjectId::objEnemySweepExemptA),
                                        ToIndex(ObjectId::objEnemySweepExemptB)};
constexpr int32_t kDiscarderSparedParents[] = {ToIndex(ObjectId::objEnemyWeaponGrabberParent)};

// Given to the frame as afterSweep, so character_step_frame calls it and the Step event does not.
void discarder_step_tail(GMLInstance* self, GMLInstance*)
{
    discard_pieces_step(self);
    special_move_step(self);
}

constexpr CharacterFrame kDiscarderFrame{.exitWalk = ExitWalkAnimation::AtExitTrigger,
                                         .sparedObjects = kDiscarderSpared,
                                         .sparedClassParents = kDiscarderSparedParents,
                                         .afterSweep = discarder_step_tail};

// A discard animation or the finale: the buttons do nothing.
bool discarder_locked(GMLInstance* self)
{
    return sprite_locks_actions(self) || get(self, Builtin::sprite_index) == kDiscarderFinale;
}

// A kind of 0 or below counts as no kind.
bool discarder_pose_has_kind(GMLInstance* self) { return sprite_kind_of(get(self, Builtin::sprite_index)) > 0.0; }

}  // namespace

void objPlayerGunDiscarder_Create(GMLInstance* self, GMLInstance* other)
{
    // Runs first, so the zeros written below stand whatever the standard create puts in those
    // variables.
    standard_create(self, other);
    set(self, VariableId::kill_count, 0.0);
    set(self, VariableId::transition_timer, 0.0);
    Value ignored, number(kDiscarderNumber);
    scene_room_start_pose(ignored.out(), self, other);
    persistent_number_set(ignored.out(), number);
}

void objPlayerGunDiscarder_Step(GMLInstance* self, GMLInstance* other)
{
    character_step_frame(self, other, kDiscarderFrame);
}

void objPlayerGunDiscarder_Draw(GMLInstance* self, GMLInstance*)
{
    // The fields left out keep their defaults: the body's y scale is body_flip alone, no pose
    // hides the legs, and the body turns about the character's own position.
    draw_character(self, {.legsSprite = kDiscarderLegs, .aim = AimRule::WhileControlled});
}

void objPlayerGunDiscarder_KeyPressSpace(GMLInstance* self, GMLInstance* other)
{
    // Here only a has_control of exactly 0 refuses, while the two mouse handlers demand exactly 1.
    if (get(self, VariableId::has_control) == 0.0 || discarder_locked(self) || discarder_pose_has_kind(self)) return;
    Value unused(0.0), ignored;
    player_space_action(ignored.out(), self, other, unused, unused);
}

void objPlayerGunDiscarder_GlobalLeftHeld(GMLInstance* self, GMLInstance* other)
{
    // A cooldown of 3 refuses the held button until three draws have brought it to 0. The pose's
    // kind is not tested here, so a pose that blocks the other two actions can still attack.
    if (get(self, VariableId::attack_cooldown) > 0.0 || discarder_locked(self)) return;
    if (get(self, VariableId::has_control) == 1.0) player_attack_chain(self, other);
}

void objPlayerGunDiscarder_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    // The attack cooldown plays no part here, so a pick-up or throw can come while an attack is
    // still cooling down.
    if (discarder_locked(self) || discarder_pose_has_kind(self)) return;
    if (get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}
