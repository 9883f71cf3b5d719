// The Direct3D 9 vertex buffer: a dynamic, write-only default-pool buffer
// and the vertex declaration of its format, shared through the device
// description's cache by a hash of the format's elements.
#pragma once

#include "engine/render/TxPlatformResourceBuffers.h"

#include <cstdint>
#include <vector>

namespace d3d9 {
class IDirect3DDevice9Ex;
class IDirect3DVertexBuffer9;
class IDirect3DVertexDeclaration9;
struct D3DVERTEXELEMENT9;
}  // namespace d3d9

class TxResourceVertexBufferD3D : public TxPlatformResourceVertexBufferBase {
public:
    ~TxResourceVertexBufferD3D() override;

    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    // In place inside the capacity (the locked range only), else the buffer
    // is made again with the new capacity. False without data or when the
    // lock fails.
    bool Update(const TxPointer<TxStream>& data, int32_t first, int32_t count) override;
    // The processor's bind of a vertex buffer does nothing here: the stream
    // is set when the processor flushes its state (BindStream).
    bool Bind() override { return true; }
    // Declaration and stream 0; whether the last call succeeded.
    bool BindStream();

    d3d9::IDirect3DVertexBuffer9* buffer = nullptr;
    d3d9::IDirect3DVertexDeclaration9* declaration = nullptr;
};

// The declaration elements of a format, ending with the end marker.
std::vector<d3d9::D3DVERTEXELEMENT9> TxVertexDeclarationElements(const VertexFormat& format);
// The hash that keys a format's declaration: SuperFastHash of the elements,
// each as four little-endian 32-bit words.
uint32_t TxVertexFormatHash(const VertexFormat& format);

// Render thread: no vertex buffer on stream 0.
void UnbindVertexStream(d3d9::IDirect3DDevice9Ex* device);
