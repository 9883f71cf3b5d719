/*
 * Gives the scripts the level timer and the level-jump request as natives over two pieces of
 * shared state: the clock set by set_level_clock and the record behind level_jump_state.
 */
#include "Software/Code/state/ProgressServices.h"

#include "Software/Code/state/LevelJumpState.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

LevelClock g_levelClock;

}  // namespace

void set_level_clock(const LevelClock& clock) { g_levelClock = clock; }

LevelJumpState& level_jump_state()
{
    static LevelJumpState state;
    return state;
}

gml::GMLValue* level_timer_start(gml::GMLValue* result)
{
    if (g_levelClock.start) g_levelClock.start();
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* level_timer_stop(gml::GMLValue* result)
{
    if (g_levelClock.stop) g_levelClock.stop();
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* level_time_ms(gml::GMLValue* result)
{
    double seconds = g_levelClock.seconds ? g_levelClock.seconds() : 0.0;
    // The fraction is cut off, not rounded: 1.2345 seconds gives 1234.
    return gml::value_init_real(result, static_cast<double>(gml::truncate_to_int32(seconds * 1000.0)));
}

bool level_timer_running() { return g_levelClock.running != nullptr && g_levelClock.running(); }

gml::GMLValue* level_jump_request(gml::GMLValue* result)
{
    // The level is taken as it stands; a negative one leaves nothing pending, since
    // level_jump_pending tests for 0 or more.
    level_jump_state().pendingLevel = gml::arg_int(gml::script::global_slot(kJumpLevelGlobal));
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* level_jump_cancel(gml::GMLValue* result)
{
    level_jump_state().pendingLevel = -1;
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* level_jump_arm(gml::GMLValue* result)
{
    level_jump_state().jumpFlag = 1;
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* level_jump_pending(gml::GMLValue* result)
{
    // Blocking only hides the request: pendingLevel stays, and counts again once the global is
    // back to 0.
    bool pending = level_jump_state().pendingLevel >= 0 && gml::script::global_number(kJumpBlockedGlobal) == 0.0;
    return gml::value_init_real(result, pending ? 1.0 : 0.0);
}
