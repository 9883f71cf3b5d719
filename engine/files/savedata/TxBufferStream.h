// A stream over a shared TxBuffer, seen through a window of the buffer. The
// stream itself has no lock: one thread uses one stream (the stream inside
// a save-data file is guarded by its mount's lock).
//
// Free-standing streams are made with new and come from TxBufferStreamPool;
// deleting one returns it to the pool. A stream may also live by value
// inside another object.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/files/TxStream.h"
#include "engine/files/savedata/TxBuffer.h"

#include <cstddef>
#include <cstdint>

class TxBufferStream : public TxStream {
public:
    // A window length of -1 reaches to the end of the buffer.
    static constexpr int32_t kWholeBuffer = -1;

    TxBufferStream() = default;
    explicit TxBufferStream(const TxPointer<TxBuffer>& buffer, uint32_t windowStart = 0,
                            int32_t windowLength = kWholeBuffer, uint32_t position = 0);
    ~TxBufferStream() override = default;

    // Free-standing streams live in the process-wide stream pool.
    static void* operator new(size_t size);
    static void operator delete(void* object);

    // Copies up to count bytes from the position; 0 without a buffer or a
    // destination, and at or past the end of the window.
    uint32_t Read(void* destination, uint32_t count) override;
    // Writes at the position. A growable buffer's size becomes the new end
    // when the write reaches the buffer's end (its block grows
    // geometrically); otherwise the write is cut at the end of the window. Returns the bytes written (0 without buffer).
    uint32_t Write(const void* source, uint32_t count) override;
    // Bytes visible through the window.
    uint64_t GetSize() override;
    // Moves to the position, clamped to the buffer's size.
    void Seek(uint64_t position) override;
    uint64_t Tell() override { return position_; }
    bool WaitUntilReady() override { return true; }
    bool IsMemoryBacked() override { return true; }
    // The first byte of the window; null without a buffer.
    uint8_t* GetData() override;
    bool HasBuffer() override { return static_cast<bool>(buffer_); }
    // A pooled stream sharing the buffer, with the same window and position.
    TxPointer<TxStream> Clone() override;

    // Points the stream at a buffer (or none) with a window and position.
    void Reset(const TxPointer<TxBuffer>& buffer, uint32_t windowStart = 0, int32_t windowLength = kWholeBuffer,
               uint32_t position = 0);
    const TxPointer<TxBuffer>& GetBuffer() const { return buffer_; }
    uint32_t GetWindowStart() const { return windowStart_; }
    int32_t GetWindowLength() const { return windowLength_; }

private:
    TxPointer<TxBuffer> buffer_;
    uint32_t windowStart_ = 0;
    int32_t windowLength_ = kWholeBuffer;
    uint32_t position_ = 0;
};
