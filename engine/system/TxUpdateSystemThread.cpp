#include "engine/system/TxUpdateSystemThread.h"

#include "engine/system/TxSystemManager.h"
#include "engine/threads/TxThread.h"
#include "platform/Atomic.h"

void TxUpdateSystemThread::Run()
{
    while (platform::InterlockedLoad(&running_) != 0) {
        // Looked up at every turn: the system manager outlives the engine
        // services, but a program without one must not fail here.
        if (TxSystemManager* system = TxSystemManager::Instance()) system->Update(0.0);
        TxThread::Sleep(kPeriodMilliseconds);
    }
}

void TxUpdateSystemThread::RequestStop() { platform::InterlockedStore(&running_, 0); }

void TxUpdateSystemThread::OnDetach() { platform::InterlockedStore(&running_, 0); }

bool TxUpdateSystemThread::IsRunning() { return platform::InterlockedLoad(&running_) != 0; }
