#include "runekiln/lib/app/HeadlessRuntime.h"

#include <utility>
#include <vector>

#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeNotices.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// Makes the manager unless one exists; whether this call made it.
template <class Manager, class... Args>
bool MakeHeadlessManager(bool wanted, bool& made, Args&&... args)
{
    if (!wanted) return true;
    if (Manager::Instance()) return false;
    Manager::Create(std::forward<Args>(args)...);
    made = Manager::Instance() != nullptr;
    return made;
}

// The graphics command thread runs the commands recorded so far on the
// managers (sprite batches, surfaces, fonts): whoever made the graphics
// object, none of them may go while it still has one to run, and taking a
// manager down may record one more.
template <class Manager>
void DestroyHeadlessManager(bool& made)
{
    if (made) {
        wait_for_graphics_commands();
        Manager::Destroy();
    }
    made = false;
}

size_t PoolUsed(const FixedBlockPool* pool) { return pool ? pool->Used() : 0; }

}  // namespace

EventTableReport build_headless_event_tables(std::span<const RegistrationList> lists)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    std::vector<int32_t> parents;
    EventTableSource source;
    source.objectCount = database ? database->ObjectCount() : runtime_config().ObjectCount();
    if (database)
        for (int32_t i = 0; i < database->ObjectCount(); ++i)
            parents.push_back(database->GetObjectRecord(i).parentIndex);
    source.parents = parents;
    source.lists = lists;
    return event_tables_build(source);
}

HeadlessRuntime::HeadlessRuntime(const HeadlessOptions& options) { Start(options); }

HeadlessRuntime::~HeadlessRuntime() { Stop(); }

bool HeadlessRuntime::Start(const HeadlessOptions& options)
{
    Stop();
    started_ = true;
    savedConfig_ = runtime_config();
    report_ = EventTableReport();
    bool ok = true;

    // Stage 1.
    if (options.sineTable && !SineTableExists()) {
        CreateSineTable();
        made_.sineTable = true;
    }
    // Stage 5.
    ok = MakeHeadlessManager<RunekilnGraphics>(options.graphics, made_.graphics, options.renderContext) && ok;
    // Stage 6.
    if (options.pools) ok = create_runtime_pools() && ok;
    instancesAtStart_ = PoolUsed(instance_pool());
    coresAtStart_ = PoolUsed(core_pool());
    // Stage 11.
    if (options.variableCount > 0) runtime_config().variableCount = options.variableCount;
    if (options.globalCount > 0) runtime_config().globalCount = options.globalCount;
    if (options.variableCount > 0) ok = create_slot_table_pool() && ok;
    if (const std::optional<ResourceCounts>& counts = options.resourceCounts) {
        uint32_t* values = runtime_config().values;
        values[kConfigBackgroundCount] = static_cast<uint32_t>(counts->backgrounds);
        values[kConfigFontCount] = static_cast<uint32_t>(counts->fonts);
        values[kConfigObjectCount] = static_cast<uint32_t>(counts->objects);
        values[kConfigRoomCount] = static_cast<uint32_t>(counts->rooms);
        values[kConfigSoundCount] = static_cast<uint32_t>(counts->sounds);
        values[kConfigSpriteCount] = static_cast<uint32_t>(counts->sprites);
    }
    // Stage 12, with the tables of stages 14 to 20 where the database is
    // made.
    ok = CreateManagers(options) && ok;
    // Stage 18.
    if (!options.events.empty()) {
        report_ = build_headless_event_tables(options.events);
        made_.eventTables = true;
        ok = !report_.Any() && ok;
    }
    // Stage 21.
    ok = MakeHeadlessManager<HandleRegistry>(options.handles, made_.handles) && ok;
    // Stage 26.
    if (options.globals) {
        reset_global_variables();
        made_.globals = true;
    }
    if (options.room) {
        if (RoomManager* rooms = RoomManager::Instance()) rooms->SetCurrentRoom(options.room);
        GMLValue index;
        value_init_real(&index, options.room->roomIndex);
        room_set(&index);
        if (options.roomWidth > 0.0) value_set_real(&room_width_global(), options.roomWidth);
        if (options.roomHeight > 0.0) value_set_real(&room_height_global(), options.roomHeight);
    }
    return ok;
}

