#include "runekiln/lib/resources/RoomManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace gml {

namespace {

// The collision grid every room gets.
constexpr int32_t kCollisionArea = 1536;
constexpr int32_t kCollisionCell = 16;
constexpr int32_t kFirstCarriedKey = 1000000;

ResourceDatabase* room_database() { return ResourceDatabase::Instance(); }

void set_room_global(int32_t room)
{
    GMLValue value;
    value_init_real(&value, room);
    room_set(&value);
}

// The finishing of the graphics frame before room memory is freed: the
// command list drained, the next frame slice, the render list submitted,
// the render context idle. Rooms also run without a graphics object (a
// headless runtime), which has no frame to finish.
void finish_graphics_frame()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->FinishFrame();
}

// The background layers are read by the draws queued for the graphics
// command thread (DrawBackgrounds): before the game thread changes a layer,
// every command queued so far has run. In the game's loop the tick's end has
// drained the list already, and this costs one look at the queue.
void wait_for_queued_draws() { wait_for_graphics_commands(); }

// Also at teardown, when the surface table may be gone already.
void release_surfaces()
{
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->ReleaseAllSurfaces();
}

}  // namespace

RoomManager::RoomManager() : arenaBlock_(nullptr, &std::free) {}

RoomManager::~RoomManager()
{
    ReleaseAll();
    if (Instance() == this) SetInstance(nullptr);
}

bool RoomManager::Shutdown()
{
    ReleaseAll();
    return true;
}

// --- resident rooms -------------------------------------------------------------------

ResidentRoom*& RoomManager::TableEntry(int32_t room)
{
    static ResidentRoom* none = nullptr;
    none = nullptr;
    const ResourceDatabase* data = room_database();
    size_t wanted = static_cast<size_t>(data ? data->RoomCount() + ResourceDatabase::kExtraRoomSlots : 0);
    if (resident_.size() < wanted) resident_.resize(wanted, nullptr);
    if (room < 0 || static_cast<size_t>(room) >= resident_.size()) return none;
    return resident_[static_cast<size_t>(room)];
}

ResidentRoom* RoomManager::ResidentRoomAt(int32_t room) const
{
    if (room < 0 || static_cast<size_t>(room) >= resident_.size()) return nullptr;
    return resident_[static_cast<size_t>(room)];
}

int32_t RoomManager::ArenaRoomCount() const
{
    int32_t count = 0;
    for (const ResidentRoom* room : arenaRooms_)
        if (room) ++count;
    return count;
}

uint8_t* RoomManager::Arena(int32_t slot)
{
    if (!arenaBlock_) {
        // Pages of a zeroed block are only touched when a room writes them.
        arenaBlock_.reset(static_cast<uint8_t*>(std::calloc(kArenaCount, kArenaBytes)));
        if (!arenaBlock_) return nullptr;
    }
    return arenaBlock_.get() + static_cast<size_t>(slot) * kArenaBytes;
}

const uint8_t* RoomManager::ArenaBase(int32_t slot) const
{
    if (!arenaBlock_ || slot < 0 || slot >= kArenaCount) return nullptr;
    return arenaBlock_.get() + static_cast<size_t>(slot) * kArenaBytes;
}

int32_t RoomManager::FreeArena() const
{
    for (int32_t slot = 0; slot < kArenaCount; ++slot)
        if (!arenaRooms_[static_cast<size_t>(slot)]) return slot;
    return -1;
}

ResidentRoom* RoomManager::MakeResidentRoom(int32_t index)
{
    int32_t slot = FreeArena();
    if (slot < 0) {
        // Evict the room made longest ago, never the current one.
        ResidentRoom* oldest = nullptr;
        for (ResidentRoom* room : arenaRooms_)
            if (room && room != current_ && (!oldest || room->age < oldest->age)) oldest = room;
        if (!oldest) return nullptr;
        DestroyAndFree(oldest);
        slot = FreeArena();
    }
    uint8_t* base = Arena(slot);
    if (!base) return nullptr;
    auto* room = new ResidentRoom(index);
    arenaRooms_[static_cast<size_t>(slot)] = room;
    room->Init(index, base, kArenaBytes, slot, serial_++);
    const RoomRecord* record = room_database() ? room_database()->GetRoomRecord(index) : nullptr;
    room->persistent = record && record->persistent != 0 ? 1 : 0;
    return room;
}

