#include "Software/Code/editor/tools/TestPlayReaders.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Software/Code/editor/tools/BrowserList.h"
#include "Software/Code/editor/tools/EditorCharacters.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/TestPlayRecords.h"
#include "catalogue/CatalogueNames.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::editor::TestPlayRecord;

constexpr double kTestPlayBorder = 32;
constexpr double kTestPlayJointDepth = -99;
constexpr double kTestPlayTile = 16;
constexpr double kTestPlayJointTile = 8;

// The whole text of a file; empty when it does not open.
std::string testplay_file_text(const std::string& name)
{
    std::string text;
    qwv2::editor::level_file_text(name, text);
    return text;
}

// A whole number a 32-bit index can hold; anything else (out of range,
// infinite, not a number, a fraction) is refused before it is converted,
// since converting it would be undefined.
bool testplay_whole(double value, int32_t& index)
{
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    if (!(value >= kLowest && value <= kHighest)) return false;
    if (value != static_cast<double>(static_cast<int32_t>(value))) return false;
    index = static_cast<int32_t>(value);
    return true;
}

bool testplay_object_loaded(double value)
{
    int32_t object = 0;
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    return testplay_whole(value, object) && data != nullptr && registry != nullptr && object >= 0 &&
           object < data->ObjectCount() && registry->GetObject(object) != nullptr;
}

// -1 (no sprite) or a sprite of the tables.
bool testplay_sprite_loaded(double value)
{
    int32_t sprite = 0;
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    if (!testplay_whole(value, sprite) || data == nullptr) return false;
    return sprite == -1 || (sprite >= 0 && data->GetSpriteRecord(sprite) != nullptr);
}

bool testplay_background_loaded(double value)
{
    int32_t background = 0;
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    return testplay_whole(value, background) && data != nullptr && background >= 0 &&
           data->GetBackgroundRecord(background) != nullptr;
}

double testplay_room_x(double x) { return x - global_number(GlobalSlot::testplay_left) + kTestPlayBorder; }
double testplay_room_y(double y) { return y - global_number(GlobalSlot::testplay_top) + kTestPlayBorder; }

// The objects a level may hold: the characters' player objects and
// scene-start controllers, the wall, door and obstacle kinds, the direct
// children of the sight blocker and of the scene actors, the enemy
// palette's objects and the objects the object browser offers. A record of
// any other object (the main menu's, a screen's) is skipped.
class LevelObjects {
public:
    LevelObjects()
    {
        const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
        if (data == nullptr) return;
        allowed_.assign(static_cast<size_t>(data->ObjectCount()), false);
        for (const auto& c : qwv2::editor::editor_characters()) {
            Allow(c.player_object);
            Allow(c.vehicle_object);
        }
        for (const auto& faction : qwv2::editor::enemy_palette())
            for (const auto& kind : faction.kinds) Allow(kind.object);
        for (int32_t object = 0; object < data->ObjectCount(); ++object)
            for (ObjectId family : {ObjectId::objWall, ObjectId::objSwingDoorB, ObjectId::objSolidObstacle})
                if (data->IsAncestor(object, ToIndex(family))) Allow(object);
        // The seats and props under the sight blocker and the scene actors:
        // the loader turns them by their record's angle.
        for (int32_t object = 0; object < data->ObjectCount(); ++object) {
            const int32_t parent = object_parent(object);
            if (parent == ToIndex(ObjectId::objSightBlocker) || parent == ToIndex(ObjectId::objSceneActorParent))
                Allow(object);
        }
        for (int32_t sprite = 0; sprite < data->SpriteCount(); ++sprite) {
            const char* name = data->GetSpriteName(sprite);
            const std::string entry = qwv2::editor::list_entry_of_sprite_name(name == nullptr ? "" : name);
            if (entry.empty()) continue;
            for (const auto& object : qwv2::catalogue::kObjectIdNames)
                if ("obj" + entry == object.name) Allow(ToIndex(object.id));
        }
    }
    bool Holds(int32_t object) const
    {
        return object >= 0 && static_cast<size_t>(object) < allowed_.size() && allowed_[static_cast<size_t>(object)];
    }

private:
    void Allow(int32_t object)
    {
        if (object >= 0 && static_cast<size_t>(object) < allowed_.size()) allowed_[static_cast<size_t>(object)] = true;
    }
    std::vector<bool> allowed_;
};

