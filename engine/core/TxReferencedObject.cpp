/*
 * Gives an object its control block on first use, built in place in pool storage with both counts
 * at 1.
 */
#include "engine/core/TxReferencedObject.h"

#include "engine/core/TxControlBlockPool.h"

#include <new>

bool TxReferencedObject::AttachControlBlock()
{
    if (controlBlock_ != nullptr) return false;
    void* storage = TxControlBlockPool::Global().Allocate(sizeof(TxControlBlock));
    if (storage == nullptr) return false;
    controlBlock_ = new (storage) TxControlBlock{1, 1, this};
    return true;
}
