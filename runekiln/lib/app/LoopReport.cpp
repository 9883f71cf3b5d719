/*
 * Writes progress lines to standard output so that a program watching the game can follow it, and
 * stays silent unless the report variable is in the environment. Each report builds its text first
 * and hands it to one writer that goes straight to the file descriptor. The room and input reports
 * keep what they last saw in unlocked function statics, so they belong on one thread, once per
 * tick.
 */
#include "runekiln/lib/app/LoopReport.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace gml {

namespace {

// The variable's presence counts, not its value, so setting it to 0 also turns the reports on.
bool loop_report_wanted() { return std::getenv(kLoopReportVariable) != nullptr; }

void loop_report_write(const std::string& line)
{
    size_t written = 0;
    while (written < line.size()) {
        // Writing to the descriptor bypasses the stdio buffer, so a reader on a pipe gets the line
        // at once. A call may take only part of the line, hence the loop; an interrupted call is
        // retried, and any other failure drops the rest.
        const ssize_t now = write(STDOUT_FILENO, line.data() + written, line.size() - written);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) return;
        written += static_cast<size_t>(now);
    }
}

int32_t loop_report_live_instances()
{
    int32_t live = 0;
    for (GMLInstanceCore* core = InstanceManager::Get().ByObject().Head(); core; core = core->nextByObject)
        if (core->IsLive()) ++live;
    return live;
}

}  // namespace

void report_room_entered(uint64_t tick)
{
    static const bool wanted = loop_report_wanted();
    static const ResidentRoom* last = nullptr;
    static int32_t lastIndex = -1;
    if (!wanted) return;
    ResidentRoom* current = RoomManager::Get().CurrentRoom();
    const int32_t index = current ? current->roomIndex : -1;
    // Both are compared, so a different room object with the same index still counts as a change.
    // If there is no room from the start, both match their initial values and nothing is written.
    if (current == last && index == lastIndex) return;
    last = current;
    lastIndex = index;
    loop_report_write("entered room " + std::to_string(index) + " at tick " + std::to_string(tick) + " instances " +
                      std::to_string(loop_report_live_instances()) + "\n");
}

void report_thread_held()
{
    if (loop_report_wanted()) loop_report_write("game thread held\n");
}

void report_thread_released()
{
    if (loop_report_wanted()) loop_report_write("game thread released\n");
}

void report_input()
{
    static const bool wanted = loop_report_wanted();
    static double lastX = -1, lastY = -1;
    InputManager* input = InputManager::Instance();
    if (!wanted || input == nullptr) return;
    std::string lines;
    for (int32_t key = 0; key < InputManager::kKeyCount; ++key) {
        if (input->KeyPressed(key)) lines += "key " + std::to_string(key) + " pressed\n";
        if (input->KeyReleased(key)) lines += "key " + std::to_string(key) + " released\n";
    }
    for (int32_t button = 0; button < InputManager::kButtonCount; ++button) {
        if (input->ButtonPressed(button)) lines += "mouse " + std::to_string(button) + " pressed\n";
        if (input->ButtonReleased(button)) lines += "mouse " + std::to_string(button) + " released\n";
    }
    // Positions are compared unrounded but printed cut to whole numbers, so a move from 10.2 to
    // 10.7 repeats the same figure.
    if (input->MouseX() != lastX || input->MouseY() != lastY) {
        lastX = input->MouseX();
        lastY = input->MouseY();
        lines += "mouse at " + std::to_string(static_cast<int64_t>(lastX)) + "," +
                 std::to_string(static_cast<int64_t>(lastY)) + "\n";
    }
    if (!lines.empty()) loop_report_write(lines);
}

void report_loop_running()
{
    if (!loop_report_wanted()) return;
    const int32_t live = loop_report_live_instances();
    int32_t entered = -1;
    if (ResidentRoom* current = RoomManager::Get().CurrentRoom()) entered = current->roomIndex;
    const std::string line = std::string(kLoopReportLine) + "\nroom " + std::to_string(room_global()) + " entered " +
                             std::to_string(entered) + " instances " + std::to_string(live) + "\n";
    loop_report_write(line);
}

}  // namespace gml
