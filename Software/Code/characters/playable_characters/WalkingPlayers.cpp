/*
 * Connects two player objects to the shared player code: create, step and draw each pass a fixed
 * option or sprite to a common routine, which does the work. Create and step serve both objects,
 * while each object has its own draw, which picks the legs sprite and hands over to
 * draw_glow_legs_and_body. A change made in one of the common routines therefore reaches every
 * other caller of it too.
 */
#include "Software/Code/characters/playable_characters/WalkingPlayers.h"

#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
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

// No countdown, no spared enemy, the walk animating only while it moves.
constexpr qwv2::player::CharacterFrame kWalkingFrame{};

}  // namespace

void walking_player_create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other, qwv2::player::CreateCountdown::Unset);
}

void walking_player_step(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::character_step_frame(self, other, kWalkingFrame);
}

void objPlayerWalker_Draw(GMLInstance* self, GMLInstance*)
{
    const double pose = get(self, Builtin::sprite_index);
    double legs = kWalkerLegs;
    // The pose is matched by exact sprite index, so a new pose that needs other legs needs its own
    // branch here; without one it is drawn with the default legs.
    if (pose == kWalkerCarryPose) legs = kWalkerCarryLegs;
    else if (pose == kWalkerDragPose) legs = kWalkerDragLegs;
    qwv2::player::draw_glow_legs_and_body(self, legs, qwv2::player::BodyYScale::FlipOnly);
}

void objPlayerWalkerTwin_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_glow_legs_and_body(self, kWalkerTwinLegs, qwv2::player::BodyYScale::FlipOnly);
}
