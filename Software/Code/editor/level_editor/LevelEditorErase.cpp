/*
 * Routes the right mouse button by editor mode, with Shift and Ctrl choosing between erasing and
 * turning. Both handlers do nothing while inputCooldown is above zero. Instances are erased by
 * walking all those of an object type and testing each against the pointer, whereas tiles are
 * deleted by position on a layer. The press handler limits itself to one enemy through a global
 * flag, while the held handler takes everything it finds.
 */
#include "Software/Code/editor/level_editor/LevelEditorErase.h"

#include <cmath>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/tools/WallJointTiles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::editor::editor_under_pointer;

constexpr double kQuarterTurn = 90;

// Destroys every instance of the object under the pointer; after each, the
// step given (the joint tiles follow a removed wall piece).
template <class After>
void erase_under_pointer(ObjectId object, After after)
{
    with_object(object, [&after](GMLInstance* instance) {
        // The walk does not stop at the first hit, so stacked instances all go in one call. The
        // follow-up step runs once per removed instance, after its destruction, and not at all if
        // nothing was hit.
        if (!editor_under_pointer(instance)) return;
        gml::instance_destroy(instance);
        after();
    });
}

void erase_under_pointer(ObjectId object)
{
    erase_under_pointer(object, [] {});
}

void erase_tiles(GMLInstance* self, bool ctrl)
{
    // The layer follows the selected category, so tiles lying on other layers at the same spot
    // survive.
    const double layer = qwv2::editor::editor_tile_layer(get(self, VariableId::tileCategory));
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    Value done;
    if (!ctrl) {
        gml::tile_layer_delete_at(done.out(), Value(layer), Value(qwv2::editor::editor_cell(mx, 16)),
                                  Value(qwv2::editor::editor_cell(my, 16)));
        return;
    }
    // A six-by-six patch of points catches tiles placed off the grid.
    set(self, VariableId::colOffset, mx - 3);
    set(self, VariableId::rowOffset, my - 3);
    // The points run from 3 pixels before the pointer to 2 after it: at 100 they are 97 to 102.
    // That makes 36 deletions per call, each on the same layer.
    for (double i = 0; i < 6; ++i)
        for (double j = 0; j < 6; ++j)
            gml::tile_layer_delete_at(done.out(), Value(layer), Value(mx - 3 + i), Value(my - 3 + j));
}

}  // namespace

void objLevelEditor_RightHeld(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::inputCooldown) > 0) return;
    const double mode = get(self, VariableId::mode);
    const bool ctrl = qwv2::editor::editor_key_held(self, kVkControl);
    if (mode == 1 && !ctrl) erase_under_pointer(ObjectId::objEditorObjectMarker);
    if (mode == 4 && !ctrl) {
        erase_under_pointer(ObjectId::objEditorPlayerMarker);
        erase_under_pointer(ObjectId::objEditorStartMarker);
    }
    // Tiles are the one case where Ctrl does not block erasing; it selects the wider off-grid
    // deletion instead.
    if (mode == 0 && get(self, VariableId::wallTool) == 0) erase_tiles(self, ctrl);
    // Three object families count as wall pieces here, and the joint tiles are rebuilt after each
    // removal in any of them.
    if (mode == 0 && get(self, VariableId::wallTool) == 1 && !ctrl)
        for (ObjectId family : {ObjectId::objWall, ObjectId::objSwingDoorB, ObjectId::objSolidObstacle})
            erase_under_pointer(family, [] { editor_rebuild_wall_tiles(); });
    if (mode == 2 && !ctrl) erase_under_pointer(ObjectId::objEditorEnemyMarker);
}

void objLevelEditor_RightPressed(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::inputCooldown) > 0) return;
    const double mode = get(self, VariableId::mode);
    const bool shift = qwv2::editor::editor_key_held(self, kVkShift);
    if (mode == 0 && get(self, VariableId::wallTool) == 1 && shift) {
        // Flips within an even and odd pair, so kind 2 becomes 3 and 3 becomes 2. The wall drag
        // relies on the same pairing for its orientation.
        const double kind = get(self, VariableId::wall_kind);
        set(self, VariableId::wall_kind, std::fmod(kind * 0.5, 1.0) == 0 ? kind + 1 : kind - 1);
    }
    // The angle is not wrapped at 360; a fifth turn from 0 stores 450, which draws like 90.
    if ((mode == 1 || mode == 4 || mode == 2) && shift)
        set(self, VariableId::place_angle, get(self, VariableId::place_angle) + kQuarterTurn);
    if (mode != 2 || shift) return;
    // The walk visits every enemy, so this flag makes it act once: it is cleared first, set after
    // the first destruction, and then skips the rest. Ctrl is not tested here, so a press with
    // Ctrl removes a single enemy while the held handler stays idle.
    set_global(GlobalSlot::gEditorDeletedOne, 0);
    with_object(ObjectId::objEditorEnemyMarker, [](GMLInstance* enemy) {
        if (global_number(GlobalSlot::gEditorDeletedOne) != 0 || !editor_under_pointer(enemy)) return;
        gml::instance_destroy(enemy);
        set_global(GlobalSlot::gEditorDeletedOne, 1);
    });
}
