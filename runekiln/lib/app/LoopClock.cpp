/*
 * Implements the loop clock's two sleeps, both blocking the calling thread, the finer one through
 * the C++ standard library.
 */
#include "runekiln/lib/app/LoopClock.h"

#include <chrono>
#include <thread>

#include "engine/threads/TxThread.h"

namespace gml {

void LoopClock::Sleep(uint32_t milliseconds) { TxThread::Sleep(milliseconds); }

void LoopClock::SleepMicroseconds(uint32_t microseconds)
{
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

}  // namespace gml
