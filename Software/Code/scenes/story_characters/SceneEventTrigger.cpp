/*
 * Advances the trigger's animation by hand and raises a global flag once the frame reaches 12,
 * which is how other scene objects learn of the event.
 */
#include "Software/Code/scenes/story_characters/SceneEventTrigger.h"

#include "catalogue/Globals.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

void objSceneEventTrigger_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    // The sum is kept in a local, so the test below uses the value just computed and not whatever
    // the property holds after the write.
    const double frame = get(self, Builtin::image_index) + 0.15;
    set(self, Builtin::image_index, frame);
    // From frame 0 this takes about 80 steps (12 / 0.15). The flag is written again on each later
    // step that still finds the frame at 12 or more, and it is never cleared here.
    if (frame >= 12) set_global(qwv2::catalogue::GlobalSlot::scene_event_flag, 1);
}
