// Base of every engine object shared through TxPointer / TxReference, and the
// control block that holds the shared counts.
#pragma once

#include "engine/core/TxAtomic.h"

#include <cstdint>

// Counts of one shared object. Lives in the control-block pool, outlives the
// object while weak handles remain, and goes back to the pool when `weak`
// reaches 0. Counts are only changed through interlocked operations.
struct TxControlBlock {
    int32_t strong;  // TxPointer handles
    int32_t weak;    // TxReference handles, plus one while strong > 0
    void* object;    // the object; cleared when it is destroyed

    // Adds one strong count unless it is 0 (the object is gone or going).
    // Returns the new count, or 0 when refused.
    int32_t TryAddStrong()
    {
        int32_t seen = platform::InterlockedLoad(&strong);
        for (;;) {
            if (seen == 0) return 0;
            int32_t previous = TxAtomicCompareExchange(&strong, seen, seen + 1);
            if (previous == seen) return seen + 1;
            seen = previous;
        }
    }

    // Adds one weak count unless the weak count or the strong count is 0.
    // Returns the new weak count, or 0 when refused.
    int32_t TryAddWeak()
    {
        int32_t seen = platform::InterlockedLoad(&weak);
        for (;;) {
            if (seen == 0 || platform::InterlockedLoad(&strong) == 0) return 0;
            int32_t previous = TxAtomicCompareExchange(&weak, seen, seen + 1);
            if (previous == seen) return seen + 1;
            seen = previous;
        }
    }

    int32_t StrongCount() const { return platform::InterlockedLoad(&strong); }
    int32_t WeakCount() const { return platform::InterlockedLoad(&weak); }
};

class TxReferencedObject {
public:
    TxReferencedObject() = default;
    // A copy is a new object: it never shares the original's control block.
    TxReferencedObject(const TxReferencedObject&) {}
    TxReferencedObject& operator=(const TxReferencedObject&) { return *this; }
    virtual ~TxReferencedObject() = default;

    // When the object has no control block yet, takes one from the pool,
    // fills it {strong 1, weak 1, this} and returns true: the caller's handle
    // owns that first strong count. Otherwise (a block already exists, or the
    // pool could not supply one) returns false and changes nothing. Not
    // interlocked: the first handle is made before the object is shared.
    bool AttachControlBlock();

    // The object's block, null until the first handle is made.
    TxControlBlock* GetControlBlock() const { return controlBlock_; }

    // Called by the last strong handle once the block has forgotten the
    // object: deletes it. An object that must die on another thread (a GPU
    // object, destroyed on the render thread) hands itself over instead.
    virtual void DeleteAfterLastHandle() { delete this; }

private:
    TxControlBlock* controlBlock_ = nullptr;
};
