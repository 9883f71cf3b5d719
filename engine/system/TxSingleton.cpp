/*
 * Reports a required manager's absence on standard error and aborts the process.
 */
#include "engine/system/TxSingleton.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

void TxMissingManager(const std::type_info& manager, const char* file, unsigned line)
{
    int status = 0;
    char* name = abi::__cxa_demangle(manager.name(), nullptr, nullptr, &status);
    // When demangling fails, the name is printed in its mangled form.
    std::fprintf(stderr, "missing manager: %s (asked for at %s:%u)\n", status == 0 && name ? name : manager.name(),
                 file, line);
    std::fflush(stderr);
    std::free(name);
    std::abort();
}
