#include "Software/Code/editor/tools/LevelFileStore.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Software/Code/editor/tools/LevelModel.h"
#include "Software/Code/editor/tools/LevelRecords.h"
#include "Software/Code/editor/tools/LevelSaveUnit.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/DurableFile.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/MountPath.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::editor::LevelFileKind;
using qwv2::editor::LevelRecord;
using qwv2::editor::LevelTexts;

constexpr std::string_view kSystemMount = "system:";
constexpr std::string_view kHeaderExtension = ".qwv";
constexpr std::string_view kMarkersExtension = ".obj";
constexpr std::string_view kTilesExtension = ".tls";
constexpr std::string_view kWallsExtension = ".wll";
constexpr char kScratchFolder[] = "EditorData";
// The door kinds' create events move them this far; the files hold where
// they were placed.
constexpr double kDoorShift = 4;
constexpr double kJointTileSize = 8;
constexpr double kTileSize = 16;

std::string number_line(double number) { return qwv2::editor::level_number_text(number) + '\n'; }

// Replaces a file's whole content; a file that does not open is skipped. A
// file on a disk folder is replaced durably: a stop inside the write leaves
// the old file or the new one.
void write_file(const std::string& file, const std::string& text)
{
    if (const std::string disk = qwv2::editor::level_disk_file(file); !disk.empty()) {
        platform::ReplaceFileDurably(disk.c_str(), text.data(), text.size());
        return;
    }
    Value handle, done;
    gml::file_text_open_write(handle.out(), Value(file));
    if (handle.Undefined()) return;
    gml::file_text_write_string(done.out(), handle, Value(text));
    gml::file_text_close(done.out(), handle);
}

std::string text_of(const GMLValue* value)
{
    const TxString* text = gml::value_text(value);
    return text == nullptr ? std::string() : std::string(text->Data(), static_cast<size_t>(text->Length()));
}

std::string current_floor_base(GMLInstance* self, const std::string& name)
{
    return qwv2::editor::level_floor_base(name, get(self, VariableId::current_floor));
}

std::string header_text(GMLInstance* self)
{
    std::string text = text_of(global(GlobalSlot::level_name)) + '\n';
    text += number_line(global_number(GlobalSlot::level_character));
    text += number_line(global_number(GlobalSlot::level_music));
    text += number_line(get(self, VariableId::top_floor));
    text += qwv2::editor::level_number_text(get(self, VariableId::export_floor));
    return text;
}

std::string markers_text()
{
    std::string text;
    for (ObjectId marker : {ObjectId::objEditorPlayerMarker, ObjectId::objEditorStartMarker,
                            ObjectId::objEditorEnemyMarker, ObjectId::objEditorObjectMarker}) {
        with_object(marker, [&](GMLInstance* instance) {
            if (get(instance, Builtin::object_index) != ToIndex(marker)) return;
            text += number_line(ToIndex(marker));
            text += number_line(get(instance, Builtin::x));
            text += number_line(get(instance, Builtin::y));
            text += number_line(get(instance, Builtin::sprite_index));
            text += number_line(get(instance, Builtin::image_angle));
            text += number_line(get(instance, VariableId::spawn_object));
            text += number_line(get(instance, Builtin::image_index));
        });
    }
    return text;
}

std::string walls_text()
{
    std::string text;
    for (ObjectId family : {ObjectId::objWall, ObjectId::objSolidObstacle, ObjectId::objSwingDoorB}) {
        with_object(family, [&](GMLInstance* instance) {
            const double object = get(instance, Builtin::object_index);
            double x = get(instance, Builtin::x), y = get(instance, Builtin::y);
            if (family == ObjectId::objSwingDoorB) {
                if (object == ToIndex(ObjectId::objSwingDoorB)) x -= kDoorShift;
                else y -= kDoorShift;
            }
            text += number_line(object);
            text += number_line(x);
            text += number_line(y);
            text += number_line(get(instance, Builtin::sprite_index));
            text += number_line(get(instance, Builtin::image_angle));
        });
    }
    return text;
}

// A level's texts read and checked: everything a load puts in the room.
struct LevelRead {
    qwv2::editor::LevelFileRead tiles, markers, walls;
    qwv2::editor::LevelHeaderRead header;
};

std::string refusal(const std::string& file, int32_t line, const std::string& reason)
{
    return "CAN'T LOAD LEVEL!#" + file + ", line " + std::to_string(line) + ":#" + reason;
}

