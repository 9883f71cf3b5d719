/*
 * Holds a Direct3D 9 index buffer and a counted reference to its device. Create takes the device
 * from the render-list processor, makes a buffer for indexCount indices and copies in any data.
 * Update writes a range in place or makes a larger buffer through Create, and SetIndices selects
 * the buffer for drawing. Destroy gives both references back and also runs from the destructor.
 */
#include "engine/render/d3d/TxResourceIndexBufferD3D.h"

#include "engine/render/TxRenderStateTables.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "platform/d3d9/Direct3D9.h"

#include <cstring>

using namespace d3d9;

namespace {

uint64_t IndexBytes(int32_t count, int32_t type)
{
    // A negative count is taken as 0, and the 64-bit product does not wrap before Create compares
    // it with the 32-bit limit.
    return static_cast<uint64_t>(count > 0 ? count : 0) * TxIndexBytes(type);
}

}  // namespace

void UnbindIndices(IDirect3DDevice9Ex* device)
{
    if (device != nullptr) device->SetIndices(nullptr);
}

TxResourceIndexBufferD3D::~TxResourceIndexBufferD3D() { Destroy(); }

bool TxResourceIndexBufferD3D::Create(const TxPointer<TxStream>& data)
{
    // Already set when Update makes the buffer again, so the reference is taken once.
    if (device == nullptr) {
        const TxPointer<TxRenderListProcessor> owner = GetProcessor();
        auto* processor = dynamic_cast<TxRenderListProcessorD3D*>(owner.Get());
        device = processor != nullptr ? processor->GetDevice() : nullptr;
        if (device == nullptr) return false;
        device->AddRef();
    }
    if (indexType != kTxIndex16 && indexType != kTxIndex32) return false;
    const uint64_t bytes = IndexBytes(indexCount, indexType);
    if (bytes == 0 || bytes > 0xFFFFFFFFu) return false;
    if (!Succeeded(device->CreateIndexBuffer(static_cast<uint32_t>(bytes), D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                                             indexType == kTxIndex16 ? D3DFMT_INDEX16 : D3DFMT_INDEX32, D3DPOOL_DEFAULT,
                                             &buffer, nullptr)))
        return false;
    const void* memory = TxBufferData(data, bytes);
    // Without data to copy the creation still succeeds, leaving the buffer to be filled by Update.
    if (memory == nullptr) return true;
    void* locked = nullptr;
    if (!Succeeded(buffer->Lock(0, static_cast<uint32_t>(bytes), &locked, D3DLOCK_NOOVERWRITE | D3DLOCK_NOSYSLOCK)))
        return false;
    std::memcpy(locked, memory, bytes);
    return Succeeded(buffer->Unlock());
}

void TxResourceIndexBufferD3D::Destroy()
{
    if (buffer != nullptr) buffer->Release();
    if (device != nullptr) device->Release();
    // Nulled so that a second Destroy releases nothing.
    buffer = nullptr;
    device = nullptr;
}

bool TxResourceIndexBufferD3D::Update(const TxPointer<TxStream>& data, int32_t first, int32_t count)
{
    const int32_t size = static_cast<int32_t>(TxIndexBytes(indexType));
    if (!TxBufferUpdateAllowed(data, first, count, indexCount, size)) return false;
    // With 100 indices held, 50 from index 20 are written in place; 150 from index 0 need a new
    // buffer.
    if (first != 0 || indexCount >= count) {
        const uint64_t bytes = IndexBytes(count, indexType);
        const void* memory = TxBufferData(data, bytes);
        if (memory == nullptr || buffer == nullptr) return false;
        if (bytes == 0) return true;
        void* locked = nullptr;
        if (!Succeeded(buffer->Lock(static_cast<uint32_t>(IndexBytes(first, indexType)), static_cast<uint32_t>(bytes),
                                    &locked, D3DLOCK_NOOVERWRITE | D3DLOCK_NOSYSLOCK)))
            return false;
        std::memcpy(locked, memory, bytes);
        buffer->Unlock();
        return true;
    }
    // A larger update from index 0: made again with the new capacity (the
    // device reference stays).
    if (buffer != nullptr) buffer->Release();
    // Nulled so that Destroy does not release the old buffer again if Create fails.
    buffer = nullptr;
    // Set first, because Create sizes the buffer from indexCount.
    indexCount = count;
    return Create(data);
}

bool TxResourceIndexBufferD3D::SetIndices() { return device != nullptr && Succeeded(device->SetIndices(buffer)); }
