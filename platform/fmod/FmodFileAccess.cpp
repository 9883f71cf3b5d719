/*
 * Reads a file through user callbacks, one block at a time, and serves byte reads from that block.
 * Read copies from the block and calls Fill when the position leaves it; Fill picks the
 * asynchronous path if there is such a callback, else the synchronous one. Open must succeed
 * before anything can be read, and Close settles an outstanding request before it closes the
 * handle.
 */
#include "platform/fmod/FmodFileAccess.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace FMOD {

FileAccess::FileAccess(const FileCallbacks& callbacks) : callbacks_(callbacks)
{
    // Fill divides by the block size, so it must not be 0.
    if (callbacks_.blockSize == 0) callbacks_.blockSize = 16384;
    block_.resize(callbacks_.blockSize);
}

FileAccess::~FileAccess() { Close(); }

Result FileAccess::Open(const std::string& name)
{
    if (callbacks_.open == nullptr) return kErrFileNotFound;
    uint32_t size = 0;
    void* handle = nullptr;
    Result result = callbacks_.open(name.c_str(), &size, &handle);
    if (result != kOk) return result;
    handle_ = handle;
    size_ = size;
    open_ = true;
    return kOk;
}

size_t FileAccess::Read(void* buffer, size_t size)
{
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < size && position_ < size_) {
        // Also true before the first fill, when the block is empty. Seek only moves the position,
        // so a seek within the block costs no new read.
        if (position_ < blockOffset_ || position_ >= blockOffset_ + blockLength_) {
            if (!Fill()) break;
        }
        uint64_t inBlock = position_ - blockOffset_;
        size_t count = static_cast<size_t>(blockLength_ - inBlock);
        if (count > size - done) count = size - done;
        std::memcpy(out + done, block_.data() + inBlock, count);
        done += count;
        position_ += count;
    }
    return done;
}

bool FileAccess::Seek(uint64_t position)
{
    if (position > size_) return false;
    position_ = position;
    return true;
}

bool FileAccess::Fill()
{
    if (!open_ || cancelled_.load(std::memory_order_acquire)) return false;
    // Blocks start at multiples of the block size.
    uint64_t offset = position_ - position_ % callbacks_.blockSize;
    // The last block is short: with 40000 bytes and blocks of 16384, position 33000 loads 7232
    // bytes from offset 32768.
    uint64_t left = size_ - offset;
    uint32_t count = left < callbacks_.blockSize ? static_cast<uint32_t>(left) : callbacks_.blockSize;
    // The buffer is about to be overwritten, so a failed fill must not leave the old block marked
    // as present.
    blockLength_ = 0;
    bool ok = callbacks_.asyncRead != nullptr ? FillAsync(static_cast<uint32_t>(offset), count)
                                              : FillSync(static_cast<uint32_t>(offset), count);
    if (ok) blockOffset_ = offset;
    // A block that does not reach the position is no use.
    return ok && blockOffset_ + blockLength_ > position_;
}

bool FileAccess::FillAsync(uint32_t offset, uint32_t count)
{
    request_.handle = handle_;
    request_.offset = offset;
    request_.sizeBytes = count;
    request_.priority = 100;
    request_.buffer = block_.data();
    request_.bytesRead = 0;
    // Set before the request is handed over, since the answer may arrive before asyncRead returns.
    request_.SetResult(kErrNotReady);
    requestOut_ = true;
    if (callbacks_.asyncRead(&request_) != kOk) {
        requestOut_ = false;
        return false;
    }
    // The user writes the result last; until then the request is theirs.
    for (int spins = 0; request_.GetResult() == kErrNotReady; ++spins) {
        // requestOut_ stays true here: the user may still write into the block, and Close has to
        // settle that.
        if (cancelled_.load(std::memory_order_acquire)) return false;
        if (spins < 200) std::this_thread::yield();
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    requestOut_ = false;
    Result result = request_.GetResult();
    // An end-of-file result may still carry bytes, which count as a short block.
    if (result != kOk && result != kErrFileEof) return false;
    blockLength_ = request_.bytesRead <= count ? request_.bytesRead : count;
    return blockLength_ > 0;
}

bool FileAccess::FillSync(uint32_t offset, uint32_t count)
{
    // Reads in sequence need no seek, as filePosition_ already stands at the next block.
    if (filePosition_ != offset) {
        if (callbacks_.seek == nullptr || callbacks_.seek(handle_, offset) != kOk) return false;
        filePosition_ = offset;
    }
    uint32_t read = 0;
    Result result = callbacks_.read(handle_, block_.data(), count, &read);
    if (result != kOk && result != kErrFileEof) return false;
    if (read > count) read = count;
    filePosition_ += read;
    blockLength_ = read;
    return read > 0;
}

void FileAccess::Close()
{
    if (!open_) return;
    if (requestOut_) {
        if (callbacks_.asyncCancel != nullptr) {
            callbacks_.asyncCancel(handle_);
        } else {
            // Without a cancel the request stays the user's until answered.
            while (request_.GetResult() == kErrNotReady) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        requestOut_ = false;
    }
    if (callbacks_.close != nullptr) callbacks_.close(handle_);
    open_ = false;
    handle_ = nullptr;
}

}  // namespace FMOD
