/*
 * Wraps the part number in a script Value for dialogue_start, passing the caller as both instances
 * and ignoring the result.
 */
#include "Software/Code/world/scene_actors/SceneCalls.h"

#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::level_objects {

using gml::script::Value;

void start_part(gml::GMLInstance* self, double part)
{
    Value key(part), ignored;
    dialogue_start(ignored.out(), self, self, key);
}

}  // namespace qwv2::level_objects
