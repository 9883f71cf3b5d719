/*
 * Keeps one set of hooks for the process and forwards each question to its hook, or answers with a
 * default where the pointer is null.
 */
#include "engine/system/TxGameHooks.h"

namespace {

TxGameHooks g_hooks;

}  // namespace

// Overwrites the whole set, so a member left null in hooks returns to its default even if it was
// registered before.
void TxSetGameHooks(const TxGameHooks& hooks) { g_hooks = hooks; }

const TxGameHooks& TxGetGameHooks() { return g_hooks; }

int32_t TxConfiguredWindowWidth() { return g_hooks.configuredWindowWidth ? g_hooks.configuredWindowWidth() : 1440; }

int32_t TxConfiguredWindowHeight() { return g_hooks.configuredWindowHeight ? g_hooks.configuredWindowHeight() : 768; }

bool TxConfiguredWindowFlag() { return g_hooks.configuredWindowFlag ? g_hooks.configuredWindowFlag() : true; }

int32_t TxConfiguredWindowMode() { return g_hooks.configuredWindowMode ? g_hooks.configuredWindowMode() : 0; }

TxString TxWindowTitle() { return g_hooks.windowTitle ? g_hooks.windowTitle() : TxString(); }

int TxRunGameMain() { return g_hooks.gameMain ? g_hooks.gameMain() : 0; }
