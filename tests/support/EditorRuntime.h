// The runtime of the editor's tests and benchmarks: "system" and "savedata" mounts over
// folders of a fresh temporary directory, the catalogue's objects, sprites
// 0 to 99 (32 x 8, sprite 1 8 x 32) and backgrounds 0 to 19, a room for tiles,
// the door kinds' create events moving them as the game's do, and one
// editor instance with its tile list.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScriptWorld.h"

namespace leveltest {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// Start builds a disposable world for the level editor and Stop takes it down again. The order in
// Start matters: the temporary folder comes first, then the file system and its mounts, then the
// world with its tables and door events, and last the collision grid, the editor instance and its
// list. The file system's own mount hooks return empty pointers, so the mounts registered by hand
// are the ones it gets. Write, Read and Exists go straight to disk, under the same root folder the
// mounts cover, which lets a test prepare or inspect files without the engine.
class FolderFileSystem : public TxFileSystem {
public:
    TxPointer<TxMount> CreateMount(int32_t) override { return TxPointer<TxMount>(); }
    TxPointer<TxMount> CreateUserMount(const TxPointer<TxUser>&) override { return TxPointer<TxMount>(); }
};

// A door of this kind created at x 100 stands at 104 once its create event has run, so expected
// positions must include the shift.
inline void door_b_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::x, get(self, Builtin::x) + 4);
}
// The same shift on the other axis: created at y 100, the door ends at 104 and its x is untouched.
inline void door_a_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::y, get(self, Builtin::y) + 4);
}

inline constexpr gml::EventRegistration kDoorCreates[] = {
    {ToIndex(ObjectId::objSwingDoorB), gml::kEventCreate, 0, door_b_create},
    {ToIndex(ObjectId::objSwingDoorA), gml::kEventCreate, 0, door_a_create},
};

class EditorRuntime {
public:
    static constexpr int32_t kSprites = 100;
    static constexpr int32_t kBackgrounds = 20;
    static constexpr int32_t kRoomWidth = 1280;
    static constexpr int32_t kRoomHeight = 720;
    static constexpr int32_t kHorizontalSprite = 0;
    static constexpr int32_t kVerticalSprite = 1;

    // False when the runtime cannot be made.
    bool Start()
    {
        // An unset and an empty TMPDIR both fall back to /tmp.
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/rklevel.XXXXXX";
        // mkdtemp rewrites the X characters in place, so it needs a writable buffer; the copied
        // range has no terminator, hence the added null.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr) return false;
        root_ = buffer.data();
        // Both folders must exist before a test calls Write, because opening an output stream
        // creates a file but not its folder.
        mkdir((root_ + "/save").c_str(), 0777);
        mkdir((root_ + "/system").c_str(), 0777);
        // Mount reaches the file system through Instance(), so it has to be created before the two
        // calls below.
        TxFileSystem::Create<FolderFileSystem>();
        Mount("savedata", root_ + "/save");
        Mount("system", root_ + "/system");
        // Passed through options.events, which GameWorld uses as given instead of gathering
        // spec.tables; static storage keeps the array alive after Start returns.
        static const gml::RegistrationList lists[] = {{.source = "doors", .events = kDoorCreates, .inputFilters = {}}};
        if (!world_.Start({.name = "level runtime",
                           .options = {.fileHandles = true,
                                       .rooms = true,
                                       .resources = true,
                                       .sprites = true,
                                       .instances = true,
                                       .input = true,
                                       .collision = true,
                                       .tables =
                                           [](gml::ResourceDatabase& data) {
                                               std::vector<gml::ObjectRecord> objects =
                                                   worldsupport::catalogue_object_records();
                                               // Overrides the catalogue's collision value on this
                                               // local copy of the records.
                                               for (gml::ObjectRecord& record : objects) record.collision = 1;
                                               data.SetObjects(objects);
                                               std::vector<gml::SpriteSize> sizes(kSprites, gml::SpriteSize{1, 32, 8});
                                               sizes[kVerticalSprite] = {1, 8, 32};
                                               data.SetSprites(sizes);
                                               data.SetBackgrounds(std::vector<bool>(kBackgrounds, true));
                                           },
                                       .events = lists,
                                       .roomWidth = kRoomWidth,
                                       .roomHeight = kRoomHeight},
                           .roomIndex = 2}))
            return false;
        // The grid is 64 larger than the room on each axis, 1344 by 784, and needs the collision
        // manager that world_.Start made.
        gml::CollisionManager::Instance()->SetupGrid(kRoomWidth + 64, kRoomHeight + 64, 32, 32);
        editor_ = instance_of(create(0, 0, ObjectId::objLevelEditor));
        if (editor_ == nullptr) return false;
        // The only create handlers registered here belong to the two doors, so no event gives the
        // editor its list and it is stored by hand.
        Value list;
        gml::ds_list_create(list.out());
        gml::value_set(slot(editor_, VariableId::tile_list), list.get());
        return true;
    }

    void Stop()
    {
        // Instances go while the managers still exist; the update pass and this loop must both
        // come before world_.Stop.
        with_all([](gml::GMLInstance* instance) { gml::instance_destroy(instance); });
        gml::events_update_instances(1.0);
        world_.Stop();
        TxFileSystem::Destroy();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // Use the pointer only between a successful Start and Stop.
    gml::GMLInstance* Editor() const { return editor_; }

    template <class Visit>
    static void with_all(Visit visit)
    {
        const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
        for (int32_t object = 0; object < data->ObjectCount(); ++object)
            with_object(static_cast<ObjectId>(object), [&](gml::GMLInstance* instance) {
                // with_object also reaches descendants, so a child of index 7 with parent 3 turns
                // up in both passes; the exact match visits it in pass 7 alone, and Stop destroys
                // it once.
                if (get(instance, Builtin::object_index) == object) visit(instance);
            });
    }

    std::string System(const std::string& name) const { return root_ + "/system/" + name; }
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A missing file reads as an empty string, just like an empty one; Exists tells them apart.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // True for a folder as well as a file.
    static bool Exists(const std::string& path)
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }
    // The names in the "system" folder (the level files), sorted.
    std::vector<std::string> SystemNames() const
    {
        std::vector<std::string> names;
        if (DIR* listing = opendir(System("").c_str())) {
            // Skips the "." and ".." entries along with any hidden file; a folder that cannot be
            // opened gives an empty list.
            while (dirent* entry = readdir(listing))
                if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
            closedir(listing);
        }
        // readdir promises no order, so sorting makes the result comparable with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    worldsupport::GameWorld world_;
    gml::GMLInstance* editor_ = nullptr;
    // Set by Start once the folder exists; Stop deletes the whole tree, so files must be checked
    // before then.
    std::string root_;

protected:
    static void Mount(const char* name, const std::string& folder)
    {
        auto* mount = new TxPCStorageMount(TxString(name), TxString(folder), TxPointer<TxUser>());
        TxFileSystem::Instance()->RegisterMount(TxPointer<TxMount>(mount));
    }
};

}  // namespace leveltest
