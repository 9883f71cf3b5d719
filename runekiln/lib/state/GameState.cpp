/*
 * Turns the whole script world into one byte stream and back. write_game_state sets the order of
 * the parts, and check_game_state and LoadGameState read in that same order, so a part added to
 * one has to be added to all three. SaveGameState serialises into a scratch area before it touches
 * the target. LoadGameState goes over the stream twice, first to check it and then to replace the
 * live state. The script built-in game_load only leaves a name in the load-request global, which
 * LoadGameState takes up later.
 */
#include "runekiln/lib/state/GameState.h"

#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "platform/CRand.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/containers/ValueList.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/ValueSerialize.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// Drops one backslash at most: "\save" gives "save", while "\\save" still gives "\save". An empty
// text stays empty.
TxString without_backslash(const GMLValue* name)
{
    ArgText text(name);
    TxStringView view = text.View();
    if (view.Length() > 0 && view.Data()[0] == '\\') view = TxStringView(view.Data() + 1, view.Length() - 1);
    return TxString(view);
}

// The values are destroyed before the array that holds them. The table ends as null with count 0,
// so freeing it a second time does nothing.
void free_table(GlobalVariables& table)
{
    if (table.values) {
        value_destroy_range(table.values, table.values + table.count);
        delete[] table.values;
    }
    table.values = nullptr;
    table.count = 0;
}

// The pools in their saved order, over each pool's saved form.
template <class Visit>
bool each_pool(HandleRegistry& registry, Visit&& visit)
{
    // The && chain runs left to right, so it is what fixes the order of the pools in the stream.
    // The first visit that gives false stops the rest.
    return visit(registry.Paths()) && visit(registry.Backgrounds()) && visit(registry.Sprites()) &&
           visit(registry.MotionGrids()) && visit(registry.TextFiles()) && visit(registry.Rooms()) &&
           visit(registry.Sounds()) && visit(registry.Lists());
}

// Checks one pool's saved form by loading it into a pool of its own.
template <class Pool>
bool check_pool(Pool&, MemoryReader& reader)
{
    // The parameter only picks the pool's type. The bytes go into the scratch pool, so the live
    // one keeps its contents.
    Pool scratch;
    return scratch.Load(reader);
}

LoadSeedSource g_loadSeedSource = nullptr;

uint32_t load_seed() { return g_loadSeedSource ? g_loadSeedSource() : static_cast<uint32_t>(std::time(nullptr)); }

}  // namespace

void set_load_seed_source(LoadSeedSource source) { g_loadSeedSource = source; }

bool write_game_state(MemoryWriter& writer)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    InstanceManager* instances = InstanceManager::Instance();
    RoomManager* rooms = RoomManager::Instance();
    if (!registry || !instances || !rooms) return false;
    GMLValue room;
    room_get(&room);
    // The first write that fails ends the chain and makes the result false. What was written up to
    // then stays in the writer, so the caller must discard it.
    return SaveGlobals(global_variables(), writer) && write_room_state_globals(writer) &&
           value_serialise(&room, writer) && value_serialise(&room_persistent_global(), writer) &&
           value_serialise(&restart_request_global(), writer) && value_serialise(&end_request_global(), writer) &&
           each_pool(*registry, [&](auto& pool) { return pool.Save(writer); }) && instances->SaveIds(writer) &&
           rooms->SaveRooms(writer);
}

bool check_game_state(MemoryReader& reader)
{
    HandleRegistry& registry = HandleRegistry::Get();
    // The globals are read into a local table, so the live one is not changed. It is freed before
    // the result is looked at, which also covers a table filled only in part.
    GlobalVariables globals;
    bool ok = LoadGlobals(globals, reader);
    free_table(globals);
    if (!ok || !skip_room_state_globals(reader)) return false;
    // The four single values between the room state and the pools: the room, the room-persistent
    // flag, the restart request and the end request.
    for (int i = 0; i < 4; ++i)
        if (!value_skip(reader)) return false;
    if (!each_pool(registry, [&](auto& pool) { return check_pool(pool, reader); })) return false;
    // The next instance id is read only to move past it; its value is not judged.
    int32_t nextId = 0;
    return reader.ReadI32(nextId) && RoomManager::SkipRooms(reader);
}

