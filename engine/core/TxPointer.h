// TxPointer<T>: a shared handle that keeps a TxReferencedObject alive. Two
// words {control block, object}; empty means both null. Handles to one object
// may be copied and dropped on different threads at once; a single handle
// variable must not be written by two threads at once.
#pragma once

#include "engine/core/TxAtomic.h"
#include "engine/core/TxControlBlockPool.h"
#include "engine/core/TxReferencedObject.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template <class T>
class TxReference;

template <class T>
class TxPointer {
public:
    TxPointer() = default;

    // Joins the object's existing handles, or becomes its first handle. Empty
    // for null, and empty when the object's last handle is being released.
    explicit TxPointer(T* object) { TakeObject(object); }

    static TxPointer FromObject(T* object) { return TxPointer(object); }

    TxPointer(const TxPointer& other) { CopyFrom(other.block_, other.object_); }

    // From a handle of a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TxPointer(const TxPointer<U>& other)
    {
        CopyFrom(other.GetControlBlock(), other.Get());
    }

    TxPointer(TxPointer&& other) noexcept : block_(other.block_), object_(other.object_)
    {
        other.block_ = nullptr;
        other.object_ = nullptr;
    }

    ~TxPointer() { Release(); }

    TxPointer& operator=(const TxPointer& other)
    {
        Assign(other);
        return *this;
    }

    TxPointer& operator=(TxPointer&& other) noexcept
    {
        TxPointer taken(std::move(other));
        Swap(taken);
        return *this;  // `taken` releases the previous target
    }

    // Takes a new handle on other's object first, then releases the previous
    // target, so assigning a handle to itself keeps the object alive.
    void Assign(const TxPointer& other)
    {
        TxPointer copy(other);
        Swap(copy);
    }

    void AssignObject(T* object)
    {
        TxPointer made(object);
        Swap(made);
    }

    // Drops this handle's share; the last strong handle destroys the object,
    // and the block goes back to the pool once no weak handle remains.
    void Release()
    {
        TxControlBlock* block = block_;
        T* object = object_;
        block_ = nullptr;
        object_ = nullptr;
        if (block == nullptr) return;
        if (TxAtomicDecrement(&block->strong) != 0) return;
        // The strong group's weak share is given up last: once it is gone a
        // TxReference on another thread may drop the last weak count and
        // recycle the block, so nothing here (nor the object's destructor,
        // which may look at its own block) may touch the block after that.
        block->object = nullptr;
        if (object != nullptr) const_cast<std::remove_const_t<T>*>(object)->DeleteAfterLastHandle();
        if (TxAtomicDecrement(&block->weak) == 0) TxControlBlockPool::Global().Free(block);
    }

    void Swap(TxPointer& other) noexcept
    {
        std::swap(block_, other.block_);
        std::swap(object_, other.object_);
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    TxControlBlock* GetControlBlock() const { return block_; }

    template <class U>
    bool operator==(const TxPointer<U>& other) const
    {
        return object_ == other.Get();
    }

private:
    template <class U>
    friend class TxReference;

    // The pair inside a TxReference (or another handle): a strong count is
    // taken unless the object is already gone.
    TxPointer(TxControlBlock* block, T* object) { CopyFrom(block, object); }

    void CopyFrom(TxControlBlock* block, T* object)
    {
        if (block == nullptr || block->TryAddStrong() == 0) return;
        block_ = block;
        object_ = object;
    }

    void TakeObject(T* object)
    {
        if (object == nullptr) return;
        auto* shared = const_cast<std::remove_const_t<T>*>(object);
        if (!shared->AttachControlBlock()) {
            TxControlBlock* block = shared->GetControlBlock();
            // No block means the pool could not supply one: stay empty
            // rather than hold an object nobody counts.
            if (block == nullptr || block->TryAddStrong() == 0) return;
        }
        block_ = shared->GetControlBlock();
        object_ = object;
    }

    TxControlBlock* block_ = nullptr;
    T* object_ = nullptr;
};

// Releases every handle of [first, last).
template <class T>
void ReleasePointerRange(TxPointer<T>* first, TxPointer<T>* last)
{
    for (; first != last; ++first) first->Release();
}

// Copies [first, last) over the handles from `destination` on; each
// destination releases what it held after taking its copy.
template <class T>
TxPointer<T>* AssignPointerRange(const TxPointer<T>* first, const TxPointer<T>* last, TxPointer<T>* destination)
{
    for (; first != last; ++first, ++destination) destination->Assign(*first);
    return destination;
}

// Copy-constructs [first, last) into raw storage from `destination` on.
template <class T>
TxPointer<T>* CopyConstructPointerRange(const TxPointer<T>* first, const TxPointer<T>* last, void* destination)
{
    auto* out = static_cast<TxPointer<T>*>(destination);
    for (; first != last; ++first, ++out) new (out) TxPointer<T>(*first);
    return out;
}
