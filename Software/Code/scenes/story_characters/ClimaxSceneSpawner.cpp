/*
 * At room start, while scene_event_flag is 1, replaces the spawner with the climax scene and
 * adjusts one instance each of two other objects.
 */
#include "Software/Code/scenes/story_characters/ClimaxSceneSpawner.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void objClimaxSceneSpawner_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::ObjectId;
    if (global_number(qwv2::catalogue::GlobalSlot::scene_event_flag) != 1) return;
    // The position is read before the spawner is destroyed, and nothing after that uses self.
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objClimaxScene);
    gml::instance_destroy(self);
    // The first instances of both, as a reference to the object reaches.
    if (gml::GMLInstance* gate = first_instance(ObjectId::object_281)) {
        set(gate, Builtin::image_index, 1);
        set(gate, Builtin::solid, 0);
    }
    // Looked up apart from the gate, so either can be absent without stopping the other's change.
    if (gml::GMLInstance* layer = first_instance(ObjectId::object_274)) qwv2::props::set_depth(layer, 3);
}
