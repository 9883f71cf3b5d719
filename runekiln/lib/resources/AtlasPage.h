// One texture page of packed images: a PNG and its ".meta" description,
// which lists named entries, each with one rectangle per animation frame.
// Sprite and background pages, level atlases and the controller button
// images all use this form.
//
// ".meta" layout (little-endian): 16 header bytes and a uint32 the runtime
// passes over, uint32 page width, uint32 page height, then entry records to
// the end of the file. A record is a uint8 name length n (0: the record is
// that one byte and adds nothing), n name bytes, a uint32 frame count c and
// c frames of 32 bytes (AtlasFrame). Records with c = 0 are read but not
// kept, so they take no entry index.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "platform/ByteCursor.h"

class TxAlphaMask;
class TxTexture2d;

namespace gml {

// One frame's rectangle on the page, in pixels and texture coordinates,
// and the part of it a draw needs.
struct AtlasFrame {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    float leftU = 0.0f;
    float topV = 0.0f;
    float rightU = 0.0f;
    float bottomV = 0.0f;
    // With `trimmed`, the texels of the frame (from its top-left corner;
    // right and bottom exclusive) outside which every texel a draw of the
    // frame samples, filtered or not, is fully transparent (frame_trim);
    // an empty part when nothing of it shows. Without, the whole frame.
    bool trimmed = false;
    int32_t trimLeft = 0;
    int32_t trimTop = 0;
    int32_t trimRight = 0;
    int32_t trimBottom = 0;
    // Every texel a clamped draw of the frame or of a part of it samples,
    // filtered or not, is fully opaque (frame_opaque).
    bool opaque = false;
    // Every texel of the frame itself is (frame_opaque_inside): enough for
    // a draw without filtering.
    bool opaqueInside = false;
};

struct AtlasEntry {
    TxString name;
    std::vector<AtlasFrame> frames;  // a sprite's frame n is frames[n]
};

class AtlasPage {
public:
    static constexpr uint32_t kFrameBytes = 32;
    static constexpr uint32_t kHeaderBytes = 28;

    AtlasPage();
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    // Loads the page image (decoded on the resource pool, waited for) and
    // then its description, and trims the frames (TrimFrames). False when
    // the image cannot be opened (the page is left as it was) or the
    // description cannot (the page keeps its texture and has no entries).
    bool Load(const TxString& pngPath, const TxString& metaPath);

    // Reads a description, replacing the entries. A description cut short
    // keeps the entries read whole before the cut: a name or frame run that
    // the bytes left cannot hold ends the page. False when the description
    // was not read to its end in whole records.
    bool ReadMeta(platform::ByteReader& in);

    // Gives every frame the part of it that shows, and notes the frames
    // that are opaque, from the mask of the page's texels (when it has the
    // page's size); frames it cannot tell stay whole and are not opaque.
    void TrimFrames(const TxAlphaMask& mask);

    // The entry at index, null outside the entries.
    const AtlasEntry* GetEntry(int32_t index) const;
    // The first entry whose name equals `name` byte for byte; -1 when none.
    int32_t FindEntry(TxStringView name) const;
    int32_t EntryCount() const { return static_cast<int32_t>(entries_.size()); }

    uint32_t width = 0;
    uint32_t height = 0;
    TxPointer<TxTexture2d> texture;

private:
    std::vector<AtlasEntry> entries_;
};

}  // namespace gml
