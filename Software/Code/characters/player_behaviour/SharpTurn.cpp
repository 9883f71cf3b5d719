#include "Software/Code/characters/player_behaviour/SharpTurn.h"

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/AngleDifference.h"
#include "Software/Code/kit/choices/ObjectChoices.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kTurnSprite = ToIndex(SpriteId::sprite_1340);
constexpr double kTurnRestSprite = ToIndex(SpriteId::sprite_1242);
constexpr double kTurnSwing = 40.0;
constexpr double kTurnStartFrame = 11.75;
constexpr double kTurnHoldSteps = 30.0;
constexpr double kTurnWindBack = 0.25;
constexpr double kTurnWindUp = 0.1;
constexpr double kTurnLastFrame = 2.0;
constexpr double kTurnSettleFrame = 1.9;

bool sharp_turn_pose(GMLInstance* self)
{
    Value sprite(get(self, Builtin::sprite_index)), answer;
    is_one_of_three_sprites(answer.out(), self, self, sprite);
    return answer.Number() > 0.0;
}

void sharp_turn_wind(GMLInstance* self)
{
    set(self, Builtin::image_speed, 0.0);
    const double hold = get(self, VariableId::turn_timer);
    if (hold > 0.0) {
        set(self, VariableId::turn_timer, hold - 1.0);
        return;
    }
    const double frame = get(self, Builtin::image_index);
    if (frame > kTurnLastFrame) {
        set(self, Builtin::image_index, frame - kTurnWindBack);
    } else if (frame < kTurnSettleFrame) {
        set(self, Builtin::image_index, frame + kTurnWindUp);
    } else {
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::sprite_index, kTurnRestSprite);
    }
}

void sharp_turn_start(GMLInstance* self, double mirror)
{
    set(self, Builtin::image_index, kTurnStartFrame);
    set(self, VariableId::turn_timer, kTurnHoldSteps);
    set(self, VariableId::mirror_sign, mirror);
    set(self, Builtin::sprite_index, kTurnSprite);
}

}  // namespace

namespace qwv2::player {

void sharp_turn_step(GMLInstance* self)
{
    if (!sharp_turn_pose(self)) return;
    if (get(self, Builtin::sprite_index) == kTurnSprite) sharp_turn_wind(self);
    const double facing = get(self, VariableId::face_direction);
    if (angle_difference(facing, get(self, VariableId::last_face_direction)) < -kTurnSwing) sharp_turn_start(self, 1.0);
    if (angle_difference(facing, get(self, VariableId::last_face_direction)) > kTurnSwing) sharp_turn_start(self, -1.0);
    set(self, VariableId::last_face_direction, facing);
}

}  // namespace qwv2::player

gml::GMLValue* sharp_turn_step(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    qwv2::player::sharp_turn_step(self);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* sprite_is_turning(gml::GMLValue* result, GMLInstance*, GMLInstance*, const gml::GMLValue* sprite)
{
    return qwv2::player::result_of(result, gml::value_number(sprite) == kTurnSprite ? 1.0 : 0.0);
}
