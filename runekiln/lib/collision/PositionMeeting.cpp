/*
 * Answers for a single instance id: the instance is found through the manager, and its shape is
 * tested against the point only when the instance is live and the shape in use, any failed check
 * giving 0.
 */
#include "runekiln/lib/collision/PositionMeeting.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/collision/CollisionShape.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

GMLValue* position_meeting(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object)
{
    constexpr double kFirstInstanceId = 100000.0;
    const double id = arg_real(object);
    const InstanceManager* instances = InstanceManager::Instance();
    GMLInstanceCore* core = instances && id >= kFirstInstanceId ? instances->FindById(arg_int(object)) : nullptr;
    if (!core || !core->IsLive() || !core->shape || !core->shape->inUse) return value_init_real(result, 0.0);
    // Coordinates go to the nearest pixel, so 10.4 becomes 10 and 10.6 becomes 11.
    const ShapePoint point{static_cast<double>(truncate_to_int32(arg_real(x) + 0.5)),
                           static_cast<double>(truncate_to_int32(arg_real(y) + 0.5))};
    return value_init_real(result, ShapeContainsPoint(*core->shape, point, true) ? 1.0 : 0.0);
}

}  // namespace gml
