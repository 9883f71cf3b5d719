#include "engine/system/TxGameThreadHost.h"

#include "engine/system/TxGameHooks.h"
#include "engine/system/TxPCSystemManager.h"
#include "platform/Atomic.h"

void TxGameThreadHost::Run()
{
    result_ = TxRunGameMain();
    platform::InterlockedStore(&running_, 0);
    if (auto* system = dynamic_cast<TxPCSystemManager*>(TxSystemManager::Instance())) system->OnGameThreadEnded();
}

// A program's stop request is empty (a program is asked to end through the
// quit channel), so nothing is forwarded: calling into the program from the
// main thread could meet it while the game thread destroys it.
void TxGameThreadHost::RequestStop() {}

bool TxGameThreadHost::IsRunning() { return platform::InterlockedLoad(&running_) != 0; }
