// Reference counting of the Direct3D-style objects: starts at 1, the last
// Release deletes the object.
#pragma once

#include <atomic>
#include <cstdint>

namespace d3d9 {

template <class Interface>
class RefCounted : public Interface {
public:
    uint32_t AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

    uint32_t Release() override
    {
        const uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

private:
    std::atomic<uint32_t> refs_{1};
};

}  // namespace d3d9
