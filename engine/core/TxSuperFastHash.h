// The 32-bit SuperFastHash of a byte run: 16-bit steps over the body, a tail
// of one to three bytes (taken as unsigned), then the final avalanche. It
// keys resource kinds by name, vertex declarations and the text cache.
#pragma once

#include <cstdint>

// 0 for an empty run or a null pointer.
uint32_t SuperFastHash(const void* data, int32_t length);