void RoomManager::FreeResidentRoom(ResidentRoom* room)
{
    if (!room) return;
    ResidentRoom*& entry = TableEntry(room->roomIndex);
    if (entry == room) entry = nullptr;
    for (ResidentRoom*& held : resident_)
        if (held == room) held = nullptr;
    if (current_ == room) current_ = nullptr;
    bool owned = false;
    for (ResidentRoom*& arenaRoom : arenaRooms_)
        if (arenaRoom == room) {
            arenaRoom = nullptr;
            owned = true;
        }
    room->Release();
    room->ClearArena();
    // Rooms made by the caller (SetCurrentRoom) are only let go.
    if (owned) delete room;
}

// Also at teardown (ReleaseAll), after the instance manager is gone.
void RoomManager::DestroyAndFree(ResidentRoom* room)
{
    if (InstanceManager* instances = InstanceManager::Instance()) instances->DestroyRoomInstances(room);
    FreeResidentRoom(room);
}

void RoomManager::ReleaseAll()
{
    for (ResidentRoom*& room : arenaRooms_) {
        if (!room) continue;
        room->Release();
        room->ClearArena();
        delete room;
        room = nullptr;
    }
    resident_.clear();
    current_ = nullptr;
    pending_ = -1;
}

// --- room changes ------------------------------------------------------------------------

bool RoomManager::RoomExists(int32_t room) const
{
    const ResourceDatabase* data = room_database();
    return data && data->HasRoom(room);
}

void RoomManager::SetPendingRoom(int32_t room)
{
    if (RoomExists(room)) pending_ = room;
}

void RoomManager::GotoNextRoom()
{
    const ResourceDatabase* data = room_database();
    if (!current_ || !data || data->GetRoomOrderCount() == 0) return;
    int32_t position = data->FindRoomInOrder(current_->roomIndex);
    int32_t next = position < 0 ? 0 : (position + 1) % data->GetRoomOrderCount();
    SetPendingRoom(data->GetRoomInOrder(next));
}

int32_t RoomManager::Reset(int32_t room)
{
    InputManager::Get().SetRumble(0, 0.0f);
    InstanceManager* instances = InstanceManager::Instance();
    if (instances && current_) instances->DestroyRoomInstances(current_);
    // The current room lost its instances: should it be kept when it is
    // left, coming back to it makes its placed instances again instead of
    // resuming an empty room.
    if (current_) current_->firstVisit = 1;
    for (ResidentRoom* resident : arenaRooms_)
        if (resident && resident != current_) DestroyAndFree(resident);
    // A room without a record is never made pending: the first room of the
    // order stands in for it.
    if (room < 0 || !RoomExists(room)) room = room_database() ? room_database()->GetRoomInOrder(0) : -1;
    restart_ = 1;
    pending_ = RoomExists(room) ? room : -1;
    return pending_;
}

void RoomManager::ForgetRoom(int32_t room)
{
    ResidentRoom* kept = ResidentRoomAt(room);
    if (kept != nullptr && kept != current_) DestroyAndFree(kept);
}

