/*
 * Holds vertices in a dynamic Direct3D 9 buffer and describes their layout to the device. Create
 * sizes the buffer from vertexCount and stride and fills it if the data is long enough; Update
 * writes a range in place or rebuilds a larger buffer. The vertex declaration is not made until
 * BindStream first needs it. It is looked up by a hash of the format in the device description's
 * map, so buffers with equal formats share one.
 */
#include "engine/render/d3d/TxResourceVertexBufferD3D.h"

#include "engine/core/TxSuperFastHash.h"
#include "engine/graphics/TxDeviceDescription.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "platform/ByteCursor.h"

#include <cstring>

using namespace d3d9;

namespace {

uint8_t VertexUsage(int32_t semantic)
{
    switch (semantic) {
    case kTxVertexPosition:
        return D3DDECLUSAGE_POSITION;
    case kTxVertexTexCoord:
        return D3DDECLUSAGE_TEXCOORD;
    default:
        return D3DDECLUSAGE_COLOR;
    }
}

// Negative values count as 0. The product is made in 64 bits, where two 31-bit values cannot
// overflow, so callers can test the size before narrowing it.
uint64_t VertexBytes(int32_t count, int32_t stride)
{
    return static_cast<uint64_t>(count > 0 ? count : 0) * static_cast<uint64_t>(stride > 0 ? stride : 0);
}

}  // namespace

// Elements are laid out in order without gaps, in stream 0. A position of three floats, a texture
// coordinate of two floats and a colour of four bytes get offsets 0, 12 and 20, for 24 bytes per
// vertex.
std::vector<D3DVERTEXELEMENT9> TxVertexDeclarationElements(const VertexFormat& format)
{
    std::vector<D3DVERTEXELEMENT9> elements;
    uint32_t offset = 0;
    for (const TxVertexElement& element : format.GetElements()) {
        D3DVERTEXELEMENT9 out = D3DDECL_END;
        out.Stream = 0;
        out.Offset = static_cast<uint16_t>(offset);
        out.Method = 0;
        out.Usage = VertexUsage(element.semantic);
        out.UsageIndex = 0;
        // Usage and index must be unique together. Searching backwards finds the highest index so
        // far for this usage, so two texture coordinates get 0 and 1. Semantics that fall back to
        // colour are numbered together too.
        for (auto earlier = elements.rbegin(); earlier != elements.rend(); ++earlier)
            if (earlier->Usage == out.Usage) {
                out.UsageIndex = static_cast<uint8_t>(earlier->UsageIndex + 1);
                break;
            }
        if (element.format == kTxComponentFloats && element.count >= 1 && element.count <= 4) {
            out.Type = static_cast<uint8_t>(D3DDECLTYPE_FLOAT1 + (element.count - 1));
            offset += 4u * static_cast<uint32_t>(element.count);
        } else if (element.format == kTxComponentBytes && (element.count == 3 || element.count == 4)) {
            out.Type = D3DDECLTYPE_UBYTE4;
            // Three bytes are also read as UBYTE4, so they take four bytes of the vertex, and the
            // next element starts after the fourth.
            offset += 4;
        } else {
            // An element with no matching type stays in the list, and its size still moves the
            // offset, so later elements keep their places. Five floats add 20 bytes.
            out.Type = D3DDECLTYPE_UNUSED;
            if (element.count > 0)
                offset += static_cast<uint32_t>(element.count) * (element.format == kTxComponentFloats ? 4u : 1u);
        }
        elements.push_back(out);
    }
    // CreateVertexDeclaration gets no length and reads up to this end marker.
    elements.push_back(D3DDECL_END);
    return elements;
}

// Each element adds four 32-bit values, so three elements hash 48 bytes. The order of the elements
// counts.
uint32_t TxVertexFormatHash(const VertexFormat& format)
{
    std::vector<uint8_t> words;
    platform::ByteWriter out(words);
    for (const TxVertexElement& element : format.GetElements())
        for (int32_t value : {element.attribute, element.semantic, element.format, element.count}) out.WriteI32(value);
    return SuperFastHash(words.data(), static_cast<int32_t>(words.size()));
}

void UnbindVertexStream(IDirect3DDevice9Ex* device)
{
    if (device != nullptr) device->SetStreamSource(0, nullptr, 0, 0);
}

TxResourceVertexBufferD3D::~TxResourceVertexBufferD3D() { Destroy(); }

