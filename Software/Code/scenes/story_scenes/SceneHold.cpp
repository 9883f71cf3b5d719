/*
 * Sends the present and sleep of a hold through one replaceable table of functions, which starts
 * as the real engine calls.
 */
#include "Software/Code/scenes/story_scenes/SceneHold.h"

#include "runekiln/lib/app/LoopReport.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

namespace {

void hold_real_present() { gml::screen_refresh(1); }

void hold_real_sleep(int milliseconds)
{
    gml::script::Value ms(milliseconds), ignored;
    gml::sleep(ignored.out(), ms);
}

constexpr SceneHoldHooks kRealHoldHooks{&hold_real_present, &hold_real_sleep};
const SceneHoldHooks* g_holdHooks = &kRealHoldHooks;

}  // namespace

void scene_hold_begin() { gml::report_thread_held(); }
void scene_hold_present() { g_holdHooks->present(); }
void scene_hold_sleep(int milliseconds) { g_holdHooks->sleep(milliseconds); }
// Only the pointer is kept, so the table must outlive its use, and both entries must be set
// because they are called untested.
void scene_hold_set_hooks(const SceneHoldHooks* hooks) { g_holdHooks = hooks != nullptr ? hooks : &kRealHoldHooks; }

}  // namespace qwv2::story
