/*
 * Turns the level on the editor's screen into a room the game can play. testplay_export drives the
 * rest: it measures the used area, writes the instance and tile files, resets one reusable room,
 * sizes it, adds the loader and perhaps a choice screen, then leaves through room 5. What the play
 * needs later travels in globals, such as the area's edges and the room number, so they are set
 * before the room change.
 */
#include "Software/Code/editor/tools/TestPlayExport.h"

#include <cctype>
#include <cmath>

#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelRecords.h"
#include "Software/Code/editor/tools/TestPlayReturn.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

// A named namespace: the unity build puts this file beside the editor
// tools' other files, whose own helpers carry the same names.
namespace testplay_export_parts {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::editor::level_number_line;

constexpr double kGrid = 32;
// Both sides together: the test play readers place everything 32 in from the left and top, which
// leaves 32 at the right and bottom.
constexpr double kBorder = 64;
constexpr double kPlayDoorShift = 4;

// The character screens a play room opens with, by level_character.
constexpr struct {
    // Compared with level_character; a character without a row here gets no choice screen.
    double character;
    ObjectId screen;
} kCharacterScreens[] = {
    {0, ObjectId::objCharacterSelect},
    {4, ObjectId::objStyleSelect},
    {6, ObjectId::objLoadoutScreen},
    {3, ObjectId::objWeaponChoiceScreen},
};

// Gives an empty string for a value that holds no text, so callers need no null check.
std::string play_text(const GMLValue* value)
{
    const TxString* text = gml::value_text(value);
    return text == nullptr ? std::string() : std::string(text->Data(), static_cast<size_t>(text->Length()));
}

void set_global_text(GlobalSlot slot_of, const std::string& text)
{
    gml::value_set_string(global(slot_of), TxString(text.c_str()));
}

// The order of the six values must match the fields the loader unpacks: object, x, y, sprite,
// angle, frame. Object and position are passed in because markers and doors write other values
// than the instance's own.
std::string record(double object, double x, double y, GMLInstance* instance)
{
    return level_number_line(object) + level_number_line(x) + level_number_line(y) +
           level_number_line(get(instance, Builtin::sprite_index)) +
           level_number_line(get(instance, Builtin::image_angle)) +
           level_number_line(get(instance, Builtin::image_index));
}

// The play room, reset to the template: the one made by an earlier export
// when it is still a copy of the template, else a new copy. What the room
// manager kept of an earlier play in it goes: the pause leaves the play
// room persistent, so without that the next play would resume the last one
// where it was left instead of starting the level.
double play_room()
{
    const int32_t kTemplate = ToIndex(RoomId::room_152);
    gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    const GMLValue* kept = global(GlobalSlot::testplay_kept_room);
    if (data != nullptr && gml::value_tag(kept) == gml::ValueTag::Real) {
        const double room = gml::value_number(kept);
        // The range is checked before the conversion, since converting a double that does not fit
        // is undefined; not-a-number fails the first comparison. The upper bound also keeps the
        // number within the 16-bit roomIndex compared below.
        gml::RoomRecord* record = room >= 0 && room < 32768 ? data->GetRoomRecord(static_cast<int32_t>(room)) : nullptr;
        const gml::RoomRecord* source = data->GetRoomRecord(kTemplate);
        // Both tests are needed to overwrite a record: it must come from the template and carry
        // the number it was looked up by. Otherwise the kept number could name some other room.
        if (record != nullptr && source != nullptr && record->sourceRoom == kTemplate &&
            record->roomIndex == static_cast<int16_t>(room)) {
            // Copying the template's record also copies its identity, so the room's own index and
            // its source are put back before it is stored. Without the source, the next export
            // would not recognise the room and would make another.
            gml::RoomRecord fresh = *source;
            fresh.roomIndex = record->roomIndex;
            fresh.sourceRoom = kTemplate;
            *record = std::move(fresh);
            if (gml::RoomManager* rooms = gml::RoomManager::Instance()) rooms->ForgetRoom(record->roomIndex);
            return room;
        }
    }
    // Reached on the first export, or when the kept number no longer names a copy of the template.
    // The new number is kept so that the next export reuses this room.
    Value made;
    gml::room_duplicate(made.out(), Value(kTemplate));
    set_global(GlobalSlot::testplay_kept_room, made.Number());
    return made.Number();
}

}  // namespace testplay_export_parts

