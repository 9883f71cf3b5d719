#include "engine/system/TxGameThreadHost.h"

#include "engine/system/TxGameHooks.h"
#include "engine/system/TxPCSystemManager.h"
#include "engine/system/TxProgram.h"
#include "platform/Atomic.h"
#include "platform/window/Video.h"

void TxGameThreadHost::Run()
{
    TxRunGameMain();
    platform::ReleaseThreadVideoState();
    platform::InterlockedStore(&running_, 0);
    if (auto* system = dynamic_cast<TxPCSystemManager*>(TxSystemManager::Instance())) system->OnGameThreadEnded();
}

void TxGameThreadHost::RequestStop()
{
    if (TxProgram* program = TxProgram::GetInstance()) program->RequestStop();
}

bool TxGameThreadHost::IsRunning() { return platform::InterlockedLoad(&running_) != 0; }
