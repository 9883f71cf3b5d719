#include "runekiln/lib/app/LoopClock.h"

#include "engine/threads/TxThread.h"

namespace gml {

void LoopClock::Sleep(uint32_t milliseconds) { TxThread::Sleep(milliseconds); }

}  // namespace gml
