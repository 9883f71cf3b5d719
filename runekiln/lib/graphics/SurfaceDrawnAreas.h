// Which part of each surface slot's target holds drawn pixels, so that a
// surface drawn with a blend that leaves the target alone under a
// transparent black texel is drawn only over that part (a software renderer
// then shades a fraction of the pixels of a full-screen surface of text).
//
// An area is known only from a clear of the whole target to transparent
// black, after which every drawing command recorded while the slot's target
// was bound was accounted for with its bounds (Drew). Any other command
// that changes pixels (TxRenderList::PixelCommandsRecorded counts them) makes
// the area of the target bound at the time unknown, as does a slot taking a
// target. Graphics command thread only.
#pragma once

#include <cstdint>

namespace gml {

class SurfaceDrawnAreas {
public:
    static constexpr int32_t kSlots = 64;
    // At most this many separate parts are kept per slot; one more merges
    // the two parts whose joined box grows least.
    static constexpr int32_t kParts = 4;
    // Parts closer than this (texels, on both axes) are joined: widened by
    // half of it on each side, as a draw widens them, parts never overlap,
    // so no pixel is drawn twice.
    static constexpr int32_t kPartGap = 4;

    // In the target's texels; right and bottom are exclusive.
    struct Area {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };

    // The slot's target changed or its pixels cannot be told: unknown.
    void Forget(int32_t slot);
    // The pixel commands recorded since the last accounting went to the
    // bound slot's target (-1: not a slot's): its area becomes unknown.
    void Settle(int32_t boundSlot);
    // After a clear of the bound slot's target: of all of it to transparent
    // black, nothing is drawn; otherwise the area is unknown.
    void Cleared(int32_t boundSlot, bool wholeTarget, bool transparentBlack);
    // After a draw that Settle preceded: the area grows by the bounds
    // (texels, possibly fractional), which the draw did not leave.
    void Drew(int32_t boundSlot, float left, float top, float right, float bottom);
    // The box around everything drawn; false when unknown or empty.
    bool Drawn(int32_t slot, Area& out) const;
    // True when the slot's target is known to hold nothing since its clear
    // to transparent black.
    bool Empty(int32_t slot) const;
    // The separate parts with something drawn in them (up to kParts, at
    // least kPartGap apart), their count; 0 when unknown or empty.
    int32_t Parts(int32_t slot, Area out[kParts]) const;

private:
    struct Entry {
        bool known = false;
        int32_t count = 0;
        Area parts[kParts];
    };
    bool Valid(int32_t slot) const { return slot >= 0 && slot < kSlots; }
    // Adds a drawn box to the entry's parts, joining what comes near it.
    static void Add(Entry& entry, Area drawn);

    Entry entries_[kSlots];
    uint64_t accounted_ = 0;
};

}  // namespace gml
