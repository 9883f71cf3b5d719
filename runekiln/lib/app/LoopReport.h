// For programs that start the game and must know when it runs (the
// end-to-end tests): with QWV2_REPORT_LOOP set in the environment, the line
// "loop running" goes to standard output once the main loop has run its first
// tick, i.e. the loading wait is over, followed by the line
// "room R entered E instances N": the room global, the room entered (-1
// for none) and the number of live instances after that tick. After that,
// every tick that ends in another room than the tick before writes
// "entered room E at tick T instances N" (T counts the ticks from the first,
// N the live instances after that tick), so a test can follow the game from
// room to room, count the frames spent in one and see what the room holds.
// An event that holds the game thread while it presents frames itself
// writes "game thread held" as the hold begins, so that a test can act
// while no tick runs, and "game thread released" as it ends (a file chooser
// or a message box closed), so that a test knows its answer has been
// acted on. So that a test can drive the game with the keys and the mouse
// without guessing when a tick has seen them, each tick also writes the
// input it saw: "key K pressed" and "key K released" (K the device key
// code), "mouse B pressed" and "mouse B released" (B 0 the left button, 1
// the right, 2 the middle) and, when the room point under the pointer
// changed, "mouse at X,Y". Nothing is written otherwise.
#pragma once

#include <cstdint>

namespace gml {

constexpr const char* kLoopReportVariable = "QWV2_REPORT_LOOP";
constexpr const char* kLoopReportLine = "loop running";

void report_loop_running();
// After tick number `tick` (0 for the first): reports a room entered since
// the tick before.
void report_room_entered(uint64_t tick);
// An event begins to hold the game thread, and ends its hold.
void report_thread_held();
void report_thread_released();
// After the tick's input was read.
void report_input();

}  // namespace gml
