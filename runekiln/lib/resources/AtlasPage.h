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

class TxTexture2d;

namespace gml {

// One frame's rectangle on the page, in pixels and texture coordinates.
struct AtlasFrame {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    float leftU = 0.0f;
    float topV = 0.0f;
    float rightU = 0.0f;
    float bottomV = 0.0f;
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
    // then its description. False when the image cannot be opened (the page
    // is left as it was) or the description cannot (the page keeps its
    // texture and has no entries).
    bool Load(const TxString& pngPath, const TxString& metaPath);

    // Reads a description, replacing the entries. A description cut short
    // keeps the entries read whole before the cut: a name or frame run that
    // the bytes left cannot hold ends the page. False when the description
    // was not read to its end in whole records.
    bool ReadMeta(platform::ByteReader& in);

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
