// TxReference<T>: a weak handle that observes a shared object without keeping
// it alive, and can be turned into a TxPointer while the object still lives.
#pragma once

#include "engine/core/TxAtomic.h"
#include "engine/core/TxControlBlockPool.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"

#include <type_traits>
#include <utility>

template <class T>
class TxReference {
public:
    TxReference() = default;

    // Empty when `pointer` is empty or its object is already gone.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TxReference(const TxPointer<U>& pointer)
    {
        Take(pointer.GetControlBlock(), pointer.Get());
    }

    TxReference(const TxReference& other) { Take(other.block_, other.object_); }

    TxReference(TxReference&& other) noexcept : block_(other.block_), object_(other.object_)
    {
        other.block_ = nullptr;
        other.object_ = nullptr;
    }

    virtual ~TxReference() { Release(); }

    TxReference& operator=(const TxReference& other)
    {
        TxReference copy(other);
        Swap(copy);
        return *this;
    }

    TxReference& operator=(TxReference&& other) noexcept
    {
        TxReference taken(std::move(other));
        Swap(taken);
        return *this;
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TxReference& operator=(const TxPointer<U>& pointer)
    {
        TxReference made(pointer);
        Swap(made);
        return *this;
    }

    // A strong handle on the object, empty when it is gone.
    TxPointer<T> Lock() const { return TxPointer<T>(block_, object_); }

    // Drops the weak count; the last one returns the block to the pool.
    void Release()
    {
        TxControlBlock* block = block_;
        block_ = nullptr;
        object_ = nullptr;
        if (block != nullptr && TxAtomicDecrement(&block->weak) == 0) TxControlBlockPool::Global().Free(block);
    }

    void Swap(TxReference& other) noexcept
    {
        std::swap(block_, other.block_);
        std::swap(object_, other.object_);
    }

    // Null when empty; a held block may belong to an object that is gone.
    TxControlBlock* GetControlBlock() const { return block_; }

private:
    void Take(TxControlBlock* block, T* object)
    {
        if (block == nullptr || block->TryAddWeak() == 0) return;
        block_ = block;
        object_ = object;
    }

    TxControlBlock* block_ = nullptr;
    T* object_ = nullptr;
};
