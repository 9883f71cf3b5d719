/*
 * Puts the level editor into its starting state and prepares each room start. Creation sets the
 * level's defaults, fills the lookup tables that drawing and erasing index by mode, category, wall
 * kind and character, and clears the tool and drag fields. File upkeep comes near the end, and a
 * pending return from test play is restored last, over those defaults. The room start handler
 * resets text alignment and empties the play room if one exists.
 */
#include "Software/Code/editor/level_editor/LevelEditorObject.h"

#include <string>

#include "Software/Code/editor/level_editor/EditorTables.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelSaveUnit.h"
#include "Software/Code/editor/tools/TestPlayReturn.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/TxFile.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The three markers for nothing are negative, as real surface, sprite and room ids start at 0, so
// none can be mistaken for a resource.
constexpr double kNoSurface = -124314123;
constexpr double kNoSprite = -1244;
constexpr double kNoPlayRoom = -1234;
// The editor opens in this mode, the one in which drawing previews the player and vehicle markers.
constexpr double kLevelMode = 4;

void set_element(GMLInstance* self, VariableId table, uint32_t index, double value)
{
    gml::value_set_real(gml::value_element(slot(self, table), index), value);
}

void set_text_element(GMLInstance* self, VariableId table, uint32_t index, const std::string& text)
{
    gml::value_set_string(gml::value_element(slot(self, table), index), TxString(text));
}

std::string working_directory()
{
    // A value that holds no text gives an empty string, which leaves the track paths built from it
    // as bare file names.
    const TxString* text = gml::value_text(&gml::working_directory_global());
    return text == nullptr ? std::string() : text->ToStdString();
}

// Whether the archive holds the track (archives answer only to an open).
bool track_present(const char* file)
{
    // The open can yield no file at all, so the pointer is tested before waiting and again before
    // closing. Waiting holds up the editor until the answer is known, once per track.
    TxPointer<TxFile> track = TxFile::Open(TxString(music_track_path(file)), kTxFileRead, true);
    const bool present = track && track->WaitUntilReady();
    if (track) track->Close();
    return present;
}

// Each track's full path; a track the archive lacks is named in a message.
void fill_tracks(GMLInstance* self)
{
    const auto tracks = qwv2::editor::editor_tracks();
    for (uint32_t i = 0; i < tracks.size(); ++i) {
        const std::string path = working_directory() + tracks[i].file;
        // The path is stored before the check, so a missing track keeps its slot and later tracks
        // do not shift to a wrong index.
        set_text_element(self, VariableId::musicFiles, i, path);
        if (track_present(tracks[i].file)) continue;
        Value done;
        gml::show_message(done.out(), Value(path));
    }
}

void fill_tables(GMLInstance* self)
{
    const auto modes = qwv2::editor::editor_modes();
    for (uint32_t i = 0; i < modes.size(); ++i) {
        // The last mode receives a help text but no name: with five entries, names fill 0 to 3 and
        // help texts 0 to 4.
        if (i < modes.size() - 1) set_text_element(self, VariableId::modeNames, i, modes[i].name);
        set_text_element(self, VariableId::helpTexts, i, modes[i].help);
    }
    const auto categories = qwv2::editor::tile_categories();
    for (uint32_t i = 0; i < categories.size(); ++i) {
        set_element(self, VariableId::tile_background, i, categories[i].background);
        set_text_element(self, VariableId::tile_category_name, i, categories[i].name);
        // Each category starts with the tile at the top left corner of its background selected.
        set_element(self, VariableId::tile_left, i, 0);
        set_element(self, VariableId::tile_top, i, 0);
    }
    set(self, VariableId::tile_category_last, static_cast<double>(categories.size() - 1));
    // Sprite and object share the wall kind as their index. The palette must list every vertical
    // wall at an even index with its horizontal partner right after it, because the drawing and
    // the turning both step between kind and kind plus or minus 1.
    const auto walls = qwv2::editor::wall_palette();
    for (uint32_t i = 0; i < walls.size(); ++i) {
        set_element(self, VariableId::wallSprites, i, walls[i].sprite);
        set_element(self, VariableId::wallObjects, i, walls[i].object);
    }
    // Four parallel tables indexed by character. A sprite of 0 or less tells the draw that this
    // character has none, and it then cancels placing.
    const auto characters = qwv2::editor::editor_characters();
    for (uint32_t i = 0; i < characters.size(); ++i) {
        set_element(self, VariableId::player, i, characters[i].player_sprite);
        set_element(self, VariableId::characterObjects, i, characters[i].player_object);
        set_element(self, VariableId::vehicle, i, characters[i].vehicle_sprite);
        set_element(self, VariableId::vehicleObjects, i, characters[i].vehicle_object);
    }
}

}  // namespace

