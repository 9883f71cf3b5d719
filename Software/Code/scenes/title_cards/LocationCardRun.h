// The location card's intro, run inside the card's create event: a frame
// loop of its own that draws the card, lets the graphics thread run it,
// updates the engine services, presents and sleeps 11 ms, frame after frame.
// Twenty frames reveal the card (its fade rising by 0.05), then 125 roll the
// hour, minute, month, day and year to their final values one after the
// other. No tick runs meanwhile. A quit asked for during the loop (a window
// close, SIGTERM) ends it at the next frame, so the program can close at
// once and write its saves. Tests put their own hooks in place to count the
// frames without drawing or sleeping.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

struct LocationCardLoopHooks {
    // The commands so far run, the services updated, the frame presented.
    void (*present)();
    void (*sleep)(int milliseconds);
    bool (*quit_requested)();
};

gml::GMLValue* location_card_run(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The hooks used from now on; null puts the real ones back.
void location_card_set_hooks(const LocationCardLoopHooks* hooks);
