/*
 * Tracks the current program and records quit requests in an atomic flag that can be read from
 * another thread. Requests come from the system manager's quit channel or, through
 * RequestQuitOfInstance, from the window thread, and both end in RequestQuit. The instance lock is
 * held while the window thread sets the flag, so the destructor cannot finish in between.
 */
#include "engine/system/TxProgram.h"

#include "engine/system/TxSystemManager.h"
#include "platform/Atomic.h"
#include "platform/Sync.h"

namespace {

// Guards the instance pointer so that a quit request from the window thread
// never reaches a program that another thread is destroying.
platform::CriticalSection& InstanceLock()
{
    static platform::CriticalSection lock;
    return lock;
}

TxProgram* g_instance = nullptr;

}  // namespace

TxProgram::TxProgram()
{
    {
        platform::ScopedLock guard(InstanceLock());
        g_instance = this;
    }
    if (TxSystemManager* system = TxSystemManager::Instance()) {
        system->GetChannel(TxSystemManager::kChannelQuit).AddListener(this, &TxProgram::OnQuitEvent);
        // Remembered so that the destructor removes a listener only if one was added.
        listening_ = true;
    }
}

TxProgram::~TxProgram()
{
    if (listening_) {
        if (TxSystemManager* system = TxSystemManager::Instance())
            system->GetChannel(TxSystemManager::kChannelQuit).RemoveListener(this, &TxProgram::OnQuitEvent);
    }
    RequestQuit();
    platform::ScopedLock guard(InstanceLock());
    // A program constructed later may have taken the pointer over; it must then stay.
    if (g_instance == this) g_instance = nullptr;
}

void TxProgram::Run() { MainLoop(); }

TxProgram* TxProgram::GetInstance()
{
    platform::ScopedLock guard(InstanceLock());
    return g_instance;
}

void TxProgram::RequestQuitOfInstance()
{
    platform::ScopedLock guard(InstanceLock());
    if (g_instance != nullptr) g_instance->RequestQuit();
}

void TxProgram::RequestQuit() { platform::InterlockedStore(&quitRequested_, 1); }

bool TxProgram::IsQuitRequested() const { return platform::InterlockedLoad(&quitRequested_) != 0; }

void TxProgram::OnQuitEvent(TxSystemEvent* event) { RequestQuit(); }