// The angle a record gives: the direction of every instance; the
// image_angle too of children of the sight blocker and of scene actors,
// whose companion takes it as well; the scene-start controller hands it to
// the first companion piece.
void testplay_turn(GMLInstance* instance, double made, double angle)
{
    set_direction(made, angle);
    const int32_t object = static_cast<int32_t>(get(instance, Builtin::object_index));
    const int32_t parent = object_parent(object);
    if (parent == ToIndex(ObjectId::objSightBlocker)) set_image_angle(made, angle);
    if (parent == ToIndex(ObjectId::objSceneActorParent)) {
        set_image_angle(made, angle);
        const double companion = get(instance, VariableId::companion_id);
        if (instance_of(companion) != nullptr) set_image_angle(companion, angle);
    }
    if (object == ToIndex(ObjectId::objSceneStartController))
        if (GMLInstance* piece = first_instance(ObjectId::objSceneStartCompanion))
            set(piece, Builtin::image_angle, angle);
}

// False when the record names an object a level may not hold.
bool testplay_make_instance(GMLInstance* self, const TestPlayRecord& r, const LevelObjects& level)
{
    const auto [object, x, y, sprite, angle, frame] = r;
    if (!testplay_object_loaded(object) || !testplay_sprite_loaded(sprite)) return true;
    if (!level.Holds(static_cast<int32_t>(object))) return false;
    const double made = create(testplay_room_x(x), testplay_room_y(y), static_cast<int32_t>(object));
    set(self, VariableId::created_id, made);
    GMLInstance* instance = instance_of(made);
    if (instance == nullptr) return true;
    set(instance, Builtin::sprite_index, sprite);
    testplay_turn(instance, made, angle);
    set(instance, Builtin::image_index, frame);
    return true;
}

void testplay_add_tile(const TestPlayRecord& r)
{
    const auto [background, left, top, x, y, depth] = r;
    if (!testplay_background_loaded(background)) return;
    const double size = depth > kTestPlayJointDepth ? kTestPlayTile : kTestPlayJointTile;
    Value tile;
    gml::tile_add(tile.out(), Value(background), Value(left), Value(top), Value(size), Value(size),
                  Value(testplay_room_x(x)), Value(testplay_room_y(y)), Value(depth));
}

std::string testplay_tiles_name(std::string name)
{
    constexpr std::string_view kLevel = ".qwv";
    constexpr std::string_view kTiles = ".tiles";
    for (size_t at = name.find(kLevel); at != std::string::npos; at = name.find(kLevel, at + kTiles.size()))
        name.replace(at, kLevel.size(), kTiles);
    return name;
}

}  // namespace

namespace qwv2::editor {

int32_t testplay_create_instances(GMLInstance* self, std::string_view text)
{
    const LevelObjects level;
    int32_t skipped = 0;
    for (const TestPlayRecord& record : testplay_parse_records(text))
        if (!testplay_make_instance(self, record, level)) ++skipped;
    return skipped;
}

void testplay_add_tiles(std::string_view text)
{
    for (const TestPlayRecord& record : testplay_parse_records(text)) testplay_add_tile(record);
}

}  // namespace qwv2::editor

void testplay_read_instances(GMLInstance* self, GMLInstance*)
{
    const TxString* text = gml::value_text(global(GlobalSlot::testplay_instances_file));
    if (text == nullptr) return;
    const int32_t skipped = qwv2::editor::testplay_create_instances(
        self, testplay_file_text(std::string(text->Data(), static_cast<size_t>(text->Length()))));
    if (skipped == 0) return;
    // Said once for the whole file, not once a record.
    Value done;
    gml::show_message(done.out(),
                      Value("THE TEST PLAY LEFT OUT " + std::to_string(skipped) + " THING(S) A LEVEL CANNOT HOLD."));
}

void testplay_read_tiles(GMLInstance*, GMLInstance*, const std::string& name)
{
    qwv2::editor::testplay_add_tiles(testplay_file_text(testplay_tiles_name(name)));
}
