#include "platform/GraphicsDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

bool IsDriverModule(const char* path)
{
    if (path == nullptr || path[0] == '\0') return false;
    const char* name = std::strrchr(path, '/');
    name = name != nullptr ? name + 1 : path;
    return std::strstr(name, "_dri.so") != nullptr || std::strncmp(name, "libgallium", 10) == 0 ||
           std::strncmp(name, "libLLVM", 7) == 0 || std::strncmp(name, "libGLX_mesa", 11) == 0;
}

int CollectDriver(dl_phdr_info* info, size_t, void* data)
{
    if (IsDriverModule(info->dlpi_name)) static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
    return 0;
}

}  // namespace

void KeepGraphicsDriversLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(&CollectDriver, &drivers);
    // RTLD_NOLOAD only takes a module already loaded; RTLD_NODELETE keeps
    // it mapped whatever later closes it. The handle is deliberately kept.
    for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace platform
