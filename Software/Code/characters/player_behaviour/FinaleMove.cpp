/*
 * Runs a two-stage finale from the character's sprite and special_count. Once the count is
 * reached, special_move_step first has a held weapon dropped and then swaps the empty-handed pose
 * for the finale animation; a later step of that animation launches the object. The sprite itself
 * is the only record of the stage, so no flag has to be reset.
 */
#include "Software/Code/characters/player_behaviour/FinaleMove.h"

#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kFinaleKillsNeeded = 2.0;
constexpr SpriteId kFinaleHoldingPoses[] = {SpriteId::sprite_2014, SpriteId::sprite_2099, SpriteId::sprite_2329,
                                            SpriteId::sprite_2015};
constexpr double kFinaleEmptyHanded = ToIndex(SpriteId::sprFinalAfterUse);
constexpr double kFinaleAnimation = ToIndex(SpriteId::sprite_2567);
constexpr double kFinaleFirstFrame = 1.0;
constexpr double kFinaleFrameSpeed = 0.2;
constexpr double kFinaleLaunchFrame = 7.0;
constexpr double kFinaleLaunchReach = 23.0;
constexpr double kFinaleLaunchSpeed = 1.5;

bool finale_holding_weapon(double sprite)
{
    for (SpriteId pose : kFinaleHoldingPoses)
        if (sprite == ToIndex(pose)) return true;
    return false;
}

void finale_launch(GMLInstance* self)
{
    // Facing 0 with mirror_sign 1 gives side -90, down the screen, so the object starts 23 pixels
    // below the character; mirror_sign -1 puts it above.
    const double facing = get(self, VariableId::face_direction);
    const double side = facing - 90.0 * get(self, VariableId::mirror_sign);
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kFinaleLaunchReach, side);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kFinaleLaunchReach, side);
    const double launched = create(x, y, ObjectId::objFinaleDrop);
    set(self, VariableId::scratch, launched);
    set_direction(launched, side);
    set_speed(launched, kFinaleLaunchSpeed);
    set_image_angle(launched, facing);
}

}  // namespace

void special_move_step(GMLInstance* self)
{
    if (get(self, VariableId::special_count) >= kFinaleKillsNeeded) {
        if (finale_holding_weapon(get(self, Builtin::sprite_index))) spawn_items_for_sprite(self);
        // The sprite is read afresh, so if the drop has changed the pose to the empty-handed one,
        // the finale starts in this same step.
        if (get(self, Builtin::sprite_index) == kFinaleEmptyHanded) {
            set(self, Builtin::image_index, kFinaleFirstFrame);
            set(self, Builtin::sprite_index, kFinaleAnimation);
            set(self, Builtin::image_speed, kFinaleFrameSpeed);
        }
    }
    // Stands outside the count test, so a finale under way still launches if special_count falls.
    // From frame 1 at 0.2 a step, frame 7 comes about 30 steps later, and the crossing test lets
    // it launch once per pass.
    if (get(self, Builtin::sprite_index) != kFinaleAnimation) return;
    const double frame = get(self, Builtin::image_index);
    if (frame >= kFinaleLaunchFrame && frame - get(self, Builtin::image_speed) < kFinaleLaunchFrame)
        finale_launch(self);
}

gml::GMLValue* special_move_step(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    special_move_step(self);
    return gml::value_init_real(result, 0.0);
}