// The message that refuses the texts, or the empty string.
std::string check_texts(const LevelTexts& texts, LevelRead& read)
{
    read.tiles = qwv2::editor::level_read_floor_text(texts.tiles, LevelFileKind::tiles);
    read.markers = qwv2::editor::level_read_floor_text(texts.markers, LevelFileKind::markers);
    read.walls = qwv2::editor::level_read_floor_text(texts.walls, LevelFileKind::walls);
    const std::pair<const qwv2::editor::LevelFileRead*, std::string_view> floor[] = {
        {&read.tiles, kTilesExtension}, {&read.markers, kMarkersExtension}, {&read.walls, kWallsExtension}};
    for (const auto& [checked, extension] : floor)
        if (!checked->ok())
            return refusal(texts.floor_base + std::string(extension), checked->bad_line, checked->reason);
    // A header that does not open, or holds nothing, leaves a new level's
    // settings; one that holds something must be sound.
    read.header = qwv2::editor::level_read_header_text(texts.header);
    if (texts.have_header && !read.header.ok())
        return refusal(texts.header_file, read.header.bad_line, read.header.reason);
    return {};
}

// Every instance a floor is made of: what level_reset destroys.
std::vector<GMLInstance*> floor_instances()
{
    std::vector<GMLInstance*> found;
    std::unordered_set<GMLInstance*> seen;
    for (ObjectId kind :
         {ObjectId::objWall, ObjectId::objSwingDoorB, ObjectId::objSolidObstacle, ObjectId::objEditorObjectMarker,
          ObjectId::objEditorStartMarker, ObjectId::objEditorPlayerMarker, ObjectId::objEditorBareMarker,
          ObjectId::objEditorEnemyMarker})
        with_object(kind, [&](GMLInstance* instance) {
            if (seen.insert(instance).second) found.push_back(instance);
        });
    return found;
}

// How many more instances the runtime's pools can make now: every instance
// takes a record, a core and a table of variables.
size_t instance_room_now()
{
    size_t room = SIZE_MAX;
    for (gml::FixedBlockPool* pool : {gml::instance_pool(), gml::core_pool(), gml::slot_table_pool()})
        if (pool != nullptr) room = std::min(room, pool->Available());
    return room;
}

// The message that refuses a floor with more instances than the editor can
// hold beside its own (the floor shown gives its room back), or the empty
// string. It names the file that goes past the room.
std::string check_room(const LevelTexts& texts, const LevelRead& read, size_t shown)
{
    const size_t now = instance_room_now();
    const size_t room = now == SIZE_MAX ? SIZE_MAX : now + shown;
    const std::pair<std::string, size_t> files[] = {
        {texts.floor_base + std::string(kMarkersExtension), read.markers.records.size()},
        {texts.floor_base + std::string(kWallsExtension), read.walls.records.size()},
        {texts.header_file, texts.have_header ? read.header.header.extras.size() : 0},
    };
    size_t taken = 0;
    for (const auto& [file, count] : files) {
        if (count <= room - taken) {
            taken += count;
            continue;
        }
        return "CAN'T LOAD LEVEL!#" + file + " holds " + std::to_string(count) + " pieces;#the editor can hold " +
               std::to_string(room - taken) + ".";
    }
    return {};
}

GMLInstance* make_instance(GMLInstance* self, const LevelRecord& r)
{
    const double made = create(r[1], r[2], static_cast<int32_t>(r[0]));
    set(self, VariableId::new_id, made);
    return instance_of(made);
}

void add_tiles(GMLInstance* self, std::span<const LevelRecord> records)
{
    for (const LevelRecord& r : records) {
        const double size = r[5] > qwv2::editor::kJointTileDepth ? kTileSize : kJointTileSize;
        Value tile, added;
        gml::tile_add(tile.out(), Value(r[0]), Value(r[1]), Value(r[2]), Value(size), Value(size), Value(r[3]),
                      Value(r[4]), Value(r[5]));
        gml::ds_list_add(added.out(), slot(self, VariableId::tile_list), tile);
    }
}

// Each adder answers how many of its records made no instance.
size_t add_markers(GMLInstance* self, std::span<const LevelRecord> records)
{
    size_t missed = 0;
    for (const LevelRecord& r : records) {
        GMLInstance* marker = make_instance(self, r);
        if (marker == nullptr) {
            ++missed;
            continue;
        }
        set(marker, Builtin::sprite_index, r[3]);
        set(marker, Builtin::image_angle, r[4]);
        set(marker, VariableId::spawn_object, r[5]);
        set(marker, Builtin::image_index, r[6]);
    }
    return missed;
}

size_t add_walls(GMLInstance* self, std::span<const LevelRecord> records)
{
    size_t missed = 0;
    for (const LevelRecord& r : records) {
        GMLInstance* piece = make_instance(self, r);
        if (piece == nullptr) {
            ++missed;
            continue;
        }
        set(piece, Builtin::sprite_index, r[3]);
        set(piece, Builtin::image_angle, r[4]);
    }
    return missed;
}