void objLevelEditor_Create(GMLInstance* self, GMLInstance*)
{
    // Back from a test play the level is loaded again as it was; only a
    // fresh start begins a new level with its settings window.
    const bool back_from_play = qwv2::editor::testplay_return_pending();
    create(0, 0, ObjectId::objEditorOverlay);
    set(self, Builtin::image_speed, 0);
    set_global(GlobalSlot::gRestartAllowed, 1);
    // Name, character and music get the values of a new level even when returning from test play;
    // the restore at the end comes after them.
    gml::value_set_string(global(GlobalSlot::level_name), TxString("UNTITLED"));
    set_global(GlobalSlot::level_character, 0);
    set_global(GlobalSlot::level_music, 0);
    // Runs before the menu bar and settings window are created, so the track paths are already
    // there for them.
    fill_tracks(self);
    create(0, 0, ObjectId::objEditorMenuBar);
    if (!back_from_play) create(0, 0, ObjectId::objEditorLevelSettings);

    set(self, VariableId::mode, kLevelMode);
    set(self, VariableId::anim_timer, 0);
    set(self, VariableId::wallTool, 0);
    // The variable keeps only the list's id. The list itself lives until it is destroyed
    // explicitly, not merely until this instance goes.
    Value list;
    gml::ds_list_create(list.out());
    gml::value_set(slot(self, VariableId::tile_list), list.get());
    set(self, VariableId::capture_surface, kNoSurface);
    set(self, VariableId::tileCategory, 0);
    // The tables must be filled before the first draw, which indexes them without checking that an
    // entry exists.
    fill_tables(self);
    // Drawing and the mouse handlers read these from the first frame on. Zero means no tool
    // active, no drag running, no cooldown and the first entry of each palette.
    for (VariableId zero :
         {VariableId::room_tool,    VariableId::pick_tool,     VariableId::drag_x1,       VariableId::drag_y1,
          VariableId::drag_x2,      VariableId::drag_y2,       VariableId::tileDragging,  VariableId::wall_drag_x1,
          VariableId::wall_drag_x2, VariableId::wall_drag_y1,  VariableId::wall_drag_y2,  VariableId::wallDragging,
          VariableId::fill_tool,    VariableId::wall_kind,     VariableId::wall_box_tool, VariableId::place_angle,
          VariableId::enemy_kind,   VariableId::inputCooldown, VariableId::placingPlayer, VariableId::placingVehicle,
          VariableId::top_floor,    VariableId::export_floor,  VariableId::current_floor})
        set(self, zero, 0);
    set(self, VariableId::wallHorizontal, 1);
    set(self, VariableId::show_grid, 1);
    editor_init_enemy_palette(self);
    set(self, VariableId::capture_sprite, kNoSprite);
    // Anything from 0 up counts as a held instance in the draw and would hide the item and enemy
    // previews.
    set_global(GlobalSlot::gEditorHeldInstance, -1);
    gml::value_set_string(slot(self, VariableId::level_path), TxString(""));
    // Gives the room start handler a value that fails its existence test, so it clears nothing
    // until a play room has been set.
    set_global(GlobalSlot::gEditorPlayRoom, kNoPlayRoom);
    editor_purge_data_folder();
    qwv2::editor::level_finish_stopped_saves();
    // Has to remain the last step, since the assignments above would otherwise overwrite what it
    // brings back.
    if (back_from_play) qwv2::editor::testplay_restore_editor(self);
}

void objLevelEditor_RoomStart(GMLInstance*, GMLInstance*)
{
    Value align(0), valign(3), exists, done;
    // Text alignment is global drawing state that outlives a room change, so it is set afresh
    // here.
    gml::draw_set_halign(align);
    gml::draw_set_valign(valign);
    gml::room_exists(exists.out(), global(GlobalSlot::gEditorPlayRoom));
    // Clearing needs a valid room id. Both calls edit the stored play room, not the running one,
    // so instances and tiles from an earlier use do not carry over into the next.
    if (exists.Number() != 0) {
        gml::room_instance_clear(done.out(), global(GlobalSlot::gEditorPlayRoom));
        gml::room_tile_clear(done.out(), global(GlobalSlot::gEditorPlayRoom));
    }
    set_global(GlobalSlot::gEditorRoomStarted, 1);
}
