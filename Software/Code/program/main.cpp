// Process entry of the game: limits the software rasteriser's threads (before
// any thread starts), hands the game's event registrations to the
// runtime (and stops when they are wrong), checks that the content archive
// can be read (and stops when not), registers the game's start-up
// hooks, turns termination signals into a close of the window, and runs the
// engine's start-up with the program's arguments as the command line.
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/program/EditorSwitch.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/program/StartupHooks.h"
#include "engine/system/TxWinMain.h"
#include "platform/SoftwareRendererThreads.h"
#include "platform/TerminationSignals.h"
#include "platform/window/CloseRequest.h"

#include <string>

int main(int argc, char** argv)
{
    platform::LimitSoftwareRendererThreads();
    // A registration mistake stops the program before anything starts;
    // every problem is said on standard error.
    if (!qwv2::register_game_events(qwv2::game_subsystems())) return 1;
    // Without content it can read the game cannot load: the program says
    // why and ends before it opens a window or writes into the user's files.
    if (!game_content_readable()) return 1;
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    request_editor_start(editor_switch_in(commandLine));
    register_startup_hooks();
    platform::StartTerminationWatch(&platform::RequestWindowClose);
    const int status = TxWinMain(commandLine.c_str());
    platform::StopTerminationWatch();
    return status;
}
