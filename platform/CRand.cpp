/*
 * Steps a per-thread state; from the initial 1 it becomes 2745024, giving 41 first.
 */
#include "platform/CRand.h"

namespace platform {

namespace {
thread_local uint32_t t_randState = 1;
}

void CSrand(uint32_t seed) { t_randState = seed; }

int32_t CRand()
{
    t_randState = t_randState * 214013u + 2531011u;
    return static_cast<int32_t>((t_randState >> 16) & 0x7FFF);
}

}  // namespace platform
