// The typed input elements a controller is made of. A controller keeps them
// as members and lists them by kind; readers look an element up by kind and
// index (TxController::GetElement) and treat kind 0 as "absent, value 0".
#pragma once

#include "engine/input/TxBitVector.h"

#include <cstdint>

// Element kinds.
constexpr int32_t kTxElementNone = 0;
constexpr int32_t kTxElementButtons = 1;
constexpr int32_t kTxElementAxis = 2;
constexpr int32_t kTxElementRumble = 4;
constexpr int32_t kTxElementTouch = 7;
constexpr int32_t kTxElementLightColour = 8;

struct TxInputElement {
    int32_t kind = kTxElementNone;
    int32_t index = 0;
};

// The buttons of a device with this frame's and the previous frame's state.
struct TxButtonSetElement : TxInputElement {
    static constexpr int32_t kKind = kTxElementButtons;
    explicit TxButtonSetElement(uint32_t bitCount) : TxInputElement{kKind, 0}, current(bitCount), previous(bitCount) {}

    TxBitVector current;
    TxBitVector previous;
};

struct TxAxisElement : TxInputElement {
    static constexpr int32_t kKind = kTxElementAxis;
    explicit TxAxisElement(int32_t axisIndex = 0) : TxInputElement{kKind, axisIndex} {}

    float value = 0.0f;
};

// The strength the game asks of a rumble motor; 0 is off, 1 full.
struct TxRumbleElement : TxInputElement {
    static constexpr int32_t kKind = kTxElementRumble;
    TxRumbleElement() : TxInputElement{kKind, 0} {}

    float strength = 0.0f;
};

// One touch on a touch surface (32 bytes); only the movement and the
// active flag are read.
struct TxTouchRecord {
    uint8_t unused0[12] = {};
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    uint8_t unused1[8] = {};
    int32_t active = 0;  // 1 while the touch is down this frame
};
static_assert(sizeof(TxTouchRecord) == 32);

struct TxTouchSurfaceElement : TxInputElement {
    static constexpr int32_t kKind = kTxElementTouch;
    explicit TxTouchSurfaceElement(int32_t surfaceIndex = 0) : TxInputElement{kKind, surfaceIndex} {}

    int32_t value = 0;
    int32_t touchCount = 0;
    TxTouchRecord* touches = nullptr;
};

// A device light; `changed` tells the device to take the new colour.
struct TxLightColourElement : TxInputElement {
    static constexpr int32_t kKind = kTxElementLightColour;
    explicit TxLightColourElement(int32_t lightIndex = 0) : TxInputElement{kKind, lightIndex} {}

    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t changed = 0;
};