bool RoomManager::ProcessRoomChange()
{
    // 1. The script may have changed the current room's persistence.
    if (current_) {
        uint8_t wanted = value_number(&room_persistent_global()) > 0.0 ? 1 : 0;
        if (current_->persistent != wanted) current_->persistent = wanted;
    }

    // 2. A change of the room global starts a change; a room global that
    // names no room goes back to the current room.
    if (pending_ < 0 && (!current_ || room_global() != current_->roomIndex)) {
        if (RoomExists(room_global())) pending_ = room_global();
        else if (current_) set_room_global(current_->roomIndex);
    }
    if (pending_ < 0) {
        for (int32_t view = 0; view < kViewCount; ++view) FollowView(view);
        InstanceManager::Get().FlushDestroyQueue();
        return false;
    }

    // 3. The room object of the new room. The current persistent room is
    // left and entered again as the same object, its instances saved before
    // they are resumed.
    ResidentRoom* oldRoom = current_;
    int32_t oldIndex = oldRoom ? oldRoom->roomIndex : -1;
    int32_t newIndex = pending_;
    ResidentRoom* kept = TableEntry(newIndex);
    bool sameRoom = oldRoom && newIndex == oldIndex && (oldRoom->persistent || kept == oldRoom);
    if (sameRoom && !oldRoom->persistent) {
        // A kept room that is no longer persistent is made again.
        TableEntry(newIndex) = nullptr;
        sameRoom = false;
        kept = nullptr;
    }
    ResidentRoom* newRoom = nullptr;
    if (!sameRoom) {
        if (kept && kept != oldRoom) {
            newRoom = kept;
            newRoom->Resume();
        } else {
            newRoom = MakeResidentRoom(newIndex);
        }
        if (!newRoom) {
            pending_ = -1;
            return false;
        }
    }

    // 5. Leaving the old room.
    InstanceManager* instances = InstanceManager::Instance();
    if (oldRoom) {
        oldRoom->SendRoomEnd();
        if (instances) {
            instances->FlushDestroyQueue();
            instances->ParkRoomInstances(oldRoom);
        }
        if (oldRoom->persistent) {
            oldRoom->SaveInstances();
            oldRoom->SaveState(true);
            TableEntry(oldIndex) = oldRoom;
        }
    }
    if (sameRoom) {
        newRoom = oldRoom;
        newRoom->Resume();
    }

    // 6, 7.
    pending_ = -1;
    MakeCurrent(newRoom);
    if (oldRoom && oldRoom != newRoom) MovePersistentInstances(oldRoom, newRoom);

    // 8. The level atlas.
    AtlasManager* atlases = AtlasManager::Instance();
    if (newIndex != neutralRoom_ && atlases) {
        const bool levelChanges = atlases->GetRoomLevelAtlas(newIndex) != atlases->GetRoomLevelAtlas(oldIndex);
        if (levelChanges) SpriteManager::Get().ReleaseLevelAtlasSprites();
        atlases->SelectLevelAtlas(newIndex);
        // The layers were set up before the room's level atlas was current;
        // the images it holds are found only now.
        const RoomRecord* record = room_database() ? room_database()->GetRoomRecord(newIndex) : nullptr;
        if (levelChanges && record) {
            wait_for_queued_draws();
            for (int32_t i = 0; i < record->backgroundCount && i < kLayerCount; ++i)
                layers_[static_cast<size_t>(i)].Setup(record, i);
        }
    }

    // 9.
    finish_graphics_frame();

    // 10. A restart frees a kept old room.
    if (restart_ && oldRoom && oldRoom != newRoom && IsKeptRoom(oldIndex)) {
        DestroyAndFree(oldRoom);
        oldRoom = nullptr;
    }

    // 11, 12. Entering or leaving a flush room flushes the caches.
    if (newIndex != neutralRoom_ && (IsFlushRoom(newIndex) || IsFlushRoom(oldIndex))) {
        if (oldRoom && oldRoom->persistent) oldRoom = nullptr;
        for (ResidentRoom* room : arenaRooms_)
            if (room && room != current_ && room != oldRoom && !IsKeptRoom(room->roomIndex)) DestroyAndFree(room);
        SpriteManager& sprites = SpriteManager::Get();
        sprites.ReleaseAllDynamicSprites();
        sprites.ReleaseUnreferenced();
        if (atlases) atlases->MarkIdlePages();
        release_surfaces();
        if (instances) instances->ReleaseSpareInstances();
    }

    // 13, 14.
    if (instances) instances->DestroyDeactivated();
    bool sendGameStart = !oldRoom || restart_;
    if (!newRoom->persistent || newRoom->firstVisit) {
        newRoom->firstVisit = 0;
        if (const RoomRecord* record = room_database() ? room_database()->GetRoomRecord(newIndex) : nullptr)
            newRoom->CreateInstances(*record);
        if (sendGameStart) {
            newRoom->SendGameStart();
            restart_ = 0;
        }
        newRoom->RunCreationCode();
    } else if (sendGameStart) {
        newRoom->SendGameStart();
        restart_ = 0;
    }
    newRoom->SendRoomStart();

    // 15. A room left while not persistent is freed.
    if (oldRoom && oldRoom != newRoom && !oldRoom->persistent) {
        DestroyAndFree(oldRoom);
        if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->EndCommandFrame();
        SpriteManager::Get().ReleaseUnreferenced();
        if (atlases) atlases->MarkIdlePages();
    }

    // 16.
    for (int32_t view = 0; view < kViewCount; ++view) FollowView(view);
    if (instances) instances->FlushDestroyQueue();
    return true;
}