bool TxResourceVertexBufferD3D::Create(const TxPointer<TxStream>& data)
{
    const TxPointer<TxRenderListProcessor> owner = GetProcessor();
    auto* processor = dynamic_cast<TxRenderListProcessorD3D*>(owner.Get());
    IDirect3DDevice9Ex* device = processor != nullptr ? processor->GetDevice() : nullptr;
    const uint64_t bytes = VertexBytes(vertexCount, stride);
    // An empty buffer is refused, and the size has to fit the 32-bit length that Direct3D takes.
    if (device == nullptr || bytes == 0 || bytes > 0xFFFFFFFFu) return false;
    if (!Succeeded(device->CreateVertexBuffer(static_cast<uint32_t>(bytes), D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0,
                                              D3DPOOL_DEFAULT, &buffer, nullptr)))
        return false;
    // Data that does not hold every vertex leaves the buffer unfilled.
    const void* memory = TxBufferData(data, bytes);
    if (memory == nullptr) return true;
    void* locked = nullptr;
    if (!Succeeded(buffer->Lock(0, 0, &locked, 0))) return false;
    std::memcpy(locked, memory, bytes);
    buffer->Unlock();
    return true;
}

// Only this object's reference to the declaration is dropped; the map keeps its own, and the next
// BindStream finds it there.
void TxResourceVertexBufferD3D::Destroy()
{
    if (buffer != nullptr) buffer->Release();
    if (declaration != nullptr) declaration->Release();
    buffer = nullptr;
    declaration = nullptr;
}

bool TxResourceVertexBufferD3D::Update(const TxPointer<TxStream>& data, int32_t first, int32_t count)
{
    if (!TxBufferUpdateAllowed(data, first, count, vertexCount, stride)) return false;
    // Only an update from vertex 0 with more vertices than the buffer has rebuilds it. With 100
    // vertices, 40 from 0 are written in place, while 150 from 0 lead to a new buffer of 150.
    if (first != 0 || vertexCount >= count) {
        const uint64_t bytes = VertexBytes(count, stride);
        const void* memory = TxBufferData(data, bytes);
        if (memory == nullptr || buffer == nullptr) return false;
        // Has to come before the lock, since Direct3D takes an offset and size of 0 as the whole
        // buffer.
        if (bytes == 0) return true;
        void* locked = nullptr;
        // Ten vertices from vertex 20 at a stride of 24 lock 240 bytes at offset 480.
        if (!Succeeded(buffer->Lock(static_cast<uint32_t>(VertexBytes(first, stride)), static_cast<uint32_t>(bytes),
                                    &locked, D3DLOCK_NOOVERWRITE | D3DLOCK_NOSYSLOCK)))
            return false;
        std::memcpy(locked, memory, bytes);
        buffer->Unlock();
        return true;
    }
    // Create overwrites the buffer pointer and takes its size from vertexCount, so the old buffer
    // is released and the new count stored first.
    Destroy();
    vertexCount = count;
    return Create(data);
}

bool TxResourceVertexBufferD3D::BindStream()
{
    const TxPointer<TxRenderListProcessor> owner = GetProcessor();
    auto* processor = dynamic_cast<TxRenderListProcessorD3D*>(owner.Get());
    IDirect3DDevice9Ex* device = processor != nullptr ? processor->GetDevice() : nullptr;
    if (device == nullptr) return false;
    // The declaration is kept until Destroy, so a format changed after the first bind has no
    // effect before then.
    if (declaration == nullptr) {
        TxDeviceDescription* description = processor->GetDeviceDescription();
        const uint32_t hash = TxVertexFormatHash(format);
        if (description != nullptr) {
            auto found = description->vertexDeclarations.find(hash);
            if (found != description->vertexDeclarations.end())
                declaration = static_cast<IDirect3DVertexDeclaration9*>(found->second);
        }
        if (declaration != nullptr) {
            declaration->AddRef();
        } else {
            const std::vector<D3DVERTEXELEMENT9> elements = TxVertexDeclarationElements(format);
            if (Succeeded(device->CreateVertexDeclaration(elements.data(), &declaration)) && declaration != nullptr &&
                description != nullptr) {
                description->vertexDeclarations[hash] = declaration;
                // Creation gives one reference, but both the map and this object now hold the
                // declaration. Without a description there is no map entry, and the one reference
                // is enough.
                declaration->AddRef();
            }
        }
    }
    device->SetVertexDeclaration(declaration);
    return Succeeded(device->SetStreamSource(0, buffer, 0, static_cast<uint32_t>(stride > 0 ? stride : 0)));
}
