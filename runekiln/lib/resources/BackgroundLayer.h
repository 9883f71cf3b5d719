// One of the eight room-wide background layers of the current room. The room
// manager sets each layer up when a room becomes current, scrolls it every
// frame on the game thread (from the background globals, which scripts may
// change) and draws it on the graphics thread before the instances.
//
// A layer with an image holds one use of the image's atlas page until it is
// set up again.
#pragma once

#include <array>
#include <cstdint>

#include "runekiln/lib/graphics/BackgroundLayerDraw.h"
#include "runekiln/lib/resources/ResourceRecords.h"

namespace gml {

class BackgroundLayer {
public:
    BackgroundLayer() = default;
    // Gives back the page use.
    ~BackgroundLayer();
    BackgroundLayer(const BackgroundLayer&) = delete;
    BackgroundLayer& operator=(const BackgroundLayer&) = delete;

    // Room entry: layer n of the record, or (record null) no layer at all.
    void Setup(const RoomRecord* record, int32_t n);
    // Game thread, every frame.
    void Update();
    // Graphics thread.
    void Draw() const;

    int32_t layerNumber = -1;
    uint8_t visible = 0;
    bool hasBackground = false;
    RoomBackground background;  // the record's entry
    float scrollU = 0.0f;
    float scrollV = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float leftU = 0.0f;
    float rightU = 0.0f;
    float topV = 0.0f;
    float bottomV = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float hSpeed = 0.0f;
    float vSpeed = 0.0f;
    int32_t heldPage = -1;
    bool hasGeometry = false;
    std::array<BackgroundLayerVertex, 4> vertices{};
    // Made on the graphics thread at the first draw after set-up.
    mutable TxPointer<TxVertexBuffer> vertexBuffer;

private:
    void GivePageBack();
};

}  // namespace gml
