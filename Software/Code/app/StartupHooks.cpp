#include "Software/Code/app/StartupHooks.h"

#include "Software/Code/app/StartupProgram.h"
#include "Software/Code/app/WindowSettings.h"
#include "engine/core/TxPointer.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/system/TxGameHooks.h"
#include "engine/system/TxProgram.h"

#include <cstdio>

namespace {

constexpr const char* kProductFolder = "Quillwave2";

// The process-wide application handle; set and cleared on the game thread.
TxPointer<TxProgram> g_application;

}  // namespace

TxString GetWindowTitle()
{
    static char title[64];
    std::snprintf(title, sizeof title, "%s", "Quillwave 2");
    return TxString(title);
}

void init_application_names()
{
    TxString root(kProductFolder);
    root.NormalizeSlashes();
    TxFileSystem::SetRootPath(kTxMountSaveData, root, true);
    TxFileSystem::SetRootPath(kTxMountConfig, root, true);
    if (TxFileSystem::Instance() == nullptr) TxFileSystem::Create<TxPCFileSystem>();
}

int create_game_application()
{
    init_application_names();
    // PENDING(application): the game's application object (QWV2Application,
    // a RunekilnApplication) takes the place of the start-up program, and
    // RunekilnApplication::SetInstance is called with it here.
    g_application.AssignObject(new StartupProgram());
    g_application->Run();
    TxPointer<TxProgram> finished(std::move(g_application));
    finished.Release();
    return 0;
}

void register_startup_hooks()
{
    TxGameHooks hooks;
    hooks.configuredWindowWidth = &GetConfiguredWindowWidth;
    hooks.configuredWindowHeight = &GetConfiguredWindowHeight;
    hooks.configuredWindowFlag = &GetConfiguredWindowFlag;
    hooks.configuredWindowMode = &GetConfiguredWindowMode;
    hooks.windowTitle = &GetWindowTitle;
    hooks.gameMain = &create_game_application;
    TxSetGameHooks(hooks);
}
