/*
 * Empties the floor being edited and keeps the faction flags in step with a character. The
 * clearing functions build on each other: level_reset goes through level_clear_floor, which runs
 * the wall, marker and tile clearers in turn, and those that remove instances do it through
 * destroy_every. They share the global faction_enabled array, indexed by faction from 0 to 5, and
 * the tile list that the editor instance holds.
 */
#include "Software/Code/editor/tools/LevelModel.h"

#include <array>

#include "Software/Code/editor/tools/WallJointTiles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "engine/core/TxString.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The factions each character allows, by character index (0 "MAFIA",
// 1 "GANG", 2 "CARTEL", 3 "POLICE", 4 "TROOPER", 5 "GUARD").
using FactionRow = std::array<bool, qwv2::editor::kFactionCount>;
// Columns follow the faction index, so row 4 allows factions 2 and 5. The nine rows match
// kLevelCharacters in LevelRecords.h, which bounds the character a header may hold; a new
// character needs both changed.
constexpr FactionRow kCharacterFactions[] = {
    {false, true, false, false, false, false},  // 0 the crew: gang
    {false, true, false, false, false, false},  // 1 the inspector: gang
    {true, true, false, false, false, false},   // 2 the author: mafia, gang
    {false, false, false, false, true, false},  // 3 the trooper: troopers
    {false, false, true, false, false, true},   // 4 the heir: cartels, guards
    {true, false, false, false, false, false},  // 5 the fox: mafia
    {true, false, false, false, false, false},  // 6 the viper: mafia
    {false, false, false, true, false, false},  // 7 the cleaver: police
    {false, true, false, false, false, false},  // 8 the enforcer: gang
};

}  // namespace

namespace qwv2::editor {

void destroy_every(ObjectId object)
{
    with_object(object, [](GMLInstance* instance) { gml::instance_destroy(instance); });
}

bool character_allows_faction(double character, int faction)
{
    if (faction < 0 || faction >= kFactionCount) return false;
    // Compares as doubles instead of casting to an index, so 2.5, -1 or NaN equals no row and
    // falls through to false.
    for (size_t row = 0; row < std::size(kCharacterFactions); ++row)
        if (character == static_cast<double>(row)) return kCharacterFactions[row][static_cast<size_t>(faction)];
    return false;
}

FactionFlags level_faction_flags()
{
    // The flags are kept as the numbers they are, not reduced to 0 or 1, so
    // level_set_faction_flags puts back exactly what was read.
    FactionFlags flags{};
    GMLValue* enabled = global(GlobalSlot::faction_enabled);
    for (int faction = 0; faction < kFactionCount; ++faction)
        flags[static_cast<size_t>(faction)] =
            gml::value_number(gml::value_element_get(enabled, static_cast<uint32_t>(faction)));
    return flags;
}

void level_set_faction_flags(const FactionFlags& flags)
{
    GMLValue* enabled = global(GlobalSlot::faction_enabled);
    for (int faction = 0; faction < kFactionCount; ++faction)
        gml::value_set_real(gml::value_element(enabled, static_cast<uint32_t>(faction)),
                            flags[static_cast<size_t>(faction)]);
}

}  // namespace qwv2::editor

void editor_clear_walls(GMLInstance*)
{
    qwv2::editor::destroy_every(ObjectId::objWall);
    qwv2::editor::destroy_every(ObjectId::objSwingDoorB);
    qwv2::editor::destroy_every(ObjectId::objSolidObstacle);
    // Comes last because the joint tiles follow the walls; rebuilt earlier, they would be worked
    // out from walls about to go.
    editor_rebuild_wall_tiles();
}

void editor_clear_object_markers(GMLInstance*)
{
    qwv2::editor::destroy_every(ObjectId::objEditorObjectMarker);
    qwv2::editor::destroy_every(ObjectId::objEditorStartMarker);
    qwv2::editor::destroy_every(ObjectId::objEditorPlayerMarker);
}

void editor_clear_bare_markers(GMLInstance*) { qwv2::editor::destroy_every(ObjectId::objEditorBareMarker); }

void editor_clear_enemy_markers(GMLInstance*) { qwv2::editor::destroy_every(ObjectId::objEditorEnemyMarker); }

void editor_clear_tile_layers(GMLInstance* self)
{
    for (double depth :
         {qwv2::editor::kFloorTileDepth, qwv2::editor::kOverlayTileDepth, qwv2::editor::kJointTileDepth}) {
        Value done;
        gml::tile_layer_delete(done.out(), Value(depth));
    }
    // A level's tile file may hold tiles at any depth, and they are read at
    // their depth; the list names them, so they go with the editor's layers
    // and never stay behind into the next level or its save.
    if (self == nullptr) return;
    GMLValue* list = slot(self, VariableId::tile_list);
    Value size;
    // One reading of the size is enough: the loop deletes tiles but takes nothing out of the list.
    // Their ids stay behind in it, so later users of the list must test that a tile exists.
    gml::ds_list_size(size.out(), list);
    for (double i = 0; i < size.Number(); ++i) {
        Value tile, exists, done;
        gml::ds_list_find_value(tile.out(), list, Value(i));
        // Tiles at depths 1001, 1000 and -99 have already gone with their layers, and an id could
        // be listed twice.
        gml::tile_exists(exists.out(), tile);
        if (exists.Number() != 0) gml::tile_delete(done.out(), tile);
    }
}

void level_clear_floor(GMLInstance* self)
{
    editor_clear_walls(self);
    editor_clear_object_markers(self);
    editor_clear_bare_markers(self);
    editor_clear_enemy_markers(self);
    // Runs after editor_clear_walls, which rebuilds joint tiles; in the other order, anything that
    // rebuild placed would outlast the clearing.
    editor_clear_tile_layers(self);
}

void level_reset(GMLInstance* self)
{
    level_clear_floor(self);
    // Only the character number changes here. The faction flags keep their values until
    // level_default_factions is called.
    set_global(GlobalSlot::level_character, 0);
    set_global(GlobalSlot::current_track, 0);
    gml::value_set_string(global(GlobalSlot::level_name), TxString("UNTITLED"));
}

// Overwrites all six flags, so choices made by hand are lost: character 4 gives 0, 0, 1, 0, 0, 1
// and character 9 gives six zeros. The editor's variable i is left at 6.
void level_default_factions(GMLInstance* self, double character)
{
    GMLValue* flags = global(GlobalSlot::faction_enabled);
    for (int faction = 0; faction < qwv2::editor::kFactionCount; ++faction)
        gml::value_set_real(gml::value_element(flags, static_cast<uint32_t>(faction)),
                            qwv2::editor::character_allows_faction(character, faction) ? 1 : 0);
    set(self, VariableId::i, qwv2::editor::kFactionCount);
}