void RoomManager::MakeCurrent(ResidentRoom* room)
{
    wait_for_queued_draws();
    current_ = room;
    if (!room) {
        for (int32_t i = 0; i < kLayerCount; ++i) layers_[static_cast<size_t>(i)].Setup(nullptr, i);
        value_set_real(&room_width_global(), 0.0);
        value_set_real(&room_height_global(), 0.0);
        return;
    }
    InputManager::Get().SetRumble(0, 0.0f);
    const RoomRecord* record = room_database() ? room_database()->GetRoomRecord(room->roomIndex) : nullptr;
    set_room_global(room->roomIndex);
    value_set_real(&room_persistent_global(), room->persistent);
    if (record) {
        value_set_real(&room_width_global(), record->width);
        value_set_real(&room_height_global(), record->height);
        value_set_real(&room_speed_global(), record->speed);
        value_set_real(&background_colour_global(), record->backgroundColour);
        value_set_real(&background_showcolour_global(), record->showBackgroundColour > 0 ? 1.0 : 0.0);
    }
    room_array_set(kViewAngle, 0, 0.0);
    CollisionManager& collision = CollisionManager::Get();
    collision.SetupGrid(kCollisionArea, kCollisionArea, kCollisionCell, kCollisionCell);
    if (record) {
        // Layers at and above the room's background count keep their set-up.
        for (int32_t i = 0; i < record->backgroundCount && i < kLayerCount; ++i) {
            layers_[static_cast<size_t>(i)].Setup(record, i);
            const RoomBackground& b = record->backgrounds[static_cast<size_t>(i)];
            room_array_set(kBackgroundX, i, b.x);
            room_array_set(kBackgroundY, i, b.y);
            room_array_set(kBackgroundVisible, i, b.visible);
            room_array_set(kBackgroundIndex, i, b.background);
            room_array_set(kBackgroundHSpeed, i, b.hSpeed);
            room_array_set(kBackgroundVSpeed, i, b.vSpeed);
        }
        for (int32_t v = 0; v < kViewCount; ++v) {
            const RoomView& view = record->views[static_cast<size_t>(v)];
            room_array_set(kViewVisible, v, view.visible);
            room_array_set(kViewXView, v, view.xView);
            room_array_set(kViewYView, v, view.yView);
            room_array_set(kViewWView, v, view.wView);
            room_array_set(kViewHView, v, view.hView);
            room_array_set(kViewXPort, v, view.xPort);
            room_array_set(kViewYPort, v, view.yPort);
            room_array_set(kViewWPort, v, view.wPort);
            room_array_set(kViewHPort, v, view.hPort);
            room_array_set(kViewHBorder, v, view.hBorder);
            room_array_set(kViewVBorder, v, view.vBorder);
            room_array_set(kViewHSpeed, v, view.hSpeed);
            room_array_set(kViewVSpeed, v, view.vSpeed);
        }
        value_set_real(&view_enabled_global(), record->viewsEnabled);
    }
    if (room->persistent && !room->firstVisit) {
        InstanceManager::Get().RestoreParkedInstances(room);
        room->RestoreState();
    }
    // The room starts with the mouse under the pointer, through its own
    // view, before its instances read it.
    InputManager::Get().FollowPointer();
}

