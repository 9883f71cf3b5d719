/*
 * Holds a renderer between Open and Close and passes each pull on to it, on the puller's thread.
 * One mutex guards the renderer and the driver fields and stays held during Render, so Close waits
 * for a running pull. A renderer must therefore not call back into the methods here that lock.
 */
#include "platform/fmod/FmodPullOutput.h"

#include <cstdio>
#include <cstring>

namespace FMOD {

PullOutput::PullOutput(int32_t rate, int32_t driverCount)
    : rate_(rate > 0 ? rate : kDefaultRate), driverCount_(driverCount)
{
}

int32_t PullOutput::DriverCount()
{
    std::lock_guard<std::mutex> guard(lock_);
    return driverCount_;
}

bool PullOutput::DriverName(int32_t driver, char* name, int32_t length)
{
    // DriverCount takes lock_ itself, so the lock must not be held here: std::mutex is not
    // recursive.
    if (driver < 0 || driver >= DriverCount() || name == nullptr || length <= 0) return false;
    std::snprintf(name, static_cast<size_t>(length), "Pull output %d", driver);
    return true;
}

Result PullOutput::Open(int32_t driver, int32_t rate, uint32_t bufferFrames, Renderer* renderer, int32_t* openedRate)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (driver < 0 || driver >= driverCount_) return kErrOutputCreateBuffer;
    renderer_ = renderer;
    openedDriver_ = driver;
    // The pull output keeps its own rate, as a device would.
    if (openedRate != nullptr) *openedRate = rate_;
    return kOk;
}

void PullOutput::Close()
{
    std::lock_guard<std::mutex> guard(lock_);
    // openedDriver_ stays as it is, so GetOpenedDriver still answers after closing.
    renderer_ = nullptr;
}

std::vector<float> PullOutput::Pull(uint32_t frames)
{
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    PullInto(out.data(), frames);
    return out;
}

void PullOutput::PullInto(float* out, uint32_t frames)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (renderer_ == nullptr) {
        std::memset(out, 0, sizeof(float) * 2 * frames);
        return;
    }
    renderer_->Render(out, frames);
}

void PullOutput::SetDriverCount(int32_t count)
{
    std::lock_guard<std::mutex> guard(lock_);
    driverCount_ = count;
}

bool PullOutput::IsOpen()
{
    std::lock_guard<std::mutex> guard(lock_);
    return renderer_ != nullptr;
}

int32_t PullOutput::GetOpenedDriver()
{
    std::lock_guard<std::mutex> guard(lock_);
    return openedDriver_;
}

}  // namespace FMOD
