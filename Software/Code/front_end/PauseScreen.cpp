#include "Software/Code/front_end/PauseScreen.h"

void pause_screen(gml::GMLInstance*)
{
    // The pause screen is built with its subsystem.
}