void RoomManager::MovePersistentInstances(ResidentRoom* oldRoom, ResidentRoom* newRoom)
{
    InstanceManager& instances = InstanceManager::Get();
    std::vector<GMLInstanceCore*> moving;
    for (GMLInstanceCore* core = instances.ByDepth().Head(); core; core = core->nextByDepth)
        if (core->room == oldRoom && core->persistent > 0 && !core->destroyed) moving.push_back(core);
    int32_t key = kFirstCarriedKey;
    for (GMLInstanceCore* core : moving) {
        core->room = newRoom;
        if (core->instance) core->instance->creationKey = key;
        ++key;
        instances.Resort(core);
    }
}

// --- views -----------------------------------------------------------------------------------

void RoomManager::ApplyView(int32_t view)
{
    ViewCommand command = view_command_of(view);
    command.showBackgroundColour = value_number(&background_showcolour_global()) == 1.0 ? 1 : 0;
    command.backgroundColour = value_to_int(&background_colour_global());
    command_push_view_apply(command);
    lastView_ = view;
}

ViewSetup RoomManager::ComputeViewSetup(const ViewCommand& command, int32_t targetWidth, int32_t targetHeight,
                                        bool direct3D)
{
    ViewSetup setup;
    double W = targetWidth;
    double H = targetHeight;
    double wPort = command.wPort;
    double hPort = command.hPort;
    if (wPort <= 0.0 || hPort <= 0.0 || W <= 0.0 || H <= 0.0) {
        // No aspect to fit: the whole target.
        setup.viewport[2] = targetWidth;
        setup.viewport[3] = targetHeight;
    } else if (wPort / hPort >= W / H) {
        double height = W / wPort * hPort;
        setup.viewport[0] = 0;
        setup.viewport[1] = truncate_to_int32((H - height) * 0.5);
        setup.viewport[2] = truncate_to_int32(W);
        setup.viewport[3] = truncate_to_int32(height);
    } else {
        double width = H / hPort * wPort;
        setup.viewport[0] = truncate_to_int32((W - width) * 0.5);
        setup.viewport[1] = 0;
        setup.viewport[2] = truncate_to_int32(width);
        setup.viewport[3] = truncate_to_int32(H);
    }

    float radians = static_cast<float>(std::fmod(static_cast<double>(command.angle), 360.0)) * 0.017453292f;
    if (!std::isfinite(radians)) radians = 0.0f;  // an angle of no size turns nothing
    float cx = static_cast<float>(command.xView + command.wView * 0.5);
    float cy = static_cast<float>(command.yView + command.hView * 0.5);
    TxMatrix4 toCentre = TxMatrix4::Translation({-cx, -cy, 0.0f});
    TxMatrix4 rotation = TxMatrix4::RotationZ(radians);
    TxMatrix4 back = TxMatrix4::Translation({cx, cy, 0.0f});
    TxMatrix4 rotated;
    rotation.Multiply(rotated, toCentre);  // toCentre x rotation
    back.Multiply(setup.view, rotated);    // (toCentre x rotation) x back

    float left = static_cast<float>(command.xView);
    float top = static_cast<float>(command.yView);
    float right = static_cast<float>(command.xView + command.wView);
    float bottom = static_cast<float>(command.yView + command.hView);
    setup.projection = direct3D ? TxMatrix4::Orthographic(left, top, right, bottom, -100.0f, 100.0f)
                                : TxMatrix4::Orthographic(left, bottom, right, top, -100.0f, 100.0f);

    setup.fill[0] = static_cast<float>(command.xView - command.hView / 2);
    setup.fill[1] = static_cast<float>(command.yView - command.hView / 2);
    setup.fill[2] = static_cast<float>(2 * command.wView);
    setup.fill[3] = static_cast<float>(2 * command.hView);
    return setup;
}

