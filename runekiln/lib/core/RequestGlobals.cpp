/*
 * Holds four file-level values, each set to zero by make_zero when it is initialised, and hands
 * out references, so callers read and write the shared value directly.
 */
#include "runekiln/lib/core/RequestGlobals.h"

namespace gml {

namespace {
GMLValue make_zero()
{
    GMLValue v;
    value_init_zero(&v);
    return v;
}

GMLValue g_endRequest = make_zero();
GMLValue g_restartRequest = make_zero();
GMLValue g_currentTime = make_zero();
GMLValue g_lastKey = make_zero();
}  // namespace

GMLValue& end_request_global() { return g_endRequest; }
GMLValue& restart_request_global() { return g_restartRequest; }
GMLValue& current_time_global() { return g_currentTime; }
GMLValue& last_key_global() { return g_lastKey; }

}  // namespace gml
