/*
 * Gathers shader constants by handle in one float array and pushes them to a program on request.
 * SetConstants fixes a handle's offset and size at its first write, and Apply later walks the
 * slots.
 */
#include "engine/render/TxFakeResourceConstantsBuffer.h"

#include "engine/render/TxPlatformResourceShaderProgram.h"
#include "engine/render/TxRenderListProcessor.h"

#include <algorithm>
#include <cstring>

void TxFakeResourceConstantsBuffer::SetConstants(int32_t handle, const float* values, uint32_t count)
{
    auto found = slots_.find(handle);
    if (found == slots_.end()) {
        // The cap keeps total_ within int32_t. With total_ at 12, a first write of 4 floats gets
        // offset 12 and moves total_ to 16.
        const int32_t allotted = static_cast<int32_t>(std::min<uint32_t>(count, 0x7FFFFFFFu - total_));
        Slot slot{total_, allotted};
        if (values_.size() < static_cast<size_t>(total_) + allotted)
            values_.resize(static_cast<size_t>(total_) + allotted, 0.0f);
        total_ += allotted;
        found = slots_.emplace(handle, slot).first;
    }
    if (values == nullptr) return;
    // A later write carries no more floats than the first one allotted.
    const uint32_t copied = std::min<uint32_t>(count, static_cast<uint32_t>(found->second.count));
    // Slots hold offsets, not pointers, because the resize for a new handle can move the array.
    if (copied != 0) std::memcpy(values_.data() + found->second.offset, values, copied * sizeof(float));
}

void TxFakeResourceConstantsBuffer::Apply()
{
    TxPointer<TxRenderListProcessor> processor = GetProcessor();
    if (!processor) return;
    TxPlatformResourceShaderProgram* program = processor->GetBoundShaderProgram();
    if (program == nullptr) return;
    for (const auto& [handle, slot] : slots_)
        program->SetParameter(handle, values_.data() + slot.offset, static_cast<uint32_t>(slot.count));
}