bool RoomManager::FillCoversWholeTarget(const ViewCommand& command, const ViewSetup& setup, int32_t targetWidth,
                                        int32_t targetHeight)
{
    if (setup.viewport[0] != 0 || setup.viewport[1] != 0 || setup.viewport[2] != targetWidth ||
        setup.viewport[3] != targetHeight)
        return false;
    if (command.wView <= 0 || command.hView <= 0) return false;
    const double turn = std::fmod(static_cast<double>(command.angle), 360.0);
    if (!std::isfinite(turn)) return false;
    // The port shows the view's rectangle turned about its centre: the fill
    // covers every pixel when it holds that turned rectangle's corners. Both
    // are measured from the view's centre; a turned rectangle keeps a room
    // pixel clear of the fill's edges, so that no pixel centre the port
    // shows falls outside it.
    const double halfW = command.wView * 0.5, halfH = command.hView * 0.5;
    const double cx = command.xView + halfW, cy = command.yView + halfH;
    const double left = cx - setup.fill[0], right = setup.fill[0] + setup.fill[2] - cx;
    const double up = cy - setup.fill[1], down = setup.fill[1] + setup.fill[3] - cy;
    if (turn == 0.0) return left >= halfW && up >= halfH && right >= halfW && down >= halfH;
    const double radians = turn * 0.017453292519943295;
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    const double reachX = halfW * c + halfH * s + 1.0, reachY = halfW * s + halfH * c + 1.0;
    return left >= reachX && right >= reachX && up >= reachY && down >= reachY;
}

void RoomManager::ExecuteViewCommand(const ViewCommand& command)
{
    // A headless runtime has no graphics object: nothing to set up.
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (graphics == nullptr) return;
    ViewSetup setup =
        ComputeViewSetup(command, graphics->GetTargetWidth(), graphics->GetTargetHeight(), TxUseDirect3D() != 0);
    graphics->PushViewport(setup.viewport[0], setup.viewport[1], setup.viewport[2], setup.viewport[3]);
    float matrix[16];
    std::memcpy(matrix, setup.projection.rows, sizeof matrix);
    graphics->PushProjection(matrix);
    std::memcpy(matrix, setup.view.rows, sizeof matrix);
    graphics->PushTransform(matrix);
    if (command.showBackgroundColour != 0) {
        // A headless runtime may draw views without the primitive renderer.
        if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) {
            const GMLColor colour(command.backgroundColour);
            const PrimitiveColour corner{static_cast<float>(colour.red), static_cast<float>(colour.green),
                                         static_cast<float>(colour.blue), primitives->GetRenderColour().alpha};
            // The fill reaches past the view on every side; over a view port
            // that is the whole target it covers every pixel, and an opaque
            // colour may go in as a clear.
            const bool wholeTarget =
                FillCoversWholeTarget(command, setup, graphics->GetTargetWidth(), graphics->GetTargetHeight());
            if (!wholeTarget || !primitives->FillTargetAsClear(corner))
                primitives->DrawRectangle(setup.fill[0], setup.fill[1], setup.fill[2], setup.fill[3], corner, corner,
                                          corner, corner, false);
        }
    }
}

