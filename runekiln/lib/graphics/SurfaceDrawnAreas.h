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
//
// Each slot also keeps up to kOpaqueParts boxes known to hold only opaque
// texels (alpha 1): a draw that gave every texel of a box an opaque colour
// adds it, any other draw takes its bounds out of them, and anything that
// makes the drawn area unknown (or a clear) leaves none. With none known a
// surface is simply not taken as hiding what lies under it.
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
    // Opaque boxes kept at most; one more keeps the larger ones.
    static constexpr int32_t kOpaqueParts = 8;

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
    // (texels, possibly fractional), which the draw did not leave. With
    // `opaque`, the draw gave every pixel inside the bounds an opaque colour
    // (a rectangle, not turned, none of it cut away): the whole texels
    // inside them are opaque. Otherwise they may be opaque no longer.
    void Drew(int32_t boundSlot, float left, float top, float right, float bottom, bool opaque = false);
    // The box around everything drawn; false when unknown or empty.
    bool Drawn(int32_t slot, Area& out) const;
    // True when the slot's target is known to hold nothing since its clear
    // to transparent black.
    bool Empty(int32_t slot) const;
    // The separate parts with something drawn in them (up to kParts, at
    // least kPartGap apart), their count; 0 when unknown or empty.
    int32_t Parts(int32_t slot, Area out[kParts]) const;
    // The boxes known opaque, their count (0 when none is known).
    int32_t OpaqueParts(int32_t slot, Area out[kOpaqueParts]) const;

private:
    struct Entry {
        bool known = false;
        int32_t count = 0;
        Area parts[kParts];
        int32_t opaqueCount = 0;
        Area opaque[kOpaqueParts];
    };
    bool Valid(int32_t slot) const { return slot >= 0 && slot < kSlots; }
    // Adds a drawn box to the entry's parts, joining what comes near it.
    static void Add(Entry& entry, Area drawn);
    // An opaque box joins the opaque ones (merged where two make one box).
    static void AddOpaque(Entry& entry, Area box);
    // The drawn box is taken out of the opaque ones.
    static void CutOpaque(Entry& entry, const Area& drawn);

    Entry entries_[kSlots];
    uint64_t accounted_ = 0;
};

}  // namespace gml
