// The back-end object of a constants buffer, the same for both back-ends:
// named shader constants kept in one float array, each handle owning the
// slot its first write allotted, pushed to the processor's bound shader
// program by Apply.
#pragma once

#include "engine/render/TxPlatformResource.h"

#include <cstdint>
#include <map>
#include <vector>

class TxPlatformResourceConstantsBuffer : public TxPlatformResource {
public:
    // Render thread. A new handle gets a slot of `count` floats at the end;
    // a known handle writes at most its slot's floats. Null values only
    // allot the slot.
    virtual void SetConstants(int32_t handle, const float* values, uint32_t count) = 0;
    // Render thread: every slot, in ascending handle order, to the bound
    // shader program of the processor the buffer was created through.
    virtual void Apply() = 0;
};

class TxFakeResourceConstantsBuffer : public TxPlatformResourceConstantsBuffer {
public:
    struct Slot {
        int32_t offset = 0;
        int32_t count = 0;
    };

    // Ignores the stream.
    bool Load(TxPointer<TxStream>& data) override { return true; }
    bool Create(const TxPointer<TxStream>& data) override { return true; }
    void Destroy() override {}
    void SetConstants(int32_t handle, const float* values, uint32_t count) override;
    void Apply() override;

    const std::map<int32_t, Slot>& GetSlots() const { return slots_; }
    const std::vector<float>& GetValues() const { return values_; }
    int32_t GetTotal() const { return total_; }

private:
    std::map<int32_t, Slot> slots_;
    std::vector<float> values_;
    int32_t total_ = 0;
};
