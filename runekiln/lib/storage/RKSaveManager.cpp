/*
 * Keeps zero-filled blocks in a map by name; the map entries own the raw pointers, and Shutdown,
 * which the destructor also runs, frees them.
 */
#include "runekiln/lib/storage/RKSaveManager.h"

#include <new>

namespace gml {

RKSaveManager::~RKSaveManager() { Shutdown(); }

bool RKSaveManager::Shutdown()
{
    for (auto& entry : buffers_) delete[] entry.second.data;
    // Emptying the map keeps a second Shutdown from deleting the same blocks again.
    buffers_.clear();
    return true;
}

bool RKSaveManager::CreateBuffer(const TxString& name, int32_t size)
{
    if (size < 0) return false;
    if (buffers_.count(name) != 0) return true;
    // A size of 0 still allocates one byte, so data is never null.
    uint8_t* data = new (std::nothrow) uint8_t[size > 0 ? size : 1]();
    if (!data) return false;
    SaveBuffer buffer;
    buffer.data = data;
    buffer.size = size;
    buffers_.emplace(name, buffer);
    return true;
}

bool RKSaveManager::HasBuffer(const TxString& name) const { return buffers_.count(name) != 0; }

SaveBuffer* RKSaveManager::GetBuffer(const TxString& name)
{
    auto found = buffers_.find(name);
    return found == buffers_.end() ? nullptr : &found->second;
}

}  // namespace gml
