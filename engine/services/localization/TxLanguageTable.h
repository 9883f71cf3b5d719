// One language's texts: a block holding every text, each followed by one
// terminator byte, and a view per text into that block. Tables are shared
// through TxPointer handles; the views they hand out stay valid while the
// table lives.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxStream.h"

#include <cstdint>
#include <memory>

namespace platform {
class ByteReader;
}

class TxLanguageTable : public TxReferencedObject {
public:
    // id is the language's number in the file, code the system-language
    // code it serves.
    TxLanguageTable(int32_t id, const TxString& name, int32_t code);
    ~TxLanguageTable() override;

    TxLanguageTable(const TxLanguageTable&) = delete;
    TxLanguageTable& operator=(const TxLanguageTable&) = delete;

    // Reads {count, count offsets, block size, block} from the stream's
    // position and builds the views; releases the stream handle. Answers
    // false, leaving the table without texts, when the stream ends early or
    // the offsets do not describe texts inside the block.
    bool Load(TxPointer<TxStream> stream);
    // The same from a reader already positioned on the table.
    bool Load(platform::ByteReader& reader);

    // Text number index; the empty view past the last text.
    TxStringView GetText(uint32_t index) const;

    int32_t GetId() const { return id_; }
    const TxString& GetName() const { return name_; }
    uint32_t GetCount() const { return count_; }
    uint32_t GetBlockSize() const { return blockSize_; }
    int32_t GetCode() const { return code_; }

private:
    void Clear();

    int32_t id_;
    TxString name_;
    uint32_t count_ = 0;
    uint32_t blockSize_ = 0;
    std::unique_ptr<char[]> block_;
    std::unique_ptr<TxStringView[]> views_;
    int32_t code_;
};
