#include "engine/system/TxSingleton.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

void TxMissingManager(const std::type_info& manager, const std::source_location& where)
{
    int status = 0;
    char* name = abi::__cxa_demangle(manager.name(), nullptr, nullptr, &status);
    std::fprintf(stderr, "missing manager: %s (asked for at %s:%u)\n", status == 0 && name ? name : manager.name(),
                 where.file_name(), static_cast<unsigned>(where.line()));
    std::fflush(stderr);
    std::free(name);
    std::abort();
}
