/*
 * Uses the prop's sprite as its state: 1602 waits for the scripted scene, 1615 plays the break-in
 * and then releases the enemy. The sprite is tested again right after the switch, so the animation
 * already advances in the step that starts it. The prop destroys itself at the end, so the release
 * happens once.
 */
#include "Software/Code/world/static_props/EnemyBreakInProp.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kBreakInStep = 0.15, kBreakInLast = 11.0, kBreakInCue = 3.0;
constexpr double kEnemyOutSpeed = 2.0, kEnemyOutDirection = 270.0;

bool is_sprite(const GMLInstance* who, SpriteId sprite)
{
    return who != nullptr && get(who, Builtin::sprite_index) == ToIndex(sprite);
}

}  // namespace

void break_in_step(GMLInstance* self, GMLInstance*)
{
    if (is_sprite(self, SpriteId::sprite_1602)) {
        GMLInstance* scenePlayer = first_instance(ObjectId::objScriptedKillIntro);
        // With no scene instance present the prop simply goes on waiting.
        if (scenePlayer != nullptr && get(scenePlayer, Builtin::image_index) > kBreakInCue) {
            set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1615));
            set(self, Builtin::image_index, 0.0);
        }
    }
    if (!is_sprite(self, SpriteId::sprite_1615)) return;
    const double frame = get(self, Builtin::image_index);
    // From 0 at 0.15 a step, the frame passes 11 after 74 steps; the step after that does the
    // release.
    if (frame < kBreakInLast) {
        set(self, Builtin::image_index, frame + kBreakInStep);
        return;
    }
    with_object(ObjectId::objSwingDoorAKind946, [](GMLInstance* door) { door->SetSolid(0); });
    const double enemy = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPoliceMeleePatrol);
    set(self, VariableId::released_enemy, enemy);
    if (GMLInstance* released = instance_of(enemy)) {
        set(released, Builtin::direction, kEnemyOutDirection);
        set(released, Builtin::speed, kEnemyOutSpeed);
    }
    // Comes after the door has stopped being solid, so the grid is built with the door already
    // open.
    path_grid_build();
    gml::instance_destroy(self);
}
