#include "Software/Code/editor/tools/LevelFileStore.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "Software/Code/editor/tools/LevelModel.h"
#include "Software/Code/editor/tools/LevelRecords.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::editor::LevelFileKind;
using qwv2::editor::LevelRecord;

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

// Replaces a file's whole content; a file that does not open is skipped.
void write_file(const std::string& file, const std::string& text)
{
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

void write_header(GMLInstance* self, const std::string& name)
{
    std::string text = text_of(global(GlobalSlot::level_name)) + '\n';
    text += number_line(global_number(GlobalSlot::level_character));
    text += number_line(global_number(GlobalSlot::level_music));
    text += number_line(get(self, VariableId::top_floor));
    text += qwv2::editor::level_number_text(get(self, VariableId::export_floor));
    write_file(qwv2::editor::level_header_file(name), text);
}

void write_tiles(GMLInstance* self, const std::string& base)
{
    write_file(base + std::string(kTilesExtension), qwv2::editor::level_tiles_text(self));
}

void write_markers(const std::string& base)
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
    write_file(base + std::string(kMarkersExtension), text);
}

void write_walls(const std::string& base)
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
    write_file(base + std::string(kWallsExtension), text);
}

// One file read and checked: its records, or the message that refuses it.
struct CheckedFile {
    std::string file;
    qwv2::editor::LevelFileRead read;
};

CheckedFile check_floor_file(const std::string& file, LevelFileKind kind)
{
    CheckedFile checked{file, {}};
    std::string text;
    if (qwv2::editor::level_file_text(file, text)) checked.read = qwv2::editor::level_read_floor_text(text, kind);
    return checked;
}

std::string refusal(const std::string& file, int32_t line, const std::string& reason)
{
    return "CAN'T LOAD LEVEL!#" + file + ", line " + std::to_string(line) + ":#" + reason;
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

void add_markers(GMLInstance* self, std::span<const LevelRecord> records)
{
    for (const LevelRecord& r : records) {
        GMLInstance* marker = make_instance(self, r);
        if (marker == nullptr) continue;
        set(marker, Builtin::sprite_index, r[3]);
        set(marker, Builtin::image_angle, r[4]);
        set(marker, VariableId::spawn_object, r[5]);
        set(marker, Builtin::image_index, r[6]);
    }
}

void add_walls(GMLInstance* self, std::span<const LevelRecord> records)
{
    for (const LevelRecord& r : records) {
        GMLInstance* piece = make_instance(self, r);
        if (piece == nullptr) continue;
        set(piece, Builtin::sprite_index, r[3]);
        set(piece, Builtin::image_angle, r[4]);
    }
}

void apply_header(GMLInstance* self, const qwv2::editor::LevelHeader& header)
{
    gml::value_set_string(global(GlobalSlot::level_name), TxString(header.name));
    set_global(GlobalSlot::level_character, header.character);
    set_global(GlobalSlot::level_music, header.music);
    set(self, VariableId::top_floor, header.top_floor);
    set(self, VariableId::export_floor, header.export_floor);
    for (const LevelRecord& r : header.extras) {
        GMLInstance* made = make_instance(self, r);
        if (made == nullptr) continue;
        set(made, Builtin::sprite_index, r[3]);
        set(made, Builtin::image_angle, r[4]);
        set(made, VariableId::spawn_object, r[5]);
    }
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

bool level_file_text(const std::string& file, std::string& text)
{
    text.clear();
    Value handle;
    gml::file_text_open_read(handle.out(), Value(file));
    if (handle.Undefined()) return false;
    for (;;) {
        Value eof;
        gml::file_text_eof(eof.out(), handle);
        if (eof.Number() != 0) break;
        Value line, skipped;
        gml::file_text_read_string(line.out(), handle);
        gml::file_text_readln(skipped.out(), handle);
        text += text_of(line.get());
        text += '\n';
    }
    Value closed;
    gml::file_text_close(closed.out(), handle);
    return true;
}

}  // namespace qwv2::editor

void level_save(GMLInstance* self, const std::string& name)
{
    write_header(self, name);
    write_tiles(self, current_floor_base(self, name));
    write_markers(current_floor_base(self, name));
    write_walls(current_floor_base(self, name));
}

bool level_load(GMLInstance* self, const std::string& name)
{
    const std::string refused = qwv2::editor::level_load_checked(self, name);
    if (refused.empty()) return true;
    Value done;
    gml::show_message(done.out(), Value(refused));
    return false;
}

namespace qwv2::editor {

std::string level_load_checked(GMLInstance* self, const std::string& name)
{
    const std::string base = current_floor_base(self, name);
    const CheckedFile floor[] = {
        check_floor_file(base + std::string(kTilesExtension), LevelFileKind::tiles),
        check_floor_file(base + std::string(kMarkersExtension), LevelFileKind::markers),
        check_floor_file(base + std::string(kWallsExtension), LevelFileKind::walls),
    };
    for (const CheckedFile& checked : floor) {
        if (!checked.read.ok()) return refusal(checked.file, checked.read.bad_line, checked.read.reason);
    }
    const std::string header_file = qwv2::editor::level_header_file(name);
    std::string header_text;
    // A header that does not open, or holds nothing, leaves a new level's
    // settings; one that holds something must be sound.
    const bool have_header = qwv2::editor::level_file_text(header_file, header_text) && !header_text.empty();
    const qwv2::editor::LevelHeaderRead header = qwv2::editor::level_read_header_text(header_text);
    if (have_header && !header.ok()) return refusal(header_file, header.bad_line, header.reason);

    level_reset(self);
    add_tiles(self, floor[0].read.records);
    add_markers(self, floor[1].read.records);
    add_walls(self, floor[2].read.records);
    if (have_header) apply_header(self, header.header);
    level_default_factions(self, global_number(GlobalSlot::level_character));
    return {};
}

}  // namespace qwv2::editor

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
