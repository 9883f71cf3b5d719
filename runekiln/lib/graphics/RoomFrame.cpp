#include "runekiln/lib/graphics/RoomFrame.h"

#include "engine/core/TxVector.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// The frame shows the room that is current and stays so: no room change
// is pending, the current room has a record and the room global names it.
bool frame_is_current_room()
{
    RoomManager* rooms = RoomManager::Instance();
    if (rooms == nullptr || rooms->RoomRequest() != -1) return false;
    const ResidentRoom* current = rooms->CurrentRoom();
    const ResourceDatabase* database = ResourceDatabase::Instance();
    if (current == nullptr || database == nullptr || database->GetRoomRecord(current->roomIndex) == nullptr)
        return false;
    return room_global() == current->roomIndex;
}

}  // namespace

void DrawRoomFrame(int32_t immediate)
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (graphics == nullptr) return;
    // Every buffer, to transparent black.
    constexpr uint32_t kClearAll = 255;
    command_push_renderer_clear(kClearAll, TxVector4{0.0f, 0.0f, 0.0f, 0.0f});

    RoomManager* rooms = RoomManager::Instance();
    const bool views = value_number(&view_enabled_global()) == 1.0;
    if (views && rooms != nullptr) rooms->ApplyView(0);
    command_push_renderer_int(&BrasswingRenderer::SetScissorTest, 1);
    command_push_room_manager_void();
    if (InstanceManager* instances = InstanceManager::Instance()) instances->DrawInstances();
    command_push_sprite_manager_void();
    if (views && rooms != nullptr) {
        command_push_graphics_void(&RunekilnGraphics::PopTransform);
        command_push_graphics_void(&RunekilnGraphics::PopProjection);
        command_push_graphics_void(&RunekilnGraphics::PopViewport);
    }
    command_push_renderer_int(&BrasswingRenderer::SetScissorTest, 0);
    // The application's per-view draw hook (immediate 0) does nothing in
    // this game.
    if (graphics->DrawEnabled() && frame_is_current_room()) screen_refresh(immediate);
}

}  // namespace gml
