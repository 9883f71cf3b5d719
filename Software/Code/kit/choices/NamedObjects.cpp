/*
 * Resolves a few object names to numbers and keeps the answer in one static state shared by
 * lookup, pin and clear. Once known is set, by a lookup or a pin, the tables are not read again
 * until a clear.
 */
#include "Software/Code/kit/choices/NamedObjects.h"

#include <cstring>

#include "runekiln/lib/resources/ResourceDatabase.h"

namespace qwv2::choice {
namespace {

struct NamedObjectsState {
    NamedObjects objects;
    bool known = false;
};

NamedObjectsState& state()
{
    static NamedObjectsState held;
    return held;
}

int32_t find_object(const gml::ResourceDatabase& data, const char* name)
{
    for (int32_t object = 0; object < data.ObjectCount(); ++object)
        if (data.HasObject(object) && std::strcmp(data.GetObjectName(object), name) == 0) return object;
    return -1;
}

}  // namespace

const NamedObjects& named_objects()
{
    NamedObjectsState& held = state();
    if (held.known) return held.objects;
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    // An empty table leaves known false, so the -1 values returned here are not kept and the next
    // call tries again.
    if (data == nullptr || data->ObjectCount() == 0) return held.objects;
    held.objects.objScriptedSceneA = find_object(*data, "objScriptedSceneA");
    held.objects.objScriptedSceneAChild = find_object(*data, "objScriptedSceneAChild");
    held.objects.objSceneActorBodyMaker = find_object(*data, "objSceneActorBodyMaker");
    held.known = true;
    return held.objects;
}

// Setting known makes the pinned numbers win over the tables.
void named_objects_pin(const NamedObjects& objects)
{
    state().objects = objects;
    state().known = true;
}

void named_objects_clear() { state() = NamedObjectsState{}; }

}  // namespace qwv2::choice
