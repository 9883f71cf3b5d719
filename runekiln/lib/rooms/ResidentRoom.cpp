/*
 * Takes a room from entry to exit and back: it makes the placed instances, runs their code, sends
 * events to the live ones, and packs what must outlast a visit into two areas of the arena. The
 * flags stateKept_ and parkedSaved_ say whether the matching area can be read back, and the
 * lengths beside them say how much of it. Init lays the areas over the arena, so until it has run
 * nothing can be saved there. Write, Skip and Read share one byte layout, so a change to one has
 * to be made in the other two.
 */
#include "runekiln/lib/rooms/ResidentRoom.h"

#include <algorithm>
#include <cstring>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/CreationCode.h"
#include "runekiln/lib/state/InstanceState.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// Instances a room holds at most (the instance pools hold this many).
constexpr int32_t kMaxParked = 2048;

// The room whose creation code a room runs: its own below the room count,
// else (a duplicated room) the room it was copied from.
int32_t code_room(int32_t roomIndex, const RoomRecord* record)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    // With 20 rooms in the database, index 7 gives 7, while a duplicate at index 23 whose
    // sourceRoom is 7 gives 7 as well. A result of -1 tells the callers to run no code.
    if (database && roomIndex < database->RoomCount()) return roomIndex;
    return record ? record->sourceRoom : -1;
}

// Rewinds without zeroing, so bytes of a longer earlier write stay behind the new end; the lengths
// kept in the room mark where valid data stops. A caller whose write then fails puts hasContent
// back to 0.
void reset_area(MemoryBuffer& buffer)
{
    buffer.position = 0;
    buffer.hasContent = 1;
}

}  // namespace

ResidentRoom::~ResidentRoom() { FreeParked(); }

void ResidentRoom::Init(int32_t index, uint8_t* arenaBase, int32_t arenaBytes, int32_t slot, int32_t serial)
{
    roomIndex = index;
    arena = arenaBase;
    arenaSize = arenaBytes;
    arenaSlot = slot;
    age = serial;
    persistent = 0;
    firstVisit = 1;
    creationCounter = 0;
    FreeParked();
    layers.Clear();
    // The state area is served first: a 4 MiB arena splits into 1 MiB of state and 3 MiB for
    // parked instances, while an arena of 1 MiB or less leaves the parked area with length 0.
    int32_t stateBytes = std::min(kStateBytes, arenaBytes);
    stateBuffer.FreeData();
    parkedBuffer.FreeData();
    if (arenaBase && arenaBytes > 0) {
        stateBuffer.data = arenaBase;
        stateBuffer.length = stateBytes;
        parkedBuffer.data = arenaBase + stateBytes;
        parkedBuffer.length = arenaBytes - stateBytes;
    }
    stateKept_ = false;
    parkedSaved_ = false;
    stateUsed_ = 0;
    parkedUsed_ = 0;
    stateLength_ = 0;
    parkedLength_ = 0;
}

// --- entering a room --------------------------------------------------------------

void ResidentRoom::CreateInstances(const RoomRecord& record)
{
    InstanceManager* manager = InstanceManager::Instance();
    std::vector<int32_t> carried;
    if (manager)
        for (GMLInstanceCore* core = manager->ByObject().Head(); core; core = core->nextByObject)
            if (core->room == this && core->persistent > 0) carried.push_back(core->id);
    // The binary search below needs ascending ids. With 100002 and 100007 carried in, a record
    // that places 100001 and 100002 creates only 100001.
    std::sort(carried.begin(), carried.end());

    roomIndex = record.roomIndex;
    persistent = record.persistent != 0 ? 1 : 0;
    layers.Clear();
    layers.BuildFromRoom(record);
    // Without an instance manager the room still gets its index, persistence and layers.
    if (!manager) return;

    // Placed instances are remembered by id: creation code may destroy
    // instances, and a flush would free their records.
    int32_t count = std::min<int32_t>(static_cast<int32_t>(record.instances.size()), kMaxPlacedInstances);
    std::vector<int32_t> made;
    made.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const RoomInstance& placed = record.instances[static_cast<size_t>(i)];
        if (std::binary_search(carried.begin(), carried.end(), placed.id)) continue;
        if (GMLInstanceCore* core = manager->CreatePlacedInstance(placed.objectIndex, &placed, this))
            made.push_back(core->id);
    }
    // Looks the id up afresh, because the code run for one instance may destroy another that is
    // still waiting its turn; such an instance gets no creation code.
    auto live = [manager](int32_t id) -> GMLInstanceCore* {
        GMLInstanceCore* core = manager->FindById(id);
        return core && core->instance && !core->destroyed ? core : nullptr;
    };
    int32_t codeRoom = code_room(roomIndex, &record);
    if (codeRoom >= 0) {
        // This is a separate pass so that the placed instances all exist before the first creation
        // code runs and may refer to one later in the list.
        for (int32_t id : made) {
            CreationCodeFunction code = get_instance_creation_code(codeRoom, id);
            if (!code) continue;
            if (GMLInstanceCore* core = live(id)) {
                // Creation code is script code: the destroy queue waits for it.
                EventHandlerScope scope;
                code(core->instance, core->instance);
            }
        }
    }
    // Every instance made here gets its create event, also one its creation
    // code destroyed: its destroy event has run, but its record stays until
    // the destroy queue is flushed after the room entry.
    for (int32_t id : made) {
        GMLInstanceCore* core = manager->FindById(id);
        if (core && core->instance) core->SendCreate();
    }
}

