#include "runekiln/lib/graphics/RoomFrame.h"

#include "engine/core/TxVector.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {

void DrawRoomFrame(int32_t immediate)
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (graphics == nullptr) return;
    // Every buffer, to transparent black.
    constexpr uint32_t kClearAll = 255;
    command_push_renderer_clear(kClearAll, TxVector4{0.0f, 0.0f, 0.0f, 0.0f});
    if (graphics->DrawEnabled()) screen_refresh(immediate);
}

}  // namespace gml
