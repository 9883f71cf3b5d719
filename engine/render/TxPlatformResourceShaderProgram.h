// The back-end base of a shader program: its stages' back-end objects, the
// attribute bindings, and the parameter handles by name. Handles are made
// on any thread and resolved on the render thread; the program's lock
// guards both maps.
#pragma once

#include "engine/core/TxString.h"
#include "engine/render/TxPlatformResource.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>

class TxPlatformResourceShaderProgram : public TxPlatformResource {
public:
    bool Load(TxPointer<TxStream>& data) override { return true; }

    // The cached handle of the name, else a new one (RegisterParameter).
    int32_t GetParameterHandle(TxStringView name);
    // A new handle for the name (handles count 0, 1, 2 ...).
    virtual int32_t RegisterParameter(TxStringView name) = 0;
    virtual bool IsValid() const = 0;
    // Render thread: makes the program the one that draws.
    virtual void Use() = 0;
    virtual void BindShaders() {}
    // Render thread: sets the parameter of the handle on the program in use;
    // nothing for a handle the program does not know.
    virtual void SetParameter(int32_t handle, const float* values, uint32_t count) = 0;

    TxPointer<TxPlatformResource> vertex;
    TxPointer<TxPlatformResource> fragment;
    TxPointer<TxPlatformResource> geometry;
    std::map<int32_t, TxString> attributeBindings;

protected:
    // A new handle for the name in a back-end's own parameter records
    // (handles count 0, 1, 2 ... per program).
    template <class Parameter>
    int32_t AddParameter(std::map<int32_t, Parameter>& parameters, TxStringView name)
    {
        platform::ScopedLock guard(lock_);
        const int32_t handle = nextHandle_++;
        parameters[handle].name = TxString(name);
        return handle;
    }

    platform::CriticalSection lock_;
    std::map<TxString, int32_t, bool (*)(const TxString&, const TxString&)> handles_{&TxString::Less};

private:
    int32_t nextHandle_ = 0;
};
