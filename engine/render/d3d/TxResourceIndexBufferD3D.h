// The Direct3D 9 index buffer: 16- or 32-bit indices in a dynamic,
// write-only default-pool buffer (Direct3D has no 8-bit indices: such a
// buffer is not made).
#pragma once

#include "engine/render/TxPlatformResourceBuffers.h"

namespace d3d9 {
class IDirect3DDevice9Ex;
class IDirect3DIndexBuffer9;
}  // namespace d3d9

class TxResourceIndexBufferD3D : public TxPlatformResourceIndexBufferBase {
public:
    ~TxResourceIndexBufferD3D() override;

    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    bool Update(const TxPointer<TxStream>& data, int32_t first, int32_t count) override;
    // The processor's bind does nothing here; the indices are set when the
    // processor flushes its state (SetIndices).
    bool Bind() override { return true; }
    bool SetIndices();

    d3d9::IDirect3DDevice9Ex* device = nullptr;
    d3d9::IDirect3DIndexBuffer9* buffer = nullptr;
};

// Render thread: no index buffer.
void UnbindIndices(d3d9::IDirect3DDevice9Ex* device);
