#include "engine/services/localization/TxLanguageTable.h"

#include "engine/files/TxStreamByteSource.h"
#include "platform/ByteCursor.h"

#include <limits>
#include <vector>

TxLanguageTable::TxLanguageTable(int32_t id, const TxString& name, int32_t code) : id_(id), name_(name), code_(code) {}

TxLanguageTable::~TxLanguageTable() = default;

void TxLanguageTable::Clear()
{
    count_ = 0;
    blockSize_ = 0;
    block_.reset();
    views_.reset();
}

bool TxLanguageTable::Load(TxPointer<TxStream> stream)
{
    if (!stream) {
        Clear();
        return false;
    }
    TxStreamByteSource source(*stream);
    platform::ByteReader reader(source);
    bool loaded = Load(reader);
    stream.Release();
    return loaded;
}

bool TxLanguageTable::Load(platform::ByteReader& reader)
{
    Clear();
    const uint32_t count = reader.ReadU32();
    // Every offset takes four bytes of the stream: a count the stream cannot
    // hold is rejected before anything is allocated for it.
    if (reader.Failed() || !reader.Fits(count, 4)) return false;
    std::vector<uint32_t> offsets(count);
    for (uint32_t& offset : offsets) offset = reader.ReadU32();
    const uint32_t blockSize = reader.ReadU32();
    if (reader.Failed()) return false;
    // Views carry int32 lengths.
    if (blockSize > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return false;
    if (!reader.Has(blockSize)) return false;
    // Text i runs from its offset to one byte (its terminator) before the
    // next text, the last one to one byte before the end of the block; so
    // the offsets must rise strictly and stay inside the block.
    for (uint32_t i = 0; i < count; ++i) {
        if (offsets[i] >= blockSize) return false;
        if (i > 0 && offsets[i] <= offsets[i - 1]) return false;
    }
    std::unique_ptr<char[]> block(new char[blockSize == 0 ? 1 : blockSize]);
    if (!reader.ReadBytes(block.get(), blockSize)) return false;
    std::unique_ptr<TxStringView[]> views(new TxStringView[count == 0 ? 1 : count]);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t end = i + 1 < count ? offsets[i + 1] : blockSize;
        views[i] = TxStringView(block.get() + offsets[i], static_cast<int32_t>(end - offsets[i] - 1));
    }
    count_ = count;
    blockSize_ = blockSize;
    block_ = std::move(block);
    views_ = std::move(views);
    return true;
}

TxStringView TxLanguageTable::GetText(uint32_t index) const
{
    if (index >= count_) return TxStringView();
    return views_[index];
}