size_t apply_header(GMLInstance* self, const qwv2::editor::LevelHeader& header)
{
    gml::value_set_string(global(GlobalSlot::level_name), TxString(header.name));
    set_global(GlobalSlot::level_character, header.character);
    set_global(GlobalSlot::level_music, header.music);
    set(self, VariableId::top_floor, header.top_floor);
    set(self, VariableId::export_floor, header.export_floor);
    size_t missed = 0;
    for (const LevelRecord& r : header.extras) {
        GMLInstance* made = make_instance(self, r);
        if (made == nullptr) {
            ++missed;
            continue;
        }
        set(made, Builtin::sprite_index, r[3]);
        set(made, Builtin::image_angle, r[4]);
        set(made, VariableId::spawn_object, r[5]);
    }
    return missed;
}

// Empties the floor (its instances' pool blocks given back at once, so that
// the new floor may use them) and puts what was read in its place; the
// number of records that made no instance.
size_t replace_floor(GMLInstance* self, const LevelTexts& texts, const LevelRead& read)
{
    const std::vector<GMLInstance*> shown = floor_instances();
    level_reset(self);
    if (gml::InstanceManager* instances = gml::InstanceManager::Instance()) instances->FreeQueuedNow(shown);
    add_tiles(self, read.tiles.records);
    size_t missed = add_markers(self, read.markers.records);
    missed += add_walls(self, read.walls.records);
    if (texts.have_header) missed += apply_header(self, read.header.header);
    level_default_factions(self, global_number(GlobalSlot::level_character));
    return missed;
}

// The texts of the floor the editor shows, under the names of level N.
LevelTexts shown_texts(GMLInstance* self, const std::string& header_file, const std::string& floor_base)
{
    LevelTexts texts{header_file,    floor_base,  true, header_text(self), qwv2::editor::level_tiles_text(self),
                     markers_text(), walls_text()};
    return texts;
}

// The level's files read; unread names the first that is there but cannot
// be read whole (a folder, a read that fails, a file past the bound).
LevelTexts file_texts(const std::string& header_file, const std::string& floor_base, std::string& unread)
{
    LevelTexts texts{header_file, floor_base, false, {}, {}, {}, {}};
    const std::pair<std::string, std::string*> files[] = {
        {floor_base + std::string(kTilesExtension), &texts.tiles},
        {floor_base + std::string(kMarkersExtension), &texts.markers},
        {floor_base + std::string(kWallsExtension), &texts.walls},
        {header_file, &texts.header},
    };
    unread.clear();
    for (const auto& [file, text] : files) {
        const qwv2::editor::LevelTextRead read = qwv2::editor::level_file_read(file, *text);
        if (read == qwv2::editor::LevelTextRead::damaged && unread.empty()) unread = file;
    }
    texts.have_header = !texts.header.empty();
    return texts;
}

// Checks the texts and, when they are sound and fit, makes them the level.
// Should the pools still run short (a create event that makes instances of
// its own), the floor shown before is put back. The refusal, or the empty
// string.
std::string load_texts(GMLInstance* self, const LevelTexts& texts)
{
    LevelRead read;
    if (std::string refused = check_texts(texts, read); !refused.empty()) return refused;
    if (std::string refused = check_room(texts, read, floor_instances().size()); !refused.empty()) return refused;
    const LevelTexts before = shown_texts(self, texts.header_file, texts.floor_base);
    const qwv2::editor::FactionFlags factions = qwv2::editor::level_faction_flags();
    if (replace_floor(self, texts, read) == 0) return {};
    LevelRead again;
    if (check_texts(before, again).empty()) replace_floor(self, before, again);
    qwv2::editor::level_set_faction_flags(factions);
    return "CAN'T LOAD LEVEL!#" + texts.floor_base + " makes more instances#than the editor can hold.";
}

}  // namespace