void RoomManager::FollowView(int32_t view)
{
    const GMLValue* followed = room_array_value(kViewObject, view);
    if (value_tag(followed) == ValueTag::Undefined) return;
    GMLInstance* instance = nullptr;
    int32_t n = value_to_int(followed);
    if (n >= 0 && n < object_count()) {
        GMLObject* object = value_to_object(followed);
        instance = object ? object->instances.First() : nullptr;
    } else {
        GMLValue exists;
        instance_exists(&exists, followed);
        if (value_number(&exists) > 0.0) instance = value_to_instance(followed);
    }
    if (!instance) return;

    double x = value_number(instance->Slot(kVarX));
    double y = value_number(instance->Slot(kVarY));
    int32_t px = truncate_to_int32(x);
    int32_t py = truncate_to_int32(y);
    if (instance->core && instance->core->shape) {
        const ResourceDatabase* data = room_database();
        if (const SpriteRecord* sprite = data ? data->GetSpriteRecord(instance->core->spriteIndex) : nullptr) {
            px = truncate_to_int32(x + sprite->xOrigin);
            py = truncate_to_int32(y + sprite->yOrigin);
        }
    }

    double X = room_array_number(kViewXView, view);
    double Y = room_array_number(kViewYView, view);
    double W = room_array_number(kViewWView, view);
    double H = room_array_number(kViewHView, view);
    double hb = room_array_number(kViewHBorder, view);
    double vb = room_array_number(kViewVBorder, view);
    double hs = room_array_number(kViewHSpeed, view);
    double vs = room_array_number(kViewVSpeed, view);

    double newX = X;
    if (px + hb > X + W) newX = px + hb - W;
    if (X > px - hb) newX = px - hb;
    double newY = Y;
    if (py + vb > Y + H) newY = py + vb - H;
    if (Y > py - vb) newY = py - vb;
    if (hs >= 0.0 && std::fabs(newX - X) > hs) newX = X > newX ? X - hs : X + hs;
    if (vs >= 0.0 && std::fabs(newY - Y) > vs) newY = Y > newY ? Y - vs : Y + vs;

    // max then min, each giving its second value on ties.
    auto maxOf = [](double a, double b) { return a > b ? a : b; };
    auto minOf = [](double a, double b) { return a < b ? a : b; };
    newX = minOf(maxOf(0.0, newX), value_number(&room_width_global()) - W);
    newY = minOf(maxOf(0.0, newY), value_number(&room_height_global()) - H);
    room_array_set(kViewXView, view, newX);
    room_array_set(kViewYView, view, newY);
}

// --- layers ------------------------------------------------------------------------------------

void RoomManager::DrawBackgrounds()
{
    for (const BackgroundLayer& layer : layers_) layer.Draw();
}

void RoomManager::UpdateBackgrounds()
{
    wait_for_queued_draws();
    for (BackgroundLayer& layer : layers_) layer.Update();
}

void RoomManager::DrawTileLayers(int32_t upper, int32_t lower)
{
    if (current_) current_->layers.DrawLayersBetween(upper, lower);
}

// --- saved games -------------------------------------------------------------------------------

bool RoomManager::SaveRooms(MemoryWriter& writer)
{
    if (!writer.WriteI32(current_ ? current_->roomIndex : -1)) return false;
    std::vector<ResidentRoom*> rooms;
    for (ResidentRoom* room : arenaRooms_)
        if (room && (room == current_ || ResidentRoomAt(room->roomIndex) == room)) rooms.push_back(room);
    if (current_ && std::find(rooms.begin(), rooms.end(), current_) == rooms.end()) rooms.push_back(current_);
    // In room index order.
    std::sort(rooms.begin(), rooms.end(),
              [](const ResidentRoom* a, const ResidentRoom* b) { return a->roomIndex < b->roomIndex; });
    for (ResidentRoom* room : rooms) {
        if (!writer.WriteI32(room->roomIndex) || !room->Write(writer, room == current_)) return false;
    }
    return writer.WriteU32(kListEnd);
}

