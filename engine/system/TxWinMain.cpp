#include "engine/system/TxWinMain.h"

#include "engine/core/TxString.h"
#include "engine/system/TxAllocators.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxPCSystemManager.h"

int TxWinMain(const char* commandLine)
{
    if (TxAllocators::Instance() == nullptr) TxAllocators::Create<TxPCAllocators>();

    TxParseCommandLine(TxString(commandLine ? commandLine : ""));

    // Construct, Init and store the one system manager. A manager that
    // cannot make its window or device ends the program with status 1
    // instead of running without them.
    bool ready = true;
    if (TxSystemManager::Instance() == nullptr) ready = TxSystemManager::Create<TxPCSystemManager>();
    const int result = ready ? TxSystemManager::Instance()->Run() : 1;

    // Shutdown, clear the singleton, delete (the destructor shuts Steam down).
    TxSystemManager::Destroy();

    TxAllocators::Destroy();
    return result;
}
