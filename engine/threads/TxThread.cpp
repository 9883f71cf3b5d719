#include "engine/threads/TxThread.h"

#include "platform/Clock.h"

#include <pthread.h>

TxThread::TxThread(TxIThreadHost* host, size_t stackBytes, int32_t priority, const TxString& name)
    : host_(host), record_{stackBytes, priority, {}, name}
{
    // The entry gets the host itself, not this object: the owner may forget
    // the host (Join, Detach) while the body is still starting.
    started_ = platform::StartThread(record_.handle, &TxThread::Entry, host, stackBytes, record_.name.CStr(),
                                     PriorityLevel(priority));
}

TxThread::~TxThread() { Join(); }

int TxThread::PriorityLevel(int32_t priority)
{
    if (priority < 0 || priority > 100) return platform::kKeepPriority;
    return (4 * priority) / 100 - 2;
}

uint32_t TxThread::Entry(void* argument)
{
    // The platform has already named the thread, set its priority and seeded
    // its C random generator with the time.
    static_cast<TxIThreadHost*>(argument)->Run();
    return 0;
}

bool TxThread::Join()
{
    if (host_ == nullptr) return false;
    if (host_->IsRunning()) host_->RequestStop();
    bool joined;
    if (record_.handle.valid && pthread_equal(record_.handle.thread, pthread_self())) {
        // The last handle was dropped on the thread itself: it cannot wait for
        // its own end, so it lets the thread finish unowned.
        platform::DetachThread(record_.handle);
        joined = true;
    } else {
        joined = platform::JoinThread(record_.handle);
    }
    host_ = nullptr;
    return joined;
}

void TxThread::Detach()
{
    if (host_ == nullptr) return;
    if (host_->IsRunning()) host_->OnDetach();
    platform::DetachThread(record_.handle);
    host_ = nullptr;
}

void TxThread::Sleep(uint32_t milliseconds) { platform::Sleep(milliseconds); }
