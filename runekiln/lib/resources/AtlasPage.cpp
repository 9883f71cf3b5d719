/*
 * Turns a page picture and its description into a texture and an indexable list of named entries.
 * Load decodes the picture first and takes its alpha mask, then has ReadMeta parse the
 * description, and only then calls TrimFrames, which needs the frame rectangles and page size as
 * well as the mask. Later lookups go through GetEntry and FindEntry, which share one numbering of
 * the kept entries.
 */
#include "runekiln/lib/resources/AtlasPage.h"

#include <memory>

#include "engine/files/TxFile.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/FrameTrim.h"

namespace gml {

// The header only forward-declares TxTexture2d, so construction and destruction of the texture
// pointer are placed here, where the full type is included.
AtlasPage::AtlasPage() = default;
AtlasPage::~AtlasPage() = default;

bool AtlasPage::Load(const TxString& pngPath, const TxString& metaPath)
{
    TxString png(pngPath);
    png.NormalizeSlashes();
    TxPointer<TxFile> image = TxFile::Open(png, kTxFileRead, true);
    if (!image || !image->WaitUntilReady()) return false;
    texture = CreateTextureFromStream(TxPointer<TxStream>(image), 0, 0, 0, 0);
    const TxStringView name = png.GetFileName();
    texture->SetLabel(std::string(name.Data(), static_cast<size_t>(name.Length())));
    texture->WaitUntilLoaded();
    image.Release();
    // Taken after the wait, once the load has ended. Without a mask the trimming below is skipped
    // and the frames stay whole.
    const std::shared_ptr<const TxAlphaMask> mask = texture->TakeAlphaMask();

    BinaryFileReader meta;
    meta.Open(metaPath);
    if (!meta.IsOpen()) return false;
    platform::ByteReader in(meta);
    ReadMeta(in);
    if (mask) TrimFrames(*mask);
    return true;
}

void AtlasPage::TrimFrames(const TxAlphaMask& mask)
{
    // The frames' places are the description's: a page whose picture has
    // another size is not the one they were cut from.
    if (static_cast<uint32_t>(mask.Width()) != width || static_cast<uint32_t>(mask.Height()) != height) return;
    for (AtlasEntry& entry : entries_)
        for (AtlasFrame& frame : entry.frames) {
            TxAlphaMask::Box part;
            if (!frame_trim(mask, frame, part)) continue;
            frame.trimmed = true;
            frame.trimLeft = part.left;
            frame.trimTop = part.top;
            frame.trimRight = part.right;
            frame.trimBottom = part.bottom;
            frame.opaque = frame_opaque(mask, frame);
            frame.opaqueInside = frame_opaque_inside(mask, frame);
        }
}

bool AtlasPage::ReadMeta(platform::ByteReader& in)
{
    // Cleared before the first read, so a description that fails in its header leaves no old
    // entries behind and a page size of 0 by 0.
    entries_.clear();
    width = 0;
    height = 0;
    if (!in.Skip(20)) return false;
    const uint32_t w = in.ReadU32();
    const uint32_t h = in.ReadU32();
    if (in.Failed()) return false;
    width = w;
    height = h;
    // Each pass uses up at least the length byte, so a run of zero bytes at the end is stepped
    // over and the loop still finishes.
    while (in.Remaining() > 0) {
        const uint8_t nameLength = in.ReadU8();
        if (nameLength == 0) continue;
        std::string name = in.ReadString(nameLength);
        const uint32_t count = in.ReadU32();
        // A run of frames longer than the bytes left ends the page here.
        if (in.Failed() || !in.Fits(count, kFrameBytes)) return false;
        if (count == 0) continue;
        AtlasEntry entry;
        entry.name = TxString(name.data(), static_cast<int32_t>(name.size()));
        // The count has been checked against the bytes left: with 320 bytes, 10 frames pass and 11
        // would have ended the page before this allocation.
        entry.frames.resize(count);
        for (AtlasFrame& frame : entry.frames) {
            frame.width = in.ReadU32();
            frame.height = in.ReadU32();
            frame.x = in.ReadU32();
            frame.y = in.ReadU32();
            frame.leftU = in.ReadF32();
            frame.topV = in.ReadF32();
            frame.rightU = in.ReadF32();
            frame.bottomV = in.ReadF32();
        }
        entries_.push_back(std::move(entry));
    }
    return !in.Failed();
}

const AtlasEntry* AtlasPage::GetEntry(int32_t index) const
{
    if (index < 0 || index >= EntryCount()) return nullptr;
    // Points into entries_, so the next ReadMeta makes it invalid.
    return &entries_[static_cast<size_t>(index)];
}

int32_t AtlasPage::FindEntry(TxStringView name) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (TxStringView(entries_[i].name) == name) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace gml