// create_managers' order.
bool HeadlessRuntime::CreateManagers(const HeadlessOptions& options)
{
    bool ok = MakeHeadlessManager<FileHandleTable>(options.fileHandles, made_.fileHandles);
    ok = MakeHeadlessManager<SurfaceTable>(options.surfaces, made_.surfaces) && ok;
    ok = MakeHeadlessManager<RoomManager>(options.rooms, made_.rooms) && ok;
    ok = MakeHeadlessManager<ResourceDatabase>(options.resources, made_.resources) && ok;
    const ResourceDatabase* database = ResourceDatabase::Instance();
    if (made_.resources && options.tables) options.tables(*ResourceDatabase::Instance());
    ok = MakeHeadlessManager<AtlasManager>(options.atlases, made_.atlases) && ok;
    const int32_t sprites = database ? database->SpriteCount() : runtime_config().SpriteCount();
    ok = MakeHeadlessManager<SpriteManager>(options.sprites, made_.sprites, sprites) && ok;
    ok = MakeHeadlessManager<InstanceManager>(options.instances, made_.instances) && ok;
    ok = MakeHeadlessManager<InputManager>(options.input, made_.input) && ok;
    ok = MakeHeadlessManager<CollisionManager>(options.collision, made_.collision) && ok;
    ok = MakeHeadlessManager<PrimitiveRenderer>(options.primitives, made_.primitives) && ok;
    const int32_t fonts = database ? database->FontCount() : runtime_config().FontCount();
    ok = MakeHeadlessManager<FontManager>(options.fonts, made_.fonts, fonts) && ok;
    ok = MakeHeadlessManager<TickManager>(options.ticks, made_.ticks) && ok;
    ok = MakeHeadlessManager<AudioManager>(options.audio, made_.audio) && ok;
    ok = MakeHeadlessManager<ButtonImages>(options.buttonImages, made_.buttonImages) && ok;
    ok = MakeHeadlessManager<RKSaveManager>(options.saves, made_.saves) && ok;
    return ok;
}

bool HeadlessRuntime::Stop()
{
    if (!started_) return true;
    started_ = false;
    // Stage 26: the game's end, without its destroy events; the instances
    // parked in rooms go with the rooms, then every listed one.
    // (A test may have taken a manager down itself.)
    if (RoomManager* rooms = RoomManager::Instance(); made_.rooms && rooms) rooms->ReleaseAll();
    if (InstanceManager* instances = InstanceManager::Instance(); made_.instances && instances) instances->DestroyAll();
    if (made_.globals) release_global_variables();
    made_.globals = false;
    // The requests its scripts made (a restart, the game's end, a load) go
    // with the runtime: the next one in the process starts without them.
    value_set_real(&restart_request_global(), 0.0);
    value_set_real(&end_request_global(), 0.0);
    value_set_real(&load_request_global(), 0.0);
    forget_notices();
    // Stage 18.
    if (made_.eventTables || made_.resources) event_tables_clear();
    made_.eventTables = false;
    // The graphics command thread may still run commands a test recorded
    // (surface targets, draws), also on a graphics object the test made
    // itself; they use the managers, so they end first.
    wait_for_graphics_commands();
    // Stage 12.
    DestroyManagers();
    all_instances_list().Clear();
    // Stage 5.
    DestroyHeadlessManager<RunekilnGraphics>(made_.graphics);
    // Stage 1.
    if (made_.sineTable) DestroySineTable();
    made_.sineTable = false;
    // The handle pools go last, as the loader's end frees them.
    DestroyHeadlessManager<HandleRegistry>(made_.handles);
    runtime_config() = savedConfig_;
    return PoolUsed(instance_pool()) == instancesAtStart_ && PoolUsed(core_pool()) == coresAtStart_;
}

// destroy_managers' order.
void HeadlessRuntime::DestroyManagers()
{
    DestroyHeadlessManager<RKSaveManager>(made_.saves);
    DestroyHeadlessManager<ButtonImages>(made_.buttonImages);
    DestroyHeadlessManager<AudioManager>(made_.audio);
    DestroyHeadlessManager<TickManager>(made_.ticks);
    DestroyHeadlessManager<FontManager>(made_.fonts);
    DestroyHeadlessManager<PrimitiveRenderer>(made_.primitives);
    DestroyHeadlessManager<CollisionManager>(made_.collision);
    DestroyHeadlessManager<InputManager>(made_.input);
    DestroyHeadlessManager<InstanceManager>(made_.instances);
    DestroyHeadlessManager<SpriteManager>(made_.sprites);
    DestroyHeadlessManager<RoomManager>(made_.rooms);
    DestroyHeadlessManager<AtlasManager>(made_.atlases);
    DestroyHeadlessManager<SurfaceTable>(made_.surfaces);
    if (made_.fileHandles) file_find_reset();
    DestroyHeadlessManager<FileHandleTable>(made_.fileHandles);
    DestroyHeadlessManager<ResourceDatabase>(made_.resources);
}

}  // namespace gml
