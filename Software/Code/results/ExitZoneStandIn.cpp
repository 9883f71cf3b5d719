/*
 * Ends the level when its exit is touched: it freezes and stores the time, fills in the
 * controller's transition request and removes the exit.
 */
#include "Software/Code/results/ExitZoneStandIn.h"

#include "Software/Code/progress/ProgressServices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void objExitZone_Collision_objPlayerParent(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using namespace qwv2::catalogue;
    gml::GMLInstance* controller = first_instance(ObjectId::objGameController);
    // Without a controller nothing happens and the exit stays. A transition already pending wins,
    // so a second exit cannot overwrite the stored time or the target room.
    if (controller == nullptr || get(controller, VariableId::transition_pending) == 1) return;
    Value ignored, time;
    // The timer is stopped before it is read, so the stored time is final.
    level_timer_stop(ignored.out());
    level_time_ms(time.out());
    gml::value_set(global(GlobalSlot::level_time), time.get());
    set_global(GlobalSlot::leaderboard_room, current_room());
    set_global(GlobalSlot::continue_room, ToIndex(RoomId::rmContinueRoom));
    set(controller, VariableId::transition_room, ToIndex(RoomId::room_67));
    set(controller, VariableId::transition_to_room, 1);
    set(controller, VariableId::transition_pending, 1);
    gml::instance_destroy(self);
}
