// One open file of a stream, read through the file callbacks in blocks.
// With asynchronous callbacks each block is one request, which the reading
// thread waits for; Cancel (from another thread) makes that wait give up.
// Close runs on a thread of its own choosing once the reader is done: it
// cancels a request still with the user before the request goes away, then
// closes the file.
#pragma once

#include "platform/fmod/FmodByteSource.h"
#include "platform/fmod/FmodFileCallbacks.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace FMOD {

class FileAccess : public ByteSource {
public:
    explicit FileAccess(const FileCallbacks& callbacks);
    ~FileAccess();
    FileAccess(const FileAccess&) = delete;
    FileAccess& operator=(const FileAccess&) = delete;

    // kOk or the open callback's failure.
    Result Open(const std::string& name);
    bool IsOpen() const { return open_; }

    size_t Read(void* buffer, size_t size) override;
    bool Seek(uint64_t position) override;
    uint64_t Tell() override { return position_; }
    uint64_t Size() override { return size_; }

    // Any thread: the reader stops waiting and reads nothing more.
    void Cancel() { cancelled_.store(true, std::memory_order_release); }
    // Cancels a request the user may still hold, then closes the file.
    void Close();

private:
    // Loads the block that holds the position; false when nothing could be
    // read.
    bool Fill();
    bool FillAsync(uint32_t offset, uint32_t count);
    bool FillSync(uint32_t offset, uint32_t count);

    FileCallbacks callbacks_;
    void* handle_ = nullptr;
    bool open_ = false;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
    // The block in memory: its offset in the file and its bytes.
    std::vector<uint8_t> block_;
    uint64_t blockOffset_ = 0;
    uint32_t blockLength_ = 0;
    // Where the file callback's position is (synchronous reads).
    uint64_t filePosition_ = 0;
    AsyncReadInfo request_;
    bool requestOut_ = false;
    std::atomic<bool> cancelled_{false};
};

}  // namespace FMOD