bool SaveGameState(const TxString& name)
{
    RKSaveManager* saves = RKSaveManager::Instance();
    SaveBuffer* memoryFile = saves ? saves->GetBuffer(name) : nullptr;
    // A memory file sets the limit by its own size: one of 65536 bytes takes a state of at most
    // 65536 bytes. The fixed limit holds only for a save to a file.
    int32_t capacity = memoryFile ? memoryFile->size : kGameStateBytes;
    if (capacity <= 0) return false;

    // The state is written into an area of the target's size first, so a
    // state that does not fit never replaces the previous save.
    std::unique_ptr<uint8_t[]> area(new (std::nothrow) uint8_t[static_cast<size_t>(capacity)]());
    // The nothrow allocation gives null when memory is short, and the save then fails with the
    // target untouched.
    if (!area) return false;
    MemoryBuffer buffer(area.get(), capacity);
    buffer.hasContent = 1;
    MemoryWriter writer(&buffer);
    if (!write_game_state(writer) || writer.Failed()) return false;

    if (memoryFile) {
        // The whole capacity is copied, not just the part written. The area began zero-filled, so
        // nothing of a longer earlier save is left behind a shorter new one.
        std::memcpy(memoryFile->data, area.get(), static_cast<size_t>(capacity));
        memoryFile->present = 1;
        return true;
    }
    return writer.SaveFile(name);
}

bool LoadGameState()
{
    GMLValue* request = &load_request_global();
    // The name is copied out before the request becomes 0, because that drops the string it came
    // from. Clearing it ahead of every early return means that a failed load is not tried again at
    // each check.
    TxString name(value_text(request) ? *value_text(request) : TxString());
    value_set_real(request, 0.0);

    RKSaveManager* saves = RKSaveManager::Instance();
    SaveBuffer* memoryFile = saves ? saves->GetBuffer(name) : nullptr;
    MemoryBuffer memoryArea;
    MemoryReader reader(&memoryArea);
    if (memoryFile) {
        memoryArea.data = memoryFile->data;
        memoryArea.length = memoryFile->size;
        memoryArea.hasContent = 1;
    } else if (!reader.LoadFile(name)) {
        return false;
    }
    MemoryBuffer* bytes = reader.Buffer();
    if (!bytes || !bytes->data) return false;

    // Everything is checked before anything is torn down.
    bytes->position = 0;
    if (!check_game_state(reader)) return false;
    // The check has moved the position through the whole state, so the real load has to start over
    // from the first byte.
    bytes->position = 0;

    InstanceManager* instances = InstanceManager::Instance();
    HandleRegistry* registry = HandleRegistry::Instance();
    RoomManager* rooms = RoomManager::Instance();
    // This is the last return before the running state is changed. A new test that may refuse a
    // load belongs above it.
    if (!instances || !registry || !rooms) return false;
    instances->DestroyDeactivated();
    instances->ReleaseSpareInstances();

    GMLValue room;
    // The release below runs even when an earlier read failed and the room was never filled, so
    // the value has to start out cleared.
    value_clear(&room);
    bool ok =
        LoadGlobals(global_variables(), reader) && read_room_state_globals(reader) && value_deserialise(&room, reader);
    if (ok) room_set(&room);
    value_release(&room);
    ok = ok && value_load(&room_persistent_global(), reader) && value_load(&restart_request_global(), reader) &&
         value_load(&end_request_global(), reader);

    // No recorded draw may refer to what is about to be replaced (a headless
    // runtime has no graphics object, and no draws).
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->FinishFrame();
    // The stream holds no surfaces, so those of the replaced state are released, after the frame
    // that may have used them is finished.
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->ReleaseAllSurfaces();

    // Each pool loads in place, by the same Load that check_pool has already run over these bytes.
    ok = ok && each_pool(*registry, [&](auto& pool) { return pool.Load(reader); });
    ok = ok && instances->LoadIds(reader) && rooms->LoadRooms(reader, true);
    // This step and the reseeding do not depend on ok; they also run when one of the reads above
    // failed.
    registry->Textures().Clear();
    platform::CSrand(load_seed());
    return ok;
}

GMLValue* game_save(GMLValue* result, const GMLValue* name)
{
    // The result is dropped: the script gets undefined whether or not the state was written.
    SaveGameState(without_backslash(name));
    return value_make(result, ValueTag::Undefined);
}

GMLValue* game_load(GMLValue* result, const GMLValue* name)
{
    // The backslash is dropped here as in game_save, so both reach the same name. A second call
    // before the load replaces the first name.
    value_set_string(&load_request_global(), without_backslash(name));
    return value_make(result, ValueTag::Undefined);
}

}  // namespace gml
