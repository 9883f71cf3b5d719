// Process entry of the game. Start-up grows with the engine's system
// manager; until the window and game thread exist the program only brings
// up its platform layer and exits cleanly.
#include "platform/Clock.h"

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    platform::MillisecondsSinceStart();
    return 0;
}
