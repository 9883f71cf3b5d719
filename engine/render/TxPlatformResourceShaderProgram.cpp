/*
 * Holds the lock across lookup and registration, so two threads asking for one new name get the
 * same handle.
 */
#include "engine/render/TxPlatformResourceShaderProgram.h"

int32_t TxPlatformResourceShaderProgram::GetParameterHandle(TxStringView name)
{
    platform::ScopedLock guard(lock_);
    TxString key(name);
    auto found = handles_.find(key);
    if (found != handles_.end()) return found->second;
    const int32_t handle = RegisterParameter(name);
    handles_.emplace(std::move(key), handle);
    return handle;
}
