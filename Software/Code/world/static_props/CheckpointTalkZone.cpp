/*
 * A single step handler carries the zone through talk_stage, from waiting to talking to done, with
 * a separate stage for a zone brought back from a checkpoint. The restored and the finished zone
 * leave by the same helper, which frees the doors, rebuilds the grid and destroys the zone.
 * Because the stage tests follow one another, the talk begins to advance in the step that starts
 * it.
 */
#include "Software/Code/world/static_props/CheckpointTalkZone.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/level/chapters/EnemyHold.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kZoneWaiting = 0;
constexpr double kZoneTalking = 1;
constexpr double kZoneDone = 2;
constexpr double kZoneRestored = 4;
constexpr double kZonePoseStep = 0.1;

void open_doors_and_go(GMLInstance* self, GMLInstance* other)
{
    // The doors must lose their solidity before the grid is built, or the new grid would still
    // treat them as obstacles.
    with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) { set(door, Builtin::solid, 0.0); });
    Value ignored;
    path_grid_build(ignored.out(), self, other);
    gml::instance_destroy(self);
}

}  // namespace

namespace qwv2::props {

bool inside_checkpoint_talk_zone(double x, double y) { return y < 544 && x > 240 && x < 576 && y > 450; }

}  // namespace qwv2::props

void checkpoint_talk_step(GMLInstance* self, GMLInstance* other)
{
    GMLInstance* player = qwv2::characters::first_player();
    if (player != nullptr && get(self, VariableId::talk_stage) == kZoneWaiting &&
        qwv2::props::inside_checkpoint_talk_zone(get(player, Builtin::x), get(player, Builtin::y))) {
        set(self, VariableId::talk_stage, kZoneRestored);
        // The order matters here: the stage is set to restored just before the checkpoint is
        // written and to talking after it, so the saved zone differs from the live one. The player
        // is put on hold after the save, which keeps the pose out of it.
        qwv2::chapters::enemy_hold_checkpoint(self, ObjectId::objEnemyHoldController);
        set(player, VariableId::has_control, 0.0);
        set(player, VariableId::aim_follows_cursor, 0.0);
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_2147));
        Value part(3.0), ignored;
        dialogue_start(ignored.out(), self, other, part.get());
        set(self, VariableId::talk_stage, kZoneTalking);
    }
    if (player != nullptr && get(self, VariableId::talk_stage) == kZoneTalking) {
        const double frame = get(player, Builtin::image_index);
        // While the dialogue lasts, the frame climbs to 5 and drops back to 4, looping over that
        // stretch. Once it has ended, the pose runs on to 9, about 50 steps from frame 4.
        if (exists(ObjectId::objDialogueController)) {
            set(player, VariableId::aim_direction, angle_turn_towards(get(player, VariableId::aim_direction), 90, 10));
            set(player, Builtin::image_index, frame < 5 ? frame + kZonePoseStep : 4.0);
        } else if (frame < 9) {
            set(player, Builtin::image_index, frame + kZonePoseStep);
        } else {
            set(player, VariableId::has_control, 1.0);
            set(player, VariableId::aim_follows_cursor, 1.0);
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprFinalAfterUse));
            set(self, VariableId::talk_stage, kZoneDone);
            // The zone is destroyed here but the handler runs on. With the stage already set to
            // done, the restored test at the end fails, so the doors and grid aren't handled
            // twice.
            open_doors_and_go(self, other);
            with_object(ObjectId::objEnemyHoldController,
                        [](GMLInstance* hold) { set(hold, VariableId::hold_enemies, 0.0); });
        }
    }
    // This stands outside the player tests, so a restored zone clears the way even when no player
    // exists.
    if (get(self, VariableId::talk_stage) == kZoneRestored) open_doors_and_go(self, other);
}
