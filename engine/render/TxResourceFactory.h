// The resource factory's allocators: one per registered kind, making a
// default-constructed resource of its class.
#pragma once

#include "engine/render/TxResource.h"

#include <cstddef>

class TxResourceAllocator {
public:
    virtual ~TxResourceAllocator() = default;
    virtual TxResource* New() = 0;
    // Destroys and frees the resource; nothing for null.
    virtual void Delete(TxResource* resource) = 0;
    virtual size_t Size() const = 0;
};

template <class T>
class NewAllocator : public TxResourceAllocator {
public:
    TxResource* New() override { return new T(); }
    void Delete(TxResource* resource) override { delete resource; }
    size_t Size() const override { return sizeof(T); }
};
