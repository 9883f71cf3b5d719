// Marking of free pool memory under AddressSanitizer: a block given back to
// a pool is poisoned, so a read or write of it afterwards is reported
// instead of returning the free list's link or corrupting the block's next
// owner. Outside the sanitizer both marks cost nothing.
#pragma once

// GCC names AddressSanitizer with a macro, Clang answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TX_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TX_POOL_ASAN 1
#endif
#endif

#if defined(TX_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define TX_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define TX_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define TX_POOL_POISON(address, size) ((void)(address), (void)(size))
#define TX_POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif
