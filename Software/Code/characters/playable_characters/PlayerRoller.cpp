/*
 * Puts a dodge roll and a wake-up opening around the shared character frame, using sprite_index to
 * tell which is running. Alarm 1 and the space key pass the matching sprite to their start
 * functions, and the step event tests for the same sprites. The roll replaces the normal frame for
 * the step, while the opening runs in addition to it.
 */
#include "Software/Code/characters/playable_characters/PlayerRoller.h"

#include "Software/Code/characters/playable_characters/DodgeRoll.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/characters/playable_characters/WakeUpOpening.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

constexpr double kRollerRollSprite = ToIndex(SpriteId::sprite_1808);
constexpr double kRollerLyingSprite = ToIndex(SpriteId::sprite_2885);
constexpr double kRollerLegs = ToIndex(SpriteId::sprite_394);

constexpr CharacterFrame kRollerFrame{.countdown = CountdownRule::ClearPersistent,
                                      .exitWalk = ExitWalkAnimation::WhileMoving,
                                      .sparedObjects = kRollerSparedObjects,
                                      .sparedClassParents = kRollerSparedParents};

}  // namespace

void objPlayerRoller_Create(GMLInstance* self, GMLInstance* other)
{
    // The roll fields are not part of the standard sequence, so they are set here; the step event
    // reads roll_cooldown from the first normal step on.
    standard_create(self, other);
    set(self, VariableId::roll_cooldown, 0.0);
    set(self, VariableId::roll_dx, 0.0);
    set(self, VariableId::roll_dy, 0.0);
}

void objPlayerRoller_Step(GMLInstance* self, GMLInstance* other)
{
    // The opening does not end the step: the sprite is read afresh for the roll test, and the
    // normal frame can still follow.
    if (get(self, Builtin::sprite_index) == kRollerLyingSprite) wake_up_opening_step(self);
    if (get(self, Builtin::sprite_index) == kRollerRollSprite) {
        dodge_roll_phase(self, other);
        return;
    }
    // Reached only outside the roll, so the cooldown stands still while rolling. A cooldown of 30
    // takes 30 normal steps to reach 0, and the test keeps whole values from going below it.
    if (get(self, VariableId::roll_cooldown) > 0.0)
        set(self, VariableId::roll_cooldown, get(self, VariableId::roll_cooldown) - 1.0);
    character_step_frame(self, other, kRollerFrame);
}

void objPlayerRoller_Draw(GMLInstance* self, GMLInstance*)
{
    draw_character(self, {.legsSprite = kRollerLegs, .legsHiddenIn = kRollerRollSprite});
}

void objPlayerRoller_Alarm1(GMLInstance* self, GMLInstance*) { wake_up_opening_start(self, kRollerLyingSprite); }

void objPlayerRoller_KeyPressSpace(GMLInstance* self, GMLInstance* other)
{
    dodge_roll_space_key(self, other, kRollerRollSprite);
}
