// Notices a runtime says on standard error only once however often their
// cause comes back (a sprite or a dialogue the loaded data lacks, met on
// every frame). What was said belongs to the runtime it was said for: the
// game start and a headless runtime's stop forget it, so that the next
// runtime in the process (another game, a test's world) names its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace gml {

// True the first time the kind of notice is given these keys since the
// runtime started: the caller then says it.
bool first_notice(std::string_view kind, double key, double second = 0.0);
// How many notices of the kind were said since the runtime started.
int32_t notices_said(std::string_view kind);
// Forgets every notice said.
void forget_notices();

}  // namespace gml