void ResidentRoom::RunCreationCode()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    const RoomRecord* record = database ? database->GetRoomRecord(roomIndex) : nullptr;
    int32_t codeRoom = code_room(roomIndex, record);
    if (codeRoom < 0) return;
    CreationCodeFunction code = get_room_creation_code(codeRoom);
    if (!code) return;
    GMLInstance self;
    GMLInstance other;
    self.MarkLive();
    other.MarkLive();
    // Declared last, the scope ends first, while self and other still exist. Both are locals, so
    // the code must leave no pointer to them behind.
    EventHandlerScope scope;
    code(&self, &other);
}

void ResidentRoom::SendToRoom(void (GMLInstanceCore::*send)())
{
    InstanceManager& manager = InstanceManager::Get();
    CoreWalk walk(manager.ByObject());
    // The room and liveness tests come right before the send, so an instance that an earlier
    // handler made inactive or moved to another room is passed over.
    while (GMLInstanceCore* core = walk.Next())
        if (core->room == this && core->IsLive()) (core->*send)();
}

void ResidentRoom::SendGameStart() { SendToRoom(&GMLInstanceCore::SendGameStart); }
void ResidentRoom::SendRoomStart() { SendToRoom(&GMLInstanceCore::SendRoomStart); }
void ResidentRoom::SendRoomEnd() { SendToRoom(&GMLInstanceCore::SendRoomEnd); }

// --- parked instances ---------------------------------------------------------------

void ResidentRoom::FreeParked()
{
    std::vector<GMLInstanceCore*> cores;
    // The list is emptied before the first core is freed, so parked never holds a freed pointer
    // and a second call finds nothing to do.
    cores.swap(parked);
    for (GMLInstanceCore* core : cores) free_unlisted_core(core);
}

bool ResidentRoom::WriteParked(MemoryWriter& writer) const
{
    // The count goes ahead of the cores, as ReadParked expects. A failed write may leave part of
    // the list in the writer, so the caller has to discard it.
    if (!writer.WriteI32(static_cast<int32_t>(parked.size()))) return false;
    for (const GMLInstanceCore* core : parked)
        if (!save_core(*core, writer)) return false;
    return true;
}

bool ResidentRoom::ReadParked(MemoryReader& reader)
{
    int32_t count = 0;
    // The count is tested before the present list is freed: 2049 is refused and leaves parked as
    // it was.
    if (!reader.ReadI32(count) || count < 0 || count > kMaxParked) return false;
    FreeParked();
    for (int32_t i = 0; i < count; ++i) {
        GMLInstanceCore* core = load_core(reader, this);
        // Cores read before the failure stay in parked, where the room still owns them and the
        // next FreeParked frees them.
        if (!core) return false;
        parked.push_back(core);
    }
    return true;
}

void ResidentRoom::SaveInstances()
{
    reset_area(parkedBuffer);
    MemoryWriter writer(&parkedBuffer);
    bool saved = parkedBuffer.data && WriteParked(writer);
    // This mark only grows, and a failed write counts too, since its bytes must be zeroed later.
    // After saves of 5000 and then 3000 bytes it stays at 5000, while parkedLength_ is 3000.
    parkedUsed_ = std::max(parkedUsed_, writer.Position());
    parkedLength_ = saved ? writer.Position() : 0;
    if (!saved) {
        // What does not fit stays in memory; Resume then takes it from there.
        parkedBuffer.hasContent = 0;
        parkedSaved_ = false;
        return;
    }
    parkedSaved_ = true;
    // From here on the area holds the only copy; the list may be freed only once the write has
    // succeeded.
    FreeParked();
}

