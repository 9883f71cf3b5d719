#include "runekiln/lib/graphics/FrameFlush.h"

#include "engine/input/TxInputManager.h"
#include "engine/system/TxEngineServices.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/graphics/DrawExecutors.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

namespace {

// The frame so far has run: the command block starts over and the engine
// services are updated. The input the frame's update copied stays for its
// step: a key or button tapped since is not taken from it.
void DrainAndUpdate()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->FinishCommandFrame();
    const TxInputRefresh refresh;
    TxUpdateServices();
}

}  // namespace

void flush_destroy_queue_outside_handlers()
{
    if (event_handler_depth() != 0) return;
    if (InstanceManager* instances = InstanceManager::Instance()) instances->FlushDestroyQueue();
}

void frame_flush(const GMLValue* flag)
{
    const int32_t value = arg_int(flag);
    if (value != 0) DrainAndUpdate();
    flush_destroy_queue_outside_handlers();
    command_push_int_int(&graphics_reset_exec, value);
}

void screen_refresh(int32_t wait)
{
    if (wait != 0) DrainAndUpdate();
    flush_destroy_queue_outside_handlers();
    command_push_int_int(&RunekilnGraphics::PresentFrame, wait);
}

}  // namespace gml
