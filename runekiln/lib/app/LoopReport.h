// For programs that start the game and must know when it runs (the
// end-to-end tests): with QWV2_REPORT_LOOP set in the environment, the line
// "loop running" goes to standard output once the main loop has run its first
// tick, i.e. the loading wait is over, followed by the line
// "room R entered E instances N": the room global, the room entered (-1
// for none) and the number of live instances after that tick. Nothing is written otherwise.
#pragma once

namespace gml {

constexpr const char* kLoopReportVariable = "QWV2_REPORT_LOOP";
constexpr const char* kLoopReportLine = "loop running";

void report_loop_running();

}  // namespace gml
