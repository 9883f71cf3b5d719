#include "runekiln/lib/app/LoopReport.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace gml {

void report_loop_running()
{
    if (std::getenv(kLoopReportVariable) == nullptr) return;
    const std::string line = std::string(kLoopReportLine) + "\n";
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t now = write(STDOUT_FILENO, line.data() + written, line.size() - written);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) return;
        written += static_cast<size_t>(now);
    }
}

}  // namespace gml
