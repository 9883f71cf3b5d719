/*
 * Runs a small state machine whose state is the character's own sprite and frame. One step can
 * drop the held weapon, turn the empty-handed pose into the special animation and launch the
 * object when that animation reaches its launch frame. Each stage reads the sprite afresh, so it
 * acts on what the stage before it left.
 */
#include "Software/Code/player_behaviour/SpecialMove.h"

#include "Software/Code/weapons/WeaponDropTable.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSpecialKillsNeeded = 2.0;
constexpr SpriteId kSpecialHoldingPoses[] = {SpriteId::sprite_2014, SpriteId::sprite_2099, SpriteId::sprite_2329,
                                             SpriteId::sprite_2015};
constexpr double kSpecialEmptyHanded = ToIndex(SpriteId::sprFinalAfterUse);
constexpr double kSpecialAnimation = ToIndex(SpriteId::sprite_2567);
constexpr double kSpecialFirstFrame = 1.0;
constexpr double kSpecialFrameSpeed = 0.2;
constexpr double kSpecialLaunchFrame = 7.0;
constexpr double kSpecialLaunchReach = 23.0;
constexpr double kSpecialLaunchSpeed = 1.5;

bool special_holding_weapon(double sprite)
{
    for (SpriteId pose : kSpecialHoldingPoses)
        if (sprite == ToIndex(pose)) return true;
    return false;
}

void special_launch(GMLInstance* self)
{
    const double facing = get(self, VariableId::face_direction);
    // mirror_sign picks the side: facing 0 with sign 1 gives -90, down on the screen, and sign -1
    // gives 90, up.
    const double side = facing - 90.0 * get(self, VariableId::mirror_sign);
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kSpecialLaunchReach, side);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kSpecialLaunchReach, side);
    const double launched = create(x, y, ObjectId::objFinaleDrop);
    set(self, VariableId::scratch, launched);
    set_direction(launched, side);
    set_speed(launched, kSpecialLaunchSpeed);
    set_image_angle(launched, facing);
}

}  // namespace

void special_move_step(GMLInstance* self)
{
    if (get(self, VariableId::special_count) >= kSpecialKillsNeeded) {
        if (special_holding_weapon(get(self, Builtin::sprite_index))) spawn_items_for_sprite(self);
        if (get(self, Builtin::sprite_index) == kSpecialEmptyHanded) {
            set(self, Builtin::image_index, kSpecialFirstFrame);
            set(self, Builtin::sprite_index, kSpecialAnimation);
            set(self, Builtin::image_speed, kSpecialFrameSpeed);
        }
    }
    // Stands outside the kill test, so an animation under way still launches if special_count has
    // dropped below 2 meanwhile.
    if (get(self, Builtin::sprite_index) != kSpecialAnimation) return;
    const double frame = get(self, Builtin::image_index);
    // True only on the step that crosses frame 7: at speed 0.2, frame 7.1 came from 6.9 and
    // launches, while 7.3 came from 7.1 and does not. A plain >= test would launch on every later
    // step.
    if (frame >= kSpecialLaunchFrame && frame - get(self, Builtin::image_speed) < kSpecialLaunchFrame)
        special_launch(self);
}

gml::GMLValue* special_move_step(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    special_move_step(self);
    return gml::value_init_real(result, 0.0);
}
