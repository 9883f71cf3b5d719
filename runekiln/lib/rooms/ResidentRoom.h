// The run-time object of one room while the room manager keeps it. It
// creates the room's placed instances and runs their creation code and
// create events, runs the room's creation code, sends the room's instances
// the game start, room start and room end events, and, for a persistent
// room, keeps the room's state and its non-persistent instances in its
// arena while the player is elsewhere, so that coming back resumes the room.
//
// The arena (a block the room manager owns) holds a 1 MiB state area (the
// room-state globals, the tile layers and the creation counter) followed by
// the parked-instance area. Nothing is written past either area: parked
// instances that do not fit stay in memory instead, and a state that does
// not fit is not kept (coming back then keeps the values set from the room
// record and the layers as they are).
#pragma once

#include <cstdint>
#include <vector>

#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/resources/RoomTileLayers.h"

namespace gml {

class GMLInstanceCore;
class MemoryReader;
class MemoryWriter;
struct RoomRecord;

class ResidentRoom {
public:
    static constexpr int32_t kArenaBytes = 0x400000;  // 4 MiB
    static constexpr int32_t kStateBytes = 0x100000;  // 1 MiB

    // A room without an arena (nothing can be parked or kept).
    explicit ResidentRoom(int32_t index = 0) : roomIndex(index) {}
    // Frees what is still parked.
    ~ResidentRoom();
    ResidentRoom(const ResidentRoom&) = delete;
    ResidentRoom& operator=(const ResidentRoom&) = delete;

    // Persistent 0, first visit 1, nothing parked, both areas over the
    // arena, empty tile layers.
    void Init(int32_t index, uint8_t* arenaBase, int32_t arenaBytes, int32_t slot, int32_t serial);

    void AddParked(GMLInstanceCore* core) { parked.push_back(core); }
    // Hands out the next creation counter value.
    int32_t TakeCreationCounter() { return creationCounter++; }

    // The placed instances of the record (at most 1024; ids of live
    // persistent instances already in this room are skipped), then their
    // creation code, then their create events.
    void CreateInstances(const RoomRecord& record);
    // The room's creation code (a duplicated room runs its source room's)
    // with a temporary self and other.
    void RunCreationCode();
    // Event 7/2, 7/4 or 7/5 to every live instance of the room.
    void SendGameStart();
    void SendRoomStart();
    void SendRoomEnd();

    // Parked instances into the parked area, then freed.
    void SaveInstances();
    // The parked instances back from the parked area (not yet registered).
    void Resume();
    // The room-state globals (or, when this room is not current, the state
    // already kept), the tile layers and the creation counter into the
    // state area.
    void SaveState(bool isCurrent);
    // Reads them back; nothing when no state is kept.
    void RestoreState();

    // The room's part of a saved game; `isCurrent`: the live instances of
    // the room are written, else the parked ones.
    bool Write(MemoryWriter& writer, bool isCurrent);
    // Reads that part into this (freshly initialised) room: its state is
    // kept, its tile layers read, its instances parked and saved into the
    // parked area (or, for a room about to be resumed, kept parked in
    // memory). False when the part is truncated or damaged.
    bool Read(MemoryReader& reader, bool keepParked = false);
    // Reads past such a part, checking it; false when it is truncated,
    // damaged, or names a room the game data does not have. `instances`,
    // when given, gets the number of instances the part holds and the
    // bytes of their list.
    struct SavedInstances {
        int32_t count = 0;
        int32_t bytes = 0;
    };
    static bool Skip(MemoryReader& reader, SavedInstances* instances = nullptr);

    // Frees the parked instances, the tile layers and the areas' contents.
    void Release();
    // Zero-fills the parts of the arena that were written.
    void ClearArena();

    bool HasKeptState() const { return stateKept_; }
    int32_t ParkedCount() const { return static_cast<int32_t>(parked.size()); }

    uint8_t persistent = 0;
    uint8_t firstVisit = 1;
    int32_t roomIndex = 0;
    uint8_t* arena = nullptr;
    int32_t arenaSize = 0;
    int32_t arenaSlot = -1;
    int32_t creationCounter = 0;
    int32_t age = 0;
    std::vector<GMLInstanceCore*> parked;
    MemoryBuffer stateBuffer;
    MemoryBuffer parkedBuffer;
    RoomTileLayers layers;

private:
    void FreeParked();
    bool WriteParked(MemoryWriter& writer) const;
    bool ReadParked(MemoryReader& reader);
    void SendToRoom(void (GMLInstanceCore::*send)());

    bool stateKept_ = false;
    // Parked instances are in the parked area (not in `parked`).
    bool parkedSaved_ = false;
    // Bytes of the areas written so far (what a clear must zero).
    int32_t stateUsed_ = 0;
    int32_t parkedUsed_ = 0;
    // Bytes of the state and the parked instances kept now.
    int32_t stateLength_ = 0;
    int32_t parkedLength_ = 0;
};

}  // namespace gml