using namespace testplay_export_parts;

namespace qwv2::editor {

// "Level #1: Go" becomes "Level 1 Go". Different level names can give the same result, and a name
// with no usable character gives an empty one.
std::string testplay_file_name(const std::string& level_name)
{
    std::string name;
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can hold
    // for bytes above 127.
    for (char c : level_name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_') name += c;
    return name;
}

std::string testplay_instances_text()
{
    std::string text;
    // Writes the object the marker represents, but the marker's own sprite, angle and frame.
    const auto markers = [&text](ObjectId marker) {
        with_object(marker, [&text](GMLInstance* m) {
            text += record(get(m, VariableId::spawn_object), get(m, Builtin::x), get(m, Builtin::y), m);
        });
    };
    // For pieces that are placed as themselves, so the object written is their own index.
    const auto own_objects = [&text](ObjectId family) {
        with_object(family, [&text, family](GMLInstance* piece) {
            const double object = get(piece, Builtin::object_index);
            double x = get(piece, Builtin::x), y = get(piece, Builtin::y);
            // Only doors are shifted: a door of the first kind at x 100 is written at 96. The
            // return leaves just this callback, so a door of another kind is skipped and the walk
            // goes on.
            if (family == ObjectId::objSwingDoorB) {
                if (object == ToIndex(ObjectId::objSwingDoorB)) x -= kPlayDoorShift;
                else if (object == ToIndex(ObjectId::objSwingDoorA)) y -= kPlayDoorShift;
                else return;
            }
            text += record(object, x, y, piece);
        });
    };
    // The order of these calls is the order of the records, and the loader creates instances in
    // that same order.
    markers(ObjectId::objEditorPlayerMarker);
    markers(ObjectId::objEditorStartMarker);
    own_objects(ObjectId::objWall);
    own_objects(ObjectId::objSwingDoorB);
    own_objects(ObjectId::objSolidObstacle);
    markers(ObjectId::objEditorObjectMarker);
    markers(ObjectId::objEditorEnemyMarker);
    return text;
}

TestPlayArea testplay_area(double room_width, double room_height)
{
    // Left and top start at the room's far edges and right and bottom at zero, so the first
    // instance found inside the room can pull each edge to itself.
    TestPlayArea area{room_width, room_height, 0, 0};
    for (ObjectId kind : {ObjectId::objWall, ObjectId::objEditorEnemyMarker, ObjectId::objEditorObjectMarker,
                          ObjectId::objEditorPlayerMarker, ObjectId::objEditorStartMarker}) {
        with_object(kind, [&area](GMLInstance* i) {
            const double x = get(i, Builtin::x), y = get(i, Builtin::y);
            if (area.left > x) area.left = x;
            if (area.top > y) area.top = y;
            // The instance's own x and y are compared, its far edge kept.
            if (x > area.right) area.right = x + get(i, Builtin::sprite_width);
            if (y > area.bottom) area.bottom = y + get(i, Builtin::sprite_height);
        });
    }
    // Edges are rounded outwards so nothing measured is cut off: a left of 70 becomes 64 and a
    // right of 130 becomes 160. Negative positions work too, as floor takes -10 to -32.
    area.left = std::floor(area.left * (1 / kGrid)) * kGrid;
    area.top = std::floor(area.top * (1 / kGrid)) * kGrid;
    area.right = std::ceil(area.right * (1 / kGrid)) * kGrid;
    area.bottom = std::ceil(area.bottom * (1 / kGrid)) * kGrid;
    return area;
}

}  // namespace qwv2::editor

// Also leaves the tiles file's name in the editor's name variable.
void testplay_write_tiles(GMLInstance* self, const std::string& base)
{
    const std::string name = base + ".tiles";
    gml::value_set_string(slot(self, VariableId::name), TxString(name.c_str()));
    qwv2::editor::level_write_file(name, qwv2::editor::level_tiles_text(self));
}

// The two globals name the files written last, so after several calls they point to the last base.
void testplay_write(GMLInstance* self, const std::string& base)
{
    set_global_text(GlobalSlot::testplay_play_file, base + ".play");
    testplay_write_tiles(self, base);
    set_global_text(GlobalSlot::testplay_tiles_file, base + ".tiles");
    qwv2::editor::level_write_file(base + ".play", qwv2::editor::testplay_instances_text());
}

// Changes the editor, the play room and many globals, so the steps below depend on their order.
void testplay_export(GMLInstance* self)
{
    // What the editor shows now is what it shows again after the play.
    qwv2::editor::testplay_keep_editor(self);
    // The restart key of this play goes back to a checkpoint of this play,
    // never to one an earlier play left.
    tempsave_discard();
    const std::string name = qwv2::editor::testplay_file_name(play_text(global(GlobalSlot::level_name)));
    const double top_floor = get(self, VariableId::top_floor);
    const double character = global_number(GlobalSlot::level_character);
    const qwv2::editor::TestPlayArea area = qwv2::editor::testplay_area(gml::value_number(&gml::room_width_global()),
                                                                        gml::value_number(&gml::room_height_global()));
    // The loader subtracts left and top from every position and adds 32, so these must be the same
    // edges the room is sized from.
    set_global(GlobalSlot::testplay_left, area.left);
    set_global(GlobalSlot::testplay_top, area.top);
    set_global(GlobalSlot::testplay_right, area.right);
    set_global(GlobalSlot::testplay_bottom, area.bottom);
    // Every pass writes the floor the editor shows; the play takes the last.
    for (double k = 0; top_floor + 1 > k; ++k) {
        // Runs for k from 0 to top_floor inclusive: a top_floor of 2 writes three pairs, with
        // bases ending in "test0", "test1" and "test2".
        testplay_write(self, name + "test" + qwv2::editor::level_number_text(k));
        set(self, VariableId::export_floor, k);
    }
    // Must come before the sizing and the added instances, because the reset puts the template's
    // record back over whatever the room held.
    const double room = play_room();
    set(self, VariableId::testplay_room, room);
    Value done;
    // With left 64 and right 160 the width is 96 + 64 = 160.
    gml::room_set_width(done.out(), Value(room), Value(area.right - area.left + kBorder));
    gml::room_set_height(done.out(), Value(room), Value(area.bottom - area.top + kBorder));
    gml::room_instance_add(done.out(), Value(room), Value(0), Value(0), Value(ToIndex(ObjectId::objTestPlayLoader)));
    for (const auto& screen : kCharacterScreens) {
        // The characters in the table are distinct, so at most one screen is added although the
        // loop does not stop at a match.
        if (character != screen.character) continue;
        if (screen.screen == ObjectId::objWeaponChoiceScreen) set_global(GlobalSlot::weapon_ammo, 0);
        gml::room_instance_add(done.out(), Value(room), Value(0), Value(0), Value(ToIndex(screen.screen)));
    }
    // Every floor number leads to the same play room.
    for (double k = 0; top_floor + 1 > k; ++k)
        gml::value_set(gml::value_element(global(GlobalSlot::testplay_floor_rooms), static_cast<uint32_t>(k)),
                       Value(room).get());
    set_global(GlobalSlot::next_room, room);
    // The level title card goes on to the level's room.
    set_global(GlobalSlot::current_level_room, room);
    // The title shows the level's name as typed, not the filtered form used for the files.
    set_global_text(GlobalSlot::scene_name, play_text(global(GlobalSlot::level_name)));
    set_global_text(GlobalSlot::scene_number_text, "NEW SCENE");
    const double track = global_number(GlobalSlot::level_music);
    Value result;
    music_change_track(result.out(), self, self,
                       gml::value_element_get(slot(self, VariableId::track_files), static_cast<uint32_t>(track)));
    // Comes last, since the title card and the play room rely on the globals set above.
    gml::room_goto(done.out(), Value(ToIndex(RoomId::room_5)));
}