namespace qwv2::editor {

std::string level_header_file(const std::string& name)
{
    return std::string(kSystemMount) + name + std::string(kHeaderExtension);
}

std::string level_floor_base(const std::string& name, double floor)
{
    return std::string(kSystemMount) + name + "_" + level_number_text(floor);
}

std::string level_tiles_text(GMLInstance* self)
{
    std::string text;
    GMLValue* list = slot(self, VariableId::tile_list);
    Value size;
    gml::ds_list_size(size.out(), list);
    // The runtime gives the id of a deleted tile to a later one, so an id
    // can stand in the list more than once: each tile is written once.
    std::unordered_set<double> written;
    for (double i = 0; i < size.Number(); ++i) {
        Value tile, exists;
        gml::ds_list_find_value(tile.out(), list, Value(i));
        gml::tile_exists(exists.out(), tile);
        if (exists.Number() == 0 || !written.insert(tile.Number()).second) continue;
        using Getter = GMLValue* (*)(GMLValue*, const GMLValue*);
        for (Getter field : {gml::tile_get_background, gml::tile_get_left, gml::tile_get_top, gml::tile_get_x,
                             gml::tile_get_y, gml::tile_get_depth}) {
            Value value;
            field(value.out(), tile);
            text += number_line(value.Number());
        }
    }
    return text;
}

void level_write_file(const std::string& file, const std::string& text) { write_file(file, text); }

std::string level_number_line(double number) { return number_line(number); }

// The bytes as they are: the text-file built-ins drop every carriage
// return, which would make "6\r4" read as 64 here and be refused where the
// same text is read whole. A file on a disk folder is read to its end, so
// that one that is there but does not read (a folder in its place, a read
// that fails) is told apart from a missing one.
LevelTextRead level_file_read(const std::string& file, std::string& text)
{
    text.clear();
    if (const std::string disk = level_disk_file(file); !disk.empty()) {
        std::vector<uint8_t> bytes;
        switch (platform::ReadKeptFile(disk, kLevelFileMostBytes, bytes)) {
        case platform::KeptRead::kMissing:
            return LevelTextRead::missing;
        case platform::KeptRead::kFailed:
            return LevelTextRead::damaged;
        case platform::KeptRead::kRead:
            text.assign(bytes.begin(), bytes.end());
            return LevelTextRead::read;
        }
    }
    return level_file_text(file, text) ? LevelTextRead::read : LevelTextRead::missing;
}

bool level_file_text(const std::string& file, std::string& text)
{
    text.clear();
    gml::FileHandleTable* table = gml::FileHandleTable::Instance();
    if (table == nullptr) return false;
    const int32_t handle =
        table->Open(TxString(gml::drop_leading_backslash(TxStringView(file.c_str()))), gml::FileHandleTable::kModeRead);
    if (handle < 0) return false;
    const bool opened = table->Get(handle) != nullptr;
    if (opened) {
        const int32_t size = std::max(table->Size(handle), 0);
        text.resize(static_cast<size_t>(size));
        const int32_t got = size > 0 ? table->Read(handle, text.data(), size) : 0;
        text.resize(static_cast<size_t>(std::clamp(got, 0, size)));
    }
    table->Close(handle);
    return opened;
}

std::string level_load_checked(GMLInstance* self, const std::string& name)
{
    const std::string header = level_header_file(name), base = current_floor_base(self, name);
    const std::string files[] = {header, base + std::string(kTilesExtension), base + std::string(kMarkersExtension),
                                 base + std::string(kWallsExtension)};
    if (!level_finish_save(header, files)) return "CAN'T LOAD LEVEL!#" + header + ":#its last save cannot be finished.";
    std::string unread;
    const LevelTexts texts = file_texts(header, base, unread);
    if (!unread.empty()) {
        platform::ReportDamagedFile("level file", unread.c_str(),
                                    "the level is not loaded, the level shown stays and the file is left as it is",
                                    std::string(), true);
        return "CAN'T LOAD LEVEL!#" + unread + ":#it cannot be read.";
    }
    return load_texts(self, texts);
}

LevelTexts level_copy_shown(GMLInstance* self) { return shown_texts(self, "the level's copy", "the floor's copy"); }

std::string level_load_copy(GMLInstance* self, const LevelTexts& copy) { return load_texts(self, copy); }

}  // namespace qwv2::editor

void level_save(GMLInstance* self, const std::string& name)
{
    const std::string header = qwv2::editor::level_header_file(name), base = current_floor_base(self, name);
    const std::pair<std::string, std::string> files[] = {
        {header, header_text(self)},
        {base + std::string(kTilesExtension), qwv2::editor::level_tiles_text(self)},
        {base + std::string(kMarkersExtension), markers_text()},
        {base + std::string(kWallsExtension), walls_text()},
    };
    qwv2::editor::level_write_together(header, files);
}

bool level_load(GMLInstance* self, const std::string& name)
{
    const std::string refused = qwv2::editor::level_load_checked(self, name);
    if (refused.empty()) return true;
    Value done;
    gml::show_message(done.out(), Value(refused));
    return false;
}

void editor_purge_data_folder()
{
    const std::filesystem::path folder =
        std::filesystem::path(text_of(&gml::working_directory_global())) / kScratchFolder;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    for (const std::filesystem::path& file : files) std::filesystem::remove(file, error);
}
