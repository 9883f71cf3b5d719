#include "runekiln/lib/app/LoopReport.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace gml {

void report_loop_running()
{
    if (std::getenv(kLoopReportVariable) == nullptr) return;
    int32_t live = 0;
    if (InstanceManager* instances = InstanceManager::Instance())
        for (GMLInstanceCore* core = instances->ByObject().Head(); core; core = core->nextByObject)
            if (core->IsLive()) ++live;
    int32_t entered = -1;
    if (RoomManager* rooms = RoomManager::Instance())
        if (ResidentRoom* current = rooms->CurrentRoom()) entered = current->roomIndex;
    const std::string line = std::string(kLoopReportLine) + "\nroom " + std::to_string(room_global()) + " entered " +
                             std::to_string(entered) + " instances " + std::to_string(live) + "\n";
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t now = write(STDOUT_FILENO, line.data() + written, line.size() - written);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) return;
        written += static_cast<size_t>(now);
    }
}

}  // namespace gml
