/*
 * Picks the output for a type: from the process-wide factory when one is set, otherwise from the
 * built-in classes.
 */
#include "platform/fmod/FmodOutput.h"

#include "platform/fmod/FmodNoSoundOutput.h"
#include "platform/fmod/FmodSdlOutput.h"

#include <mutex>
#include <utility>

namespace FMOD {

namespace {

std::mutex& FactoryLock()
{
    static std::mutex lock;
    return lock;
}

OutputFactory& Factory()
{
    static OutputFactory factory;
    return factory;
}

}  // namespace

void SetOutputFactory(OutputFactory factory)
{
    std::lock_guard<std::mutex> guard(FactoryLock());
    Factory() = std::move(factory);
}

std::unique_ptr<Output> MakeOutput(OutputType type)
{
    OutputFactory factory;
    {
        // Copied under the lock but called outside it, so that a factory may itself call
        // SetOutputFactory without a deadlock.
        std::lock_guard<std::mutex> guard(FactoryLock());
        factory = Factory();
    }
    if (factory) return factory(type);
    switch (type) {
    case kOutputAutodetect:
        return std::make_unique<SdlOutput>();
    case kOutputNoSound:
        return std::make_unique<NoSoundOutput>();
    }
    return nullptr;
}

}  // namespace FMOD
