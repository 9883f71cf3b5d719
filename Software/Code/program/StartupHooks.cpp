/*
 * Supplies the engine's start-up callbacks and the game main that builds, runs and releases the
 * program. The engine reaches create_game_application through the gameMain hook, so
 * register_startup_hooks has to come first.
 */
#include "Software/Code/program/StartupHooks.h"

#include "Software/Code/base/ApplicationNames.h"
#include "Software/Code/base/WindowSettings.h"
#include "Software/Code/program/QWV2Application.h"
#include "engine/core/TxPointer.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/system/TxGameHooks.h"
#include "engine/system/TxProgram.h"
#include "runekiln/lib/app/ContentArchiveCheck.h"
#include "runekiln/lib/app/RunekilnApplication.h"

namespace {

// The process-wide application handle; set and cleared on the game thread.
TxPointer<TxProgram> g_application;

}  // namespace

TxString GetWindowTitle() { return TxString("Quillwave 2"); }

bool game_content_readable()
{
    init_application_names();
    if (gml::content_archive_readable(TxString(QWV2Application::kName))) return true;
    // Taken down only on failure; on success the file system stays for the start-up that follows.
    TxFileSystem::Destroy();
    return false;
}

int create_game_application()
{
    init_application_names();
    // Set before the program runs, so the loader finds the hooks in place.
    register_qwv2_game_hooks();
    auto* application = new QWV2Application();
    g_application.AssignObject(application);
    gml::RunekilnApplication::SetInstance(application);
    g_application->Run();
    // A game that could not load its content ends with a failure.
    const int status = application->LoadFailed() ? 1 : 0;
    // The exit status is read above, while the object is still held. The instance pointer is
    // cleared and the global handle emptied before the release, so neither leads to an object
    // being destroyed.
    gml::RunekilnApplication::SetInstance(nullptr);
    TxPointer<TxProgram> finished(std::move(g_application));
    finished.Release();
    return status;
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
