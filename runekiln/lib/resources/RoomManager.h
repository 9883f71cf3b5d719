// Owns the current room and performs every room change. A room is entered by
// making a run-time room object (ResidentRoom) from its record inside one of
// eight fixed 4 MiB arenas. Persistent rooms stay resident after they are
// left, with their instances parked and their state kept in their arena,
// and are resumed when entered again; at most eight rooms are resident, and
// the one made longest ago (other than the current room) is evicted when a
// ninth is needed. The manager also sets up the views, moves views that
// follow an instance, holds the eight background layers and saves and loads
// the resident rooms with a saved game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/TxMatrix.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/graphics/ViewCommands.h"
#include "runekiln/lib/resources/BackgroundLayer.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

class MemoryReader;
class MemoryWriter;
class ResidentRoom;

// What the view command sets up on the graphics side.
struct ViewSetup {
    int32_t viewport[4] = {0, 0, 0, 0};  // x, y, width, height
    TxMatrix4 view;
    TxMatrix4 projection;
    // The rectangle filled with the background colour (when it is shown).
    float fill[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

class RoomManager : public TxSingleton<RoomManager> {
public:
    static constexpr int32_t kArenaCount = 8;
    static constexpr int32_t kArenaBytes = 0x400000;
    static constexpr int32_t kViewCount = 8;
    static constexpr int32_t kLayerCount = 8;
    static constexpr uint32_t kListEnd = 0xDEADBEEFu;

    RoomManager();
    ~RoomManager() override;

    bool Init() override { return true; }
    // Frees every resident room.
    bool Shutdown() override;

    // --- room changes ----------------------------------------------------------
    // The frame's room change (when one is due), then view following for
    // views 0..7 and a flush of the destroy queue. True when the room changed.
    bool ProcessRoomChange();
    // Requests a room for the next change; rooms without a record are
    // ignored.
    void SetPendingRoom(int32_t room);
    // The room has a record (0 <= room < room count + 16).
    bool RoomExists(int32_t room) const;
    // The room after the current one in the room order (the first after the
    // last, and for a current room outside the order).
    void GotoNextRoom();
    // Restart: every room's instances are destroyed and every resident room
    // but the current one freed; the given room (the first of the order for
    // -1 or a room without a record) becomes the pending room and the next
    // change sends game start. Returns the pending room.
    int32_t Reset(int32_t room);
    // A room kept since it was left (a persistent room's parked instances
    // and state) is let go, so that entering it again makes it from its
    // record. The current room, and a room nothing keeps, are left alone.
    void ForgetRoom(int32_t room);

    // --- views -------------------------------------------------------------------
    // Records the view set-up of view v for the graphics thread.
    void ApplyView(int32_t view);
    // Graphics thread: viewport, projection and transform of a recorded
    // view, and the background colour fill.
    void ExecuteViewCommand(const ViewCommand& command);
    // The view's background fill covers every pixel of the target: a view
    // port of the whole target, no turn, a fill beyond the view.
    static bool FillCoversWholeTarget(const ViewCommand& command, const ViewSetup& setup, int32_t targetWidth,
                                      int32_t targetHeight);
    // The set-up of a view on a render target of the given size. A port or
    // target with a side of 0 (or less) uses the whole target.
    static ViewSetup ComputeViewSetup(const ViewCommand& command, int32_t targetWidth, int32_t targetHeight,
                                      bool direct3D);
    // Moves view v toward the instance it follows.
    void FollowView(int32_t view);
    int32_t LastView() const { return lastView_; }

    // --- layers -----------------------------------------------------------------
    // Graphics thread: background layers 0..7 in order.
    void DrawBackgrounds();
    // Game thread: scrolling of layers 0..7.
    void UpdateBackgrounds();
    // The current room's tile layers with lower < depth <= upper.
    void DrawTileLayers(int32_t upper, int32_t lower);
    // The instance draw walk's layer step (previous >= depth > this).
    virtual void DrawLayersBetween(int32_t previousDepth, int32_t depth) { DrawTileLayers(previousDepth, depth); }
    BackgroundLayer& Layer(int32_t n) { return layers_[static_cast<size_t>(n)]; }

    // --- configuration ------------------------------------------------------------
    bool IsFlushRoom(int32_t room) const { return flushRooms_.count(room) != 0; }
    bool IsKeptRoom(int32_t room) const { return keptRooms_.count(room) != 0; }
    void AddFlushRoom(int32_t room) { flushRooms_.insert(room); }
    void AddKeptRoom(int32_t room) { keptRooms_.insert(room); }
    void SetNeutralRoom(int32_t room) { neutralRoom_ = room; }
    int32_t NeutralRoom() const { return neutralRoom_; }

    // --- saved games ----------------------------------------------------------------
    // The current room's index, then every resident room (and the current
    // one) as index and its own saved form, then 0xDEADBEEF.
    bool SaveRooms(MemoryWriter& writer);
    // Replaces every resident room by the saved ones and makes the saved
    // current room current again. The whole part is checked first (unless
    // the caller did: `checked`): a truncated or damaged part changes
    // nothing (false).
    bool LoadRooms(MemoryReader& reader, bool checked = false);
    // Reads past the part, checking it; false when it is truncated, damaged,
    // holds more rooms than there are arenas, or more instances than the
    // instance pools hold at some point of LoadRooms.
    static bool SkipRooms(MemoryReader& reader);

    // --- state ------------------------------------------------------------------------
    ResidentRoom* CurrentRoom() const { return current_; }
    // Makes a room object current without a room change (a room the caller
    // owns; tests and tools).
    void SetCurrentRoom(ResidentRoom* room) { current_ = room; }
    // -1 when no room change was requested.
    int32_t RoomRequest() const { return pending_; }
    void SetRoomRequest(int32_t room) { pending_ = room; }
    bool RestartFlag() const { return restart_ != 0; }
    // The resident room of an index (null when none is kept).
    ResidentRoom* ResidentRoomAt(int32_t room) const;
    // Rooms living in arenas.
    int32_t ArenaRoomCount() const;
    const uint8_t* ArenaBase(int32_t slot) const;
    // Frees every room object (their parked instances while the pools
    // still exist); nothing is current afterwards.
    void ReleaseAll();

private:
    ResidentRoom* MakeResidentRoom(int32_t index);
    void FreeResidentRoom(ResidentRoom* room);
    void DestroyAndFree(ResidentRoom* room);
    void MakeCurrent(ResidentRoom* room);
    void MovePersistentInstances(ResidentRoom* oldRoom, ResidentRoom* newRoom);
    ResidentRoom*& TableEntry(int32_t room);
    int32_t FreeArena() const;
    uint8_t* Arena(int32_t slot);

    std::array<BackgroundLayer, kLayerCount> layers_;
    ResidentRoom* current_ = nullptr;
    std::vector<ResidentRoom*> resident_;
    int32_t serial_ = 0;
    int32_t pending_ = -1;
    int32_t lastView_ = 0;
    uint8_t restart_ = 0;
    // The eight arenas, made on first use, and the room living in each.
    std::unique_ptr<uint8_t, void (*)(void*)> arenaBlock_;
    std::array<ResidentRoom*, kArenaCount> arenaRooms_{};
    std::set<int32_t> flushRooms_;
    std::set<int32_t> keptRooms_;
    int32_t neutralRoom_ = -1;
};

}  // namespace gml