bool RoomManager::SkipRooms(MemoryReader& reader)
{
    int32_t currentIndex = 0;
    if (!reader.ReadI32(currentIndex)) return false;
    int32_t rooms = 0;
    // LoadRooms reads the rooms in this order: the current room's
    // instances stay in the pools, another room's go back once they are
    // written into its parked area. Its list is counted as staying when it
    // might not fit there (the area taking at most half, against a list
    // written longer than it was read). Every instance takes a record, a
    // core and a slot table.
    constexpr int64_t kMostInstances =
        static_cast<int64_t>(std::min({kInstancePoolBlocks, kCorePoolBlocks, kSlotTablePoolBlocks}));
    constexpr int32_t kParkedBytes = kArenaBytes - ResidentRoom::kStateBytes;
    int64_t held = 0;
    for (;;) {
        uint32_t word = 0;
        if (!reader.ReadU32(word)) return false;
        if (word == kListEnd) return true;
        if (++rooms > kArenaCount) return false;
        // The room's own form repeats its index.
        MemoryBuffer* buffer = reader.Buffer();
        int32_t position = buffer ? buffer->position : 0;
        int32_t inner = 0;
        if (!reader.ReadI32(inner) || inner != static_cast<int32_t>(word)) return false;
        if (buffer) buffer->position = position;
        ResidentRoom::SavedInstances instances;
        if (!ResidentRoom::Skip(reader, &instances)) return false;
        held += instances.count;
        if (held > kMostInstances) return false;
        if (static_cast<int32_t>(word) != currentIndex && instances.bytes <= kParkedBytes / 2) held -= instances.count;
    }
}

bool RoomManager::LoadRooms(MemoryReader& reader, bool checked)
{
    // Checked first, so a damaged part leaves the rooms as they are.
    MemoryBuffer* buffer = reader.Buffer();
    if (!buffer) return false;
    int32_t start = buffer->position;
    if (!checked && !SkipRooms(reader)) {
        buffer->position = start;
        return false;
    }
    buffer->position = start;

    InputManager::Get().SetRumble(0, 0.0f);
    InstanceManager* instances = InstanceManager::Instance();
    for (ResidentRoom* room : arenaRooms_)
        if (room && room != current_) DestroyAndFree(room);
    if (instances) instances->FlushDestroyQueue();
    if (current_) {
        ResidentRoom* current = current_;
        if (instances) instances->DestroyRoomInstances(current);
        FreeResidentRoom(current);
    }
    current_ = nullptr;
    pending_ = -1;

    int32_t savedCurrent = -1;
    (void)reader.ReadI32(savedCurrent);
    ResidentRoom* remembered = nullptr;
    for (;;) {
        uint32_t word = 0;
        if (!reader.ReadU32(word) || word == kListEnd) break;
        int32_t slot = FreeArena();
        uint8_t* base = slot >= 0 ? Arena(slot) : nullptr;
        if (!base) return false;
        auto* room = new ResidentRoom(static_cast<int32_t>(word));
        arenaRooms_[static_cast<size_t>(slot)] = room;
        room->Init(static_cast<int32_t>(word), base, kArenaBytes, slot, serial_++);
        // The room made current keeps its instances parked in memory; the
        // others save them into their arenas.
        bool current = static_cast<int32_t>(word) == savedCurrent;
        if (!room->Read(reader, current)) {
            FreeResidentRoom(room);
            return false;
        }
        if (room->persistent) TableEntry(room->roomIndex) = room;
        if (current) {
            room->Resume();
            remembered = room;
        }
    }
    if (remembered) {
        uint8_t persistent = remembered->persistent;
        uint8_t firstVisit = remembered->firstVisit;
        remembered->persistent = 1;
        remembered->firstVisit = 0;
        MakeCurrent(remembered);
        remembered->persistent = persistent;
        remembered->firstVisit = firstVisit;
        value_set_real(&room_persistent_global(), persistent);
    }
    return true;
}

}  // namespace gml
