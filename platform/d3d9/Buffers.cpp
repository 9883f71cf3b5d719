/*
 * Ties vertex and index buffers to the device that made them and finds which vertices a run of
 * indices refers to. Each buffer holds a device reference from constructor to destructor, and
 * hands its OpenGL name to the device for later deletion.
 */
#include "platform/d3d9/Buffers.h"

#include "platform/d3d9/OpenGLDevice.h"

#include <algorithm>
#include <cstring>

namespace d3d9 {

VertexBuffer::VertexBuffer(OpenGLDevice* device, uint32_t length) : device_(device), store_(length)
{
    device_->AddRef();
}

VertexBuffer::~VertexBuffer()
{
    device_->Forget(this);
    device_->DeleteLater(GlObject::Buffer, store_.GlName());
    // Comes last: it may drop the final reference to the device, which the two calls above still
    // use.
    device_->Release();
}

IndexBuffer::IndexBuffer(OpenGLDevice* device, uint32_t length, uint32_t indexSize)
    : device_(device), store_(length), indexSize_(indexSize)
{
    device_->AddRef();
}

IndexBuffer::~IndexBuffer()
{
    device_->Forget(this);
    device_->DeleteLater(GlObject::Buffer, store_.GlName());
    device_->Release();
}

namespace {

template <class Index>
void Scan(const uint8_t* bytes, uint32_t first, uint32_t count, uint32_t& lowest, uint32_t& highest)
{
    // Reversed start values that the first index replaces. With count 0 they remain, so lowest
    // ends up above highest.
    lowest = UINT32_MAX;
    highest = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Index index;
        std::memcpy(&index, bytes + (static_cast<size_t>(first) + i) * sizeof(Index), sizeof(Index));
        lowest = std::min<uint32_t>(lowest, index);
        highest = std::max<uint32_t>(highest, index);
    }
}

}  // namespace

void IndexBuffer::IndexRange(uint32_t first, uint32_t count, uint32_t& lowest, uint32_t& highest)
{
    // The cached version starts at all ones and the store's at 0, so the first call scans. For
    // indices 5, 2, 9 it keeps 2 and 9.
    if (range_.version != store_.Version() || range_.first != first || range_.count != count) {
        if (indexSize_ == 2) Scan<uint16_t>(store_.Bytes(), first, count, range_.lowest, range_.highest);
        else Scan<uint32_t>(store_.Bytes(), first, count, range_.lowest, range_.highest);
        range_.version = store_.Version();
        range_.first = first;
        range_.count = count;
    }
    lowest = range_.lowest;
    highest = range_.highest;
}

}  // namespace d3d9
