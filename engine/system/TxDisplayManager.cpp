/*
 * Guards one map of context handles with a lock and takes a null map to mean not running. Init
 * makes the map, Shutdown takes it away, and the other calls fail without it.
 */
#include "engine/system/TxDisplayManager.h"

TxDisplayManager::TxDisplayManager() = default;

TxDisplayManager::~TxDisplayManager() { Shutdown(); }

bool TxDisplayManager::Init()
{
    platform::ScopedLock guard(lock_);
    if (!contexts_) contexts_ = std::make_unique<std::map<TxGraphicsContext*, TxPointer<TxGraphicsContext>>>();
    return true;
}

bool TxDisplayManager::Shutdown()
{
    std::unique_ptr<std::map<TxGraphicsContext*, TxPointer<TxGraphicsContext>>> released;
    {
        platform::ScopedLock guard(lock_);
        // From here contexts_ is null, so a second Shutdown, such as the destructor's, finds
        // nothing left to release.
        released = std::move(contexts_);
    }
    // The handles go outside the lock: the last one destroys its context.
    return true;
}

bool TxDisplayManager::AddContext(TxPointer<TxGraphicsContext> context)
{
    if (!context) return false;
    platform::ScopedLock guard(lock_);
    if (!contexts_) return false;
    return contexts_->emplace(context.Get(), context).second;
}

bool TxDisplayManager::RemoveContext(TxPointer<TxGraphicsContext> context)
{
    // Declared before the guard and so destroyed after it, since locals go in reverse order: the
    // map's handle is let go once the lock is open.
    TxPointer<TxGraphicsContext> removed;
    platform::ScopedLock guard(lock_);
    if (!contexts_) return false;
    auto it = contexts_->find(context.Get());
    if (it == contexts_->end()) return false;
    removed = std::move(it->second);
    contexts_->erase(it);
    return true;
}

TxPointer<TxGraphicsContext> TxDisplayManager::GetContext(int32_t index)
{
    platform::ScopedLock guard(lock_);
    if (!contexts_ || index < 0 || static_cast<size_t>(index) >= contexts_->size())
        return TxPointer<TxGraphicsContext>();
    auto it = contexts_->begin();
    std::advance(it, index);
    return it->second;
}

bool TxCreateDisplayManager() { return TxDisplayManager::Create(); }