void ResidentRoom::Resume()
{
    if (!parkedSaved_) return;  // nothing saved: the parked list is as it was
    parkedBuffer.position = 0;
    MemoryReader reader(&parkedBuffer);
    // A list that fails to read back is dropped whole, so the room never resumes with part of its
    // instances.
    if (!ReadParked(reader)) FreeParked();
    parkedSaved_ = false;
}

// --- room state -------------------------------------------------------------------------

void ResidentRoom::SaveState(bool isCurrent)
{
    if (!stateBuffer.data) return;
    if (!isCurrent) {
        // Not the current room: what it kept when it was left stays as it is.
        return;
    }
    reset_area(stateBuffer);
    MemoryWriter writer(&stateBuffer);
    // RestoreState and skip_state read in this same order: globals, layers, counter. The chain
    // stops at the first part that does not fit, and the state then counts as not kept.
    stateKept_ = write_room_state_globals(writer) && layers.Write(writer) && writer.WriteI32(creationCounter);
    stateUsed_ = std::max(stateUsed_, writer.Position());
    stateLength_ = stateKept_ ? writer.Position() : 0;
    if (!stateKept_) stateBuffer.hasContent = 0;
}

void ResidentRoom::RestoreState()
{
    if (!stateKept_) return;
    stateBuffer.position = 0;
    MemoryReader reader(&stateBuffer);
    // The area was written by SaveState or checked when a saved game was
    // read, so it reads back whole.
    if (read_room_state_globals(reader) && layers.Read(reader)) {
        int32_t counter = 0;
        if (reader.ReadI32(counter)) creationCounter = counter;
    }
}

// --- saved games ----------------------------------------------------------------------------

bool ResidentRoom::Write(MemoryWriter& writer, bool isCurrent)
{
    if (!writer.WriteI32(roomIndex) || !writer.Write(&persistent, 1) || !writer.Write(&firstVisit, 1) ||
        !writer.WriteI32(creationCounter))
        return false;

    // The state: for the current room its live globals, layers and counter;
    // for another room what it kept when it was left.
    int32_t lengthAt = writer.Position();
    // The length is known only after the state is written, so a zero holds its place until WriteAt
    // fills it in. A room without kept state leaves it 0, which Skip and Read take to mean that no
    // state follows.
    if (!writer.WriteI32(0)) return false;
    int32_t start = writer.Position();
    if (isCurrent) {
        if (!write_room_state_globals(writer) || !layers.Write(writer) || !writer.WriteI32(creationCounter))
            return false;
    } else if (stateKept_) {
        if (!writer.Write(stateBuffer.data, stateLength_)) return false;
    }
    int32_t length = writer.Position() - start;
    uint8_t bytes[4];
    // Low byte first, to match ReadI32: a length of 0x1234 becomes 34 12 00 00.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
    if (!writer.WriteAt(lengthAt, bytes, 4)) return false;
    // The layers go out again outside the state part, because Read fills the room's layers from
    // here even when no state was kept.
    if (!layers.Write(writer)) return false;

    if (isCurrent) {
        // Gathered before writing because the count precedes the cores, the same form that
        // WriteParked gives.
        std::vector<const GMLInstanceCore*> live;
        if (InstanceManager* manager = InstanceManager::Instance())
            for (GMLInstanceCore* core = manager->ByObject().Head(); core; core = core->nextByObject)
                if (core->room == this && core->IsLive() && core->instance) live.push_back(core);
        if (!writer.WriteI32(static_cast<int32_t>(live.size()))) return false;
        for (const GMLInstanceCore* core : live)
            if (!save_core(*core, writer)) return false;
        return true;
    }
    // The area already holds the count and cores in WriteParked's form, so its bytes are copied
    // unchanged.
    if (parkedSaved_) return writer.Write(parkedBuffer.data, parkedLength_);
    return WriteParked(writer);
}

