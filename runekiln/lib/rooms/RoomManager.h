// The room manager as the instance runtime sees it: the current room, the
// pending room request, the room size globals, and the drawing of the room's
// layers between two depths during the draw walk.
#pragma once

#include <cstdint>

#include "engine/system/TxSingleton.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class ResidentRoom;

class RoomManager : public TxSingleton<RoomManager> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    ResidentRoom* CurrentRoom() const { return current_; }
    void SetCurrentRoom(ResidentRoom* room) { current_ = room; }
    // -1 when no room change was requested.
    int32_t RoomRequest() const { return request_; }
    void SetRoomRequest(int32_t room) { request_ = room; }

    // Draws the room's layers whose depth d lies in previous >= d > depth,
    // highest depth first.
    virtual void DrawLayersBetween(int32_t previousDepth, int32_t depth) {}
    // Graphics command thread: draws the room's eight background slots.
    void DrawBackgrounds() {}

private:
    ResidentRoom* current_ = nullptr;
    int32_t request_ = -1;
};

// The room width and room height globals, set from the room record when a
// room is entered.
GMLValue& room_width_global();
GMLValue& room_height_global();

}  // namespace gml
