/*
 * Turns script numbers into objects through HandleRegistry and into instances through
 * InstanceManager or an object's list, and answers null or 0 while the singleton it needs does not
 * exist.
 */
#include "runekiln/lib/object/InstanceResolve.h"

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

int32_t object_count()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    return database ? database->ObjectCount() : 0;
}

GMLObject* value_to_object(const GMLValue* value)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry ? registry->GetObject(value_to_int(value)) : nullptr;
}

GMLInstance* value_to_instance(const GMLValue* value)
{
    int32_t n = value_to_int(value);
    // The unsigned cast covers negative ids with the same comparison: -1 becomes 4294967295 and is
    // looked up as an id, while 99999 still names an object.
    if (static_cast<uint32_t>(n) > 99999u) {
        const InstanceManager* manager = InstanceManager::Instance();
        const GMLInstanceCore* core = manager ? manager->FindById(n) : nullptr;
        return core ? core->instance : nullptr;
    }
    HandleRegistry* registry = HandleRegistry::Instance();
    GMLObject* object = registry ? registry->GetObject(n) : nullptr;
    return object ? object->instances.First() : nullptr;
}

}  // namespace gml