namespace {

// The state part of a room's saved form: globals, layers, counter.
bool skip_state(MemoryReader& reader)
{
    int32_t counter = 0;
    return skip_room_state_globals(reader) && RoomTileLayers::Skip(reader) && reader.ReadI32(counter);
}

// Follows the order in which Write puts out the head: 4 + 1 + 1 + 4 + 4 = 14 bytes, with the state
// right behind.
struct SavedRoomHead {
    int32_t index = 0;
    uint8_t persistent = 0;
    uint8_t firstVisit = 0;
    int32_t counter = 0;
    int32_t stateLength = 0;
};

bool read_head(MemoryReader& reader, SavedRoomHead& head)
{
    // The length later serves as a copy size and a pointer offset, so it must be non-negative,
    // within the state area's size and within what the reader has left.
    return reader.ReadI32(head.index) && reader.Read(&head.persistent, 1) && reader.Read(&head.firstVisit, 1) &&
           reader.ReadI32(head.counter) && reader.ReadI32(head.stateLength) && head.stateLength >= 0 &&
           head.stateLength <= ResidentRoom::kStateBytes && head.stateLength <= reader.Remaining();
}

}  // namespace

bool ResidentRoom::Skip(MemoryReader& reader, SavedInstances* instances)
{
    SavedRoomHead head;
    if (!read_head(reader, head)) return false;
    const ResourceDatabase* database = ResourceDatabase::Instance();
    if (!database || !database->HasRoom(head.index)) return false;
    MemoryBuffer* buffer = reader.Buffer();
    if (!buffer) return false;
    if (head.stateLength > 0) {
        // The state gets a buffer that ends where it ends, so reading it cannot run on into the
        // layers. It must also be used up exactly: a 500-byte state whose parts end at 496 is
        // refused.
        MemoryBuffer state(buffer->data + buffer->position, head.stateLength);
        MemoryReader stateReader(&state);
        if (!skip_state(stateReader) || state.position != head.stateLength) return false;
        // The inner reader moved only its own buffer, so the outer position is advanced by hand.
        buffer->position += head.stateLength;
    }
    if (!RoomTileLayers::Skip(reader)) return false;
    // Taken before the count is read, so the reported bytes include the count itself.
    const int32_t listStart = buffer->position;
    int32_t count = 0;
    if (!reader.ReadI32(count) || count < 0 || count > kMaxParked) return false;
    for (int32_t i = 0; i < count; ++i)
        if (!skip_core(reader)) return false;
    if (instances) *instances = {count, buffer->position - listStart};
    return true;
}

bool ResidentRoom::Read(MemoryReader& reader, bool keepParked)
{
    SavedRoomHead head;
    if (!read_head(reader, head)) return false;
    // Fields are set as they are read, so a false return leaves the room partly filled.
    roomIndex = head.index;
    persistent = head.persistent;
    firstVisit = head.firstVisit;
    creationCounter = head.counter;
    MemoryBuffer* buffer = reader.Buffer();
    stateKept_ = false;
    if (head.stateLength > 0) {
        if (!buffer || !stateBuffer.data || head.stateLength > stateBuffer.length) return false;
        // The state is copied unparsed; its globals and counter take effect only when RestoreState
        // reads them.
        std::memcpy(stateBuffer.data, buffer->data + buffer->position, static_cast<size_t>(head.stateLength));
        buffer->position += head.stateLength;
        stateBuffer.hasContent = 1;
        stateUsed_ = std::max(stateUsed_, head.stateLength);
        stateLength_ = head.stateLength;
        stateKept_ = true;
    }
    if (!layers.Read(reader)) return false;
    if (!ReadParked(reader)) return false;
    // With keepParked the list stays in memory and parkedSaved_ stays false on a fresh room, so a
    // following Resume leaves the list alone.
    if (!keepParked) SaveInstances();
    return true;
}

void ResidentRoom::Release()
{
    // The used marks are left standing, so that ClearArena can still zero what was written.
    FreeParked();
    layers.Clear();
    parkedSaved_ = false;
    stateKept_ = false;
}

void ResidentRoom::ClearArena()
{
    // Zeroes only the written front of the area: a state that reached 20000 bytes costs 20000, not
    // the whole 1 MiB. The kept flags are not touched here; Release lowers them.
    if (stateBuffer.data && stateUsed_ > 0) std::memset(stateBuffer.data, 0, static_cast<size_t>(stateUsed_));
    if (parkedBuffer.data && parkedUsed_ > 0) std::memset(parkedBuffer.data, 0, static_cast<size_t>(parkedUsed_));
    stateUsed_ = 0;
    parkedUsed_ = 0;
}

}  // namespace gml
