/*
 * Gives the walking characters their create, step and draw events from the shared helpers. The
 * step runs the common script, the exit walk, movement and the contact sweep in that order, and a
 * touched enemy goes to the combat script whatever the character's pose. The two draw handlers
 * differ in how they choose the legs: one by the body's pose, the other with a fixed sprite.
 */
#include "Software/Code/player_objects/WalkingPlayers.h"

#include "Software/Code/enemy_scripts/SpriteKindLookup.h"
#include "Software/Code/player_behaviour/PlayerMovementStep.h"
#include "Software/Code/player_behaviour/PlayerStepCommon.h"
#include "Software/Code/player_objects/PlayerBodyDraw.h"
#include "Software/Code/player_objects/PlayerState.h"
#include "Software/Code/player_objects/PlayerStepFrame.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kWalkerLegs = ToIndex(SpriteId::sprite_424);
constexpr double kWalkerCarryPose = ToIndex(SpriteId::sprite_2790);
constexpr double kWalkerCarryLegs = ToIndex(SpriteId::sprite_2090);
constexpr double kWalkerDragPose = ToIndex(SpriteId::sprite_2788);
constexpr double kWalkerDragLegs = ToIndex(SpriteId::sprite_2791);
constexpr double kWalkerTwinLegs = ToIndex(SpriteId::sprite_1236);

}  // namespace

void walking_player_create(GMLInstance* self, GMLInstance* other)
{
    // Unset is passed explicitly, as this step, unlike some characters' steps, never counts a
    // countdown down.
    qwv2::player::standard_create(self, other, qwv2::player::CreateCountdown::Unset);
}

void walking_player_step(GMLInstance* self, GMLInstance* other)
{
    // Reset before the shared scripts, so last step's value does not reach them.
    set_global(GlobalSlot::space_action_taken, 0.0);
    Value ignored;
    player_step_common(ignored.out(), self, other);
    // During the exit walk the step ends here, with no movement and no enemy contact.
    if (qwv2::player::exit_walk(self, qwv2::player::ExitWalkAnimation::WhileMoving)) return;
    if (get(self, VariableId::has_control) == 1.0) player_movement_step(ignored.out(), self, other);
    // A sprite of kind 0 or less touches nobody, so the probe is not set either.
    if (sprite_kind_of(get(self, Builtin::sprite_index)) <= 0.0) return;
    qwv2::player::set_front_probe(self);
    with_object(ObjectId::objEnemyParent, [self](GMLInstance* enemy) {
        if (qwv2::player::enemy_touches_player(enemy)) qwv2::player::hand_to_combat(enemy, self);
    });
}

void objPlayerWalker_Draw(GMLInstance* self, GMLInstance*)
{
    const double pose = get(self, Builtin::sprite_index);
    // The carry and drag poses have legs of their own; other poses keep the plain walking legs.
    double legs = kWalkerLegs;
    if (pose == kWalkerCarryPose) legs = kWalkerCarryLegs;
    else if (pose == kWalkerDragPose) legs = kWalkerDragLegs;
    qwv2::player::draw_glow_legs_and_body(self, legs, qwv2::player::BodyYScale::FlipOnly);
}

void objPlayerWalkerTwin_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_glow_legs_and_body(self, kWalkerTwinLegs, qwv2::player::BodyYScale::FlipOnly);
}
