/*
 * Finds the editor switch on the command line and holds the request until the title room comes up.
 * The flag is atomic, so it can be set from a different thread than the one running the step.
 */
#include "Software/Code/program/EditorSwitch.h"

#include <atomic>

#include "catalogue/Resources.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

std::atomic<bool> g_editorStart{false};

}  // namespace

bool editor_switch_in(std::string_view commandLine)
{
    constexpr std::string_view kSwitch = "-editor";
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    size_t at = 0;
    while (at < commandLine.size()) {
        const size_t start = commandLine.find_first_not_of(kBlanks, at);
        if (start == std::string_view::npos) break;
        // For the last token end is npos: substr then takes the rest of the line, and setting at
        // to npos ends the loop.
        const size_t end = commandLine.find_first_of(kBlanks, start);
        if (commandLine.substr(start, end - start) == kSwitch) return true;
        at = end;
    }
    return false;
}

void request_editor_start(bool on) { g_editorStart.store(on); }

void editor_switch_step()
{
    using qwv2::catalogue::RoomId;
    using qwv2::catalogue::ToIndex;
    if (!g_editorStart.load() || gml::script::current_room() != ToIndex(RoomId::room_7)) return;
    // Cleared before the jump, so later visits to the title room stay there.
    g_editorStart.store(false);
    gml::script::Value ignored;
    gml::room_goto(ignored.out(), gml::script::Value(ToIndex(RoomId::rmLevelEditor)));
}
